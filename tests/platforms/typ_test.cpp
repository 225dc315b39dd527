/*
 * Checks how a column type writes its text, limits length and decimals, and is looked up by code
 * or ID. The single-type tests set fields directly on a fresh type, and the list test builds a
 * small catalogue and queries it. No state passes between tests, but inside one test the output
 * variables keep their values between calls, so the order of those calls matters.
 */
#include "core/model/typ.h"

#include <gtest/gtest.h>

#include <memory>

namespace dravelin {
namespace {

// Only the two flags vary; the limits stay at length 1 to 18 and decimals 0 to 4. The result owns
// the type, so a temporary lives just to the end of the expression that calls it.
std::unique_ptr<TTyp> MakeType(bool llength, bool ldecimal) {
  auto p = std::make_unique<TTyp>();
  TTyp& t = *p;
  t.NAME = "Numeric";
  t.PHNAME = "NUMERIC";
  t.LLENGTH = llength;
  t.LDECIMAL = ldecimal;
  t.MINLENGTH = 1;
  t.MAXLENGTH = 18;
  t.MINDECIMAL = 0;
  t.MAXDECIMAL = 4;
  return p;
}

TEST(Typ, TypeTextsFollowTheLengthAndDecimalsRules) {
  EXPECT_EQ(MakeType(true, false)->TypeText(10, 3), "Numeric(10)");
  EXPECT_EQ(MakeType(true, true)->TypeText(10, 3), "Numeric(10,3)");
  EXPECT_EQ(MakeType(false, false)->TypeText(10, 3), "Numeric");
  EXPECT_EQ(MakeType(true, true)->PhysicalTypeText(9, 2), "NUMERIC(9,2)");
  EXPECT_EQ(MakeType(false, true)->PhysicalTypeText(9, 2), "NUMERIC,2");  // as the rule builds it
}

TEST(Typ, CheckLengthDecimalsNamesEveryBrokenLimit) {
  struct Case {
    bool llength, ldecimal;
    int length, decimals;
    const char* message;
  } cases[] = {
      {true, true, 5, 2, ""},
      {true, true, 0, 2, "Delka minimalne 1"},
      {true, true, 19, 5, "Delka maximalne 18\r\nDecim. maximalne 4"},
      {true, true, 1, -1, "Decim. minimalne 0"},
      {false, false, 99, 99, ""},  // limits only bind what the type takes
  };
  // With both flags on, length 19 and decimals 5 break two upper limits, and the messages are
  // joined by a line break with no trailing one.
  for (const Case& c : cases) {
    // A non-empty start proves that a passing check clears the message instead of leaving old text
    // behind.
    std::string message = "stale";
    EXPECT_EQ(MakeType(c.llength, c.ldecimal)->CheckLengthDecimals(c.length, c.decimals, message),
              std::string(c.message).empty())
        << c.message;
    EXPECT_EQ(message, c.message);
  }
}

TEST(Typ, ClampPutsValuesIntoRangeAndAMinimumAboveTheMaximumWins) {
  std::unique_ptr<TTyp> owner = MakeType(true, true);
  TTyp& t = *owner;
  int length = 300, decimals = -3;
  t.ClampLengthDecimals(length, decimals);
  EXPECT_EQ(length, 18);
  EXPECT_EQ(decimals, 0);
  // The maximum is still 18 and the length is 18 from the call before, so 20 can only come from
  // the minimum.
  t.MINLENGTH = 20;
  t.ClampLengthDecimals(length, decimals);
  EXPECT_EQ(length, 20);
}

TEST(Typ, TransformParams) {
  struct Case {
    const char* transformto;
    const char* code;
    int length, decimals;
  } cases[] = {
      {"varchar,20;numeric,10,2", "NUMERIC", 10, 2},
      {"varchar,20;numeric,10,2", "VARCHAR", 20, -1},
      {"INT", "INT", -1, -1},
      {" ; char , 5 ;", "CHAR", 7, 7},    // "CHAR " is not "CHAR": no match, unchanged
      {"char,x,3", "CHAR", -1, 3},        // a non-integer parameter gives -1 for itself only
      {"char,5;char", "CHAR", -1, -1},    // a match without parameters ends the scan
      {"char,5;char,8,1", "CHAR", 8, 1},  // a later match with parameters overrides
      {"numeric,10,2", "numeric", 7, 7},  // the code is not upper-cased
  };
  for (const Case& c : cases) {
    TTyp t;
    t.TRANSFORMTO = c.transformto;
    // Starting at 7 separates "no match, left alone" from "matched without a value", which gives
    // -1. For VARCHAR in the first list the result is 20 and -1, because that entry has one
    // parameter.
    int length = 7, decimals = 7;
    t.TransformParams(c.code, length, decimals);
    EXPECT_EQ(length, c.length) << c.transformto << " / " << c.code;
    EXPECT_EQ(decimals, c.decimals) << c.transformto << " / " << c.code;
  }
}

TEST(TypList, FindsTypesByCodesAndValidatesById) {
  TList_typ types(nullptr);
  TList_typ::Limits varchar{.LLENGTH = true, .MAXLENGTH = 100, .MINLENGTH = 1, .DEFAULTLENGTH = 50};
  types.AddType(20, "Varchar", varchar)->TRANSFORMCODE = " varchar ";
  types.AddType(40, "Integer", {})->TRANSFORMCODE = "INTEGER";
  EXPECT_EQ(types.FindById(20)->PHNAME, "Varchar");
  // The stored code has spaces around it and is lower case, so the match ignores outer blanks and
  // case on both sides.
  EXPECT_EQ(types.FindTypeByCode("VARCHAR ")->ID, 20);
  EXPECT_EQ(types.FindTypeByCode("BLOB"), nullptr);
  // The first entry the list knows wins: blob is unknown, the blank entry is skipped, and integer
  // is found before varchar. The parameter after the comma plays no part in the lookup.
  EXPECT_EQ(types.FindTypeByCodes(" blob,5; ;integer,4 ;varchar")->ID, 40);
  EXPECT_EQ(types.FindTypeByCodes("blob;clob"), nullptr);

  std::string message;
  EXPECT_TRUE(types.ValidateType(20, 50, 0, message));
  EXPECT_FALSE(types.ValidateType(20, 101, 0, message));
  EXPECT_EQ(message, "Delka maximalne 100");
  EXPECT_FALSE(types.ValidateType(99, 1, 0, message));
  EXPECT_EQ(message, "Validace typu, chybne pid - 99");
}

TEST(Typ, ATypeWithABlankNameIsInvalid) {
  TTyp t;
  t.NAME = "  ";
  EXPECT_FALSE(t.IsValid());
  t.NAME = "Integer";
  EXPECT_TRUE(t.IsValid());
}

}  // namespace
}  // namespace dravelin
