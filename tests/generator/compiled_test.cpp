// The compiled expressions and lines against the one-pass interpreter: the same values, the same
// errors at the same places, and the same effects of macros in the same order, on the calc fuzz
// corpus, on hand-picked faults and on random expressions and template lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "support/language_host.h"

namespace dravelin {
namespace {

using Side = test::LanguageHost;

// Compares both ways, twice each, so the second compiled run reuses what the first compiled.
void ExpectSame(Side& compiled, Side& plain, const std::string& text, bool as_lines) {
  const std::string expected = plain.Outcome(text, as_lines);
  EXPECT_EQ(compiled.Outcome(text, as_lines), expected) << (as_lines ? "lines " : "") << text;
  EXPECT_EQ(compiled.Outcome(text, as_lines), expected) << "again: " << text;
}

TEST(Compiled, AgreesWithTheInterpreterOnTheFuzzCorpus) {
  Side compiled(true), plain(false);
  size_t count = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::string(DRAVELIN_FUZZ_CORPUS_DIR) + "/calc")) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (data.empty()) continue;
    ++count;
    ExpectSame(compiled, plain, data.substr(1), false);
    ExpectSame(compiled, plain, data.substr(1), true);
  }
  EXPECT_GT(count, 10u);
}

// Faults of scanning and of evaluation, early and late in the text, after macros with effects.
TEST(Compiled, ReportsEveryFaultWhereTheInterpreterDoes) {
  Side compiled(true), plain(false);
  const char* expressions[] = {
      "1 +", "(1", "1)", ")(", "'open", "LOG(a) + 'open", "LOG(a) + 1..2", "LOG(a) + 1.",
      "LOG(a) + nosuch", "LOG(a) + NOSUCH(1)", "LOG(a) ? 2", "nosuch + LOG(a)",
      "LOG(a) + ((((((((((((((((((((((((((((1))))))))))))))))))))))))))))", "1 2", "",
      "  ", "'a' + 1", "ž + 1", "'ž' + LOG(ž) + ž", "LOG('a)b', (c)) + COLNAME",
      "true and not false", "TB + CR", "colname + notnull", "IFF(notnull, 'y', nosuch)",
      "IFF(len > 5, 'big', 'small') + MACRO2('1+1')", "SHOWMESSAGE('hi') + 1", "-LOG(x)",
      "LOG(x) - 1", "+LOG(x)", "2^-1", "1/0", "'%COLNAME% %nosuch%'", "'@FORCOL(1)'",
      "'{NOTNULL}x'", "'{open'", "'@ x'", "MACRO2('1 +')"};
  for (const char* e : expressions) ExpectSame(compiled, plain, e, false);
  const char* lines[] = {
      "%COLNAME%", "a %LOG(1)% b %nosuch% c", "%open", "x @FORCOL(1)\ry",
      "  @FORCOL(1)", "@LOG(1", "@ x", "{NOTNULL}\rshown\r{not NOTNULL}\rhidden %nosuch%",
      "{nosuch}", "text {LOG(1)} more {open", "{1 +", "%1 +% %LOG(2)%", "ž%COLNAME%ž",
      "@LOG('a)b')"};
  for (const char* l : lines) ExpectSame(compiled, plain, l, true);
}

TEST(Compiled, AgreesUnderAnotherStringDelimiter) {
  Side compiled(true, '"'), plain(false, '"');
  for (const char* e : {"\"a'b\" + COLNAME", "LOG(\"x,)\") + \"y\"", "'a'", "\"open"})
    ExpectSame(compiled, plain, e, false);
}

// Random texts of the language's pieces: operators, literals, variables, calls, nesting and the
// line scanner's marks.
TEST(Compiled, AgreesOnRandomExpressionsAndLines) {
  static const char* const kPieces[] = {
      "1",   "2.5", "0",     "'s'",   "'%COLNAME%'", "COLNAME", "NOTNULL", "LEN",  "EMPTYTEXT",
      "nosuch", "TRUE", "CR", "+",    "-",           "*",       "/",       "^",    "=",
      "<>",  "<=",  ">",     "and",   "or",          "not",     "(",       ")",    ",",
      "LOG(", "MACRO2('", "')", "IFF(", "UPPER(", "LENGTH(", "INTTOSTR(", "'", "%", "@FORCOL(",
      "RND(", "RAND(",
      "{",   "}",   " ",     "\r",    "ž",           "?",       "1.2.3",   "@",    "COPY("};
  std::mt19937 random(20261214);
  std::uniform_int_distribution<size_t> piece(0, std::size(kPieces) - 1), length(1, 12);
  Side compiled(true), plain(false);
  for (int n = 0; n < 6000; ++n) {
    std::string text;
    for (size_t k = length(random); k > 0; --k) text += kPieces[piece(random)];
    ExpectSame(compiled, plain, text, n % 2 == 1);
    if (HasFailure()) break;
  }
}

}  // namespace
}  // namespace dravelin
