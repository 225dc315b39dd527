/*
 * Checks how the template language turns an expression into a real, boolean or string, which
 * message and position a faulty one gives, and how host hooks take part. Plain cases go through
 * Eval and ErrorOf, which build a new tsablona each time; cases about flags or hooks set up a
 * TCalc, call Evaluate and then read the result. Operands pass over a stack, so a missing argument
 * or a leftover value shows up as a stack error instead of a syntax error.
 */
#include "core/generator/calc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/platform/calc_error.h"
#include "eval_helpers.h"

namespace dravelin {
namespace {

using test::ErrorOf;
using test::Eval;

// Left association makes "2^3^2" equal (2^3)^2 = 64, where grouping from the right would give 512.
// In the same way "10-4-3" is 3 and "8/4/2" is 1. The sign is applied before the power, so "-2^2"
// is (-2)^2 = 4.
TEST(Calc, RealResultsFollowPrioritiesAndLeftAssociation) {
  struct Case {
    const char* expression;
    double expected;
  };
  const Case cases[] = {
      {"1+2*3", 7},     {"(1+2)*3", 9},  {"2^3^2", 64},  // equal priorities apply left to right
      {"-2^2", 4},                                       // the sign binds tighter than "^"
      {"10-4-3", 3},    {"8/4/2", 1},    {"2*-3", -6},  {"+5", 5}, {"\r\n 1 +\n2 ", 3},
      {"2^0", 1},       {"2^0.9", 1},  // whole powers only: 0.9 counts as 0
      {"2^-2", 0.25},   {"2.5^2", 6.25}, {"1.5", 1.5},  {"1.", 1}, {"MAX(1, 2) + MIN(3, 4) * 2", 8},
      {"((((1))))", 1},
  };
  for (const Case& c : cases) {
    const CalcResult r = Eval(c.expression);
    EXPECT_EQ(r.type, CalcType::kReal) << c.expression;
    EXPECT_DOUBLE_EQ(r.real, c.expected) << c.expression;
  }
}

// The parentheses in the first case are needed, because AND binds tighter than "<". NOT takes only
// the value next to it: "not true or true" is (not true) or true, hence 1, while negating the
// whole would give 0.
TEST(Calc, BooleanAndStringResults) {
  struct Case {
    const char* expression;
    CalcType type;
    const char* expected;  // text, or "1"/"0" for booleans
  };
  const Case cases[] = {
      {"(1 < 2) AND (3 > 2)", CalcType::kBoolean, "1"},
      {"1 <> 1", CalcType::kBoolean, "0"},
      {"1 != 2", CalcType::kBoolean, "1"},
      {"!FALSE", CalcType::kBoolean, "1"},
      {"not true or true", CalcType::kBoolean, "1"},
      {"2 >= 2", CalcType::kBoolean, "1"},
      {"2 <= 1", CalcType::kBoolean, "0"},
      {"'a' = 'A'", CalcType::kBoolean, "0"},  // strings compare case-sensitively
      {"TRUE = TRUE()", CalcType::kBoolean, "1"},
      {"'a' + 'b'", CalcType::kString, "ab"},
      {"'x' + CR + TB", CalcType::kString, "x\r\t"},
      {"'(' + ')'", CalcType::kString, "()"},  // parentheses in strings are not counted
      {"''", CalcType::kString, ""},
  };
  for (const Case& c : cases) {
    const CalcResult r = Eval(c.expression);
    EXPECT_EQ(r.type, c.type) << c.expression;
    // Folds a boolean into "1" or "0" so that one table can hold both kinds of result.
    const std::string got = r.type == CalcType::kBoolean ? (r.boolean ? "1" : "0") : r.text;
    EXPECT_EQ(got, c.expected) << c.expression;
  }
}

// "1 2" fails because two values remain where one result is expected, and "ROUND(1)" because the
// function takes two values and finds one. Variable names are reported in upper case. The whole
// message is compared, including the trailing blank of "Chyba ".
TEST(Calc, EveryLanguageErrorHasItsExactMessage) {
  struct Case {
    const char* expression;
    const char* message;
  };
  const Case cases[] = {
      // "AND" and "NOT" bind tighter than the comparisons, so they receive reals.
      {"1 < 2 AND 3 > 2", "chybny typ, mel byt boolean"},
      {"NOT 1 = 1", "chybny typ, mel byt boolean"},
      // The right operand of "+" decides the type both must have.
      {"'a' + 1", "chybny typ, mel byt real"},
      {"1 + 'a'", "chybny typ, mel byt string"},
      {"1 = 'a'", "chybny typ, mel byt string"},
      {"'a' = 1", "chybny typ, mel byt real"},
      {"TRUE * 2", "chybny typ, mel byt real"},
      {"--3", "prazdny zasobnik"},  // the second sign applies the first one first
      {"x", "Proměnná \"X\" není nalezena"},
      {"some_Var.name", "Proměnná \"SOME_VAR.NAME\" není nalezena"},
      {"(1", "Chybi prava zavorka"},
      {"1)", "Nesparovane zavorky"},
      {"'abc", "Neuzavreny retezec"},
      {"1.2.3", "Spatne napsane cislo"},
      {"1 2", "Neni vyprazdnen zasobnik"},
      {"TRUE + FALSE", "Neni vyprazdnen zasobnik"},  // "+" leaves booleans as they are
      {"", "Empty stack"},
      {"  ", "Empty stack"},
      {"#", "Chyba "},
      {"1\t+ 2", "Chyba "},  // tabs are not blanks of the language
      {"_x", "Chyba "},
      {"NOSUCH(1)", "Makro NOSUCH neni znamo"},
      {"ROUND(1)", "prazdny zasobnik"},  // argument counts surface as stack errors
  };
  for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.expression), c.message) << c.expression;
}

