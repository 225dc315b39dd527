/*
 * Checks how names are made fit for a database platform and how bad ones are reported. Normalising
 * replaces runs of unwanted characters and then cuts to a length limit from the type set.
 * Validating changes nothing and fills in a message, and the Show form also puts that message in a
 * dialog.
 */
#include "core/platforms/name_rules.h"

#include <gtest/gtest.h>

#include "core/platform/dialogs.h"
#include "core/platforms/typ_sady.h"

namespace dravelin {
namespace {

TEST(NameRules, NormalizeName) {
  // Blanks count as invalid along with the listed characters. In the first row the outer blanks
  // go, the double blank becomes one fill character and so does #, giving a_b_c.
  struct Case {
    const char* name;
    const char* invalid;
    const char* fill;
    const char* expected;
  } cases[] = {
      {" a  b#c ", "#", "_", "a_b_c"},
      {"#$#", "#$", "_", ""},
      {"__a_#_b__", "#", "_", "a_b"},          // fill characters adjoining a run join it
      {"a-b", "-", "", "ab"},                  // no fill character: runs simply go
      {"Číslo–dílu", "–", "_", "Číslo_dílu"},  // whole UTF-8 characters
  };
  for (const Case& c : cases)
    EXPECT_EQ(NormalizeName(c.name, c.invalid, c.fill), c.expected) << c.name;
}

// The three limits differ, so the length of each result shows which limit was applied.
class NameRulesTest : public ::testing::Test {
 protected:
  NameRulesTest() {
    set.INVALIDCHARACTERS = "#-";
    set.DEFAULTCHAR = "_";
    set.MAXLENGTHTABLENAME = 5;
    set.MAXLENGTHCOLNAME = 4;
    set.MAXLENGTHINDEXNAME = 3;
  }
  TTyp_sady set;
};

// Cutting comes last: "ab cd ef" becomes ab_cd_ef and then ab_cd at 5. Dictionary and alternate
// key names use the column limit of 4.
TEST_F(NameRulesTest, NormalisersCutToThePlatformLimitAfterwards) {
  EXPECT_EQ(NormalizeTableName(set, "ab cd ef"), "ab_cd");
  EXPECT_EQ(NormalizeColumnName(set, "abc def"), "abc_");  // the cut may leave a fill character
  EXPECT_EQ(NormalizeDictName(set, "a#b#c#d"), "a_b_");
  EXPECT_EQ(NormalizeAlterKeyName(set, "abcdef"), "abcd");
  EXPECT_EQ(NormalizeIndexName(set, "-ix-name"), "ix_");
}

TEST_F(NameRulesTest, ValidatorsNameTheOffendingNameExactly) {
  // Blanks pass here even though normalising would replace them.
  EXPECT_TRUE(NameIsValid(set, " with space "));
  EXPECT_FALSE(NameIsValid(set, "a#b"));
  // The old text shows that success clears the message rather than leaving it.
  std::string message = "stale";
  EXPECT_TRUE(ValidateTableName(set, "ok", message));
  EXPECT_EQ(message, "");
  struct Case {
    // The validators share one signature, so a table of function pointers can run them all.
    bool (*validate)(const TTyp_sady&, std::string_view, std::string&);
    const char* expected;
  } cases[] = {
      {ValidateTableName, "Špatný název tabulky \"a#b\""},
      {ValidateAttributeName, "Špatný název atributu \"a#b\""},
      {ValidateUserName, "Špatný název uživatele \"a#b\""},
      {ValidateIndexName, "Spatny nazev indexu \"a#b\""},
      {ValidateUniqueName, "Špatný název Unique"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(c.validate(set, "a#b", message));
    EXPECT_EQ(message, c.expected);
  }
  ScriptedDialogs dialogs;
  ScopedDialogs scope(dialogs);
  EXPECT_FALSE(ValidateUserNameShow(set, "x-y"));
  EXPECT_TRUE(ValidateUserNameShow(set, "xy"));
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"Špatný název uživatele \"x-y\""});
}

}  // namespace
}  // namespace dravelin
