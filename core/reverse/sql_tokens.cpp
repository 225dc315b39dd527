// The SQL tokenizer of the catalogue readers.
#include "core/reverse/sql_tokens.h"

#include "core/platform/text.h"

namespace dravelin {

namespace {

// Bytes from 0x80 up count as word characters, which keeps a name with multi-byte UTF-8 letters in
// one token. Setting bit 0x20 folds upper case onto lower case, so one range test covers both.
bool IsWordChar(unsigned char ch) {
  return ch == '_' || ch == '$' || ch >= 0x80 || (ch >= '0' && ch <= '9') ||
         ((ch | 0x20) >= 'a' && (ch | 0x20) <= 'z');
}

// The end of a quoted token starting at i with the quote open, closed by close (doubled: one
// character of the text).
size_t QuotedEnd(std::string_view text, size_t i, char close) {
  // Returns the index just past the closing quote. In 'it''s' the quotes at 3 and 4 are skipped as
  // a pair and the one at 6 closes, giving 7. A bracketed name ends at its first "]".
  for (size_t j = i + 1; j < text.size(); ++j)
    if (text[j] == close) {
      if (close != ']' && j + 1 < text.size() && text[j + 1] == close) {
        ++j;
        continue;
      }
      return j + 1;
    }
  return text.size();
}

}  // namespace

std::string SqlToken::Name() const {
  if (kind != QuotedName || text.size() < 2) return std::string(text);
  const char close = text.front() == '[' ? ']' : text.front();
  std::string out;
  // An unterminated name has no closing quote to remove, so only the opening one is dropped and
  // its last character is kept.
  std::string_view inner = text.substr(1, text.back() == close ? text.size() - 2 : text.size() - 1);
  for (size_t i = 0; i < inner.size(); ++i) {
    out += inner[i];
    // Skips the second of two doubled quotes after the first was copied: "a""b" becomes a"b.
    if (inner[i] == close && close != ']' && i + 1 < inner.size() && inner[i + 1] == close) ++i;
  }
  return out;
}

bool SqlToken::Is(std::string_view keyword) const {
  // Only unquoted words qualify, so a column named "check" in quotes is not taken for the keyword.
  return kind == Word && SameText(text, keyword);
}

// The tokens hold views into text, so the characters behind it must outlive them. Each round moves
// i forward by at least one character, which guarantees the loop ends on any input.
std::vector<SqlToken> TokenizeSql(std::string_view text) {
  std::vector<SqlToken> out;
  size_t i = 0;
  while (i < text.size()) {
    const unsigned char ch = text[i];
    if (ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\f' || ch == '\v') {
      ++i;
      continue;
    }
    if (ch == '-' && i + 1 < text.size() && text[i + 1] == '-') {
      const size_t lf = text.find('\n', i);
      i = lf == std::string_view::npos ? text.size() : lf + 1;
      continue;
    }
    if (ch == '/' && i + 1 < text.size() && text[i + 1] == '*') {
      const size_t end = text.find("*/", i + 2);
      i = end == std::string_view::npos ? text.size() : end + 2;
      continue;
    }
    SqlToken t;
    t.offset = i;
    // One character is the default length; a character that starts no longer token stays a Symbol
    // of its own, so ">=" becomes two tokens.
    size_t end = i + 1;
    if (ch == '\'') {
      t.kind = SqlToken::String;
      end = QuotedEnd(text, i, '\'');
    } else if (ch == '"' || ch == '`' || ch == '[') {
      t.kind = SqlToken::QuotedName;
      end = QuotedEnd(text, i, ch == '[' ? ']' : char(ch));
    } else if (ch >= '0' && ch <= '9') {
      t.kind = SqlToken::Number;
      while (end < text.size() && (IsWordChar(text[end]) || text[end] == '.')) ++end;
    } else if (IsWordChar(ch)) {
      t.kind = SqlToken::Word;
      while (end < text.size() && IsWordChar(text[end])) ++end;
    }
    t.text = text.substr(i, end - i);
    out.push_back(t);
    i = end;
  }
  return out;
}

// Expects tokens[open] to be an opening parenthesis. Only Symbol tokens are counted, so
// parentheses inside strings and quoted names do not disturb the depth.
size_t ClosingParenthesis(const std::vector<SqlToken>& tokens, size_t open) {
  int depth = 0;
  for (size_t i = open; i < tokens.size(); ++i) {
    if (tokens[i].kind != SqlToken::Symbol) continue;
    if (tokens[i].text == "(") ++depth;
    if (tokens[i].text == ")" && --depth == 0) return i;
  }
  return tokens.size();
}

// The text must be the one the tokens were made from, since their offsets index it. Comments and
// blanks between the tokens are kept as written.
std::string_view TokenSpan(std::string_view text, const std::vector<SqlToken>& tokens, size_t from,
                           size_t to) {
  if (from >= to || to > tokens.size()) return {};
  const size_t begin = tokens[from].offset;
  const size_t end = tokens[to - 1].offset + tokens[to - 1].text.size();
  return text.substr(begin, end - begin);
}

}  // namespace dravelin
