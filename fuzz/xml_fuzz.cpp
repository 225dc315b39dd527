// Fuzz target of the XML reader: any input either parses or raises EXmlParserError; every node of
// the tree then answers the value readers or raises EConvertError. A streaming parse of the same
// input hands over exactly the parts of that tree, or fails with the same error. The input taken
// as the bytes of a file decodes into valid UTF-8 or raises EXmlParserError with a place. Also
// checks that escaping and CDATA sections give back any text whole.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/format/xml_encoding.h"
#include "core/format/xml_parser.h"
#include "core/format/xml_writer.h"
#include "core/platform/codepage.h"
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

// The subtree as text, written with an explicit stack.
std::string Outline(const TXmlElement& root) {
  std::string out;
  std::vector<std::pair<const TXmlElement*, int>> stack = {{&root, 0}};
  while (!stack.empty()) {
    auto& [node, next] = stack.back();
    if (next == 0) {
      out += '(';
      out += node->kind() == XmlNodeKind::Element ? node->name() : node->text();
    }
    if (next == node->ChildCount()) {
      out += ')';
      stack.pop_back();
      continue;
    }
    const TXmlElement* child = &node->Child(next++);
    stack.push_back({child, 0});
  }
  return out;
}

bool Streams(int depth, std::string_view name) {
  return depth <= 2 || name.starts_with('S');
}

class Recorder : public TXmlStreamHandler {
 public:
  bool StreamChildren(int depth, std::string_view name) override { return Streams(depth, name); }
  void OnElement(int depth, const TXmlElement& element) override {
    parts.push_back(std::to_string(depth) + Outline(element));
  }
  std::vector<std::string> parts;
};

// What a streaming parse hands over, taken from the tree: the element children of streamed
// elements in document order, descending into those that are streamed themselves.
std::vector<std::string> ExpectedParts(const TXmlElement& root) {
  std::vector<std::string> parts;
  std::vector<std::pair<const TXmlElement*, int>> stack = {{&root, 0}};
  while (!stack.empty()) {
    auto& [node, next] = stack.back();
    if (next == node->ChildCount()) {
      stack.pop_back();
      continue;
    }
    const TXmlElement& child = node->Child(next++);
    if (child.kind() != XmlNodeKind::Element) continue;
    const int depth = static_cast<int>(stack.size());
    if (Streams(depth, child.name()))
      stack.push_back({&child, 0});
    else
      parts.push_back(std::to_string(depth) + Outline(child));
  }
  return parts;
}

void CheckStreaming(std::string_view text, const EXmlParserError* error,
                    const std::vector<std::string>& expected) {
  Recorder recorder;
  try {
    TXmlParser().Parse(std::string(text), recorder);
  } catch (const EXmlParserError& e) {
    if (!error || std::string_view(e.what()) != error->what() || e.line() != error->line() ||
        e.column() != error->column())
      std::abort();
    return;
  }
  if (error || recorder.parts != expected) std::abort();
}

void CheckDecoding(std::string_view bytes) {
  std::string text(bytes);
  try {
    DecodeXmlDocument(text);
  } catch (const EXmlParserError& e) {
    if (e.line() < 1 || e.column() < 1) std::abort();
    return;
  }
  if (FirstInvalidUtf8(text) != std::string::npos) std::abort();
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
    CheckStreaming(text, nullptr, ExpectedParts(parser.Root()));
  } catch (const EXmlParserError& e) {
    if (e.line() < 1 || e.column() < 1) std::abort();
    CheckStreaming(text, &e, {});
  }
  CheckDecoding(text);
  CheckRoundTrips(text);
  return 0;
}