// "0^-1" belongs here because a negative power divides: it amounts to 1/0. The same evaluator runs
// twice, so ErrDivZero has to take effect on the next Evaluate without the expression being set
// again.
TEST(Calc, DivisionByZeroGivesZeroUnlessErrDivZero) {
  for (const char* expression : {"5/0", "0^-1"}) {
    TCalc calc;
    calc.Expression = expression;
    calc.RaiseError = true;
    calc.Evaluate();
    EXPECT_EQ(calc.ResultReal(), 0) << expression;
    calc.ErrDivZero = true;
    try {
      calc.Evaluate();
      ADD_FAILURE() << expression << " did not fail";
    } catch (const ECalcError& e) {
      EXPECT_STREQ(e.what(), "Deleni nulou");
    }
  }
}

// ")" before its "(" keeps the totals equal but would push a negative depth into the priorities.
TEST(Calc, DepthAndUnbalancedOrderAreErrorsNotWrongPriorities) {
  // 27 levels are accepted and 28 refused. The "+1" after the last parenthesis checks that the
  // depth has come back to zero.
  const std::string deep27 = std::string(27, '(') + "1" + std::string(27, ')');
  EXPECT_EQ(Eval(deep27 + "+1").real, 2);
  EXPECT_EQ(ErrorOf(std::string(28, '(') + "1" + std::string(28, ')')),
            "Zavorky jsou vnorene hloubeji nez do 27 urovni");
  // The parenthesis of the call counts as a level: one for IF( plus 27 makes 28.
  EXPECT_EQ(ErrorOf("IF(" + std::string(27, '(') + "TRUE" + std::string(27, ')') + ",1,2)"),
            "Zavorky jsou vnorene hloubeji nez do 27 urovni");
  EXPECT_EQ(ErrorOf("1)+(2"), "Nesparovane zavorky");
  EXPECT_EQ(ErrorOf(")1("), "Nesparovane zavorky");
}

TEST(Calc, ErrorsCarryTheirPositionBesideTheExactMessage) {
  struct Case {
    const char* expression;
    size_t position;
  };
  // Positions start at 1 and count characters, not bytes: x in "'ž' + x" is at 7, though ž takes
  // two bytes in UTF-8. A number fails at its second point (8), an open string at its quote (5),
  // and a missing ")" just past the end, 7 for a text of six characters.
  for (const Case c : {Case{"1 + #", 5}, Case{"1 + 2.3.4", 8}, Case{"1 + 'abc", 5},
                       Case{"(1 + 2", 7}, Case{"1) + (2", 2}, Case{"'ž' + x", 7}}) {
    try {
      Eval(c.expression);
      ADD_FAILURE() << c.expression;
    } catch (const ECalcError& e) {
      EXPECT_EQ(e.Position(), c.position) << c.expression << ": " << e.what();
    }
  }
}

// RaiseError keeps its default here, so a failure is seen only through Failed and OnError. The
// second, good expression must clear the failed state, and a string result must leave ResultReal
// at 0.
TEST(Calc, WithoutRaiseErrorFailsQuietlyAndCallsOnError) {
  TCalc calc;
  int errors = 0, inits = 0;
  calc.OnError = [&](TCalc&) { ++errors; };
  calc.Oninitfunc = [&](TCalc&) { ++inits; };
  calc.Expression = "1 +";
  calc.Evaluate();
  EXPECT_TRUE(calc.Failed());
  calc.Expression = "'ok'";
  calc.Evaluate();
  EXPECT_FALSE(calc.Failed());
  EXPECT_EQ(calc.ResultString(), "ok");
  EXPECT_EQ(calc.ResultReal(), 0);
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(inits, 1);  // once in the evaluator's life
}

