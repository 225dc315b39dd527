// Routes of connecting lines between two rectangles: orthogonal runs that leave and enter the
// boxes on the sides facing each other and pass between them, direct lines between the borders,
// and the loop of an object connected to itself.
#pragma once

#include <vector>

#include "core/diagram/geometry.h"

namespace dravelin {

// Points from the border of a to the border of b. Orthogonal routes use horizontal and vertical
// runs only; lane shifts the run of one of several lines between the same two boxes so they do
// not lie on each other (0, 1, 2, … alternate around the middle). Boxes that overlap get a
// direct line between their centres.
std::vector<DPoint> RouteBetween(const DRect& a, const DRect& b, int lane, bool orthogonal);

// A loop leaving the right side of the box and entering its top.
std::vector<DPoint> SelfLoop(const DRect& box, int lane);

// The point where the ray from the box's centre towards the target leaves the box.
DPoint BorderPoint(const DRect& box, DPoint toward);

// The midpoint of the route's middle segment: where its label belongs.
DPoint RouteMidpoint(const std::vector<DPoint>& route);

}  // namespace dravelin
