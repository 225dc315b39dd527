/*
 * Files areas under the grid cells they touch, and answers queries from those cells. Each area
 * becomes an entry whose index is its id, and cells_ and large_ hold just such ids, so the three
 * containers must be cleared together. A query collects candidate ids, tests their exact bounds,
 * orders them by rank and reduces them to objects.
 */
#include "core/diagram/spatial_index.h"

#include <algorithm>

namespace dravelin {

namespace {
// An area spanning more cells than this is kept aside instead of in every cell it covers.
constexpr int64_t kMaxCellsPerArea = 1024;
}  // namespace

int32_t SpatialIndex::CellOf(int32_t v) {
  // Rounds down for negative values too: -1 and -256 give cell -1, -257 gives -2. Plain division
  // would put -1 into cell 0.
  return v >= 0 ? v / kCell : -((-v + kCell - 1) / kCell);
}

void SpatialIndex::Clear() {
  entries_.clear();
  cells_.clear();
  large_.clear();
}

void SpatialIndex::Insert(TGraph_Base* object, const std::vector<DRect>& areas, uint64_t rank) {
  for (const DRect& area : areas) InsertArea(object, area, rank);
}

void SpatialIndex::InsertArea(TGraph_Base* object, const DRect& bounds, uint64_t rank) {
  const auto id = static_cast<uint32_t>(entries_.size());
  entries_.push_back({object, bounds, rank});
  const int32_t x0 = CellOf(bounds.left), x1 = CellOf(bounds.right);
  const int32_t y0 = CellOf(bounds.top), y1 = CellOf(bounds.bottom);
  // A block of 32 by 32 cells is exactly 1024 and still goes into the grid.
  if (int64_t{x1 - x0 + 1} * (y1 - y0 + 1) > kMaxCellsPerArea) {
    large_.push_back(id);
    return;
  }
  for (int32_t cy = y0; cy <= y1; ++cy)
    for (int32_t cx = x0; cx <= x1; ++cx) cells_[Key(cx, cy)].push_back(id);
}

std::vector<TGraph_Base*> SpatialIndex::Query(const DRect& area) const {
  std::vector<uint32_t> found;
  auto consider = [&](uint32_t id) {
    if (entries_[id].bounds.Intersects(area)) found.push_back(id);
  };
  const int32_t x0 = CellOf(area.left), x1 = CellOf(area.right);
  const int32_t y0 = CellOf(area.top), y1 = CellOf(area.bottom);
  // When the area covers more cells than are occupied, walking the entries is cheaper; it meets
  // each id once, large ones included.
  if (int64_t{x1 - x0 + 1} * (y1 - y0 + 1) > static_cast<int64_t>(cells_.size())) {
    for (uint32_t id = 0; id < entries_.size(); ++id) consider(id);
  } else {
    for (int32_t cy = y0; cy <= y1; ++cy)
      for (int32_t cx = x0; cx <= x1; ++cx) {
        auto it = cells_.find(Key(cx, cy));
        if (it == cells_.end()) continue;
        for (uint32_t id : it->second) consider(id);
      }
    for (uint32_t id : large_) consider(id);
    // An area filed in several cells is found once per cell, and unique removes only neighbouring
    // repeats.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
  }
  // an object found under several of its areas is answered once; its areas share its rank
  std::sort(found.begin(), found.end(),
            [&](uint32_t a, uint32_t b) { return entries_[a].rank < entries_[b].rank; });
  std::vector<TGraph_Base*> out;
  out.reserve(found.size());
  // Comparing with the last object alone suffices only while different objects have different
  // ranks.
  for (uint32_t id : found)
    if (out.empty() || out.back() != entries_[id].object) out.push_back(entries_[id].object);
  return out;
}

std::vector<TGraph_Base*> SpatialIndex::QueryPointTopFirst(int32_t x, int32_t y) const {
  std::vector<TGraph_Base*> out = Query({x, y, x, y});
  std::reverse(out.begin(), out.end());
  return out;
}

}  // namespace dravelin
