// Writers of the XML dialect: one element per call, formatted into one text.
#include "core/format/xml_writer.h"

#include <charconv>
#include <string>

namespace dravelin {

namespace {

// Appends "<tag>", what body appends, "</tag>"; the writers build nested elements in one text.
template <class Body>
void AppendElement(std::string& out, std::string_view tag, Body body) {
  out += '<';
  out += tag;
  out += '>';
  body();
  out += "</";
  out += tag;
  out += '>';
}

void AppendRaw(std::string& out, std::string_view tag, std::string_view value) {
  AppendElement(out, tag, [&] { out += value; });
}

void AppendInt(std::string& out, std::string_view tag, int32_t n) {
  char digits[16];
  const auto result = std::to_chars(digits, digits + sizeof digits, n);
  AppendRaw(out, tag, std::string_view(digits, static_cast<size_t>(result.ptr - digits)));
}

void AppendBool(std::string& out, std::string_view tag, bool b) {
  AppendRaw(out, tag, b ? "1" : "0");
}

}  // namespace

std::string XmlRaw(std::string_view tag, std::string_view value) {
  std::string out;
  out.reserve(2 * tag.size() + value.size() + 5);
  AppendRaw(out, tag, value);
  return out;
}

std::string XmlText(std::string_view tag, std::string_view text) {
  std::string out;
  out.reserve(2 * tag.size() + text.size() + 5);
  AppendElement(out, tag, [&] { AppendXmlEscaped(out, text); });
  return out;
}

std::string XmlInt(std::string_view tag, int32_t n) {
  std::string out;
  out.reserve(2 * tag.size() + 16);
  AppendInt(out, tag, n);
  return out;
}

std::string XmlBool(std::string_view tag, bool b) {
  return XmlRaw(tag, b ? "1" : "0");
}

std::string XmlCData(std::string_view text) {
  // A section cannot hold "]]>": end it after "]]" and open the next before ">". The reader joins
  // sections that follow each other into one value.
  constexpr std::string_view kEnd = "]]>";
  std::string out = "<![CDATA[";
  out.reserve(text.size() + 12);
  size_t from = 0;
  for (size_t at = text.find(kEnd); at != std::string_view::npos; at = text.find(kEnd, at + 1)) {
    out.append(text.substr(from, at + 2 - from));
    out += "]]><![CDATA[";
    from = at + 2;
  }
  out.append(text.substr(from));
  out += "]]>";
  return out;
}

std::string XmlCDataLines(const TextLines& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += "\r\n";
  }
  return XmlCData(text);
}

std::string XmlPoint(std::string_view tag, const TPoint& point) {
  std::string value;
  AppendInt(value, "X", point.x);
  AppendInt(value, "Y", point.y);
  return XmlRaw(tag, value);
}

std::string XmlFont(const TFont& font) {
  // The name is escaped: the reader decodes every text, and an "&" or "<" in a name must not
  // break the file.
  std::string value = XmlText("NAME", font.name);
  AppendInt(value, "SIZE", font.size);
  AppendInt(value, "CHARSET", font.charset);
  AppendBool(value, "BOLD", font.bold);
  AppendBool(value, "ITALIC", font.italic);
  AppendBool(value, "UNDERLINE", font.underline);
  AppendBool(value, "STRIKEOUT", font.strikeout);
  return XmlRaw("FONT", value);
}

std::string XmlDateTime(std::string_view tag, TDateTime value) {
  std::string parts;
  AppendRaw(parts, "DATE", FormatXmlDate(value));
  AppendRaw(parts, "TIME", FormatXmlTime(value));
  return XmlRaw(tag, parts);
}

}  // namespace dravelin
