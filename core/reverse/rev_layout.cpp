// The reversed entities laid out on the main submodel in a grid of rows: each row as tall as its
// tallest entity, so no two boxes overlap however many columns a table has.
#include "core/reverse/rev_layout.h"

#include <algorithm>
#include <cmath>

#include "core/project/submodel_ops.h"

namespace dravelin {

namespace {

constexpr int32_t kMargin = 40;
constexpr int32_t kCellWidth = 260;   // room for a box and the gap to the next
constexpr int32_t kTitleHeight = 40;  // the box's name band and the gap below the box
constexpr int32_t kLineHeight = 16;   // one attribute line

}  // namespace

void LayOutReversedEntities(TProjekt& p, const std::vector<std::pair<TEntita*, int32_t>>& boxes) {
  EnsureMainSubmodel(p);
  if (boxes.empty()) return;
  const size_t columns =
      std::max<size_t>(1, static_cast<size_t>(std::ceil(std::sqrt(double(boxes.size())))));
  int32_t y = kMargin;
  for (size_t row = 0; row * columns < boxes.size(); ++row) {
    int32_t tallest = 0;
    for (size_t col = 0; col < columns && row * columns + col < boxes.size(); ++col) {
      const auto& [e, lines] = boxes[row * columns + col];
      e->POS = {kMargin + int32_t(col) * kCellWidth, y};
      tallest = std::max(tallest, kTitleHeight + lines * kLineHeight);
    }
    y += tallest + kTitleHeight;
  }
}

}  // namespace dravelin
