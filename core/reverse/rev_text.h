// Text helpers of the catalogue reader: the clauses the catalogue stores with its keywords, and
// the appending of statements to script line lists.
#pragma once

#include <string>
#include <string_view>

#include "core/platform/text.h"

namespace dravelin {

// A domain's default source without everything up to and including the first "DEFAULT" (letter
// case ignored), trimmed; a text without the word is only trimmed.
std::string StripDefaultClause(std::string_view source);
// A column's default source without a leading "DEFAULT" (letter case ignored), trimmed.
std::string StripDefaultWord(std::string_view source);
// A check source without a leading "CHECK" (letter case ignored), trimmed.
std::string StripCheckWord(std::string_view source);
// Appends text to the lines taken as one text (a line break after each line) and splits the
// result again at every line feed.
void AppendScript(TextLines& lines, std::string_view text);

// The statement terminator of procedural scripts, on its own line.
inline constexpr const char* kTerminator = "^";

}  // namespace dravelin
