#include "core/format/xml_encoding.h"

#include <utility>

#include "core/format/xml_parser.h"
#include "core/platform/codepage.h"
#include "core/platform/text.h"

namespace dravelin {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

bool IsDeclarationSpace(char c) {
  return c == ' ' || c == '\r' || c == '\n' || c == '\t';
}

// The encoding named by the declaration at the start of text (after spaces and line breaks, from
// byte from on): found is false without a declaration, named false when it names none. A
// declaration that never ends is left to the parser, which reports it.
struct Declaration {
  bool found = false;
  bool named = false;
  std::string_view name;
  size_t name_offset = 0;
};

Declaration FindDeclaration(std::string_view text, size_t from) {
  size_t i = from;
  while (i < text.size() && IsDeclarationSpace(text[i])) ++i;
  constexpr std::string_view kOpen = "<?xml";
  const size_t after = i + kOpen.size();
  if (text.substr(i, kOpen.size()) != kOpen || after >= text.size() ||
      !(IsDeclarationSpace(text[after]) || text[after] == '?'))
    return {};
  const size_t end = text.find("?>", after);
  if (end == std::string_view::npos) return {};
  Declaration d;
  d.found = true;
  d.named = true;
  const std::string_view body = text.substr(0, end);
  size_t at = body.find("encoding", after);
  if (at == std::string_view::npos) {
    d.named = false;
    return d;
  }
  at += 8;
  while (at < end && IsDeclarationSpace(body[at])) ++at;
  size_t value = at;
  if (at < end && body[at] == '=') {
    ++at;
    while (at < end && IsDeclarationSpace(body[at])) ++at;
    const char quote = at < end ? body[at] : '\0';
    const size_t close = quote == '"' || quote == '\'' ? body.find(quote, at + 1) : body.npos;
    if (close != body.npos) {
      d.name = body.substr(at + 1, close - at - 1);
      d.name_offset = at + 1;
      return d;
    }
    value = at;
  }
  // not encoding="name": what stands there is taken for the name
  d.name = TrimView(body.substr(value));
  d.name_offset = value;
  return d;
}

}  // namespace

void EncodeXmlDocument(std::string& text) {
  if (!EncodeTextInPlace(text, TextCoding::Cp1250)) text.insert(0, kXmlUtf8Declaration);
}

void DecodeXmlDocument(std::string& bytes) {
  const std::string_view text(bytes);
  const bool utf8_bom = text.starts_with(kUtf8Bom);
  using namespace std::string_view_literals;
  // byte-order marks of the codings whose text this reader cannot take
  const std::pair<std::string_view, const char*> other_marks[] = {
      {"\x00\x00\xFE\xFF"sv, "UTF-32"},
      {"\xFF\xFE\x00\x00"sv, "UTF-32"},
      {"\xFE\xFF"sv, "UTF-16"},
      {"\xFF\xFE"sv, "UTF-16"}};
  for (const auto& [mark, name] : other_marks)
    if (text.starts_with(mark)) throw XmlErrorAt(text, FormatMsg("Neznámé kódování %s", {name}), 0);

  const Declaration d = FindDeclaration(text, utf8_bom ? kUtf8Bom.size() : 0);
  TextCoding coding = utf8_bom || d.found ? TextCoding::Utf8 : TextCoding::Cp1250;
  if (d.named) {
    if (SameText(d.name, "windows-1250") || SameText(d.name, "cp1250")) {
      if (utf8_bom)
        throw XmlErrorAt(text, FormatMsg("Kódování %s odporuje značce UTF-8", {d.name}),
                         d.name_offset);
      coding = TextCoding::Cp1250;
    } else if (!SameText(d.name, "UTF-8")) {
      throw XmlErrorAt(text, FormatMsg("Neznámé kódování %s", {d.name}), d.name_offset);
    }
  }
  const size_t bad = DecodeTextInPlace(bytes, coding);
  if (bad != std::string::npos) throw XmlErrorAt(bytes, "Neplatný text v UTF-8", bad);
  if (utf8_bom) bytes.erase(0, kUtf8Bom.size());
}

}  // namespace dravelin
