/*
 * Checks the variable list and its text form, in which a line holds a name, a space and a value.
 * Names are matched without regard to case and stay unique, and values are kept as text that is
 * converted when a number or a boolean is requested.
 */
#include "core/model/variables.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace dravelin {
namespace {

TEST(Variables, TextFormSplitsAtTheFirstSpace) {
  TListVars vars;
  // Lines are trimmed before they are split, and one without a space is dropped without an error.
  // Two of the four lines remain, and the ids 1 and 2 count just those.
  vars.LoadLines({"lPkNotNull 1", "  Descr  some text ", "NoSpace", "Empty "});
  ASSERT_EQ(vars.Count(), 2);
  EXPECT_EQ(vars.GetText("lpknotnull"), "1");
  EXPECT_EQ(vars.GetText(" DESCR "), "some text");
  EXPECT_FALSE(vars.HasVar("NoSpace"));
  EXPECT_FALSE(vars.HasVar("Empty"));  // trimmed to a line without a space
  EXPECT_EQ(vars.Get(0).id, 1);
  EXPECT_EQ(vars.Get(1).id, 2);
}

TEST(Variables, AnEmptyValueDoesNotSurviveItsTextForm) {
  TListVars vars;
  vars.AddText("Blank", "");
  TextLines lines;
  vars.SaveLines(lines);
  EXPECT_EQ(lines, TextLines{"Blank "});
  TListVars back;
  back.LoadLines(lines);
  EXPECT_EQ(back.Count(), 0);
}

TEST(Variables, SettingKeepsTheTypeAndNamesAreUnique) {
  TListVars vars;
  vars.AddText("Flag", "x");
  // The existing entry is found under another case and keeps its type Text, so the boolean is
  // stored as "1" and no second entry appears.
  vars.SetBool("FLAG", true);
  ASSERT_EQ(vars.Count(), 1);
  EXPECT_EQ(vars.Get(0).type, VarType::Text);
  EXPECT_EQ(vars.Get(0).value, "1");
  vars.SetText("other", "2");
  EXPECT_TRUE(vars.GetBool("Other"));
  EXPECT_FALSE(vars.GetBool("missing"));
  // Starting from true shows that the call itself writes false.
  bool found = true;
  EXPECT_FALSE(vars.GetBoolFound("missing", found));
  EXPECT_FALSE(found);
}

TEST(Variables, NonNumbersFailWithTheirMessages) {
  TListVars vars;
  vars.AddText("Descr", "x");
  try {
    vars.GetBool("descr");
    FAIL();
  } catch (const std::runtime_error& e) {
    // The message uses the name as stored, not as it was asked for.
    EXPECT_STREQ(e.what(), "Promenna Descr neni Boolean");
  }
  try {
    vars.FindVar("descr")->AsInt();
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Promenna Descr neni numeric");
  }
}

TEST(Variables, VariantsAndDispatchNumbersFollowTheType) {
  TListVars vars;
  vars.AddText("t", "abc");
  vars.AddBool("b", true);
  Variant v(int32_t{7});
  EXPECT_FALSE(vars.GetVariant("none", v));
  EXPECT_EQ(v.AsInt(), 7);  // left unchanged
  ASSERT_TRUE(vars.GetVariant("B", v));
  EXPECT_TRUE(v.IsBool());
  // Dispatch numbers are looked up by name and lead back to the value; an unknown name gives -1,
  // and an unassigned number just returns false.
  EXPECT_EQ(vars.DispIdOf("t"), 2001);
  EXPECT_EQ(vars.DispIdOf("x"), -1);
  ASSERT_TRUE(vars.GetByDispId(2001, v));
  EXPECT_EQ(v.AsString(), "abc");
  EXPECT_FALSE(vars.GetByDispId(2009, v));
}

}  // namespace
}  // namespace dravelin
