// Small text helpers over UTF-8 std::string: trimming, letter case, comparisons without regard to
// case, whole-number conversion and the "%s"/"%d" message patterns.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace dravelin {

// Ordered lines of text: scripts, descriptions, VARIABLES, trigger bodies, reports.
using TextLines = std::vector<std::string>;

// Removes leading and trailing characters at or below the space (control characters included).
std::string Trim(std::string_view s);
// The same as a view into s.
std::string_view TrimView(std::string_view s);
std::string TrimLeft(std::string_view s);
std::string TrimRight(std::string_view s);

// Upper-/lower-cases ASCII letters and the accented letters of Latin-1 and Latin-2 (Czech, Slovak,
// Polish, Hungarian, German, …); other characters pass through unchanged.
std::string UpperCase(std::string_view s);
std::string LowerCase(std::string_view s);
// UpperCase into `out`, reusing its room (for hot paths that upper-case many short names).
void UpperCaseInto(std::string_view s, std::string& out);

// True when the two texts are equal without regard to letter case (as UpperCase folds it).
bool SameText(std::string_view a, std::string_view b);

// Converts a decimal 32-bit integer with an optional sign; blanks around it are not allowed.
// Throws EConvertError ("'x' is not a valid integer value") on anything else, overflow included.
int32_t StrToInt(std::string_view s);
// As StrToInt, but answers false instead of throwing.
bool TryStrToInt(std::string_view s, int32_t& out);

// Replaces each "%s" or "%d" of the pattern, left to right, by the next argument; "%%" stands for
// "%". Placeholders beyond the arguments stay as they are.
std::string FormatMsg(std::string_view pattern, std::initializer_list<std::string_view> args);

// Replaces every occurrence of pattern (found without regard to letter case) by value.
std::string ReplaceAllNoCase(std::string_view text, std::string_view pattern, std::string_view value);

// Number of characters (not bytes) of a UTF-8 text; an invalid byte counts as one character.
size_t Utf8Length(std::string_view s);
// The first max_chars characters of a UTF-8 text; never cuts inside a character.
std::string Utf8Left(std::string_view s, size_t max_chars);
// The longest prefix of at most max_bytes bytes that does not end inside a UTF-8 character.
std::string Utf8LeftBytes(std::string_view s, size_t max_bytes);

// Joins lines, putting the separator after every line but the last.
std::string JoinLines(const TextLines& lines, std::string_view separator);
// Splits a text at CR LF, LF or CR; a final line break does not start an empty last line.
TextLines SplitLines(std::string_view text);

}  // namespace dravelin
