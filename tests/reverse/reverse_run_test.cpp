// Choosing the tables and the kinds of object of a reverse-engineering run.
#include "core/reverse/reverse_run.h"

#include <gtest/gtest.h>

namespace dravelin {
namespace {

// Checks how ReverseOptions steers a run: SelectTables turns the wanted and excluded names into
// the Selected flag of the catalogue's tables and returns the names that matched none, while Skip
// clears one with_ flag per keyword. Both tests walk a list of cases and build fresh options
// inside the loop, so no case sees what another one changed.
TEST(ReverseRun, TablesAreChosenByNameWhateverTheLetterCase) {
  struct Case {
    std::vector<std::string> tables, exclude;
    std::vector<bool> selected;  // CUSTOMER, ORDERS, Účet
    std::vector<std::string> unknown;
  };
  const Case cases[] = {
      {{}, {}, {true, true, true}, {}},
      {{"orders"}, {}, {false, true, false}, {}},
      {{"CUSTOMER", "účet"}, {}, {true, false, true}, {}},
      {{}, {"Orders"}, {true, false, true}, {}},
      {{"ORDERS", "NONE"}, {"GONE"}, {false, true, false}, {"NONE", "GONE"}},
  };
  for (const Case& c : cases) {
    InterbaseCatalogue catalogue;
    // The order must match the selected lists above. The third name is in capitals while a case
    // asks for "účet", so matching has to fold letters outside ASCII too.
    for (const char* name : {"CUSTOMER", "ORDERS", "ÚČET"})
      catalogue.Tables.push_back({0, name, 0, true});
    ReverseOptions options;
    options.tables = c.tables;
    options.exclude = c.exclude;
    // Order counts: unmatched wanted names come before unmatched excluded ones, as in NONE, GONE.
    EXPECT_EQ(SelectTables(catalogue, options), c.unknown);
    for (size_t i = 0; i < c.selected.size(); ++i)
      EXPECT_EQ(catalogue.Tables[i].Selected, c.selected[i]) << catalogue.Tables[i].Name;
  }
}

TEST(ReverseRun, EachSkipKeywordSwitchesOffOneKind) {
  const struct {
    const char* keyword;
    bool ReverseOptions::*with;
  } cases[] = {
      {"indexes", &ReverseOptions::with_indexes},
      {"Triggers", &ReverseOptions::with_triggers},
      {"procedures", &ReverseOptions::with_procedures},
      {"views", &ReverseOptions::with_views},
      {"permissions", &ReverseOptions::with_permissions},
      {"collation", &ReverseOptions::with_collation},
      {"charset", &ReverseOptions::with_character_set},
  };
  for (const auto& c : cases) {
    ReverseOptions options;
    ASSERT_TRUE(options.Skip(c.keyword)) << c.keyword;
    // Reaches 1 only if the flags start out true and the keyword cleared a single one.
    int off = 0;
    for (const auto& other : cases) off += !(options.*(other.with));
    EXPECT_EQ(off, 1) << c.keyword;
    EXPECT_FALSE(options.*(c.with)) << c.keyword;
  }
  ReverseOptions options;
  EXPECT_FALSE(options.Skip("tables"));
}

}  // namespace
}  // namespace dravelin
