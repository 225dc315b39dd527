// The parser of the XML dialect. It reads the text once: each token is examined for the tree when
// the next one has been read, which keeps the rule that the last token of a document is never
// examined. Nodes are built in a stack of pending siblings and copied into flat blocks when their
// parent closes, so the children of a node lie side by side and nothing recurses.
#include "core/format/xml_parser.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "core/format/xml_decode.h"
#include "core/platform/huge_pages.h"
#include "core/platform/text.h"

namespace dravelin {

namespace {

constexpr char kPrematureEnd[] = "Předčasně ukončené";
constexpr char kMissingGt[] = "Chybí >";
constexpr char kNotCData[] = "Tento element není CDATA";
constexpr char kWrongEndTag[] = "Spatna koncovka, je %s, ma byt %s";

// Only CR, LF and space separate tokens; a tab is text, and files rely on tabs becoming text.
inline bool IsSpace(char c) {
  return c == ' ' || c == '\n' || c == '\r';
}
inline bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
inline bool IsNameChar(char c) {
  return IsLetter(c) || (c >= '0' && c <= '9');
}

// Nodes per block of the arena: blocks grow with the document from the first size to the last,
// 16 MiB, of which at least seven eighths lie in whole huge pages wherever the block starts; a
// node with more children gets a block of its own size.
constexpr size_t kFirstBlockNodes = 2048;
constexpr size_t kLastBlockNodes = (size_t{16} << 20) / sizeof(TXmlElement);

// Node sizes and offsets are 32-bit.
void RejectHugeDocument(size_t size) {
  if (size >= UINT32_MAX) throw std::length_error("XML document of 4 GiB or more");
}

}  // namespace

// Lines and columns are counted only when an error is raised, so the parsing loop keeps no
// position.
EXmlParserError XmlErrorAt(std::string_view text, const std::string& message, size_t offset) {
  long long line = 1;
  size_t line_start = 0;
  for (size_t i = 0; i < offset; ++i) {
    const bool lone_cr = text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n');
    if (text[i] == '\n' || lone_cr) {
      ++line;
      line_start = i + 1;
    }
  }
  long long column = 1;
  for (size_t i = line_start; i < offset; ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++column;
  }
  return EXmlParserError(message, static_cast<int>(std::min<long long>(line, INT_MAX)),
                         static_cast<int>(std::min<long long>(column, INT_MAX)));
}

EXmlParserError::EXmlParserError(const std::string& message, int line, int column)
    : std::runtime_error(message), line_(line), column_(column) {}

std::string EXmlParserError::where() const {
  return "line " + std::to_string(line_) + ", column " + std::to_string(column_);
}

// One parsed document: its text (names and CDATA point into it; text nodes are decoded once the
// whole text has been read, where they lie, or into a copy when a part is handed over earlier, so
// messages always count places in the text as it came) and the blocks that hold its nodes. With a
// handler, the complete children of streamed elements are handed over and their nodes released.
class XmlDocumentStorage {
 public:
  explicit XmlDocumentStorage(TXmlStreamHandler* handler = nullptr) : handler_(handler) {}
  // Reads text into this storage, which keeps it. Throws EXmlParserError, or rethrows what the
  // handler threw.
  void Parse(std::string text);
  const TXmlElement& Root() const { return root_; }

 private:
  // An empty-element tag ("<X/>") is an element without children.
  enum class TokenKind : uint8_t { None, StartTag, EndTag, EmptyTag, Text, CData };
  struct Token {
    TokenKind kind = TokenKind::None;
    const char* text = nullptr;  // tag name, decoded text or CDATA content
    size_t size = 0;
    size_t offset = 0;  // of the token's first character, for messages
  };

  void Examine(const Token& token);
  void OpenElement(const Token& token);
  // Only the outermost element may lack its end tag, and only when the handler allows it: throws
  // "Předčasně ukončené" at the start tag of the innermost element still open at the end of the
  // input, the last token (never examined) counted as the tree would take it.
  void RejectCutElement(std::string_view text, const Token& last) const;
  void AddNode(XmlNodeKind kind, const char* text, size_t size);
  void CloseInnermost();
  const TXmlElement* Place(const TXmlElement* nodes, size_t count);
  bool InStreamed() const { return handler_ && (open_.empty() || open_.back().streamed); }
  void HandOver(const TXmlElement& element);
  // Decodes the placed text nodes that hold entities, where they lie or into decoded_.
  void DecodePlaced(bool in_place);

