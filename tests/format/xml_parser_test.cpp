// The XML parser: tokenizer errors and their places, the tree it builds (with the quirks files rely
// on), text decoding, value readers and very deep nesting.
#include "core/format/xml_parser.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/format/xml_writer.h"
#include "core/platform/errors.h"

namespace dravelin {
namespace {

class XmlParserTest : public ::testing::Test {
 protected:
  const TXmlElement& Parse(std::string_view text) {
    parser_.Parse(text);
    return parser_.Root();
  }
  // The first element of the document.
  const TXmlElement& Top(std::string_view text) { return Parse(text).Child(0); }

  TXmlParser parser_;
};

// Streams the document node, elements named S and, when stream_all, every element; records each
// element handed over as "depth:outline".
class RecordingHandler : public TXmlStreamHandler {
 public:
  explicit RecordingHandler(bool stream_all = false) : stream_all_(stream_all) {}

  // The element with its subtree: name, then each child in brackets (texts as [=text]).
  static std::string Outline(const TXmlElement& e) {
    std::string out = e.kind() == XmlNodeKind::Element ? std::string(e.name())
                                                       : "=" + std::string(e.text());
    for (int i = 0; i < e.ChildCount(); ++i) out += "[" + Outline(e.Child(i)) + "]";
    return out;
  }
  // What streaming the parsed tree under node would hand over.
  static void Expect(const TXmlElement& node, int depth, std::vector<std::string>& out) {
    for (int i = 0; i < node.ChildCount(); ++i) {
      const TXmlElement& c = node.Child(i);
      if (c.kind() != XmlNodeKind::Element) continue;
      if (c.name() == "S")
        Expect(c, depth + 1, out);
      else
        out.push_back(std::to_string(depth) + ":" + Outline(c));
    }
  }

  bool StreamChildren(int, std::string_view name) override { return stream_all_ || name == "S"; }
  void OnElement(int depth, const TXmlElement& e) override {
    seen.push_back(std::to_string(depth) + ":" + Outline(e));
    if (e.name() == "THROW") throw std::runtime_error("handler");
  }

  std::vector<std::string> seen;

