// Escaping and unescaping of text values.
#include <cstring>
#include <string>
#include <string_view>

#include "core/format/xml_decode.h"
#include "core/format/xml_writer.h"

namespace dravelin {

namespace {

struct Entity {
  std::string_view name;  // lower-case, with the closing ";"
  char value;
};

// "&quote;" and not "&quot;": that is what files of the dialect have always carried.
constexpr Entity kEntities[] = {
    {"amp;", '&'}, {"lt;", '<'}, {"gt;", '>'}, {"apos;", '\''}, {"quote;", '"'}};

char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

// The entity whose name starts at in (just after "&"), or nullptr.
const Entity* MatchEntity(const char* in, const char* end) {
  for (const Entity& entity : kEntities) {
    if (static_cast<size_t>(end - in) < entity.name.size()) continue;
    size_t i = 0;
    while (i < entity.name.size() && LowerAscii(in[i]) == entity.name[i]) ++i;
    if (i == entity.name.size()) return &entity;
  }
  return nullptr;
}

}  // namespace

size_t XmlDecodeInPlace(char* text, size_t size) {
  char* amp = static_cast<char*>(std::memchr(text, '&', size));
  if (amp == nullptr) return size;
  const char* in = amp;
  const char* const end = text + size;
  char* out = amp;
  // The output never overtakes the input, so decoded characters are never read again.
  while (in < end) {
    if (*in == '&') {
      if (const Entity* entity = MatchEntity(in + 1, end)) {
        *out++ = entity->value;
        in += 1 + entity->name.size();
        continue;
      }
    }
    *out++ = *in++;
  }
  return static_cast<size_t>(out - text);
}

std::string XmlUnescape(std::string_view text) {
  std::string out(text);
  out.resize(XmlDecodeInPlace(out.data(), out.size()));
  return out;
}

std::string XmlEscape(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 8);
  AppendXmlEscaped(out, text);
  return out;
}

void AppendXmlEscaped(std::string& out, std::string_view text) {
  // One pass gives the same text as replacing "&", then "<", then ">": no replacement brings in
  // a character a later one would replace.
  size_t copied = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    std::string_view entity;
    switch (text[i]) {
      case '&':
        entity = "&amp;";
        break;
      case '<':
        entity = "&lt;";
        break;
      case '>':
        entity = "&gt;";
        break;
      default:
        continue;
    }
    out.append(text.substr(copied, i - copied));
    out.append(entity);
    copied = i + 1;
  }
  out.append(text.substr(copied));
}

}  // namespace dravelin
