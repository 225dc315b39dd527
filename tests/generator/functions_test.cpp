/*
 * Checks the built-in functions of the template language by evaluating short expressions and
 * comparing the value, its type or the error message. Tables cover numbers, strings and failures,
 * and separate tests cover the branches of IF, random values and messages to the host. Each Eval
 * builds a new evaluator, but the random generator lives on between calls, so only SeedCalcRandom
 * brings its sequence back to a known point.
 */
#include "core/generator/functions.h"

#include <gtest/gtest.h>

#include "eval_helpers.h"

namespace dravelin {
namespace {

using test::ErrorOf;
using test::Eval;

TEST(Functions, NumericResults) {
  struct Case {
    const char* expression;
    double expected;
  };
  // Negative places round to tens: ROUND(-1, 1245) takes 124.5 to the even 124, giving 1240, while
  // 1255 goes to 126 and 1260. ROUNDUP(-1.25, 1) cuts -12.5 to -12 and steps up to -11, giving
  // -1.1. Whole division cuts toward zero and MOD keeps the sign of the first operand. FAKT(13) is
  // 6227020800 less 4294967296, which is 1932053504. LENGTH and POS count characters, not bytes,
  // and POS gives 0 for no match or an empty search text.
  const Case cases[] = {
      // ROUND takes the places first and rounds halves to the even neighbour.
      {"ROUND(2, 3.14159)", 3.14},
      {"ROUND(0, 2.5)", 2},
      {"ROUND(0, 3.5)", 4},
      {"ROUND(0, -2.5)", -2},
      {"ROUND(1, 0.25)", 0.2},
      {"ROUND(-1, 1234)", 1230},
      {"ROUND(-1, 1245)", 1240},
      {"ROUND(-1, 1255)", 1260},
      {"ROUND(256 + 2, 3.14159)", 3.14},  // the places count modulo 256
      // TRUNC and ROUNDUP take the value first.
      {"TRUNC(3.789, 1)", 3.7},
      {"TRUNC(-3.789, 1)", -3.7},
      {"TRUNC(1789, -2)", 1700},
      {"ROUNDUP(3.21, 1)", 3.3},
      {"ROUNDUP(3, 0)", 3},
      {"ROUNDUP(-1.5, 0)", 0},  // one step above the whole part, for negatives too
      {"ROUNDUP(-1.25, 1)", -1.1},
      {"DPH(1000, 21)", 210},
      {"RDPH(99, 21)", 20.8},
      {"DIV(7.9, 2)", 3},
      {"DIV(-7, 2)", -3},
      {"MOD(-7, 2)", -1},
      {"MOD(7, -2)", 1},
      {"DIV(0 - 2147483648, -1)", 2147483648.0},
      {"DIV(4294967296 + 7, 2)", 3},  // the whole parts are 32-bit
      {"FAKT(0)", 1},
      {"FAKT(5)", 120},
      {"FAKT(12)", 479001600},
      {"FAKT(13)", 1932053504},  // wraps in 32 bits
      {"FAKT(-3)", 1},
      {"FAKT(65536 + 3)", 6},  // the argument is 16-bit
      {"MIN(2, 1)", 1},
      {"MAX(2, 1)", 2},
      {"SQR(-3)", 9},
      {"SQRT(16)", 4},
      {"EXP(0)", 1},
      {"ABS(-2.5)", 2.5},
      {"INT(-2.7)", -2},
      {"PI()", 3.141592653589793},
      {"SIN(0) + COS(0)", 1},
      {"SIN(10000000000000000000)", 0},  // too large to reduce
      {"TAN(PI() / 4)", 1},
      {"COTAN(PI() / 4)", 1},
      {"ARCSIN(1)", 3.141592653589793 / 2},
      {"ARCCOS(1)", 0},
      {"ARCTAN(1)", 3.141592653589793 / 4},
      {"ARCCOTAN(0)", 3.141592653589793 / 2},
      {"ARCCOTAN(1)", 3.141592653589793 / 4},
      {"LN(EXP(2))", 2},
      {"LENGTH('žluť')", 4},
      {"POS('cd', 'abcdcd')", 3},
      {"POS('ť', 'žluť')", 4},
      {"POS('x', 'abc')", 0},
      {"POS('', 'abc')", 0},
      {"STRTOINT('-42')", -42},
  };
  for (const Case& c : cases) {
    const CalcResult r = Eval(c.expression);
    EXPECT_EQ(r.type, CalcType::kReal) << c.expression;
    // The tolerance absorbs the last-digit errors of the trigonometric functions. It would also
    // hide noise in rounded values, so the next test compares those exactly.
    EXPECT_NEAR(r.real, c.expected, 1e-12) << c.expression;
  }
}

// The printed form of rounded values must not show binary noise (3.3, not 3.3000000000000003).
TEST(Functions, RoundedValuesAreTheNearestDoubles) {
  // 32.1 goes up to 33, and 33 / 10 is the double nearest to 3.3, whereas 33 * 0.1 would give
  // 3.3000000000000003.
  EXPECT_EQ(Eval("ROUNDUP(3.21, 1)").real, 3.3);
  EXPECT_EQ(Eval("ROUND(2, 1.005 + 0.001)").real, 1.01);
  EXPECT_EQ(Eval("TRUNC(3.789, 1)").real, 3.7);
}

TEST(Functions, StringResults) {
  struct Case {
    const char* expression;
    const char* expected;
  };
  // Positions start at 1, but the functions treat others differently: COPY takes 0 as 1, DELETE
  // does nothing at 0, and INSERT moves the position to the nearer end, so -5 inserts in front and
  // 99 appends. Counts beyond the end are cut off. SP uses the count modulo 256, so 258 gives two
  // blanks.
  const Case cases[] = {
      {"COPY('abcdef', 2, 3)", "bcd"},
      {"COPY('abcdef', 0, 3)", "abc"},
      {"COPY('abcdef', 5, 10)", "ef"},
      {"COPY('abcdef', 7, 1)", ""},
      {"COPY('abcdef', 2, -1)", ""},
      {"COPY('žluťoučký', 2, 3)", "luť"},
      {"DELETE('abcdef', 2, 3)", "aef"},
      {"DELETE('abcdef', 0, 3)", "abcdef"},
      {"DELETE('abcdef', 7, 1)", "abcdef"},
      {"DELETE('abcdef', 5, 10)", "abcd"},
      {"DELETE('žluť', 2, 2)", "žť"},
      {"INSERT('abef', 'cd', 3)", "abcdef"},
      {"INSERT('abef', 'cd', -5)", "cdabef"},
      {"INSERT('abef', 'cd', 99)", "abefcd"},
      {"INSERT('žť', 'lu', 2)", "žluť"},
      {"UPPER('žluťoučký kůň')", "ŽLUŤOUČKÝ KŮŇ"},
      {"LOWER('ŽLUŤ Abc')", "žluť abc"},
      {"INTTOSTR(-12.9)", "-12"},
      {"INTTOSTR(42)", "42"},
      {"SP(3)", "   "},
      {"SP(258)", "  "},
      {"TRIM(TB + ' a b ' + CR)", "a b"},
      {"YESNO(EMPTY('  '))", "YES"},
      {"YESNO(EMPTY(' x '))", "NO"},
      {"SHOWMESSAGE('hello')", ""},
  };
  for (const Case& c : cases) {
    const CalcResult r = Eval(c.expression);
    EXPECT_EQ(r.type, CalcType::kString) << c.expression;
    EXPECT_EQ(r.text, c.expected) << c.expression;
  }
  EXPECT_EQ(Eval("SP(-1)").text, std::string(255, ' '));  // the low 8 bits of the count
}

TEST(Functions, IfKeepsTheTypeOfTheChosenBranch) {
  // The branches have different types on purpose: the result must carry the type of the chosen
  // one, with no conversion to a common type.
  CalcResult r = Eval("IF(1 = 1, 'a', 2)");
  EXPECT_EQ(r.type, CalcType::kString);
  EXPECT_EQ(r.text, "a");
  r = Eval("IF(1 = 2, 'a', 2)");
  EXPECT_EQ(r.type, CalcType::kReal);
  EXPECT_EQ(r.real, 2);
  r = Eval("IF(FALSE(), 1, 1 = 1)");
  EXPECT_EQ(r.type, CalcType::kBoolean);
  EXPECT_TRUE(r.boolean);
  // Both branches are evaluated, so an error in the other one still fails.
  EXPECT_EQ(ErrorOf("IF(TRUE, 1, x)"), "Proměnná \"X\" není nalezena");
  // The condition has to be a boolean; a real such as 1 is not taken as true.
  EXPECT_EQ(ErrorOf("IF(1, 2, 3)"), "chybny typ, mel byt boolean");
  // A dual branch loses its dual form once IF has chosen it.
  MapHost host;
  host.SetText("NAME", "1");
  // NAME used directly could serve AND as a boolean. After IF it is a plain string, which AND
  // refuses.
  EXPECT_EQ(ErrorOf("IF(TRUE, NAME, '') AND TRUE", &host), "chybny typ, mel byt boolean");
}

TEST(Functions, FailuresHaveClearMessages) {
  struct Case {
    const char* expression;
    const char* message;
  };
  // DIV(1, 0.5) fails because the whole part of the divisor is 0. 99999999999 consists of digits
  // only but exceeds 32 bits. The square root of -1 is not a number and so has no whole part. PI
  // takes no argument, so the 1 in PI(1) is left on the stack.
  const Case cases[] = {
      {"DIV(1, 0.5)", "Celociselne deleni nulou"},
      {"MOD(1, 0)", "Celociselne deleni nulou"},
      {"STRTOINT('12a')", "'12a' is not a valid integer value"},
      {"STRTOINT('99999999999')", "'99999999999' is not a valid integer value"},
      {"INTTOSTR(10000000000000000000)", "Cislo je mimo rozsah celych cisel"},
      {"INTTOSTR(SQRT(-1))", "Cislo je mimo rozsah celych cisel"},
      {"2 ^ 10000000000000000000", "Cislo je mimo rozsah celych cisel"},
      {"ROUND(300, 1)", "Cislo je mimo rozsah celych cisel"},  // 10^44 has no 64-bit whole part
      {"UPPER(1)", "chybny typ, mel byt string"},
      {"COPY('a', 'b', 1)", "chybny typ, mel byt real"},
      {"YESNO('a')", "chybny typ, mel byt boolean"},
      {"PI(1)", "Neni vyprazdnen zasobnik"},
  };
  for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.expression), c.message) << c.expression;
}

