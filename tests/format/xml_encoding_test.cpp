// The code page of XML files: an unmarked file is Windows-1250 whatever its bytes look like, a
// byte-order mark or a declaration makes it UTF-8 (or names Windows-1250), other encodings and
// broken UTF-8 are errors with their place; we write Windows-1250 when every character fits and
// UTF-8 after a declaration otherwise.
#include "core/format/xml_encoding.h"

#include <gtest/gtest.h>

#include <string>

#include "core/format/xml_parser.h"

namespace dravelin {
namespace {

TEST(XmlEncoding, MarksDecideTheCodePage) {
  const struct {
    std::string bytes;
    std::string text;
  } cases[] = {
      // unmarked: Windows-1250, even where the bytes form valid UTF-8
      {"<A>L\xD9\x8EKO</A>", "<A>LŮŽKO</A>"},
      {"<A>\xC4\x82\xCB\x87</A>", "<A>Ä‚Ë‡</A>"},
      {"<A>plain</A>", "<A>plain</A>"},
      // a byte-order mark, dropped
      {"\xEF\xBB\xBF<A>k\xC5\xAF\xC5\x88</A>", "<A>kůň</A>"},
      {"\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?><A>\xC5\xAF</A>",
       "<?xml version=\"1.0\" encoding=\"utf-8\"?><A>ů</A>"},
      // a declaration with its encoding, or without one (XML's default is UTF-8)
      {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<A>L\xC5\xAE\xC5\xBDKO</A>",
       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<A>LŮŽKO</A>"},
      {"<?xml version=\"1.0\"?><A>\xC5\xAF</A>", "<?xml version=\"1.0\"?><A>ů</A>"},
      {"\r\n <?xml version='1.0' encoding = 'Windows-1250' standalone='yes'?><A>\xE8</A>",
       "\r\n <?xml version='1.0' encoding = 'Windows-1250' standalone='yes'?><A>č</A>"},
      {"<?xml encoding=\"cp1250\"?><A>\xE8</A>", "<?xml encoding=\"cp1250\"?><A>č</A>"},
      // no declaration: another processing instruction, or one that never ends
      {"<?xml-stylesheet href=\"a\"?><A>\xE8</A>", "<?xml-stylesheet href=\"a\"?><A>č</A>"},
      {"<?xml version=\"1.0\" <A>\xE8</A>", "<?xml version=\"1.0\" <A>č</A>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    std::string text = c.bytes;
    DecodeXmlDocument(text);
    EXPECT_EQ(text, c.text);
  }
}

TEST(XmlEncoding, UnknownEncodingsAndBrokenUtf8AreErrorsWithThePlace) {
  const struct {
    std::string bytes;
    const char* message;
    int line;
    int column;
  } cases[] = {
      {"<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?><A/>", "Neznámé kódování ISO-8859-2", 1,
       31},
      {"<?xml version=\"1.0\" encoding=latin2?><A/>", "Neznámé kódování latin2", 1, 30},
      {"<?xml encoding=\"\"?><A/>", "Neznámé kódování ", 1, 17},
      {std::string("\xFF\xFE<\0A\0>\0", 8), "Neznámé kódování UTF-16", 1, 1},
      {std::string("\xFF\xFE\0\0<\0\0\0", 8), "Neznámé kódování UTF-32", 1, 1},
      {"\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"windows-1250\"?><A/>",
       "Kódování windows-1250 odporuje značce UTF-8", 1, 32},
      {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<A>ko\xC5\xAF\xE8</A>",
       "Neplatný text v UTF-8", 2, 7},
      {"\xEF\xBB\xBF<A>\xE8</A>", "Neplatný text v UTF-8", 1, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    std::string text = c.bytes;
    try {
      DecodeXmlDocument(text);
      ADD_FAILURE() << "decoded";
    } catch (const EXmlParserError& e) {
      EXPECT_STREQ(e.what(), c.message);
      EXPECT_EQ(e.line(), c.line);
      EXPECT_EQ(e.column(), c.column);
    }
  }
}

TEST(XmlEncoding, WrittenInWindows1250WhenEveryCharacterFits) {
  const struct {
    const char* text;
    std::string stored;
  } cases[] = {
      {"<A>plain</A>\r\n", "<A>plain</A>\r\n"},
      {"<A>LŮŽKO</A>\r\n", "<A>L\xD9\x8EKO</A>\r\n"},
      {"<A>Ăˇ €</A>\r\n", "<A>\xC3\xA1 \x80</A>\r\n"},
      {"<A>鳥 LŮŽKO</A>\r\n", std::string(kXmlUtf8Declaration) + "<A>鳥 LŮŽKO</A>\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::string text = c.text;
    EncodeXmlDocument(text);
    EXPECT_EQ(text, c.stored);
    DecodeXmlDocument(text);
    TXmlParser parser;
    parser.Parse(text);
    EXPECT_EQ(parser.Root().FindChild("A")->TextValue(),
              std::string_view(c.text).substr(3, std::string_view(c.text).size() - 3 - 6));
  }
}

}  // namespace
}  // namespace dravelin
