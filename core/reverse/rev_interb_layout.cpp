// The reversed entities laid out on the main submodel in a grid of rows: each row as tall as its
// tallest entity, so no two boxes overlap however many columns a table has.
#include <algorithm>
#include <cmath>

#include "core/project/submodel_ops.h"
#include "core/reverse/rev_interb.h"
#include "core/reverse/rev_interb_build.h"

namespace dravelin {

namespace {

constexpr int32_t kMargin = 40;
constexpr int32_t kCellWidth = 260;   // room for a box and the gap to the next
constexpr int32_t kTitleHeight = 40;  // the box's name band and the gap below the box
constexpr int32_t kLineHeight = 16;   // one attribute line

}  // namespace

void tRevInterb::RunLayout(Build& b) {
  EnsureMainSubmodel(b.p);
  std::vector<TEntita*> placed;
  for (const tRelations& t : Catalogue.Tables)
    if (TEntita* e = b.Entity(t.Name); e && t.Entity == e->ID) placed.push_back(e);
  if (placed.empty()) return;
  const size_t columns =
      std::max<size_t>(1, static_cast<size_t>(std::ceil(std::sqrt(double(placed.size())))));
  int32_t y = kMargin;
  for (size_t row = 0; row * columns < placed.size(); ++row) {
    int32_t tallest = 0;
    for (size_t col = 0; col < columns && row * columns + col < placed.size(); ++col) {
      TEntita* e = placed[row * columns + col];
      e->POS = {kMargin + int32_t(col) * kCellWidth, y};
      auto attrs = b.attributes.find(e->ID);
      const int32_t lines = attrs == b.attributes.end() ? 0 : int32_t(attrs->second.size());
      tallest = std::max(tallest, kTitleHeight + lines * kLineHeight);
    }
    y += tallest + kTitleHeight;
  }
}

}  // namespace dravelin
