// The XML writers, escaping and unescaping, and round trips from the writers through the parser.
#include "core/format/xml_writer.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>

#include "core/format/xml_parser.h"

namespace dravelin {
namespace {

// Both fields point at string literals. The tests compare them with a returned std::string, so the
// text is compared, not the pointers.
struct TextCase {
  const char* input;
  const char* output;
};

// Quotes and tabs pass through unchanged, so the result suits element text. An ampersand is
// escaped even where it already starts an entity: "&lt;" becomes "&amp;lt;", and one unescape then
// gives back exactly "&lt;".
TEST(XmlEscapeTest, EscapesAmpersandAndAngleBracketsOnly) {
  EXPECT_EQ(XmlEscape("a&b<c>d'\"\t"), "a&amp;b&lt;c&gt;d'\"\t");
  EXPECT_EQ(XmlEscape("&lt;"), "&amp;lt;");
  EXPECT_EQ(XmlEscape(""), "");
}

// Entity names match in any letter case, and the double quote is spelled "&quote;". The standard
// "&quot;", numeric references and an "&amp" without its semicolon stay as they are. In "&&lt;"
// the first ampersand is kept as text and the entity right after it is still decoded.
TEST(XmlUnescapeTest, DecodesFiveEntitiesInOnePass) {
  const TextCase cases[] = {
      {"x &amp; y", "x & y"},
      {"&lt;&gt;&apos;&quote;", "<>'\""},
      {"&AMP;&Lt;&gT;&APOS;&QuOtE;", "&<>'\""},
      {"&amp;lt;", "&lt;"},  // decoded text is not decoded again
      {"&&lt;", "&<"},
      {"&quot; &#65; &nbsp; &amp &", "&quot; &#65; &nbsp; &amp &"},
      {"čáp &lt; ", "čáp < "},
  };
  for (const TextCase& c : cases) EXPECT_EQ(XmlUnescape(c.input), c.output) << c.input;
}

TEST(XmlWriterTest, FormatsEachElementOnOneLine) {
  // A "]]>" inside CDATA is cut between "]]" and ">", so the two halves land in adjacent sections
  // and neither closes its section early. XmlCDataLines ends every line with CR LF, the last one
  // too, while an empty list gives an empty section. In 44381.5 the whole part is the day, 4 July
  // 2021, and the half is noon.
  const std::pair<std::string, std::string> cases[] = {
      {XmlRaw("A", "<B>1</B>"), "<A><B>1</B></A>"},
      {XmlText("NAME", "a<b & c"), "<NAME>a&lt;b &amp; c</NAME>"},
      {XmlInt("ID", -42), "<ID>-42</ID>"},
      {XmlInt("ID", INT32_MIN), "<ID>-2147483648</ID>"},
      {XmlBool("B", true), "<B>1</B>"},
      {XmlBool("B", false), "<B>0</B>"},
      {XmlCData("a<b"), "<![CDATA[a<b]]>"},
      {XmlCData("x]]>y]]>"), "<![CDATA[x]]]]><![CDATA[>y]]]]><![CDATA[>]]>"},
      {XmlCDataLines({"one", "", "two"}), "<![CDATA[one\r\n\r\ntwo\r\n]]>"},
      {XmlCDataLines({}), "<![CDATA[]]>"},
      {XmlPoint("POS", {-5, 7}), "<POS><X>-5</X><Y>7</Y></POS>"},
      {XmlDateTime("CREATED", 44381.5),
       "<CREATED><DATE>7/4/2021</DATE><TIME>12:00:00</TIME></CREATED>"},
  };
  for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
}

TEST(XmlWriterTest, FontNameIsEscaped) {
  TFont font;
  font.name = "A&B <C>";
  font.size = 10;
  font.charset = 238;
  // Two flags on and two off show that a false flag is still written, as 0, rather than left out.
  font.bold = font.strikeout = true;
  EXPECT_EQ(
      XmlFont(font),
      "<FONT><NAME>A&amp;B &lt;C&gt;</NAME><SIZE>10</SIZE><CHARSET>238</CHARSET>"
      "<BOLD>1</BOLD><ITALIC>0</ITALIC><UNDERLINE>0</UNDERLINE><STRIKEOUT>1</STRIKEOUT></FONT>");
}

class XmlRoundTripTest : public ::testing::Test {
 protected:
  // The reference points into the tree held by parser_, so use it before the next Read. The loops
  // below depend on each Parse starting a fresh tree; otherwise Child(0) would still be the first
  // value read.
  const TXmlElement& Read(const std::string& line) {
    parser_.Parse(line);
    return parser_.Root().Child(0);
  }
  TXmlParser parser_;
};

TEST_F(XmlRoundTripTest, TextAndCDataValuesComeBackWhole) {
  for (const char* value :
       {"", "x & y", "&lt;", "<tag>", "a]]>b", "'\"", "tab\there", "čeština", "trailing  "}) {
    SCOPED_TRACE(value);
    EXPECT_EQ(Read(XmlText("V", value)).TextValue(), value);
  }
  // These values put brackets next to the section end. "]]>" alone is written as two sections
  // holding "]]" and ">", so the parser must join neighbouring sections into one value, and must
  // keep the blanks and line breaks inside them.
  for (const char* value :
       {"", "a<b &amp;", "a]]>b", "]]>", "]]]>>", "x]]>]]>y", "]", "]]", "  lead\r\n", "end]"}) {
    SCOPED_TRACE(value);
    EXPECT_EQ(Read(XmlRaw("V", XmlCData(value))).TextValue(), value);
  }
}

TEST_F(XmlRoundTripTest, MultiLineValueWithCDataEnd) {
  // The second line holds "]]>" in the middle and the last line consists of it alone. SplitLines
  // must also not turn the final CR LF into an extra empty line, yet must keep the empty third
  // line.
  const TextLines lines = {"select 1 from a", "where x[y[1]]>0", "", "]]>"};
  EXPECT_EQ(SplitLines(Read(XmlRaw("SQL", XmlCDataLines(lines))).TextValue()), lines);
}

TEST_F(XmlRoundTripTest, IntsPointsFontsAndDates) {
  for (int32_t n : {0, 1, -1, INT32_MAX, INT32_MIN}) EXPECT_EQ(Read(XmlInt("N", n)).IntValue(), n);
  EXPECT_TRUE(Read(XmlBool("B", true)).BoolValue());
  EXPECT_FALSE(Read(XmlBool("B", false)).BoolValue());

  TPoint point;
  ReadXmlPoint(Read(XmlPoint("P", {-12, 34})), point);
  EXPECT_EQ(point, (TPoint{-12, 34}));

  TFont font;
  font.name = "Times & <New> Roman";
  font.size = 11;
  font.charset = 238;
  font.italic = font.underline = true;
  TFont read;
  // Starting from bold proves that the reader stores the written 0 over an old value instead of
  // setting only the flags that are 1.
  read.bold = true;
  ReadXmlFont(Read(XmlFont(font)), read);
  EXPECT_EQ(read, font);

  // Whole seconds survive; before 30 Dec 1899 the time counts backwards from the day.
  for (TDateTime value : {0.0, 44381.75, -700.25, 2.0 + 1.0 / 86400}) {
    // 44381.75 is 18:00, and -700.25 is 06:00 on the day 700 days before the zero date. The last
    // value is one second past midnight, the smallest step the written time can hold.
    EXPECT_DOUBLE_EQ(ReadXmlDateTime(Read(XmlDateTime("D", value))), value) << value;
  }
}

TEST_F(XmlRoundTripTest, ModelShapedDocument) {
  TextLines lines = {"<MODEL>",
                     XmlText("NAME", "Shop & Co"),
                     "<ENT>",
                     XmlInt("ID", 7),
                     XmlText("GUID", "{01234567-89AB-CDEF-0123-456789ABCDEF}"),
                     XmlRaw("DESCRIPTION", XmlCDataLines({"Customers", "a < b"})),
                     XmlPoint("POS", {100, 200}),
                     "<ATR>",
                     XmlText("NAME", "id"),
                     XmlBool("NOTNULL", true),
                     "</ATR>",
                     "<ATR>",
                     XmlText("NAME", "name"),
                     "</ATR>",
                     "</ENT>",
                     "</MODEL>"};
  // The CR LF between elements must not become children, since the checks below address the
  // attributes by index.
  const TXmlElement& model = Read(JoinLines(lines, "\r\n") + "\r\n");
  EXPECT_EQ(model.FindChild("NAME")->TextValue(), "Shop & Co");
  const TXmlElement* ent = model.FindChild("ENT");
  ASSERT_NE(ent, nullptr);
  EXPECT_EQ(ent->FindChild("ID")->IntValue(), 7);
  EXPECT_EQ(SplitLines(ent->FindChild("DESCRIPTION")->TextValue()),
            (TextLines{"Customers", "a < b"}));
  TPoint pos;
  ReadXmlPoint(*ent->FindChild("POS"), pos);
  EXPECT_EQ(pos, (TPoint{100, 200}));
  // The six are ID, GUID, DESCRIPTION, POS and two ATR elements, which puts the ATRs at 4 and 5.
  // The assertion stops the test before those indexes are used on a shorter list.
  ASSERT_EQ(ent->ChildCount(), 6);
  EXPECT_TRUE(ent->Child(4).FindChild("NOTNULL")->BoolValue());
  EXPECT_EQ(ent->Child(5).FindChild("NAME")->TextValue(), "name");
  // FindChild gives null for an absent element, which is how a caller tells a flag that was not
  // written from one written as 0.
  EXPECT_FALSE(ent->Child(5).FindChild("NOTNULL"));
}

}  // namespace
}  // namespace dravelin