  TXmlStreamHandler* const handler_;
  std::exception_ptr handler_error_;
  std::string buffer_;
  std::vector<std::vector<TXmlElement>> blocks_;
  size_t placed_ = 0;  // nodes in the blocks
  TXmlElement root_;
  // Placed text nodes that hold entities, still to be decoded.
  std::vector<TXmlElement*> encoded_;
  // Decoded copies of the texts of a part handed over.
  std::string decoded_;

  // Building state, dropped when Parse ends. pending_ holds each open element followed by the
  // children read so far; open_ each open element, innermost last.
  struct Open {
    size_t at;        // position in pending_
    size_t offset;    // of its start tag, for messages
    bool streamed;
  };
  std::vector<TXmlElement> pending_;
  std::vector<Open> open_;
  bool building_ = true;
  // A wrong end tag ends the building, but the tokenizer reads the whole text before the tree is
  // built, so its errors further on take precedence.
  std::string tree_error_;
  size_t tree_error_offset_ = 0;
};

void XmlDocumentStorage::Parse(std::string text) {
  buffer_ = std::move(text);
  const std::string_view original(buffer_);
  // The string's terminating zero stops the loops over spaces and names without a bounds test; an
  // end of input is always recognised by position, so a zero byte inside the text is ordinary
  // text.
  char* const begin = buffer_.data();
  char* const end = begin + buffer_.size();
  auto fail = [&](const char* message, const char* at) {
    throw XmlErrorAt(original, message, static_cast<size_t>(at - begin));
  };

  Token last;
  // A token follows, so the previous one is not the last of the document. Comments and
  // processing instructions are no tokens: a document reads as it would without them.
  auto next = [&](const Token& token) {
    if (last.kind != TokenKind::None) Examine(last);
    last = token;
  };
  char* p = begin;
  for (;;) {
    while (IsSpace(*p)) ++p;
    if (p == end) break;
    char* const start = p;
    const size_t offset = static_cast<size_t>(start - begin);
    if (*p != '<') {
      // Text up to the next "<"; leading spaces were skipped above, trailing ones belong to it.
      char* lt = static_cast<char*>(std::memchr(p, '<', static_cast<size_t>(end - p)));
      if (lt == nullptr) fail(kPrematureEnd, start);
      next({TokenKind::Text, p, static_cast<size_t>(lt - p), offset});
      p = lt;
      continue;
    }
    ++p;
    while (IsSpace(*p)) ++p;
    if (p == end) fail(kPrematureEnd, start);
    const std::string_view rest(p, static_cast<size_t>(end - p));
    // A processing instruction, the XML declaration among them (its encoding was applied when the
    // file was decoded), and a comment are skipped whole.
    if (*p == '?' || rest.starts_with("!--")) {
      const std::string_view close = *p == '?' ? "?>" : "-->";
      const size_t at = rest.find(close, *p == '?' ? 1 : 3);
      if (at == std::string_view::npos) fail(kPrematureEnd, start);
      p += at + close.size();
      continue;
    }
    if (*p == '!') {
      ++p;
      for (char expected : std::string_view("[CDATA[")) {
        if (p == end) fail(kPrematureEnd, start);
        if (*p != expected) fail(kNotCData, start);
        ++p;
      }
      const std::string_view content(p, static_cast<size_t>(end - p));
      const size_t close = content.find("]]>");
      if (close == std::string_view::npos) fail(kPrematureEnd, start);
      next({TokenKind::CData, p, close, offset});
      p += close + 3;
      continue;
    }
    TokenKind kind = TokenKind::StartTag;
    if (*p == '/') {
      kind = TokenKind::EndTag;
      ++p;
      while (IsSpace(*p)) ++p;
      if (p == end) fail(kPrematureEnd, start);
    }
    const char* name = p;
    if (!IsLetter(*p)) {
      // No name: the tag ends before this character, which starts the next token ("<>" fails
      // later, if at all).
      next({kind, name, 0, offset});
      continue;
    }
    do ++p;
    while (IsNameChar(*p));
    const size_t name_size = static_cast<size_t>(p - name);
    while (IsSpace(*p)) ++p;
    if (p == end) fail(kPrematureEnd, start);
    if (*p == '/' && kind == TokenKind::StartTag) {
      kind = TokenKind::EmptyTag;
      ++p;
      if (p == end) fail(kPrematureEnd, start);
    }
    if (*p != '>') fail(kMissingGt, p);
    ++p;
    next({kind, name, name_size, offset});
  }
  if (!tree_error_.empty()) throw XmlErrorAt(original, tree_error_, tree_error_offset_);
  if (building_) RejectCutElement(original, last);

  while (!open_.empty()) CloseInnermost();
  if (handler_error_) std::rethrow_exception(handler_error_);
  root_.count_ = static_cast<uint32_t>(pending_.size());
  root_.children_ = Place(pending_.data(), pending_.size());
  std::vector<TXmlElement>().swap(pending_);
  std::vector<Open>().swap(open_);
  DecodePlaced(true);
  std::vector<TXmlElement*>().swap(encoded_);
}

void XmlDocumentStorage::RejectCutElement(std::string_view text, const Token& last) const {
  size_t open = open_.size();
  size_t innermost = open == 0 ? 0 : open_.back().offset;
  std::string_view outermost = open == 0 ? std::string_view() : pending_[open_[0].at].name();
  if (last.kind == TokenKind::StartTag) {
    ++open;
    innermost = last.offset;
    if (open == 1) outermost = std::string_view(last.text, last.size);
  } else if (last.kind == TokenKind::EndTag && open != 0 &&
             std::string_view(last.text, last.size) == pending_[open_.back().at].name()) {
    --open;
    if (open != 0) innermost = open_[open - 1].offset;
  }
  if (open > 1) throw XmlErrorAt(text, kPrematureEnd, innermost);
  if (open == 1 && handler_ && !handler_error_ && !handler_->MayEndOpen(outermost))
    throw XmlErrorAt(text, kPrematureEnd, innermost);
}

void XmlDocumentStorage::DecodePlaced(bool in_place) {
  if (!in_place) {
    size_t size = 0;
    for (const TXmlElement* node : encoded_) size += node->size_;
    decoded_.clear();
    // no reallocation while the copies are made, so the texts already decoded stay where they are
    decoded_.reserve(size);
  }
  for (TXmlElement* node : encoded_) {
    // the node's text lies in buffer_, which this storage may write
    char* at = buffer_.data() + (node->text_ - buffer_.data());
    if (!in_place) {
      at = decoded_.data() + decoded_.size();
      decoded_.append(node->text_, node->size_);
    }
    node->size_ = static_cast<uint32_t>(XmlDecodeInPlace(at, node->size_));
    node->text_ = at;
    node->encoded_ = false;
  }
  encoded_.clear();
}

void XmlDocumentStorage::HandOver(const TXmlElement& element) {
  if (!handler_error_) {
    DecodePlaced(false);
    try {
      handler_->OnElement(static_cast<int>(open_.size()) + 1, element);
    } catch (...) {
      handler_error_ = std::current_exception();
    }
  }
  // Nothing else is placed: the open elements are all streamed and keep no children. The next
  // part gets one block of the size this one needed.
  if (blocks_.size() > 1) {
    blocks_.clear();
    blocks_.emplace_back().reserve(placed_);
  } else if (!blocks_.empty()) {
    blocks_.front().clear();
  }
  placed_ = 0;
  encoded_.clear();
}

void XmlDocumentStorage::Examine(const Token& token) {
  if (!building_) return;
  switch (token.kind) {
    case TokenKind::StartTag:
      OpenElement(token);
      break;
    case TokenKind::EmptyTag:
      OpenElement(token);
      CloseInnermost();
      break;
    case TokenKind::EndTag: {
      const std::string_view found(token.text, token.size);
      // At the top level the expected name is empty; an end tag without a name matches it and
      // ends the building, the rest of the document is not read into the tree.
      const std::string_view expected =
          open_.empty() ? std::string_view() : pending_[open_.back().at].name();
      if (found != expected) {
        tree_error_ = FormatMsg(kWrongEndTag, {found, expected});
        tree_error_offset_ = token.offset;
        building_ = false;
      } else if (open_.empty()) {
        building_ = false;
      } else {
        CloseInnermost();
      }
      break;
    }
    case TokenKind::Text:
      if (InStreamed()) break;
      AddNode(XmlNodeKind::Text, token.text, token.size);
      pending_.back().encoded_ = std::memchr(token.text, '&', token.size) != nullptr;
      break;
    case TokenKind::CData:
      if (!InStreamed()) AddNode(XmlNodeKind::CData, token.text, token.size);
      break;
    case TokenKind::None:
      break;
  }
}

void XmlDocumentStorage::OpenElement(const Token& token) {
  bool streamed = false;
  if (InStreamed() && !handler_error_) {
    try {
      streamed = handler_->StreamChildren(static_cast<int>(open_.size()) + 1,
                                          std::string_view(token.text, token.size));
    } catch (...) {
      handler_error_ = std::current_exception();
    }
  }
  AddNode(XmlNodeKind::Element, token.text, token.size);
  open_.push_back({pending_.size() - 1, token.offset, streamed});
}

void XmlDocumentStorage::AddNode(XmlNodeKind kind, const char* text, size_t size) {
  TXmlElement node;
  node.kind_ = kind;
  node.text_ = text;
  node.size_ = static_cast<uint32_t>(size);
  pending_.push_back(node);
}

void XmlDocumentStorage::CloseInnermost() {
  const size_t at = open_.back().at;
  const bool streamed = open_.back().streamed;
  open_.pop_back();
  const size_t count = pending_.size() - at - 1;
  if (count != 0) {
    pending_[at].children_ = Place(pending_.data() + at + 1, count);
    pending_[at].count_ = static_cast<uint32_t>(count);
    pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(at + 1), pending_.end());
  }
  // A part is complete: a streamed element has handed over its children already.
  if (InStreamed()) {
    if (!streamed) HandOver(pending_[at]);
    pending_.pop_back();
  }
}

