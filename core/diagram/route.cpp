#include "core/diagram/route.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace dravelin {

namespace {
constexpr int32_t kLaneStep = 10;
constexpr int32_t kMinOverlap = 10;  // a shared span narrower than this gets a bent route
constexpr int32_t kLoop = 24;        // how far a self loop stands off the box
constexpr int32_t kTurnRoom = 30;    // a gap this high between rows takes a route's turns

int32_t LaneOffset(int lane) {
  const int32_t step = (lane + 1) / 2 * kLaneStep;
  return lane % 2 ? step : -step;
}

// v kept inside [lo, hi] when that span is not empty.
int32_t Within(int32_t v, int32_t lo, int32_t hi) { return lo <= hi ? std::clamp(v, lo, hi) : v; }

DPoint Centre(const DRect& r) { return {r.left + r.Width() / 2, r.top + r.Height() / 2}; }

// Where the ray from origin (inside the box) toward the point leaves the box: exactly on the edge
// it crosses, the other coordinate rounded onto the box.
DPoint ExitPoint(const DRect& box, DPoint origin, DPoint toward) {
  const double dx = toward.x - origin.x, dy = toward.y - origin.y;
  const double tx = dx > 0 ? (box.right - origin.x) / dx : dx < 0 ? (box.left - origin.x) / dx : 1e300;
  const double ty = dy > 0 ? (box.bottom - origin.y) / dy : dy < 0 ? (box.top - origin.y) / dy : 1e300;
  if (tx <= ty) {
    const auto y = static_cast<int32_t>(std::lround(origin.y + dy * tx));
    return {dx > 0 ? box.right : box.left, std::clamp(y, box.top, box.bottom)};
  }
  const auto x = static_cast<int32_t>(std::lround(origin.x + dx * ty));
  return {std::clamp(x, box.left, box.right), dy > 0 ? box.bottom : box.top};
}

// A direct line between the boxes moved sideways for its lane, where both boxes are wide enough.
std::vector<DPoint> DirectLane(const DRect& a, const DRect& b, int lane) {
  const DPoint ca = Centre(a), cb = Centre(b);
  const double dx = cb.x - ca.x, dy = cb.y - ca.y, length = std::hypot(dx, dy);
  const double shift = LaneOffset(lane);
  const DPoint offset{static_cast<int32_t>(std::lround(-dy / length * shift)),
                      static_cast<int32_t>(std::lround(dx / length * shift))};
  const DPoint oa{ca.x + offset.x, ca.y + offset.y}, ob{cb.x + offset.x, cb.y + offset.y};
  if (!a.StrictlyContains({oa.x, oa.y, oa.x, oa.y}) || !b.StrictlyContains({ob.x, ob.y, ob.x, ob.y}))
    return {BorderPoint(a, cb), BorderPoint(b, ca)};
  return {ExitPoint(a, oa, ob), ExitPoint(b, ob, oa)};
}
}  // namespace

DPoint BorderPoint(const DRect& box, DPoint toward) {
  const double cx = (box.left + box.right) / 2.0, cy = (box.top + box.bottom) / 2.0;
  const double dx = toward.x - cx, dy = toward.y - cy;
  if (dx == 0 && dy == 0) return Centre(box);
  const double hw = box.Width() / 2.0, hh = box.Height() / 2.0;
  // the end lies exactly on the edge the ray crosses, the other coordinate rounded onto it
  if (std::abs(dx) * hh >= std::abs(dy) * hw) {
    const auto y = static_cast<int32_t>(std::lround(cy + dy * hw / std::abs(dx)));
    return {dx > 0 ? box.right : box.left, std::clamp(y, box.top, box.bottom)};
  }
  const auto x = static_cast<int32_t>(std::lround(cx + dx * hh / std::abs(dy)));
  return {std::clamp(x, box.left, box.right), dy > 0 ? box.bottom : box.top};
}

std::vector<DPoint> SelfLoop(const DRect& box, int lane) {
  const int32_t off = kLoop + lane * kLaneStep;
  const DPoint start{box.right, box.top + box.Height() / 3};
  const int32_t end_x = box.right - box.Width() / 3;
  return {start,
          {box.right + off, start.y},
          {box.right + off, box.top - off},
          {end_x, box.top - off},
          {end_x, box.top}};
}

std::vector<DPoint> RouteBetween(const DRect& a, const DRect& b, int lane, bool orthogonal) {
  const DPoint ca = Centre(a), cb = Centre(b);
  if (a.Intersects(b) || (!orthogonal && lane == 0)) return {BorderPoint(a, cb), BorderPoint(b, ca)};
  if (!orthogonal) return DirectLane(a, b, lane);
  const int32_t shift = LaneOffset(lane);
  // a shared horizontal span: one vertical run inside it
  const int32_t lo_x = std::max(a.left, b.left), hi_x = std::min(a.right, b.right);
  if (hi_x - lo_x >= kMinOverlap) {
    const int32_t x = std::clamp((lo_x + hi_x) / 2 + shift, lo_x + 2, hi_x - 2);
    return a.bottom <= b.top ? std::vector<DPoint>{{x, a.bottom}, {x, b.top}}
                             : std::vector<DPoint>{{x, a.top}, {x, b.bottom}};
  }
  const int32_t lo_y = std::max(a.top, b.top), hi_y = std::min(a.bottom, b.bottom);
  if (hi_y - lo_y >= kMinOverlap) {
    const int32_t y = std::clamp((lo_y + hi_y) / 2 + shift, lo_y + 2, hi_y - 2);
    return a.right <= b.left ? std::vector<DPoint>{{a.right, y}, {b.left, y}}
                             : std::vector<DPoint>{{a.left, y}, {b.right, y}};
  }
  // diagonal neighbours: leave and enter on the sides facing each other, turning twice in the
  // gap between the boxes, so the route never crosses either box; the gap between two rows is
  // preferred, as diagrams set parents above children and rows keep their gaps free
  const int32_t gap_x = b.left >= a.right ? b.left - a.right : a.left - b.right;
  const int32_t gap_y = b.top >= a.bottom ? b.top - a.bottom : a.top - b.bottom;
  if (gap_y < kTurnRoom && gap_x >= gap_y) {
    const bool right = b.left >= a.right;
    const int32_t ax = right ? a.right : a.left, bx = right ? b.left : b.right;
    const int32_t lo = std::min(ax, bx), hi = std::max(ax, bx);
    const int32_t mx = Within((ax + bx) / 2 + shift, lo + 1, hi - 1);
    return {{ax, ca.y}, {mx, ca.y}, {mx, cb.y}, {bx, cb.y}};
  }
  const bool down = b.top >= a.bottom;
  const int32_t ay = down ? a.bottom : a.top, by = down ? b.top : b.bottom;
  const int32_t lo = std::min(ay, by), hi = std::max(ay, by);
  const int32_t my = Within((ay + by) / 2 + shift, lo + 1, hi - 1);
  return {{ca.x, ay}, {ca.x, my}, {cb.x, my}, {cb.x, by}};
}

DPoint RouteMidpoint(const std::vector<DPoint>& route) {
  if (route.empty()) return {};
  if (route.size() == 1) return route[0];
  const size_t i = (route.size() - 1) / 2;
  return {(route[i].x + route[i + 1].x) / 2, (route[i].y + route[i + 1].y) / 2};
}

}  // namespace dravelin