 private:
  bool stream_all_;
};

struct ErrorCase {
  const char* input;
  const char* message;
  int line;
  int column;
};

TEST_F(XmlParserTest, ErrorsNameTheirMessageAndPlace) {
  const ErrorCase cases[] = {
      // The end of input inside a tag, CDATA section or text points at where that began.
      {"<", "Předčasně ukončené", 1, 1},
      {"<A>\r\n<B", "Předčasně ukončené", 2, 1},
      {"<A>\r\n<B  \r\n", "Předčasně ukončené", 2, 1},
      {"</", "Předčasně ukončené", 1, 1},
      {"<A>x", "Předčasně ukončené", 1, 4},
      {"<A></A>trailing", "Předčasně ukončené", 1, 8},
      {"<A><![CDATA[abc]]", "Předčasně ukončené", 1, 4},
      {"<A><![CDA", "Předčasně ukončené", 1, 4},
      {"<A><!-- note -", "Předčasně ukončené", 1, 4},
      {"<A>\r\n<?pi ?", "Předčasně ukončené", 2, 1},
      {"<A><B/", "Předčasně ukončené", 1, 4},
      // An element inside the outermost one still open at the end: its start tag.
      {"<A><B>", "Předčasně ukončené", 1, 4},
      {"<A>\r\n<B><C>1</C>\r\n<D>2</D>", "Předčasně ukončené", 2, 1},
      {"<A><B><C><![CDATA[x]]>", "Předčasně ukončené", 1, 7},
      {"<A><B><C>1</C></A>", "Předčasně ukončené", 1, 4},
      {"<A><B><!-- </B> --></A>", "Předčasně ukončené", 1, 4},
      // Anything but spaces and ">" (or "/>") after a name, attributes included.
      {"<A x=\"1\"></A>", "Chybí >", 1, 4},
      {"<A x/></A>", "Chybí >", 1, 4},
      {"<A/ ></A>", "Chybí >", 1, 4},
      {"<A></A/>", "Chybí >", 1, 7},
      {"<A>\n  <ATR_1></ATR_1></A>", "Chybí >", 2, 7},
      {"<A\t></A>", "Chybí >", 1, 3},
      {"<A><!- note --></A>", "Tento element není CDATA", 1, 4},
      {"<A><![cdata[x]]></A>", "Tento element není CDATA", 1, 4},
      {"<!DOCTYPE A><A></A>", "Tento element není CDATA", 1, 1},
      {"<A><B>x</C></A>", "Spatna koncovka, je C, ma byt B", 1, 8},
      {"</B><A></A>", "Spatna koncovka, je B, ma byt ", 1, 1},
      {"<R></></R>", "Spatna koncovka, je , ma byt R", 1, 4},
      // Lines end at LF, CR LF or a lone CR; columns count characters, not bytes.
      {"<A>\n  <B>\n  </C>\n</A>", "Spatna koncovka, je C, ma byt B", 3, 3},
      {"<A>\r<B>\r</C>\r</A>", "Spatna koncovka, je C, ma byt B", 3, 1},
      {"<A><B>čáp</C></A>", "Spatna koncovka, je C, ma byt B", 1, 10},
      // Places count in the text as it came, before entities were decoded.
      {"<A>&amp;&amp;&lt;\r\ny</A><B x>", "Chybí >", 2, 9},
      {"<A>x&gt;y</A><B>&amp;</C></B>", "Spatna koncovka, je C, ma byt B", 1, 22},
      // The whole text is tokenized before the tree is built: a later token error wins.
      {"<A><B></C><D", "Předčasně ukončené", 1, 11},
  };
  for (const ErrorCase& c : cases) {
    // a streaming parse, which decodes the texts of parts before the text has been read, reports
    // the same places
    for (const bool streaming : {false, true}) {
      SCOPED_TRACE(std::string(c.input) + (streaming ? " (streaming)" : ""));
      try {
        RecordingHandler handler(true);
        if (streaming)
          parser_.Parse(std::string(c.input), handler);
        else
          parser_.Parse(std::string_view(c.input));
        ADD_FAILURE() << "no error";
      } catch (const EXmlParserError& e) {
        EXPECT_STREQ(e.what(), c.message);
        EXPECT_EQ(e.line(), c.line);
        EXPECT_EQ(e.column(), c.column);
        EXPECT_EQ(e.where(),
                  "line " + std::to_string(c.line) + ", column " + std::to_string(c.column));
      }
    }
  }
}

TEST_F(XmlParserTest, StreamingHandsOverWhatTheTreeHolds) {
  for (const char* text : {
           "<A>1</A><B><C>x &amp; y</C><![CDATA[c&amp;]]></B>",
           "<S>t<A>1</A><S>u<B>2</B><S></S><C><S><D>3</D></S></C></S>v</S><E>4</E>",
           // the outermost element is completed at the end, the last token is never examined
           "<S><A>1</A><S><B><C>2</C></B></S>",
           "<S><A/><S><B /><!-- <C>1</C> --></S><?pi x?><C>1</C></S>",
           "<S><A>&lt;1&gt;</A></S></>ignored<B>2</B>",
           "<?xml version=\"1.0\"?>\r\n<S><A>1</A></S>",
           "",
       }) {
    SCOPED_TRACE(text);
    std::vector<std::string> expected;
    RecordingHandler::Expect(Parse(text), 1, expected);
    RecordingHandler handler;
    parser_.Parse(std::string(text), handler);
    EXPECT_EQ(handler.seen, expected);
    EXPECT_EQ(parser_.Root().ChildCount(), 0);
  }
}

TEST_F(XmlParserTest, HandlerErrorWaitsForTheWholeText) {
  // nothing is handed over after the handler threw; its error comes once the text has been read
  RecordingHandler handler;
  EXPECT_THROW(parser_.Parse(std::string("<S><A>1</A><THROW></THROW><B>2</B></S>"), handler),
               std::runtime_error);
  EXPECT_EQ(handler.seen, (std::vector<std::string>{"2:A[=1]", "2:THROW"}));
  // an error of the text anywhere takes precedence
  for (const char* text : {"<S><THROW></THROW><B>2</C></S>", "<S><THROW></THROW><B>2</B><C"}) {
    SCOPED_TRACE(text);
    RecordingHandler h;
    EXPECT_THROW(parser_.Parse(std::string(text), h), EXmlParserError);
  }
}

TEST_F(XmlParserTest, FailedParseLeavesAnEmptyDocument) {
  EXPECT_EQ(parser_.Root().kind(), XmlNodeKind::Document);
  EXPECT_EQ(parser_.Root().ChildCount(), 0);
  Parse("<A>1</A>");
  EXPECT_EQ(parser_.Root().ChildCount(), 1);
  EXPECT_THROW(Parse("<A x>"), EXmlParserError);
  EXPECT_EQ(parser_.Root().kind(), XmlNodeKind::Document);
  EXPECT_EQ(parser_.Root().ChildCount(), 0);
}

TEST_F(XmlParserTest, BuildsElementsTextAndCData) {
  const TXmlElement& a =
      Top("<A>\r\n  <B>x &amp; y</B>\r\n  <C><![CDATA[a<b &amp;]]></C>\r\n</A>\r\n");
  ASSERT_EQ(a.kind(), XmlNodeKind::Element);
  EXPECT_EQ(a.name(), "A");
  ASSERT_EQ(a.ChildCount(), 2);
  const TXmlElement& b = a.Child(0);
  ASSERT_EQ(b.ChildCount(), 1);
  EXPECT_EQ(b.Child(0).kind(), XmlNodeKind::Text);
  EXPECT_EQ(b.Child(0).text(), "x & y");
  EXPECT_EQ(b.Child(0).name(), "");
  const TXmlElement& c = a.Child(1);
  ASSERT_EQ(c.ChildCount(), 1);
  EXPECT_EQ(c.Child(0).kind(), XmlNodeKind::CData);
  EXPECT_EQ(c.Child(0).text(), "a<b &amp;");
  EXPECT_EQ(a.text(), "");
}

TEST_F(XmlParserTest, WhitespaceIsCrLfAndSpaceOnly) {
  // Leading CR, LF and spaces are skipped, trailing ones belong to the text; a tab is text.
  EXPECT_EQ(Top("<A>\r\n  x y \r\n</A>").TextValue(), "x y \r\n");
  const TXmlElement& a = Top("<A>\t<B>1</B></A>");
  ASSERT_EQ(a.ChildCount(), 2);
  EXPECT_EQ(a.Child(0).kind(), XmlNodeKind::Text);
  EXPECT_EQ(a.Child(0).text(), "\t");
  EXPECT_EQ(a.TextValue(), "\t");
  const TXmlElement& spaced = Top("< A \r\n>1</ A ></A>");
  EXPECT_EQ(spaced.name(), "A");
  EXPECT_EQ(spaced.IntValue(), 1);
  EXPECT_EQ(Parse("").ChildCount(), 0);
  EXPECT_EQ(Parse(" \r\n ").ChildCount(), 0);
}

TEST_F(XmlParserTest, LastTokenIsNeverExamined) {
  // Older files end without the outermost end tag or with a wrong one; both read.
  const TXmlElement& open = Top("<A><B>1</B>");
  EXPECT_EQ(open.name(), "A");
  ASSERT_EQ(open.ChildCount(), 1);
  EXPECT_EQ(open.FindChild("B")->IntValue(), 1);
  EXPECT_EQ(Top("<A>x</B>").TextValue(), "x");
  // Text after the outermost element lands beside it and is never read as its value.
  const TXmlElement& root = Parse("<A>x</A>y</Z>");
  ASSERT_EQ(root.ChildCount(), 2);
  EXPECT_EQ(root.Child(0).TextValue(), "x");
  // A nameless end tag at the top level matches the nameless top and ends the tree.
  const TXmlElement& stopped = Parse("<A>1</A></><B>2</B>");
  ASSERT_EQ(stopped.ChildCount(), 1);
  EXPECT_EQ(stopped.Child(0).name(), "A");
}

TEST_F(XmlParserTest, TagsWithoutNameStopBeforeTheirFirstCharacter) {
  // "<=" makes a nameless element; the rest of the tag is its text.
  const TXmlElement& root = Parse("<=x>\r\n<A>1</A>\r\n</A>");
  ASSERT_EQ(root.ChildCount(), 1);
  const TXmlElement& nameless = root.Child(0);
  EXPECT_EQ(nameless.kind(), XmlNodeKind::Element);
  EXPECT_EQ(nameless.name(), "");
  EXPECT_EQ(nameless.TextValue(), "=x>\r\n");
  EXPECT_EQ(nameless.FindChild("A")->IntValue(), 1);
}

TEST_F(XmlParserTest, ReadsTheXmlOtherProgramsWrite) {
  // Empty-element tags are empty elements; comments and processing instructions (the declaration
  // among them) are skipped wherever they stand, and a document reads as it would without them.
  const struct {
    const char* text;
    const char* outline;  // of the document's first element
  } cases[] = {
      {"<A><B/><C /><D\r\n/></A>", "A[B][C][D]"},
      {"<A><B />1</A>", "A[B][=1]"},
      {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<A>1</A>", "A[=1]"},
      {"<!-- head --><A><!-- <B>1</B> --><C>2<!--x-->3</C><?pi <D>?></A><!-- tail -->",
       "A[C[=2][=3]]"},
      {"<A><![CDATA[<!-- kept -->]]></A>", "A[=<!-- kept -->]"},
      // the outermost element may still lack its end tag, with a comment after it or not
      {"<A><B>1</B><!-- end -->", "A[B[=1]]"},
      {"<A><B/>", "A"},  // the last token is never examined
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(RecordingHandler::Outline(Top(c.text)), c.outline);
  }
  const TXmlElement& a = Top("<A><B/><C>4</C></A>");
  EXPECT_EQ(a.FindChild("B")->ChildCount(), 0);
  EXPECT_EQ(a.FindChild("B")->IntValue(), 0);
  EXPECT_EQ(a.FindChild("B")->TextValue(), "");
  EXPECT_EQ(a.FindChild("C")->IntValue(), 4);
  EXPECT_EQ(Top("<A>a<!-- c -->b</A>").TextValue(), "ab");
}

TEST_F(XmlParserTest, ZeroByteIsText) {
  const std::string text("<A>a\0b</A>", 10);
  EXPECT_EQ(Top(text).TextValue(), std::string("a\0b", 3));
}

TEST_F(XmlParserTest, FindChildIsExactAndFirst) {
  const TXmlElement& a = Top("<A>t<b>0</b><B>1</B><B>2</B></A>");
  ASSERT_NE(a.FindChild("B"), nullptr);
  EXPECT_EQ(a.FindChild("B")->IntValue(), 1);
  EXPECT_EQ(a.FindChild("b")->IntValue(), 0);
  EXPECT_EQ(a.FindChild("C"), nullptr);
  EXPECT_EQ(a.FindChild(""), nullptr);
}

TEST_F(XmlParserTest, TextValueJoinsAdjacentTextAndCData) {
  const TXmlElement& a = Top("<A><B>1</B>x<![CDATA[y]]><![CDATA[]]>z<C>2</C>w</A>");
  EXPECT_EQ(a.TextValue(), "xyz");
  EXPECT_EQ(Top("<A><B>1</B></A>").TextValue(), "");
}

struct IntCase {
  const char* input;
  int32_t value;
  bool boolean;
};

TEST_F(XmlParserTest, IntAndBoolValues) {
  const IntCase cases[] = {
      {"<A>12</A>", 12, true},       {"<A>-2147483648</A>", INT32_MIN, true},
      {"<A>0</A>", 0, false},        {"<A>-1</A>", -1, true},
      {"<A></A>", 0, false},  // no child: empty, 0, false
      {"<A><B>7</B></A>", 0, false},
  };
  for (const IntCase& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(Top(c.input).IntValue(), c.value);
    EXPECT_EQ(Top(c.input).BoolValue(), c.boolean);
  }
  // Conversion errors are the platform's, not the parser's.
  for (const char* bad :
       {"<A>x</A>", "<A>12 </A>", "<A>2147483648</A>", "<A>1\t</A>", "<A><![CDATA[]]></A>"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(Top(bad).IntValue(), EConvertError);
    EXPECT_THROW(Top(bad).BoolValue(), EConvertError);
  }
}

TEST_F(XmlParserTest, ReadXmlPointKeepsMissingCoordinates) {
  TPoint point{5, 6};
  ReadXmlPoint(Top("<P><Y>-3</Y></P>"), point);
  EXPECT_EQ(point, (TPoint{5, -3}));
  ReadXmlPoint(Top("<P>t<X>10</X><Y>20</Y></P>"), point);
  EXPECT_EQ(point, (TPoint{10, 20}));
}

TEST_F(XmlParserTest, ReadXmlFontClearsStylesFirst) {
  TFont font;
  font.name = "Courier";
  font.size = 12;
  font.bold = font.underline = font.strikeout = true;
  ReadXmlFont(Top("<FONT><NAME>A &amp; B</NAME><ITALIC>1</ITALIC><BOLD>0</BOLD></FONT>"), font);
  TFont expected = font;
  expected.name = "A & B";
  expected.bold = expected.underline = expected.strikeout = false;
  expected.italic = true;
  EXPECT_EQ(font, expected);
  EXPECT_THROW(ReadXmlFont(Top("<FONT><SIZE>big</SIZE></FONT>"), font), EConvertError);
}

TEST_F(XmlParserTest, ReadXmlDateTimeFallsBackToZero) {
  TDateTime date = 0, time = 0;
  ASSERT_TRUE(TryParseXmlDate("7/4/2021", date));
  ASSERT_TRUE(TryParseXmlTime("13:05:09", time));
  EXPECT_EQ(ReadXmlDateTime(Top("<D><DATE>7/4/2021</DATE><TIME>13:05:09</TIME></D>")), date + time);
  for (const char* bad : {"<D><DATE>13/45/2000</DATE><TIME>1:00:00</TIME></D>",
                          "<D><DATE>7/4/2021</DATE><TIME>25:00:00</TIME></D>",
                          "<D><DATE>2021-07-04</DATE><TIME>1:00:00</TIME></D>",
                          "<D><DATE>7/4/2021</DATE></D>", "<D></D>"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(ReadXmlDateTime(Top(bad)), 0.0);
  }
}

TEST_F(XmlParserTest, HundredThousandLevelsNeitherRecurseNorOverflow) {
  constexpr int kDepth = 100000;
  std::string text;
  for (int i = 0; i < kDepth; ++i) text += "<E>";
  text += "x";
  for (int i = 0; i < kDepth; ++i) text += "</E>";
  {
    TXmlParser parser;
    parser.Parse(text);
    const TXmlElement* node = &parser.Root();
    int depth = 0;
    while (node->ChildCount() == 1 && node->Child(0).kind() == XmlNodeKind::Element) {
      node = &node->Child(0);
      ++depth;
    }
    EXPECT_EQ(depth, kDepth);
    EXPECT_EQ(node->TextValue(), "x");
  }
  // Unclosed, and with a wrong end tag deep down.
  std::string unclosed(3 * kDepth, ' ');
  for (int i = 0; i < kDepth; ++i) unclosed.replace(3 * i, 3, "<E>");
  try {
    Parse(unclosed);
    ADD_FAILURE() << "no error";
  } catch (const EXmlParserError& e) {
    EXPECT_EQ(e.column(), 3 * kDepth - 2);  // the innermost element that is still open
  }
  EXPECT_THROW(Parse(unclosed + "</F><E>"), EXmlParserError);
}

}  // namespace
}  // namespace dravelin
