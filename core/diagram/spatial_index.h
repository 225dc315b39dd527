// A uniform grid over the diagram that finds the objects whose hit bounds meet a rectangle or a
// point without looking at the others. Rebuilt by the context whenever objects moved or changed
// size; answers in drawing order (back layer first, then the front layer, each in list order).
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/diagram/geometry.h"

namespace dravelin {

class TGraph_Base;

class SpatialIndex {
 public:
  // Side of a cell in diagram units.
  static constexpr int32_t kCell = 256;

  // Empties the index.
  void Clear();
  // Adds an object under each of its areas, with its drawing rank (lower is drawn first).
  void Insert(TGraph_Base* object, const std::vector<DRect>& areas, uint64_t rank);
  // The objects whose bounds meet the rectangle, in drawing order.
  std::vector<TGraph_Base*> Query(const DRect& area) const;
  // The objects whose bounds hold the point, from the last drawn to the first.
  std::vector<TGraph_Base*> QueryPointTopFirst(int32_t x, int32_t y) const;

 private:
  // One area of an object.
  struct Entry {
    TGraph_Base* object;
    DRect bounds;
    uint64_t rank;
  };
  void InsertArea(TGraph_Base* object, const DRect& bounds, uint64_t rank);
  static int64_t Key(int32_t cx, int32_t cy) {
    return (static_cast<int64_t>(cx) << 32) ^ static_cast<uint32_t>(cy);
  }
  static int32_t CellOf(int32_t v);

  std::vector<Entry> entries_;
  std::unordered_map<int64_t, std::vector<uint32_t>> cells_;
  // objects too large for the grid, always considered
  std::vector<uint32_t> large_;
};

}  // namespace dravelin
