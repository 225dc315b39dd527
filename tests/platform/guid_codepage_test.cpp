#include <gtest/gtest.h>

#include <set>

#include "core/platform/codepage.h"
#include "core/platform/errors.h"
#include "core/platform/guid.h"

namespace dravelin {
namespace {

TEST(Guid, TextFormRoundTripsWithLittleEndianGroups) {
  const Guid g = Guid::Parse("{CF90E680-713D-11D3-85EE-004033539E18}");
  EXPECT_EQ(g.bytes[0], 0x80);  // first group stored little-endian
  EXPECT_EQ(g.bytes[3], 0xCF);
  EXPECT_EQ(g.bytes[8], 0x85);  // last two groups in text order
  EXPECT_EQ(g.ToString(), "{CF90E680-713D-11D3-85EE-004033539E18}");
  EXPECT_EQ(Guid::Parse("{cf90e680-713d-11d3-85ee-004033539e18}"), g);
  EXPECT_EQ(Guid::FromWords(g.Words()), g);
}

TEST(Guid, BadTextIsAConversionError) {
  for (const char* bad : {"", "CF90E680-713D-11D3-85EE-004033539E18",
                          "{CF90E680-713D-11D3-85EE-004033539E1}", "{CF90E680x713D-11D3-85EE-004033539E18}",
                          "{CF90E680-713D-11D3-85EE-004033539E1G}"})
    EXPECT_THROW(Guid::Parse(bad), EConvertError) << bad;
}

TEST(Guid, NewGuidsAreVersion4AndDistinct) {
  std::set<std::string> seen;
  for (int i = 0; i < 1000; ++i) {
    const Guid g = Guid::New();
    EXPECT_EQ(g.ToString()[15], '4');
    EXPECT_TRUE(seen.insert(g.ToString()).second);
  }
}

TEST(Codepage, Windows1250RoundTripsEveryByte) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const std::string utf8 = Cp1250ToUtf8(all);
  std::string back;
  ASSERT_TRUE(TryUtf8ToCp1250(utf8, back));
  EXPECT_EQ(back, all);
  EXPECT_EQ(Cp1250ToUtf8("\x8A\x9D\xE8\xF8"), "Šťčř");
}

TEST(Codepage, StoredTextKeepsEveryCharacter) {
  const struct {
    const char* text;
    bool expect_cp1250;
  } cases[] = {
      {"plain ascii", false},
      {"Žluťoučký kůň", true},     // fits Windows-1250
      {"Ăˇ", false},                // its Windows-1250 bytes would read back as "á"
      {"日本語 and €", false},       // does not fit
      {"Łódź €", true},
  };
  for (const auto& c : cases) {
    const std::string stored = EncodeStoredText(c.text);
    EXPECT_EQ(DecodeStoredText(stored), c.text) << c.text;
    if (c.expect_cp1250) {
      EXPECT_FALSE(IsValidUtf8(stored)) << c.text;
    }
  }
  EXPECT_EQ(DecodeStoredText("\xEF\xBB\xBFk\xC5\xAF\xC5\x88"), "kůň");  // byte-order mark dropped
}

}  // namespace
}  // namespace dravelin