TEST(Calc, HooksReceiveNamesCallsAndLiterals) {
  TCalc calc;
  calc.RaiseError = true;
  std::vector<std::string> seen;
  // The variable hook gets the name in upper case, pushes the value itself and returns true to say
  // that it knew the name.
  calc.OnUserVar = [&](TCalc&, const std::string& name, TZasobnik& st) {
    seen.push_back("var " + name);
    st.PushVarString("5");
    return true;
  };
  // The macro hook gets the call as raw text, with its arguments neither evaluated nor changed in
  // case. That is why x inside the call never reaches the variable hook, and why the "(" in the
  // quoted argument does not disturb the search for the closing one.
  calc.Onusermacro = [&](TCalc&, const std::string& call) {
    seen.push_back("macro " + call);
    return std::string("m");
  };
  // The string hook edits the literal in place, so 'lit' enters the result as "<lit>".
  calc.OnUserString = [&](std::string& s) { s = "<" + s + ">"; };
  calc.Expression = "colName + FORCOL('a,(', x, ) + 'lit'";
  calc.Evaluate();
  EXPECT_EQ(calc.ResultString(), "5m<lit>");
  EXPECT_EQ(seen, (std::vector<std::string>{"var COLNAME", "macro FORCOL('a,(', x, )"}));
}

TEST(Calc, MissingStringHookIsReportedAsMessage) {
  TCalc calc;
  std::vector<std::string> messages;
  calc.OnUserMessage = [&](TCalc&, const std::string& m) { messages.push_back(m); };
  calc.Expression = "'a' + 'b'";
  calc.Evaluate();
  EXPECT_EQ(calc.ResultString(), "ab");
  // One message for each of the two literals; evaluation still goes on with the literals
  // unchanged.
  EXPECT_EQ(messages, (std::vector<std::string>{"chyba", "chyba"}));
}

TEST(Calc, SignAfterMacroCallIsPrefixButPlusIsInfix) {
  TCalc calc;
  // Needed for the EXPECT_THROW below: without it Evaluate would only mark the failure and return.
  calc.RaiseError = true;
  calc.Onusermacro = [](TCalc&, const std::string&) { return std::string("m"); };
  calc.Expression = "MACRO2(1) + 'x'";
  calc.Evaluate();
  EXPECT_EQ(calc.ResultString(), "mx");
  calc.Expression = "MACRO2(1) - 1";
  EXPECT_THROW(calc.Evaluate(), ECalcError);  // "-1" is a second value, not a difference
}

TEST(Calc, MacroCallWhoseParenthesesNeverCloseIsAnError) {
  // The totals balance, but the ")" that the call lacks stands before it.
  EXPECT_EQ(ErrorOf("1) + FORCOL(2"), "Nesparovane zavorky");
  // Three parentheses open and three close, but the second ")" comes when none is open, and that
  // is reported before the unclosed call.
  EXPECT_EQ(ErrorOf("(1)) + MACRO2((2)"), "Nesparovane zavorky");
  // The only ")" stands inside a string and is not counted, so the call has no end.
  EXPECT_EQ(ErrorOf("MACRO2(')'"), "Chybi prava zavorka");
}

TEST(Calc, HostFunctionsRunAfterTheirArgumentsAndAreNormalised) {
  // A copy of the built-in table with one more entry, so the added function is known only to an
  // evaluator given this table.
  seznam_funkci table = seznam_funkci::Builtin();
  table.Add("TWICE", 500, FunctionKind::kFunction, 1);
  TCalc calc(&table);
  calc.RaiseError = true;
  // By the time the hook runs, 1 + 2 is already evaluated and its value 3 lies on the stack. The
  // hook must take its argument off and push exactly one result, here "6". The cast to int keeps
  // std::to_string from writing "6.000000".
  calc.Onuserfunc = [](TCalc&, uint16_t code, TZasobnik& st) {
    ASSERT_EQ(code, 500);
    st.PushVarString(std::to_string(static_cast<int>(st.PopReal() * 2)));
  };
  calc.Expression = "TWICE(1 + 2) + 'x'";
  calc.Evaluate();
  EXPECT_EQ(calc.ResultString(), "6x");
  calc.Expression = "TWICE(1) AND TRUE";  // normalised: no longer a dual string
  EXPECT_THROW(calc.Evaluate(), ECalcError);
}

TEST(Calc, DualHostValuesAnswerEitherWay) {
  MapHost host;
  host.SetText("NAME", "abc");
  host.SetText("ZERO", "0");
  host.SetBool("NOTNULL", true);
  host.SetReal("LEN", 10);
  // Read as booleans, the text "abc" is true and the text "0" is false.
  EXPECT_TRUE(Eval("NAME AND NOT ZERO", &host).boolean);
  // The string on the right makes "+" ask for text, and a true boolean reads as "1".
  EXPECT_EQ(Eval("NOTNULL + 'x'", &host).text, "1x");
  // The right operand decides "+": a boolean one leaves both values, whatever the left one is.
  EXPECT_EQ(ErrorOf("'x' + NOTNULL", &host), "Neni vyprazdnen zasobnik");
  EXPECT_EQ(Eval("LEN * 2", &host).real, 20);
  EXPECT_EQ(ErrorOf("NAME * 2", &host), "chybny typ, mel byt real");
  // A dual value as the whole result is read by its own type.
  const CalcResult r = Eval("NOTNULL", &host);
  EXPECT_EQ(r.type, CalcType::kBoolean);
  EXPECT_TRUE(r.boolean);
  // The text stays empty even though the same value gave "1" in a concatenation above.
  EXPECT_EQ(r.text, "");
}

}  // namespace
}  // namespace dravelin
