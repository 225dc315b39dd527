// The template line scanner: finds the active elements of template lines (condition lines,
// "%expression%", "@call(...)" and inline "{condition}") and replaces them by their values.
#pragma once

#include <string>
#include <string_view>

#include "core/generator/line_program.h"
#include "core/generator/sablona.h"
#include "core/platform/text.h"

namespace dravelin {

// What a condition line produces: a one-character text of code 0, which ExpandLines drops.
inline constexpr std::string_view kConditionMarker{"\0", 1};

// Compiles a line into its elements, with their programs when the sablona runs compiled. With
// `condition_lines` a leading "{" makes it a condition line (as ExpandLine reads it), otherwise
// an inline condition (as ExpandActiveElements does). Faults become elements raised in their place.
LineProgram CompileLine(tsablona& sablona, std::string_view line, bool condition_lines);

// Expands a template: each line through ExpandLine with one switch (initially on) for the whole
// list; every line produced while the switch is on, other than the condition marker, is appended
// followed by a carriage return. Throws ECalcError or EGenerationCancelled as ExpandLine.
std::string ExpandLines(tsablona& sablona, const TextLines& lines);

// Expands one line. A line starting with "{" is a condition line: the text up to the next "}" (or
// the end) sets `switch_on` and the line gives kConditionMarker, even while the switch is off.
// Otherwise an off switch gives the empty text; an on switch copies the line with "%expr%" replaced
// by its text, "@NAME(...)" by its text with the continuation lines indented under the "@", and
// "{cond}" evaluated and removed.
// Throws ECalcError "V proměnné \"%s\" Chybí %s" for an unclosed "%", "Neukončené makro" for a call
// whose parentheses do not close on the line, and evaluation errors; throws EGenerationCancelled
// for an "@" not followed by a name and "(" and for an inline "{" without "}". Error positions are
// 1-based character offsets in the line, or in the expression for evaluation errors.
std::string ExpandLine(tsablona& sablona, std::string_view line, bool& switch_on);

// Whether the text holds a "%", "@" or "{", the marks of active elements; without them its
// expansion by ExpandActiveElements is the text itself.
inline bool HasActiveElements(std::string_view text) {
  return text.find_first_of("%@{") != std::string_view::npos;
}

// Expands the active elements of one line as if the switch were on and the line were no condition
// line (a leading "{" is an inline condition): how string literals are expanded. Throws as
// ExpandLine.
std::string ExpandActiveElements(tsablona& sablona, std::string_view line);

}  // namespace dravelin
