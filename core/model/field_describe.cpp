// The one-line texts of field values in the canonical listing of a model.
#include <cstdio>

#include "core/model/field_table.h"

namespace dravelin::field_access {

std::string DescribeText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    // Plain char may be signed; without the cast, bytes from 0x80 up could count as below 0x20 and
    // be escaped.
    const auto u = static_cast<unsigned char>(c);
    // Doubling the backslash keeps a literal backslash followed by n distinct from a line break.
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (u < 0x20 || u == 0x7F) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", u);
      out += buf;
    } else {
      out += c;
    }
  }
  return out;
}

std::string DescribeLines(const TextLines& lines) {
  // The count comes first: no lines give [0], and the lines a and b give [2] "a" "b".
  std::string out = "[" + std::to_string(lines.size()) + "]";
  for (const std::string& l : lines) out += " \"" + DescribeText(l) + "\"";
  return out;
}

std::string DescribeFont(const TFont& f) {
  return DescribeText(f.name) + "," + std::to_string(f.size) + "," + std::to_string(f.charset) +
         "," + (f.bold ? "B" : "-") + (f.italic ? "I" : "-") + (f.underline ? "U" : "-") +
         (f.strikeout ? "S" : "-");
}

std::string DescribeDateTime(double value) {
  char buf[40];
  // Seventeen significant digits are enough to tell any two different doubles apart.
  std::snprintf(buf, sizeof buf, "%.17g", value);
  return buf;
}

}  // namespace dravelin::field_access
