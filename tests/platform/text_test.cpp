/*
 * Checks the basic text helpers: trimming, case folding, number parsing, message filling, UTF-8
 * cutting and line splitting. Each test calls free functions on literals, with no shared state.
 * The Czech samples matter because their accented letters take two bytes, which shows up any
 * helper that treats a byte as a character.
 */
#include "core/platform/text.h"

#include <gtest/gtest.h>

#include "core/platform/errors.h"

namespace dravelin {
namespace {

TEST(Text, TrimRemovesBlanksAndControlCharacters) {
  EXPECT_EQ(Trim(" \t a b \r\n"), "a b");
  EXPECT_EQ(TrimLeft("  x "), "x ");
  EXPECT_EQ(TrimRight("  x "), "  x");
  EXPECT_EQ(Trim(""), "");
}

TEST(Text, CaseFoldsCzechLetters) {
  EXPECT_EQ(UpperCase("příliš žluťoučký kůň"), "PŘÍLIŠ ŽLUŤOUČKÝ KŮŇ");
  EXPECT_EQ(LowerCase("ĽŠČŤŽÝÁÍÉŇĎŮÚÓŐŰ"), "ľščťžýáíéňďůúóőű");
  EXPECT_TRUE(SameText("Název", "NÁZEV"));
  EXPECT_FALSE(SameText("Nazev", "NÁZEV"));
  // an invalid byte passes through untouched
  EXPECT_EQ(UpperCase(std::string("a\xff") + "b"), std::string("A\xff") + "B");
}

TEST(Text, StrToIntAcceptsOnlyWholeDecimalNumbers) {
  struct Case {
    const char* text;
    bool ok;
    int32_t value;
  };
  // The rows stand on both sides of the 32-bit limits: 2147483647 passes and 2147483648 fails
  // instead of wrapping. A leading blank or trailing letter fails too, as nothing is trimmed or
  // ignored.
  const Case cases[] = {{"0", true, 0},          {"-17", true, -17},
                        {"+5", true, 5},         {"2147483647", true, 2147483647},
                        {"-2147483648", true, INT32_MIN}, {"2147483648", false, 0},
                        {"", false, 0},          {"-", false, 0},
                        {" 1", false, 0},        {"1x", false, 0},
                        {"99999999999999999999", false, 0}};
  for (const Case& c : cases) {
    int32_t v = 0;
    EXPECT_EQ(TryStrToInt(c.text, v), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
  EXPECT_THROW(StrToInt("abc"), EConvertError);
}

TEST(Text, FormatMsgFillsPlaceholdersInOrder) {
  EXPECT_EQ(FormatMsg("Spatna koncovka, je %s, ma byt %s", {"C", "B"}),
            "Spatna koncovka, je C, ma byt B");
  EXPECT_EQ(FormatMsg("pid - %d, 100%%", {"7"}), "pid - 7, 100%");
  // A placeholder without an argument stays in the text.
  EXPECT_EQ(FormatMsg("%s and %s", {"one"}), "one and %s");
}

TEST(Text, Utf8CutsNeverSplitACharacter) {
  const std::string s = "Žluťoučký";
  EXPECT_EQ(Utf8Length(s), 9u);
  // Utf8Left counts characters, so 4 keeps six bytes here, while Utf8LeftBytes counts bytes and
  // drops a character that does not fit whole.
  EXPECT_EQ(Utf8Left(s, 4), "Žluť");
  EXPECT_EQ(Utf8LeftBytes(s, 5), "Žlu");  // "ť" would need bytes 5 and 6
  EXPECT_EQ(Utf8Left("abc", 50), "abc");
}

TEST(Text, SplitAndJoinLines) {
  // CR LF, LF and a lone CR each end one line, and a break at the very end adds no empty line.
  EXPECT_EQ(SplitLines("a\r\nb\nc\rd\r\n"), (TextLines{"a", "b", "c", "d"}));
  EXPECT_EQ(SplitLines("a\n\nb"), (TextLines{"a", "", "b"}));
  EXPECT_EQ(JoinLines({"a", "b"}, "\r\n"), "a\r\nb");
}

}  // namespace
}  // namespace dravelin
