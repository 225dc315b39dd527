// Writers of the XML dialect: one element per call, formatted into one text.
#include "core/persist/xml_writer.h"

#include <charconv>
#include <string>

namespace dravelin {

namespace {

std::string IntText(int32_t n) {
  char digits[16];
  const auto result = std::to_chars(digits, digits + sizeof digits, n);
  return std::string(digits, result.ptr);
}

}  // namespace

std::string XmlRaw(std::string_view tag, std::string_view value) {
  std::string out;
  out.reserve(2 * tag.size() + value.size() + 5);
  out += '<';
  out += tag;
  out += '>';
  out += value;
  out += "</";
  out += tag;
  out += '>';
  return out;
}

std::string XmlText(std::string_view tag, std::string_view text) {
  return XmlRaw(tag, XmlEscape(text));
}

std::string XmlInt(std::string_view tag, int32_t n) {
  return XmlRaw(tag, IntText(n));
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
  return XmlRaw(tag, XmlInt("X", point.x) + XmlInt("Y", point.y));
}

std::string XmlFont(const TFont& font) {
  // The name is escaped: the reader decodes every text, and an "&" or "<" in a name must not
  // break the file.
  return XmlRaw("FONT", XmlText("NAME", font.name) + XmlInt("SIZE", font.size) +
                            XmlInt("CHARSET", font.charset) + XmlBool("BOLD", font.bold) +
                            XmlBool("ITALIC", font.italic) + XmlBool("UNDERLINE", font.underline) +
                            XmlBool("STRIKEOUT", font.strikeout));
}

std::string XmlDateTime(std::string_view tag, TDateTime value) {
  return XmlRaw(tag, XmlRaw("DATE", FormatXmlDate(value)) + XmlRaw("TIME", FormatXmlTime(value)));
}

}  // namespace dravelin
