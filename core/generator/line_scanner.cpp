/*
 * Turns template lines into lists of elements and runs those lists to append the output.
 * CompileLine records a syntax fault as an element instead of throwing, and AppendElements raises
 * it on reaching it, so whatever stands to its left has already been evaluated. ExpandLines
 * carries one switch and one output string through a whole template, while ExpandLine leaves the
 * switch to its caller and ExpandActiveElements has none. Evaluation goes through the sablona,
 * with compiled programs or with the expression's text, depending on how the line was compiled.
 */
#include "core/generator/line_scanner.h"

#include "core/platform/calc_error.h"
#include "core/platform/text.h"

namespace dravelin {

namespace {

bool IsNameChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// Counts characters rather than bytes: in "čá@X(" the "@" is at byte 4 but in column 3.
size_t Column(std::string_view line, size_t byte_offset) {
  return Utf8Length(line.substr(0, byte_offset)) + 1;
}

// Appends a call's result, indenting every line after a carriage return by `indent` spaces so a
// multi-line result stays under the "@" that produced it.
void AppendIndented(std::string& out, std::string_view text, size_t indent) {
  // With indent 2, "a\rb" becomes "a\r  b". The first line gets no spaces because it continues the
  // text already in `out`.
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
  // In "F(')', (1))" the quoted parenthesis is skipped and the last one matches. A doubled
  // apostrophe inside a string toggles the state twice and so leaves it unchanged.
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

// Evaluates an element's expression, compiled when the line was.
std::string ElementText(tsablona& sablona, const LineProgram& line, const LineElement& e) {
  return line.compiled ? sablona.EvalText(e.program) : sablona.EvalText(e.text);
}
bool ElementCondition(tsablona& sablona, const LineProgram& line, const LineElement& e) {
  return line.compiled ? sablona.EvalCondition(e.program) : sablona.EvalCondition(e.text);
}

// Appends the expansion of a line that is no condition line.
void AppendElements(tsablona& sablona, const LineProgram& line, std::string& out) {
  for (const LineElement& e : line.elements) {
    switch (e.kind) {
      case LineElement::Kind::kText:
        out += e.text;
        break;
      case LineElement::Kind::kExpression:
        out += ElementText(sablona, line, e);
        break;
      case LineElement::Kind::kCall:
        AppendIndented(out, ElementText(sablona, line, e), e.indent);
        break;
      case LineElement::Kind::kCondition:
        // The result is dropped: inside a line a condition does not touch the switch.
        ElementCondition(sablona, line, e);  // for its side effects only
        break;
      case LineElement::Kind::kError:
        throw ECalcError(e.text, e.position);
      case LineElement::Kind::kCancel:
        throw EGenerationCancelled(e.text);
    }
  }
}

bool IsConditionLine(std::string_view line) {
  return !line.empty() && line[0] == '{';
}

// The switch a condition line sets.
bool LineCondition(tsablona& sablona, std::string_view line) {
  // Declared before the reference, which may refer to it, so that it lives until the evaluation
  // ends.
  LineProgram spare;
  const LineProgram& p = sablona.Line(line, true, spare);
  // A line starting with "{" compiled with condition lines on has exactly one element, so front()
  // exists.
  return ElementCondition(sablona, p, p.elements.front());
}

void AppendLine(tsablona& sablona, std::string_view line, bool condition_lines, std::string& out) {
  LineProgram spare;
  AppendElements(sablona, sablona.Line(line, condition_lines, spare), out);
}

}  // namespace

LineProgram CompileLine(tsablona& sablona, std::string_view line, bool condition_lines) {
  LineProgram p;
  p.compiled = sablona.Compiled();
  // The reference returned points into p.elements and is valid until the next element is added, so
  // it must be used at once, as the call branch does for its indent.
  const auto add = [&](LineElement::Kind kind, std::string_view text) -> LineElement& {
    LineElement& e = p.elements.emplace_back();
    e.kind = kind;
    e.text.assign(text);
    if (p.compiled && kind != LineElement::Kind::kText) e.program = sablona.Compile(text);
    return e;
  };
  const auto fault = [&](LineElement::Kind kind, std::string message, size_t position = 0) {
    LineElement& e = p.elements.emplace_back();
    e.kind = kind;
    e.text = std::move(message);
    e.position = position;
  };
  if (condition_lines && IsConditionLine(line)) {
    // Text after the "}" is ignored: "{A=1} note" keeps just "A=1". Without a "}" the rest of the
    // line is the condition.
    const size_t close = line.find('}', 1);
    p.condition_line = true;
    add(LineElement::Kind::kCondition,
        line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
    return p;
  }
  // Each pass takes the literal text up to the next mark, then one active element, and continues
  // behind its closing character. A fault ends the loop, since the rest of the line cannot be
  // split reliably.
  size_t i = 0;
  while (i < line.size()) {
    const size_t special = line.find_first_of("%@{", i);
    if (special != i)
      add(LineElement::Kind::kText,
          line.substr(i, special == std::string_view::npos ? std::string_view::npos : special - i));
    if (special == std::string_view::npos) break;
    i = special;
    if (line[i] == '%') {
      const size_t close = line.find('%', i + 1);
      const std::string_view expr = line.substr(
          i + 1, close == std::string_view::npos ? std::string_view::npos : close - i - 1);
      add(LineElement::Kind::kExpression, expr);  // evaluated even when unclosed: its error first
      if (close == std::string_view::npos) {
        fault(LineElement::Kind::kError, FormatMsg("V proměnné \"%s\" Chybí %s", {expr, "%"}),
              Column(line, i));
        break;
      }
      i = close + 1;
    } else if (line[i] == '@') {
      size_t name_end = i + 1;
      while (name_end < line.size() && IsNameChar(line[name_end])) ++name_end;
      if (name_end == i + 1 || name_end >= line.size() || line[name_end] != '(') {
        fault(LineElement::Kind::kCancel, "\"@\" is not followed by a name and \"(\"");
        break;
      }
      const size_t close = MatchingParenthesis(line, name_end);
      if (close == std::string_view::npos) {
        fault(LineElement::Kind::kError, "Neukončené makro", Column(line, i));
        break;
      }
      // The text runs from the name to the closing parenthesis: "@F(1)" gives "F(1)". The indent
      // wraps at 256, so an "@" in column 301 gives 300 % 256 = 44 spaces.
      add(LineElement::Kind::kCall, line.substr(i + 1, close - i)).indent =
          (Column(line, i) - 1) % 256;
      i = close + 1;
    } else {
      const size_t close = line.find('}', i + 1);
      if (close == std::string_view::npos) {
        fault(LineElement::Kind::kCancel, "\"{\" inside a line is not closed by \"}\"");
        break;
      }
      add(LineElement::Kind::kCondition, line.substr(i + 1, close - i - 1));
      i = close + 1;
    }
  }
  return p;
}

std::string ExpandActiveElements(tsablona& sablona, std::string_view line) {
  // most string literals hold no active element: nothing to look up
  if (!HasActiveElements(line)) return std::string(line);
  std::string out;
  out.reserve(line.size() + 16);
  AppendLine(sablona, line, false, out);
  return out;
}

std::string ExpandLine(tsablona& sablona, std::string_view line, bool& switch_on) {
  // Tested before the switch, because otherwise an off switch could never be turned on again.
  if (IsConditionLine(line)) {
    switch_on = LineCondition(sablona, line);
    return std::string(kConditionMarker);
  }
  return switch_on ? ExpandActiveElements(sablona, line) : std::string();
}

std::string ExpandLines(tsablona& sablona, const TextLines& lines) {
  bool switch_on = true;
  std::string out;
  for (const std::string& line : lines) {
    if (IsConditionLine(line)) {
      switch_on = LineCondition(sablona, line);
      continue;
    }
    if (!switch_on) continue;
    // Remembers where this line's output begins, so that the marker test looks at this line alone
    // and can cut it off again.
    const size_t start = out.size();
    AppendLine(sablona, line, true, out);
    // a line whose expansion is the condition marker itself gives nothing, as ExpandLine tells
    if (std::string_view(out).substr(start) == kConditionMarker)
      out.resize(start);
    else
      out += '\r';
  }
  return out;
}

}  // namespace dravelin
