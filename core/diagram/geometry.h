// Points, rectangles and the exact rounding the diagram's coordinate mapping uses.
#pragma once

#include <algorithm>
#include <cstdint>

namespace dravelin {

struct DPoint {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const DPoint&) const = default;
};

struct DSize {
  int32_t cx = 0;
  int32_t cy = 0;
  bool operator==(const DSize&) const = default;
};

// A rectangle by its edges; normalised when left ≤ right and top ≤ bottom.
struct DRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  bool operator==(const DRect&) const = default;

  int32_t Width() const { return right - left; }
  int32_t Height() const { return bottom - top; }
  // The same rectangle with left ≤ right and top ≤ bottom.
  DRect Normalised() const {
    return {std::min(left, right), std::min(top, bottom), std::max(left, right),
            std::max(top, bottom)};
  }
  // Edges included.
  bool Contains(int32_t x, int32_t y) const {
    return left <= x && x <= right && top <= y && y <= bottom;
  }
  // True when the two rectangles share at least one point (edges included).
  bool Intersects(const DRect& o) const {
    return left <= o.right && o.left <= right && top <= o.bottom && o.top <= bottom;
  }
  // True when every edge of o lies strictly inside this rectangle.
  bool StrictlyContains(const DRect& o) const {
    return left < o.left && o.right < right && top < o.top && o.bottom < bottom;
  }
  DRect United(const DRect& o) const {
    return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right),
            std::max(bottom, o.bottom)};
  }
  DRect Grown(int32_t by) const { return {left - by, top - by, right + by, bottom + by}; }
};

// numerator / denominator rounded to the nearest integer, halves to the even neighbour, computed
// exactly (the denominator is positive).
inline int32_t DivRoundHalfEven(int64_t numerator, int64_t denominator) {
  int64_t q = numerator / denominator;
  int64_t r = numerator % denominator;
  if (r < 0) {  // floor division
    r += denominator;
    --q;
  }
  const int64_t twice = 2 * r;
  if (twice > denominator || (twice == denominator && (q & 1) != 0)) ++q;
  return static_cast<int32_t>(q);
}

// Distance squared from the point to the segment a–b.
inline int64_t DistanceSquaredToSegment(DPoint p, DPoint a, DPoint b) {
  const int64_t dx = b.x - a.x, dy = b.y - a.y;
  const int64_t px = p.x - a.x, py = p.y - a.y;
  const int64_t len2 = dx * dx + dy * dy;
  if (len2 == 0) return px * px + py * py;
  const int64_t t = std::clamp<int64_t>(px * dx + py * dy, 0, len2);
  // the closest point is a + (dx, dy) · t / len2; compare in doubles to keep it simple and exact
  // enough for distances of a few units
  const double cx = a.x + static_cast<double>(dx) * t / len2;
  const double cy = a.y + static_cast<double>(dy) * t / len2;
  const double ex = p.x - cx, ey = p.y - cy;
  return static_cast<int64_t>(ex * ex + ey * ey + 0.5);
}

}  // namespace dravelin
