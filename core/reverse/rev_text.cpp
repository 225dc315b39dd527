// Text helpers of the catalogue reader.
#include "core/reverse/rev_text.h"

#include "core/project/projekt.h"

namespace dravelin {

namespace {

// Compares only as many characters as word has, so the size test has to come first: a text shorter
// than word is no match.
bool StartsWithWord(std::string_view text, std::string_view word) {
  return text.size() >= word.size() && SameText(text.substr(0, word.size()), word);
}

}  // namespace

std::string StripDefaultClause(std::string_view source) {
  const std::string upper = UpperCase(source);
  // The position found in the upper-case copy is used to cut the original, so the default keeps
  // its own letter case: "varchar(3) default 'aB'" gives "'aB'".
  const size_t at = upper.find("DEFAULT");
  if (at == std::string::npos) return Trim(source);
  return Trim(source.substr(at + 7));
}

std::string StripDefaultWord(std::string_view source) {
  return Trim(StartsWithWord(source, "DEFAULT") ? source.substr(7) : source);
}

std::string StripCheckWord(std::string_view source) {
  std::string_view text = TrimView(source);
  if (StartsWithWord(text, "CHECK")) text = TrimView(text.substr(5));
  if (text.size() >= 2 && text.front() == '(' && text.back() == ')') {
    // only when the first parenthesis closes at the end
    int depth = 0;
    // Stays 0 when the first parenthesis is not closed; the text has at least two characters here,
    // so 0 cannot equal its last index and nothing is cut. In "(a > 0) or (b > 0)" the first one
    // closes at 6, not at the end, and both pairs stay.
    size_t closes = 0;
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '(') ++depth;
      if (text[i] == ')' && --depth == 0) {
        closes = i;
        break;
      }
    }
    if (closes == text.size() - 1) text = text.substr(1, text.size() - 2);
  }
  return Trim(text);
}

bool IsServerConstraintName(std::string_view name) {
  constexpr std::string_view kPrefix = "INTEG_";
  // A bare "INTEG_" counts as a user's name, and so does "integ_12", because the prefix is
  // compared with its letter case.
  if (name.size() <= kPrefix.size() || name.substr(0, kPrefix.size()) != kPrefix) return false;
  for (char ch : name.substr(kPrefix.size()))
    if (ch < '0' || ch > '9') return false;
  return true;
}

std::string ConstraintClause(std::string_view keyword, const std::string& name) {
  return IsServerConstraintName(name) ? std::string() : std::string(keyword) + " " + name + " ";
}

std::string TerminatedStatement(std::string_view statement) {
  // The closing "set term" line ends in "^", which is still the terminator in force when that line
  // is read.
  return "set term ^ ;\n" + std::string(statement) + "\n" + kTerminator + "\nset term ; ^";
}

void AppendScript(TextLines& lines, std::string_view text) {
  // every old line already ends with its line break, so only the new text is split
  size_t start = 0;
  // Line feeds are dropped: "a\n\nb" adds "a", "" and "b".
  for (size_t lf; (lf = text.find('\n', start)) != std::string_view::npos; start = lf + 1)
    lines.emplace_back(text.substr(start, lf - start));
  // A text that ends in a line feed adds no empty last line, and an empty text adds nothing.
  if (start < text.size()) lines.emplace_back(text.substr(start));
}

void AddSourceObject(TProjekt& p, const std::string& name, uint8_t kind, const std::string& text) {
  TTrigger* t = p.Triggers.AddNew();
  t->NAME = name;
  t->TRIGTYPE = kind;
  // AppendScript adds to what is there, so the list is emptied first to hold this text alone.
  t->VALUE.clear();
  AppendScript(t->VALUE, text);
}

}  // namespace dravelin
