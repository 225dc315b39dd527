#include "core/generator/line_scanner.h"

#include "core/platform/calc_error.h"
#include "core/platform/text.h"

namespace dravelin {

namespace {

bool IsNameChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

size_t Column(std::string_view line, size_t byte_offset) {
  return Utf8Length(line.substr(0, byte_offset)) + 1;
}

// Appends a call's result, indenting every line after a carriage return by `indent` spaces so a
// multi-line result stays under the "@" that produced it.
void AppendIndented(std::string& out, std::string_view text, size_t indent) {
  size_t start = 0;
  for (size_t cr = text.find('\r'); cr != std::string_view::npos; cr = text.find('\r', start)) {
    out.append(text.substr(start, cr + 1 - start));
    out.append(indent, ' ');
    start = cr + 1;
  }
  out.append(text.substr(start));
}

// Index of the ")" that closes the "(" at `open`; apostrophes delimit strings here whatever the
// platform's delimiter is. npos when the line ends first.
size_t MatchingParenthesis(std::string_view line, size_t open) {
  int level = 0;
  bool in_string = false;
  for (size_t i = open; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '\'') {
      in_string = !in_string;
    } else if (!in_string) {
      if (c == '(') ++level;
      if (c == ')' && --level == 0) return i;
    }
  }
  return std::string_view::npos;
}

}  // namespace

std::string ExpandActiveElements(tsablona& sablona, std::string_view line) {
  std::string out;
  out.reserve(line.size() + 16);
  size_t i = 0;
  while (i < line.size()) {
    const size_t special = line.find_first_of("%@{", i);
    out.append(
        line.substr(i, special == std::string_view::npos ? std::string_view::npos : special - i));
    if (special == std::string_view::npos) break;
    i = special;
    if (line[i] == '%') {
      const size_t close = line.find('%', i + 1);
      const std::string_view expr = line.substr(
          i + 1, close == std::string_view::npos ? std::string_view::npos : close - i - 1);
      out += sablona.EvalText(expr);  // evaluated even when unclosed: its own error comes first
      if (close == std::string_view::npos)
        throw ECalcError(FormatMsg("V proměnné \"%s\" Chybí %s", {expr, "%"}), Column(line, i));
      i = close + 1;
    } else if (line[i] == '@') {
      size_t name_end = i + 1;
      while (name_end < line.size() && IsNameChar(line[name_end])) ++name_end;
      if (name_end == i + 1 || name_end >= line.size() || line[name_end] != '(')
        throw EGenerationCancelled("\"@\" is not followed by a name and \"(\"");
      const size_t close = MatchingParenthesis(line, name_end);
      if (close == std::string_view::npos) throw ECalcError("Neukončené makro", Column(line, i));
      const std::string value = sablona.EvalText(line.substr(i + 1, close - i));
      AppendIndented(out, value, (Column(line, i) - 1) % 256);
      i = close + 1;
    } else {
      const size_t close = line.find('}', i + 1);
      if (close == std::string_view::npos)
        throw EGenerationCancelled("\"{\" inside a line is not closed by \"}\"");
      sablona.EvalCondition(line.substr(i + 1, close - i - 1));  // for its side effects only
      i = close + 1;
    }
  }
  return out;
}

std::string ExpandLine(tsablona& sablona, std::string_view line, bool& switch_on) {
  if (!line.empty() && line[0] == '{') {
    const size_t close = line.find('}', 1);
    switch_on = sablona.EvalCondition(
        line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
    return std::string(kConditionMarker);
  }
  return switch_on ? ExpandActiveElements(sablona, line) : std::string();
}

std::string ExpandLines(tsablona& sablona, const TextLines& lines) {
  bool switch_on = true;
  std::string out;
  for (const std::string& line : lines) {
    std::string produced = ExpandLine(sablona, line, switch_on);
    if (switch_on && produced != kConditionMarker) {
      out += produced;
      out += '\r';
    }
  }
  return out;
}

}  // namespace dravelin
