/*
 * Checks the text and byte forms of GUIDs and the conversion between UTF-8 and Windows-1250. Most
 * tests convert there and back and compare with the start, and add fixed byte values so that two
 * matching mistakes cannot cancel out. In-place conversions that fail must leave their text as it
 * was.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/platform/codepage.h"
#include "core/platform/errors.h"
#include "core/platform/guid.h"

namespace dravelin {
namespace {

TEST(Guid, TextFormRoundTripsWithLittleEndianGroups) {
  const Guid g = Guid::Parse("{CF90E680-713D-11D3-85EE-004033539E18}");
  // CF90E680 is kept as 80 E6 90 CF, so byte 0 is the last pair of the group and byte 3 the first.
  EXPECT_EQ(g.bytes[0], 0x80);  // first group stored little-endian
  EXPECT_EQ(g.bytes[3], 0xCF);
  EXPECT_EQ(g.bytes[8], 0x85);  // last two groups in text order
  EXPECT_EQ(g.ToString(), "{CF90E680-713D-11D3-85EE-004033539E18}");
  EXPECT_EQ(Guid::Parse("{cf90e680-713d-11d3-85ee-004033539e18}"), g);
  EXPECT_EQ(Guid::FromWords(g.Words()), g);
}

TEST(Guid, BadTextIsAConversionError) {
  // In turn: empty, no braces, one digit short, a wrong separator, and a letter that is not a hex
  // digit.
  for (const char* bad : {"", "CF90E680-713D-11D3-85EE-004033539E18",
                          "{CF90E680-713D-11D3-85EE-004033539E1}", "{CF90E680x713D-11D3-85EE-004033539E18}",
                          "{CF90E680-713D-11D3-85EE-004033539E1G}"})
    EXPECT_THROW(Guid::Parse(bad), EConvertError) << bad;
}

TEST(Guid, NewGuidsAreVersion4AndDistinct) {
  std::set<std::string> seen;
  for (int i = 0; i < 1000; ++i) {
    const Guid g = Guid::New();
    // Index 15 is the first digit of the third group: one brace, eight digits, a dash, four digits
    // and a dash come before it.
    EXPECT_EQ(g.ToString()[15], '4');
    EXPECT_TRUE(seen.insert(g.ToString()).second);
  }
}

TEST(Codepage, Windows1250RoundTripsEveryByte) {
  std::string all;
  // This includes the zero byte and the few values Windows-1250 leaves undefined; those too need a
  // UTF-8 form that maps back.
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const std::string utf8 = Cp1250ToUtf8(all);
  std::string back;
  ASSERT_TRUE(TryUtf8ToCp1250(utf8, back));
  EXPECT_EQ(back, all);
  EXPECT_EQ(Cp1250ToUtf8("\x8A\x9D\xE8\xF8"), "Šťčř");
}

TEST(Codepage, TextsFollowTheCodingOfTheirFile) {
  const struct {
    const char* text;
    bool fits_cp1250;
  } cases[] = {
      {"plain ascii", true},
      {"Žluťoučký kůň", true},
      {"LŮŽKO", true},  // its Windows-1250 bytes 4C D9 8E 4B 4F happen to form valid UTF-8
      {"Ăˇ", true},
      {"Łódź €", true},
      {"日本語 and €", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::string cp = c.text;
    EXPECT_EQ(EncodeTextInPlace(cp, TextCoding::Cp1250), c.fits_cp1250);
    if (c.fits_cp1250) {
      EXPECT_EQ(DecodeTextInPlace(cp, TextCoding::Cp1250), std::string::npos);
      EXPECT_EQ(cp, c.text);  // read back as Windows-1250 however the bytes look
    } else {
      EXPECT_EQ(cp, c.text);  // left as it was
    }
    std::string utf8 = c.text;
    // With UTF-8 as the file's coding both directions keep the bytes, so even the Japanese text
    // succeeds.
    EXPECT_TRUE(EncodeTextInPlace(utf8, TextCoding::Utf8));
    EXPECT_EQ(utf8, c.text);
    EXPECT_EQ(DecodeTextInPlace(utf8, TextCoding::Utf8), std::string::npos);
    EXPECT_EQ(utf8, c.text);
  }
  // D9 8E is also a valid two-byte UTF-8 sequence, so guessing the coding from the bytes would
  // leave this word undecoded.
  std::string stored = "L\xD9\x8EKO";
  DecodeTextInPlace(stored, TextCoding::Cp1250);
  EXPECT_EQ(stored, "LŮŽKO");
}

TEST(Codepage, BrokenUtf8IsFoundAtItsFirstByte) {
  const struct {
    std::string bytes;
    size_t bad;
  } cases[] = {
      {"k\xC5\xAF\xC5\x88", std::string::npos},
      {"0123456789 \xE8", 11},             // a Windows-1250 byte after an ASCII run
      {"ab\xC5", 2},                       // cut inside a character
      {"\xC0\x80", 0},                     // overlong
      {"\xED\xA0\x80", 0},                 // a surrogate
      {"\xF4\x90\x80\x80", 0},             // above U+10FFFF
      {"\xF0\x9F\x98\x80 x \xFF", 7},
  };
  // The expected index is where the broken character starts, not the byte that breaks it: in the
  // last row a four-byte character and three ASCII bytes put FF at 7. Failed decoding reports the
  // same index.
  for (const auto& c : cases) {
    EXPECT_EQ(FirstInvalidUtf8(c.bytes), c.bad) << c.bytes;
    std::string text = c.bytes;
    EXPECT_EQ(DecodeTextInPlace(text, TextCoding::Utf8), c.bad);
    EXPECT_EQ(text, c.bytes);
  }
}

}  // namespace
}  // namespace dravelin
