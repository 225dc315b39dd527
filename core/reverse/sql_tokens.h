// A tokenizer for the SQL texts catalogues keep (table and index definitions, check conditions):
// enough to find clauses and names in them, never to check their grammar.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace dravelin {

struct SqlToken {
  enum Kind { Word, QuotedName, String, Number, Symbol };
  Kind kind = Symbol;
  std::string_view text;  // as written, quotes included
  size_t offset = 0;      // of its first character in the tokenized text

  // A word or quoted name as the name it stands for: quotes removed and doubled quotes made
  // single; any other token's text.
  std::string Name() const;
  // True for a word equal to keyword, letter case ignored.
  bool Is(std::string_view keyword) const;
};

// The tokens of text, comments (-- and /* */) and blanks left out. Names may be quoted with "",
// ``, or []; strings with ''. An unterminated quote or comment runs to the end of the text.
std::vector<SqlToken> TokenizeSql(std::string_view text);

// The index of the token that closes the parenthesis opened at tokens[open], or tokens.size()
// when it is not closed.
size_t ClosingParenthesis(const std::vector<SqlToken>& tokens, size_t open);

// The text from the first character of tokens[from] to the last one of tokens[to - 1] (empty
// when from >= to).
std::string_view TokenSpan(std::string_view text, const std::vector<SqlToken>& tokens, size_t from,
                           size_t to);

}  // namespace dravelin
