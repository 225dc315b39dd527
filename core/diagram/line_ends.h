// The marks drawn at the ends of connecting lines: the crow's foot and the bars and circles of
// crow's-foot cardinality, and the arrowhead of a data flow.
#pragma once

#include <vector>

#include "core/diagram/geometry.h"

namespace dravelin {

class tgraphcontext;

// The end point of a route and the unit direction in which the route arrives there.
struct LineEnd {
  DPoint at;
  double dx = 0, dy = 0;
};

// The first point of the route with the direction pointing back into the route's start (as if
// the route arrived there), and the last point with its arrival direction.
LineEnd StartEnd(const std::vector<DPoint>& route);
LineEnd FinishEnd(const std::vector<DPoint>& route);

// "Many": three lines from a heel on the line to the end and 6 units to either side of it.
void DrawCrowsFoot(tgraphcontext& c, const LineEnd& end);
// A bar across the line, the given distance before the end.
void DrawBar(tgraphcontext& c, const LineEnd& end, int32_t distance);
// A circle of radius 4 on the line, its centre the given distance before the end.
void DrawRing(tgraphcontext& c, const LineEnd& end, int32_t distance);
// A filled arrowhead whose tip is the end.
void DrawArrowhead(tgraphcontext& c, const LineEnd& end);

// Distances of the marks from the line's end.
constexpr int32_t kFootLength = 12;
constexpr int32_t kFootSpread = 6;

}  // namespace dravelin
