/*
 * Tests the typed stack that expressions are evaluated on. Values pushed as variables are dual and
 * can be taken as string or boolean, while plain values answer to their own type alone. A wrong
 * type or an empty stack raises ECalcError.
 */
#include "core/generator/zasobnik.h"

#include <gtest/gtest.h>

#include "core/platform/calc_error.h"

namespace dravelin {
namespace {

// Accepts any callable; the closing text differs from the messages expected here, so a pop that
// succeeds fails the comparison.
std::string MessageOf(auto pop) {
  try {
    pop();
  } catch (const ECalcError& e) {
    return e.what();
  }
  return "<no error>";
}

TEST(Zasobnik, DualStringAnswersBooleanPopByItsTrimmedText) {
  struct Case {
    const char* text;
    bool expected;
  };
  // After trimming, only the empty text and a single "0" are false; "00" is a different text and
  // therefore true.
  for (const Case c : {Case{"", false}, Case{"  ", false}, Case{"0", false}, Case{" 0 ", false},
                       Case{"1", true}, Case{"00", true}, Case{"x", true}}) {
    TZasobnik st;
    st.PushVarString(c.text);
    EXPECT_EQ(st.PopBool(), c.expected) << '"' << c.text << '"';
  }
}

TEST(Zasobnik, DualBooleanAnswersStringPopButNeverRealPop) {
  TZasobnik st;
  st.PushVarBool(true);
  st.PushVarBool(false);
  // The last value pushed comes off first, so false appears before true.
  EXPECT_EQ(st.PopString(), "0");
  EXPECT_EQ(st.PopString(), "1");
  st.PushVarBool(true);
  EXPECT_EQ(MessageOf([&] { st.PopReal(); }), "chybny typ, mel byt real");
  st.PushVarString("5");
  EXPECT_EQ(MessageOf([&] { st.PopReal(); }), "chybny typ, mel byt real");
}

TEST(Zasobnik, PlainValuesRejectOtherTypesWithTheirMessages) {
  TZasobnik st;
  st.PushReal(1);
  // A pop that fails on the type leaves the value in place: the next one complains about the type
  // again, not about an empty stack.
  EXPECT_EQ(MessageOf([&] { st.PopString(); }), "chybny typ, mel byt string");
  EXPECT_EQ(MessageOf([&] { st.PopBool(); }), "chybny typ, mel byt boolean");
  st.Clear();
  st.PushString("1");
  EXPECT_EQ(MessageOf([&] { st.PopBool(); }), "chybny typ, mel byt boolean");
  st.Clear();
  // The unary plus turns each lambda into a function pointer, giving the list one common element
  // type.
  for (auto pop : {+[](TZasobnik& s) { s.PopReal(); }, +[](TZasobnik& s) { s.PopString(); },
                   +[](TZasobnik& s) { s.PopBool(); }, +[](TZasobnik& s) { s.Pop(); }})
    EXPECT_EQ(MessageOf([&] { pop(st); }), "prazdny zasobnik");
}

TEST(Zasobnik, NormalizeDropsTheDualMark) {
  TZasobnik st;
  st.PushVarString("1");
  st.Normalize();
  EXPECT_EQ(MessageOf([&] { st.PopBool(); }), "chybny typ, mel byt boolean");
  st.Clear();
  st.PushVarBool(true);
  st.Normalize();
  EXPECT_EQ(MessageOf([&] { st.PopString(); }), "chybny typ, mel byt string");
}

}  // namespace
}  // namespace dravelin