const TXmlElement* XmlDocumentStorage::Place(const TXmlElement* nodes, size_t count) {
  if (count == 0) return nullptr;
  // A block never grows past its reserved size, so nodes placed earlier never move.
  if (blocks_.empty() || blocks_.back().capacity() - blocks_.back().size() < count) {
    const size_t size = std::max(std::clamp(placed_, kFirstBlockNodes, kLastBlockNodes), count);
    std::vector<TXmlElement>& block = blocks_.emplace_back();
    block.reserve(size);
    PreferHugePages(block.data(), block.capacity() * sizeof(TXmlElement));
  }
  std::vector<TXmlElement>& block = blocks_.back();
  const size_t at = block.size();
  block.insert(block.end(), nodes, nodes + count);
  placed_ += count;
  for (size_t i = at; i < block.size(); ++i)
    if (block[i].encoded_) encoded_.push_back(&block[i]);
  return block.data() + at;
}

TXmlParser::TXmlParser() = default;
TXmlParser::~TXmlParser() = default;

void TXmlParser::Parse(std::string_view text) {
  doc_.reset();
  RejectHugeDocument(text.size());
  Parse(std::string(text));
}

void TXmlParser::Parse(std::string&& text) {
  doc_.reset();
  RejectHugeDocument(text.size());
  auto doc = std::make_unique<XmlDocumentStorage>();
  doc->Parse(std::move(text));
  doc_ = std::move(doc);
}

void TXmlParser::Parse(std::string&& text, TXmlStreamHandler& handler) {
  doc_.reset();
  RejectHugeDocument(text.size());
  XmlDocumentStorage(&handler).Parse(std::move(text));
}

const TXmlElement& TXmlParser::Root() const {
  static const TXmlElement empty;
  return doc_ ? doc_->Root() : empty;
}

}  // namespace dravelin
