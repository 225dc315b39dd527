// Page numbering of a printed diagram.
#include "core/diagram/print_pages.h"

#include "core/diagram/graphcontext.h"

namespace dravelin {

// Three corners are enough, since columns come from the low byte of PageOf and rows from the high
// byte: 0x0203 is row 2, column 3.
PrintPages PrintPages::Of(tgraphcontext& context) {
  const DRect bounds = context.DiagramBounds();
  const uint16_t top_left = context.PageOf({bounds.left, bounds.top});
  const uint16_t top_right = context.PageOf({bounds.right, bounds.top});
  const uint16_t bottom_right = context.PageOf({bounds.right, bounds.bottom});
  PrintPages pages;
  pages.first_column = top_left & 0xFF;
  pages.first_row = top_left >> 8;
  pages.last_column = top_right & 0xFF;
  pages.last_row = bottom_right >> 8;
  // Both ends count: columns 2 to 4 with rows 1 to 3 give width 3 and (3 - 1) * 3 + 3 = 9 pages.
  const int32_t width = pages.last_column - pages.first_column + 1;
  // the number of the bottom-right page; a column wrapped past 255 leaves one row of pages
  pages.count = width > 0 ? (pages.last_row - pages.first_row) * width + width : 1;
  if (pages.count < 1) pages.count = 1;
  return pages;
}

int32_t PrintPages::ColumnOf(int32_t page) const {
  const int32_t width = last_column - first_column + 1;
  // Pages start at 1, hence the subtraction: with columns 2 to 4, page 5 gives 4 % 3 + 2 = column
  // 3.
  return width > 0 ? (page - 1) % width + first_column : first_column;
}

int32_t PrintPages::RowOf(int32_t page) const {
  const int32_t width = last_column - first_column + 1;
  // With the same width of 3 and first row 1, page 5 gives 4 / 3 + 1 = row 2.
  return width > 0 ? (page - 1) / width + first_row : first_row;
}

}  // namespace dravelin
