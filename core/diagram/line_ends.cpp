/*
 * Reduces each end of a route to a point and a unit direction, so that the same drawing code
 * serves lines at any angle. StartEnd or FinishEnd supplies the LineEnd, Offset turns distances
 * along and across the line into rounded diagram points, and the Draw functions hand these to the
 * context's page primitives. They set a brush where they fill but leave the pen to the caller.
 */
#include "core/diagram/line_ends.h"

#include <cmath>

#include "core/diagram/graphcontext.h"

namespace dravelin {

namespace {
LineEnd Arrival(DPoint from, DPoint at) {
  const double dx = at.x - from.x, dy = at.y - from.y;
  const double len = std::hypot(dx, dy);
  // Coinciding points give no direction, so (1, 0) stands in and the division by zero is avoided.
  if (len == 0) return {at, 1, 0};
  return {at, dx / len, dy / len};
}

// The point `back` units before the end along the line and `side` units across it.
DPoint Offset(const LineEnd& e, double back, double side) {
  // For an end at (100, 50) with direction (1, 0), back 12 and side 6 give (88, 56).
  return {static_cast<int32_t>(std::lround(e.at.x - e.dx * back - e.dy * side)),
          static_cast<int32_t>(std::lround(e.at.y - e.dy * back + e.dx * side))};
}
}  // namespace

LineEnd StartEnd(const std::vector<DPoint>& route) {
  return route.size() < 2 ? LineEnd{route.empty() ? DPoint{} : route[0], 1, 0}
                          : Arrival(route[1], route[0]);
}

LineEnd FinishEnd(const std::vector<DPoint>& route) {
  const size_t n = route.size();
  return n < 2 ? LineEnd{n ? route[0] : DPoint{}, 1, 0} : Arrival(route[n - 2], route[n - 1]);
}

void DrawCrowsFoot(tgraphcontext& c, const LineEnd& end) {
  const DPoint heel = Offset(end, kFootLength, 0);
  c.PagePolyline({Offset(end, 0, -kFootSpread), heel, Offset(end, 0, kFootSpread)});
  c.PagePolyline({heel, end.at});
}

void DrawBar(tgraphcontext& c, const LineEnd& end, int32_t distance) {
  c.PagePolyline({Offset(end, distance, -kFootSpread), Offset(end, distance, kFootSpread)});
}

void DrawRing(tgraphcontext& c, const LineEnd& end, int32_t distance) {
  const DPoint centre = Offset(end, distance, 0);
  // The white fill hides the line inside the ring, so the line has to be drawn first.
  c.canvas->SetBrush({kWhite});
  c.PageEllipse({centre.x - 4, centre.y - 4, centre.x + 4, centre.y + 4});
}

void DrawArrowhead(tgraphcontext& c, const LineEnd& end) {
  c.canvas->SetBrush({kBlack});
  c.PagePolygon({end.at, Offset(end, 10, -4), Offset(end, 10, 4)});
}

}  // namespace dravelin
