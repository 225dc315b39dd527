// Reading SQLite's CREATE statements by their tokens.
#include "core/reverse/sqlite_schema_text.h"

#include "core/reverse/sql_tokens.h"

namespace dravelin {

namespace {

using Tokens = std::vector<SqlToken>;

// The ranges [begin, end) of the items between open + 1 and close separated by commas at depth 0.
std::vector<std::pair<size_t, size_t>> Items(const Tokens& t, size_t open, size_t close) {
  std::vector<std::pair<size_t, size_t>> out;
  // For "(a INT, b DEC(5,2))" the outer parentheses are tokens 0 and 11 and the result is [1, 3)
  // and [4, 11). Two commas in a row give an empty range, which callers have to expect.
  size_t start = open + 1;
  for (size_t i = open + 1; i < close; ++i) {
    if (t[i].kind == SqlToken::Symbol && t[i].text == "(") {
      // Jumps over the nested list so that its commas do not split the item. If it is not closed
      // before close, the search stops and the remaining tokens become the last item.
      i = ClosingParenthesis(t, i);
      if (i >= close) break;
      continue;
    }
    if (t[i].kind == SqlToken::Symbol && t[i].text == ",") {
      out.emplace_back(start, i);
      start = i + 1;
    }
  }
  if (start < close) out.emplace_back(start, close);
  return out;
}

bool IsOpen(const Tokens& t, size_t i) {
  // The bounds test lets callers ask about the token after the current one without checking that
  // there is one.
  return i < t.size() && t[i].kind == SqlToken::Symbol && t[i].text == "(";
}

// The first name of each item of the parenthesised list at open: a key's column names.
std::vector<std::string> ColumnList(const Tokens& t, size_t open) {
  std::vector<std::string> out;
  if (!IsOpen(t, open)) return out;
  // An unclosed list yields t.size(), and the items then run to the last token. Only the first
  // token of each item is taken, so a COLLATE or DESC after a column name is ignored.
  const size_t close = ClosingParenthesis(t, open);
  for (const auto& [b, e] : Items(t, open, std::min(close, t.size())))
    if (b < e) out.push_back(t[b].Name());
  return out;
}

// One column definition or table constraint, tokens [b, e).
void ParseItem(std::string_view sql, const Tokens& t, size_t b, size_t e, SqliteTableText& out) {
  // Reads t[b], so the range must not be empty. The first token decides: one of these words,
  // unquoted, starts a table constraint, anything else is the name of a column.
  const bool table_constraint = t[b].Is("CONSTRAINT") || t[b].Is("PRIMARY") || t[b].Is("UNIQUE") ||
                                t[b].Is("CHECK") || t[b].Is("FOREIGN");
  const std::string column = table_constraint ? std::string() : t[b].Name();
  // Holds the name read after CONSTRAINT until the check, key, unique or foreign key that follows
  // takes it and clears it.
  std::string name;
  for (size_t i = table_constraint ? b : b + 1; i < e; ++i) {
    if (t[i].Is("CONSTRAINT") && i + 1 < e) {
      // Steps over the name as well, so that it is not examined as a keyword itself.
      name = t[++i].Name();
      continue;
    }
    if (t[i].Is("AUTOINCREMENT")) out.Autoincrement = true;
    if (t[i].Is("CHECK") && IsOpen(t, i + 1)) {
      const size_t close = std::min(ClosingParenthesis(t, i + 1), e);
      // From i + 2 up to close leaves out both parentheses: CHECK (a > 0) gives "a > 0".
      // Continuing at close keeps words inside the condition from being read as clauses.
      out.Checks.push_back({name, std::string(TokenSpan(sql, t, i + 2, close))});
      name.clear();
      i = close;
      continue;
    }
    if (t[i].Is("PRIMARY")) {
      out.PrimaryKeyName = name;
      name.clear();
      continue;
    }
    if (t[i].Is("UNIQUE")) {
      // Unnamed ones are passed over. A table constraint lists its columns in parentheses, while
      // one written in a column definition applies to that column.
      if (!name.empty())
        out.Uniques.push_back(
            {name, table_constraint ? ColumnList(t, i + 1) : std::vector<std::string>{column}});
      name.clear();
      continue;
    }
    if (t[i].Is("FOREIGN") || t[i].Is("REFERENCES")) {
      // FOREIGN KEY (a, b) REFERENCES p (x, y) takes a and b from its own list; a bare REFERENCES
      // belongs to the column being defined. The list of p is skipped further on as an ordinary
      // parenthesis.
      const bool declared = t[i].Is("FOREIGN");
      std::vector<std::string> columns{column};
      if (declared) {
        size_t open = i + 1;
        while (open < e && !IsOpen(t, open)) ++open;
        columns = ColumnList(t, open);
        while (i < e && !t[i].Is("REFERENCES")) ++i;  // its REFERENCES is part of it
      }
      if (!name.empty()) out.ForeignKeys.push_back({name, columns});
      name.clear();
      continue;
    }
    // Applies to column definitions only: "c INT AS (a + b)" stores "a + b" under c.
    if (t[i].Is("AS") && IsOpen(t, i + 1) && !column.empty()) {
      const size_t close = std::min(ClosingParenthesis(t, i + 1), e);
      out.Generated[column] = std::string(TokenSpan(sql, t, i + 2, close));
      i = close;
      continue;
    }
    // Skips other parentheses, such as a type's length or a default expression, so that keywords
    // within them are not taken for clauses of the item.
    if (IsOpen(t, i)) i = std::min(ClosingParenthesis(t, i), e);
  }
}

// The index of the first opening parenthesis at or after from, or t.size().
size_t NextOpen(const Tokens& t, size_t from) {
  while (from < t.size() && !IsOpen(t, from)) ++from;
  return from;
}

}  // namespace

SqliteTableText ParseSqliteTable(std::string_view sql) {
  SqliteTableText out;
  const Tokens t = TokenizeSql(sql);
  if (t.size() < 3 || !t[0].Is("CREATE")) return out;
  const size_t open = NextOpen(t, 0);
  if (open >= t.size()) return out;  // CREATE TABLE ... AS SELECT
  const size_t close = ClosingParenthesis(t, open);
  // With no closing parenthesis the items run to the last token, so a truncated statement still
  // gives what can be read. Empty items are left out because ParseItem needs a first token.
  for (const auto& [b, e] : Items(t, open, std::min(close, t.size())))
    if (b < e) ParseItem(sql, t, b, e, out);
  return out;
}

SqliteIndexText ParseSqliteIndex(std::string_view sql) {
  SqliteIndexText out;
  const Tokens t = TokenizeSql(sql);
  if (t.empty() || !t[0].Is("CREATE")) return out;
  // The search for the list starts at ON, so parentheses before it are not considered. A quoted
  // index name "on" does not match, as Is accepts only unquoted words.
  size_t on = 0;
  while (on < t.size() && !t[on].Is("ON")) ++on;
  const size_t open = NextOpen(t, on);
  if (open >= t.size()) return out;
  const size_t close = ClosingParenthesis(t, open);
  // The range is copied, not referenced, because e is moved back below: (lower(a) DESC, b) gives
  // the terms "lower(a)" and "b". An empty item still adds an empty term, which keeps the
  // positions of the others.
  for (auto [b, e] : Items(t, open, std::min(close, t.size()))) {
    // COLLATE name, ASC and DESC end a term
    for (size_t i = b; i < e; ++i)
      if (t[i].Is("COLLATE") || t[i].Is("ASC") || t[i].Is("DESC")) {
        e = i;
        break;
      }
    out.Terms.emplace_back(TokenSpan(sql, t, b, e));
  }
  // When the list is not closed, close is t.size() and this test fails before any token is read.
  if (close + 1 < t.size() && t[close + 1].Is("WHERE"))
    out.Where = std::string(TokenSpan(sql, t, close + 2, t.size()));
  return out;
}

}  // namespace dravelin
