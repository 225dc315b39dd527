// Type texts as servers report them, split into a name and its arguments.
#include "core/reverse/reported_types.h"

#include <gtest/gtest.h>

namespace dravelin {
namespace {

// Runs SetReportedType over type texts and checks the column it fills. The first number is
// expected in both Length and Precision and the second in Scale, with -1 for one that is absent. A
// number too large for 32 bits ends at INT32_MAX, and an unclosed parenthesis still leaves the
// name.
TEST(ReportedTypes, TheNameIsTheWordsOutsideParenthesesTheArgumentsTheNumbersInThem) {
  const struct {
    const char *text, *name;
    int32_t length, scale;
  } cases[] = {
      {"VARCHAR(60)", "VARCHAR", 60, -1},
      {"DECIMAL( 12 , 2 )", "DECIMAL", 12, 2},
      {"timestamp(3) without time zone", "timestamp without time zone", 3, -1},
      {"unsigned  big\tint", "unsigned big int", -1, -1},
      {"", "", -1, -1},
      {"NUMERIC(99999999999999)", "NUMERIC", INT32_MAX, -1},
      {"CHAR(", "CHAR", -1, -1},
  };
  for (const auto& c : cases) {
    DbColumn col;
    col.Scale = 7;  // replaced
    SetReportedType(col, c.text);
    EXPECT_EQ(col.Type, c.name) << c.text;
    EXPECT_EQ(col.Length, c.length) << c.text;
    EXPECT_EQ(col.Precision, c.length) << c.text;
    EXPECT_EQ(col.Scale, c.scale) << c.text;
  }
}

}  // namespace
}  // namespace dravelin
