// Page numbering of the printed diagram.
#include "core/diagram/print_pages.h"

#include <utility>
#include <vector>

#include "diagram/diagram_fixture.h"

namespace dravelin::testing {
namespace {

std::vector<std::pair<int32_t, int32_t>> PageList(const PrintPages& pages) {
  std::vector<std::pair<int32_t, int32_t>> out;
  for (int32_t n = 1; n <= pages.count; ++n) out.emplace_back(pages.ColumnOf(n), pages.RowOf(n));
  return out;
}

TEST_F(DiagramTest, ADiagramOnOnePageHasOnePage) {
  Box({100, 100, 300, 400});
  const PrintPages pages = PrintPages::Of(context);
  EXPECT_EQ(pages.count, 1);
  EXPECT_EQ(PageList(pages), (std::vector<std::pair<int32_t, int32_t>>{{1, 1}}));
  // an empty diagram still prints its first page
  context.ClearAll();
  EXPECT_EQ(PrintPages::Of(context).count, 1);
}

TEST_F(DiagramTest, PagesAreNumberedRowByRowFromTheTopLeftPage) {
  // pages are 750 × 1000 units: these objects span columns 2–3 and rows 1–2
  Box({800, 100, 900, 200});
  Box({1600, 1200, 1700, 1300});
  const PrintPages pages = PrintPages::Of(context);
  EXPECT_EQ(pages.count, 4);
  EXPECT_EQ(PageList(pages),
            (std::vector<std::pair<int32_t, int32_t>>{{2, 1}, {3, 1}, {2, 2}, {3, 2}}));
}

}  // namespace
}  // namespace dravelin::testing
