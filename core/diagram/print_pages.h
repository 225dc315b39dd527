// The pages a printed diagram takes: from the page of the top-left corner of its objects to the
// page of the bottom-right corner, numbered row by row.
#pragma once

#include <cstdint>

namespace dravelin {

class tgraphcontext;

struct PrintPages {
  int32_t first_column = 1, last_column = 1;
  int32_t first_row = 1, last_row = 1;
  int32_t count = 1;  // pages 1..count

  // The pages of the context's objects at its current page size.
  static PrintPages Of(tgraphcontext& context);
  int32_t ColumnOf(int32_t page) const;
  int32_t RowOf(int32_t page) const;
};

}  // namespace dravelin
