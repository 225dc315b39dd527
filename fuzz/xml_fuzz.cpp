// Fuzz target of the XML reader: any input either parses or raises EXmlParserError; every node of
// the tree then answers the value readers or raises EConvertError. Also checks that escaping and
// CDATA sections give back any text whole.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/persist/xml_parser.h"
#include "core/persist/xml_writer.h"
#include "core/platform/errors.h"

namespace {

using namespace dravelin;

void ReadValues(const TXmlElement& node) {
  try {
    (void)node.IntValue();
  } catch (const EConvertError&) {
  }
  try {
    (void)node.BoolValue();
  } catch (const EConvertError&) {
  }
  try {
    TFont font;
    ReadXmlFont(node, font);
  } catch (const EConvertError&) {
  }
  try {
    TPoint point;
    ReadXmlPoint(node, point);
  } catch (const EConvertError&) {
  }
  (void)node.TextValue();
  (void)ReadXmlDateTime(node);
  (void)node.FindChild("NAME");
}

// Walks the tree with an explicit stack: fuzzed nesting may be deeper than the call stack.
void Walk(const TXmlElement& root) {
  std::vector<const TXmlElement*> stack = {&root};
  while (!stack.empty()) {
    const TXmlElement* node = stack.back();
    stack.pop_back();
    ReadValues(*node);
    for (int i = 0; i < node->ChildCount(); ++i) stack.push_back(&node->Child(i));
  }
}

void CheckRoundTrips(std::string_view text) {
  TXmlParser parser;
  parser.Parse(XmlText("A", text));
  // Leading CR, LF and spaces of a text are not kept by the dialect.
  const size_t lead = text.find_first_not_of("\r\n ");
  if (parser.Root().Child(0).TextValue() != text.substr(lead == text.npos ? text.size() : lead)) {
    std::abort();
  }
  parser.Parse(XmlRaw("A", XmlCData(text)));
  if (parser.Root().Child(0).TextValue() != text) std::abort();
  if (XmlUnescape(XmlEscape(text)) != text) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  TXmlParser parser;
  try {
    parser.Parse(text);
    Walk(parser.Root());
  } catch (const EXmlParserError& e) {
    if (e.line() < 1 || e.column() < 1) std::abort();
  }
  CheckRoundTrips(text);
  return 0;
}
