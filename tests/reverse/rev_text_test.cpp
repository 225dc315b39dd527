// The clauses the catalogue stores with their keywords.
#include "core/reverse/rev_text.h"

#include <gtest/gtest.h>

namespace dravelin {
namespace {

// Tables of source and expected text check the helpers that reduce stored clauses to their
// expression, recognise server-made constraint names and split scripts into lines.
TEST(RevText, KeywordsAndEnclosingParenthesesComeOff) {
  // Parentheses come off only when the first one closes at the very end: "(A > 0) AND (B > 0)"
  // keeps both pairs. Those inside quotes do not count.
  const struct {
    const char* source;
    std::string (*strip)(std::string_view);
    const char* expected;
  } cases[] = {
      {"CHECK (VALUE >= 0)", StripCheckWord, "VALUE >= 0"},
      {"check(x in ('(', ')'))", StripCheckWord, "x in ('(', ')')"},
      {"CHECK ((A > 0) OR (B > 0))", StripCheckWord, "(A > 0) OR (B > 0)"},
      {"CHECK (A > 0) AND (B > 0)", StripCheckWord, "(A > 0) AND (B > 0)"},
      {"  VALUE > 0 ", StripCheckWord, "VALUE > 0"},
      {"DEFAULT 'A'", StripDefaultWord, "'A'"},
      {"default 0", StripDefaultWord, "0"},
      {"'DEFAULT'", StripDefaultWord, "'DEFAULT'"},
      {"  default   CURRENT_TIMESTAMP", StripDefaultClause, "CURRENT_TIMESTAMP"},
      {"NOT NULL DEFAULT 5", StripDefaultClause, "5"},
      {"7", StripDefaultClause, "7"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.strip(c.source), c.expected) << c.source;
}

TEST(RevText, OnlyIntegAndDigitsIsAServerName) {
  EXPECT_TRUE(IsServerConstraintName("INTEG_12"));
  // At least one digit must follow, nothing else may, and case matters.
  for (const char* name : {"INTEG_", "INTEG_1A", "integ_12", "PK_INTEG_1", "FK_ORDERS"})
    EXPECT_FALSE(IsServerConstraintName(name)) << name;
}

TEST(RevText, AppendedStatementsSplitAtLineFeeds) {
  TextLines lines{"first"};
  // The line feed after "c" ends that line and adds no empty one.
  AppendScript(lines, "a\nb\n^");
  AppendScript(lines, "c\n");
  EXPECT_EQ(lines, (TextLines{"first", "a", "b", "^", "c"}));
  EXPECT_EQ(TerminatedStatement("X"), "set term ^ ;\nX\n^\nset term ; ^");
}

}  // namespace
}  // namespace dravelin
