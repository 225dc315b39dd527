// Reader of the small XML dialect every file of the system uses: elements (also as empty-element
// tags "<X/>"), text and CDATA; comments and processing instructions (the XML declaration among
// them) are skipped. No attributes, document types or namespaces. Only the outermost element may
// lack its end tag.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/platform/datetime.h"
#include "core/platform/font.h"

namespace dravelin {

// Every parse error. what() is exactly one of the dialect's messages ("Předčasně ukončené",
// "Chybí >", "Tento element není CDATA", "Spatna koncovka, je %s, ma byt %s"); where() tells
// the 1-based line and column (in characters) of the fault: the character that broke a tag, the
// "<" of a wrong end tag or of a "<!" that is no CDATA, the start of a tag, CDATA section,
// comment, processing instruction or text that the end of input cut off, the start tag of an
// element inside the outermost one that is still open at the end of the input.
class EXmlParserError : public std::runtime_error {
 public:
  EXmlParserError(const std::string& message, int line, int column);
  int line() const { return line_; }
  int column() const { return column_; }
  // "line L, column C", for messages that name the place.
  std::string where() const;

 private:
  int line_;
  int column_;
};

enum class XmlNodeKind : uint8_t { Document = 0, Element = 2, Text = 3, CData = 4 };

class XmlDocumentStorage;
class TXmlElement;

// The error of message at a byte offset of text, with the 1-based line (ended by LF, CR LF or a
// lone CR) and column (in UTF-8 characters) of that byte.
EXmlParserError XmlErrorAt(std::string_view text, const std::string& message, size_t offset);

// Takes a document part by part while it is parsed, so that a large document never exists as one
// tree. The document node is streamed; which of its descendants are is the handler's choice.
class TXmlStreamHandler {
 public:
  virtual ~TXmlStreamHandler() = default;
  // Asked at the start tag of each element whose parent is streamed; true streams the element as
  // well: its child elements are then handed over one by one and its text is dropped. depth is 1
  // for the document's top-level elements.
  virtual bool StreamChildren(int depth, std::string_view name) = 0;
  // Each complete element that is not streamed but whose parent is, with its subtree (text
  // decoded); the element lives only during the call.
  virtual void OnElement(int depth, const TXmlElement& element) = 0;
  // Asked once the whole text has been read when the outermost element named name has no end
  // tag; false makes that the error of a document cut short. The default allows it, as the
  // dialect does.
  virtual bool MayEndOpen(std::string_view /*name*/) { return true; }
};

// One node of a parsed tree. Nodes live as long as the parser that made them.
class TXmlElement {
 public:
  XmlNodeKind kind() const;
  // Element name; empty for the other kinds.
  std::string_view name() const;
  // Decoded text of a text node, or the content of a CDATA section as written.
  std::string_view text() const;

  int ChildCount() const;
  // Child i (0-based); i must be below ChildCount().
  const TXmlElement& Child(int i) const;
  // The first child element named exactly name (case-sensitive), or nullptr.
  const TXmlElement* FindChild(std::string_view name) const;

  // The value of an element: its first text or CDATA child joined with the text and CDATA
  // children that directly follow it; empty when it has none.
  std::string TextValue() const;
  // TextValue as a decimal 32-bit integer; 0 when there is no text child.
  // Throws EConvertError when the text is not an integer.
  int32_t IntValue() const;
  // false when there is no text child, otherwise IntValue() != 0 (throws as IntValue does).
  bool BoolValue() const;

 private:
  friend class XmlDocumentStorage;
  friend class TXmlParser;
  TXmlElement() = default;
  // The name of an element or the text of a text or CDATA node, inside the document's buffer.
  const char* text_ = nullptr;
  // The children sit side by side in the document's node arena, so Child(i) is one index.
  const TXmlElement* children_ = nullptr;
  uint32_t size_ = 0;
  uint32_t count_ = 0;
  XmlNodeKind kind_ = XmlNodeKind::Document;
  // A text node whose entities are still to be decoded; only while the document is parsed.
  bool encoded_ = false;
};

inline XmlNodeKind TXmlElement::kind() const {
  return kind_;
}
inline std::string_view TXmlElement::name() const {
  return kind_ == XmlNodeKind::Element ? std::string_view(text_, size_) : std::string_view();
}
inline std::string_view TXmlElement::text() const {
  return kind_ == XmlNodeKind::Text || kind_ == XmlNodeKind::CData ? std::string_view(text_, size_)
                                                                   : std::string_view();
}
inline int TXmlElement::ChildCount() const {
  return static_cast<int>(count_);
}
inline const TXmlElement& TXmlElement::Child(int i) const {
  return children_[i];
}

// Parses a whole document into a tree under Root(). The tree lives until the parser is destroyed
// or parses again.
class TXmlParser {
 public:
  TXmlParser();
  ~TXmlParser();
  TXmlParser(const TXmlParser&) = delete;
  TXmlParser& operator=(const TXmlParser&) = delete;

  // Tokenizes and builds the tree of text (UTF-8; a stored file is decoded first, see
  // xml_encoding.h). Throws EXmlParserError; nesting of any depth
  // is handled without recursion. The previous tree is gone even when this parse fails. A text of
  // 4 GiB or more throws std::length_error.
  void Parse(std::string_view text);
  // Parse without a copy: the parser keeps text as the storage of the tree.
  void Parse(std::string&& text);
  // Parses as Parse does, but hands the document to the handler in parts instead of keeping a
  // tree; Root() is an empty document afterwards. The handler sees the parts of a document that
  // Parse would have built, in document order, and nothing after it throws. An error of the text
  // takes precedence over the handler's exception, which is rethrown once the whole text has been
  // read.
  void Parse(std::string&& text, TXmlStreamHandler& handler);
  // The document node (kind Document) of the last successful Parse; an empty document before the
  // first Parse and after a failed one.
  const TXmlElement& Root() const;

 private:
  std::unique_ptr<XmlDocumentStorage> doc_;
};

// For each child element: "X" sets x, "Y" sets y; a coordinate without its child stays as it was.
void ReadXmlPoint(const TXmlElement& element, TPoint& point);
// Clears the styles, then reads NAME, SIZE, CHARSET, BOLD, ITALIC, UNDERLINE, STRIKEOUT.
void ReadXmlFont(const TXmlElement& element, TFont& font);
// DATE ("M/d/yyyy") plus TIME ("h:nn:ss"); the zero date-time when either does not convert.
TDateTime ReadXmlDateTime(const TXmlElement& element);

}  // namespace dravelin