TEST(Functions, RandomValuesStayInRangeAndRepeatAfterSeeding) {
  // Seeding comes before the first draw, so that the value kept here can be produced again at the
  // end.
  SeedCalcRandom(7);
  const double first = Eval("RND()").real;
  for (int i = 0; i < 200; ++i) {
    const double r = Eval("RND()").real;
    EXPECT_GE(r, 0);
    EXPECT_LT(r, 1);
    const double n = Eval("RAND(3)").real;
    EXPECT_TRUE(n == 0 || n == 1 || n == 2) << n;
  }
  // An empty range gives 0 instead of an error.
  EXPECT_EQ(Eval("RAND(0)").real, 0);
  SeedCalcRandom(7);
  // Exact equality is right here: the same seed must give the same first value, no matter how many
  // draws came in between.
  EXPECT_EQ(Eval("RND()").real, first);
}

TEST(Functions, ShowMessageReachesTheHost) {
  MapHost host;
  std::string heard;
  // Appending instead of assigning would expose a second delivery, as "abab".
  host.on_message = [&](const std::string& m) { heard += m; };
  // The host hears the evaluated argument, while the call itself yields an empty string, so only
  // "c" remains in the result.
  EXPECT_EQ(Eval("SHOWMESSAGE('a' + 'b') + 'c'", &host).text, "c");
  EXPECT_EQ(heard, "ab");
}

}  // namespace
}  // namespace dravelin
