// Text helpers of the catalogue reader: the clauses the catalogue stores with its keywords, and
// the appending of statements to script line lists.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/platform/text.h"

namespace dravelin {

class TProjekt;

// A domain's default source without everything up to and including the first "DEFAULT" (letter
// case ignored), trimmed; a text without the word is only trimmed.
std::string StripDefaultClause(std::string_view source);
// A column's default source without a leading "DEFAULT" (letter case ignored), trimmed.
std::string StripDefaultWord(std::string_view source);
// A check source without a leading "CHECK" (letter case ignored) and without the parentheses
// that enclose all the rest, trimmed: the model's CHECK holds the bare condition.
std::string StripCheckWord(std::string_view source);
// A constraint name the server made up (INTEG_ followed by digits): the model leaves such a
// constraint unnamed, so a script made from it lets the server name it again rather than clash
// with the names the server gives out.
bool IsServerConstraintName(std::string_view name);
// keyword, a blank, the name and a blank for a name of the user's; empty for a server-made one.
std::string ConstraintClause(std::string_view keyword, const std::string& name);
// The statement followed by its terminator line, with the terminator declared around it, as a
// script whose other statements end in ";" needs it.
std::string TerminatedStatement(std::string_view statement);
// Appends text to the lines taken as one text (a line break after each line) and splits the
// result again at every line feed.
void AppendScript(TextLines& lines, std::string_view text);

// Appends a new trigger-list object of that kind (kView, kUserTrigger, kProcedure) holding the
// text, split into lines.
void AddSourceObject(TProjekt& p, const std::string& name, uint8_t kind, const std::string& text);

// The statement terminator of procedural scripts, on its own line.
inline constexpr const char* kTerminator = "^";

}  // namespace dravelin
