/*
 * Tests expression evaluation by tsablona without template lines around it, with MapHost supplying
 * variables and macros. A macro receives its arguments as raw text and evaluates them itself when
 * it needs them, calling back into the same tsablona, which is why nesting needs a bound. A result
 * is requested either as text or as a condition, and the two accept different types.
 */
#include "core/generator/sablona.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/generator/map_host.h"
#include "core/platform/calc_error.h"

namespace dravelin {
namespace {

TEST(Sablona, SplitsMacroCallsIntoRawArguments) {
  struct Case {
    const char* call;
    const char* name;
    std::vector<std::string> args;
  };
  // Commas split only outside strings and inner parentheses, so f(1, 2) stays whole. Spaces after
  // a comma are kept, a trailing comma adds an empty argument, empty parentheses give one empty
  // argument, and text after the closing parenthesis is ignored.
  const Case cases[] = {
      {"FORCOL('(', ', ', '%COLNAME%', '', ')')",
       "FORCOL",
       {"'('", " ', '", " '%COLNAME%'", " ''", " ')'"}},
      {"IFF(a = f(1, 2), x,)", "IFF", {"a = f(1, 2)", " x", ""}},
      {"MACRO()", "MACRO", {""}},
      {"M( a ,b )", "M", {" a ", "b "}},
      {"M(')'), 'x'", "M", {"')'"}},
  };
  for (const Case& c : cases) {
    std::string name;
    EXPECT_EQ(tsablona::SplitMacroCall(c.call, '\'', name), c.args) << c.call;
    EXPECT_EQ(name, c.name);
  }
  std::string name;
  EXPECT_EQ(tsablona::SplitMacroCall("M(\"a,b\",c)", '"', name),
            (std::vector<std::string>{"\"a,b\"", "c"}));
}

TEST(Sablona, TextAndConditionResults) {
  MapHost host;
  host.SetText("ONE", "1");
  tsablona s(host);
  EXPECT_EQ(s.EvalText("'a' + 'b'"), "ab");
  EXPECT_EQ(s.EvalText("1 + 2"), "");  // numbers need INTTOSTR
  EXPECT_EQ(s.EvalText("INTTOSTR(1 + 2)"), "3");
  EXPECT_EQ(s.EvalText("TRUE"), "");
  EXPECT_TRUE(s.EvalCondition("1 = 1"));
  // The text "1" is true, while '0' and 'yes' are false. The number 1 is false too, because a
  // number does not serve as a condition.
  EXPECT_TRUE(s.EvalCondition("'1'"));
  EXPECT_TRUE(s.EvalCondition("ONE"));
  EXPECT_FALSE(s.EvalCondition("'0'"));
  EXPECT_FALSE(s.EvalCondition("'yes'"));
  EXPECT_FALSE(s.EvalCondition("1"));
  EXPECT_THROW(s.EvalCondition("1 +"), ECalcError);
}

TEST(Sablona, MacrosGetNameAndArgumentsAndUseTheDelimiter) {
  MapHost host;
  std::vector<std::string> got;
  host.SetMacro("MACRO2", [&](const std::vector<std::string>& args) {
    got = args;
    return std::string("r");
  });
  tsablona s(host);
  // With the double quote as delimiter the apostrophe is an ordinary character, and the comma
  // inside the string does not split. The macro sees the quotes and the space before 2.
  s.SetStringTerm('"');
  EXPECT_EQ(s.EvalText("macro2(\"it's, ok\", 2) + \"!\""), "r!");
  EXPECT_EQ(got, (std::vector<std::string>{"\"it's, ok\"", " 2"}));
}

// A macro that evaluates its argument again nests once per level; a runaway template must end in
// an error, not in an exhausted stack.
TEST(Sablona, NestingIsBounded) {
  MapHost host;
  tsablona s(host);
  host.SetMacro("MACRO2",
                [&](const std::vector<std::string>& args) { return s.EvalText(args[0]); });
  EXPECT_EQ(s.EvalText("MACRO2(MACRO2(MACRO2('deep')))"), "deep");
  host.SetMacro("MACRO", [&](const std::vector<std::string>&) { return s.EvalText("MACRO(x)"); });
  try {
    s.EvalText("MACRO(x)");
    ADD_FAILURE();
  } catch (const ECalcError& e) {
    EXPECT_STREQ(e.what(), "Vyrazy jsou vnorene hloubeji nez do 200 urovni");
  }
  // The depth has to be counted back when the error unwinds the nested calls, or each later
  // evaluation would start near the limit.
  EXPECT_EQ(s.EvalText("'still usable'"), "still usable");
}

TEST(Sablona, HostFunctionsAreAddedToTheTable) {
  struct Host : MapHost {
    void AddFunctions(seznam_funkci& table) override {
      // The code 500 given here comes back to UserFunc, which takes the one declared argument off
      // the stack and leaves the result there.
      table.Add("TWICE", 500, FunctionKind::kFunction, 1);
    }
    void UserFunc(uint16_t code, TZasobnik& st) override {
      if (code == 500) st.PushReal(st.PopReal() * 2);
    }
  } host;
  tsablona s(host);
  EXPECT_EQ(s.Evaluate("twice(21)").real, 42);
}

}  // namespace
}  // namespace dravelin
