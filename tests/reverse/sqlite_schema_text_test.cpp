// What the SQLite reader takes from the CREATE statements of the schema table.
#include "core/reverse/sqlite_schema_text.h"

#include <gtest/gtest.h>

#include "core/reverse/sql_tokens.h"

namespace dravelin {
namespace {

// Feeds SQL text to TokenizeSql, ParseSqliteTable and ParseSqliteIndex and compares the tokens,
// constraints and index terms that come back. Names are expected without their quotes, but
// conditions and expressions as they were written, quotes included. Text that is cut short or
// defines something else must give empty or partial results.
TEST(SqlTokens, QuotesCommentsAndNamesAreTokensOfTheirOwn) {
  const std::string sql = "a \"x \"\"y\"\" z\" -- note )\n [s q] `b``c` 'it''s (' /* ( */ 12.5e3 (";
  const std::vector<SqlToken> t = TokenizeSql(sql);
  // Both comments vanish along with the parentheses inside them, and the one in 'it''s (' stays
  // part of the string, which leaves four names, a string, a number and the last "(".
  ASSERT_EQ(t.size(), 7u);
  EXPECT_EQ(t[0].Name(), "a");
  EXPECT_EQ(t[1].Name(), "x \"y\" z");
  EXPECT_EQ(t[2].Name(), "s q");
  EXPECT_EQ(t[3].Name(), "b`c");
  EXPECT_EQ(t[4].kind, SqlToken::String);
  EXPECT_EQ(t[5].kind, SqlToken::Number);
  EXPECT_EQ(t[6].text, "(");
  // Token 6 is never closed, and the token count is the answer for that.
  EXPECT_EQ(ClosingParenthesis(t, 6), t.size());
  // unterminated quotes and comments run to the end
  EXPECT_EQ(TokenizeSql("x 'open").size(), 2u);
  // An open comment leaves no token, so only x counts, whereas the open string above is still a
  // token.
  EXPECT_EQ(TokenizeSql("x /* open").size(), 1u);
  EXPECT_EQ(TokenizeSql("\"open").back().Name(), "open");
}

TEST(SqliteTableText, ConstraintNamesChecksAndGeneratedColumns) {
  const SqliteTableText t = ParseSqliteTable(R"(CREATE TABLE "order line" (
    id INTEGER CONSTRAINT pk_line PRIMARY KEY AUTOINCREMENT,
    qty DECIMAL(12, 2) NOT NULL DEFAULT (1) CONSTRAINT ck_qty CHECK (qty > 0),
    "unit price" NUMERIC CHECK ("unit price" >= 0 AND ',' <> ')'),
    total NUMERIC GENERATED ALWAYS AS (qty * "unit price") STORED,
    code TEXT CONSTRAINT uq_code UNIQUE COLLATE NOCASE,
    product_id INTEGER CONSTRAINT fk_product REFERENCES product (id) ON DELETE CASCADE,
    a INT, b INT,
    CONSTRAINT uq_ab UNIQUE (a, b),
    UNIQUE (b),
    CONSTRAINT fk_pair FOREIGN KEY (a, b) REFERENCES pair (x, y),
    FOREIGN KEY (b) REFERENCES other,
    CONSTRAINT [ck both] CHECK (a < b)
  ))");
  // Column and table checks share one list in the order of the text, and the unnamed one is kept
  // with an empty name.
  ASSERT_EQ(t.Checks.size(), 3u);
  EXPECT_EQ(t.Checks[0].Name, "ck_qty");
  EXPECT_EQ(t.Checks[0].Condition, "qty > 0");
  EXPECT_EQ(t.Checks[1].Name, "");
  // The comma and the parenthesis inside string literals must not end the condition.
  EXPECT_EQ(t.Checks[1].Condition, "\"unit price\" >= 0 AND ',' <> ')'");
  EXPECT_EQ(t.Checks[2].Name, "ck both");
  EXPECT_EQ(t.PrimaryKeyName, "pk_line");
  EXPECT_TRUE(t.Autoincrement);
  // The table has three unique constraints, but the unnamed UNIQUE (b) is not listed. The foreign
  // keys below follow suit: the unnamed one to other is left out.
  ASSERT_EQ(t.Uniques.size(), 2u);
  EXPECT_EQ(t.Uniques[0].Name, "uq_code");
  EXPECT_EQ(t.Uniques[0].Columns, std::vector<std::string>{"code"});
  EXPECT_EQ(t.Uniques[1].Columns, (std::vector<std::string>{"a", "b"}));
  ASSERT_EQ(t.ForeignKeys.size(), 2u);
  EXPECT_EQ(t.ForeignKeys[0].Name, "fk_product");
  EXPECT_EQ(t.ForeignKeys[0].Columns, std::vector<std::string>{"product_id"});
  EXPECT_EQ(t.ForeignKeys[1].Name, "fk_pair");
  EXPECT_EQ(t.ForeignKeys[1].Columns, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(t.Generated.at("total"), "qty * \"unit price\"");
  // DEFAULT (1) is an expression in parentheses as well, yet it must not make qty a generated
  // column.
  EXPECT_EQ(t.Generated.count("qty"), 0u);
}

TEST(SqliteTableText, TextsThatAreNoTableDefinitionGiveNothing) {
  for (const char* sql : {"", "CREATE", "CREATE TABLE t AS SELECT 1", "DROP TABLE t",
                          "CREATE TABLE t (a CHECK (", "CREATE TABLE t (CONSTRAINT"}) {
    const SqliteTableText t = ParseSqliteTable(sql);
    EXPECT_TRUE(t.Uniques.empty() && t.ForeignKeys.empty() && t.PrimaryKeyName.empty()) << sql;
  }
  // With its parenthesis missing, a check still keeps the condition up to the end of the text.
  EXPECT_EQ(ParseSqliteTable("CREATE TABLE t (a CHECK (a > 0").Checks.at(0).Condition, "a > 0");
}

TEST(SqliteIndexText, TermsWithoutOrderAndCollationAndThePartialCondition) {
  const SqliteIndexText i = ParseSqliteIndex(
      "CREATE UNIQUE INDEX IF NOT EXISTS \"ix (a)\" ON t (lower(name) COLLATE NOCASE DESC, "
      "a + b, c ASC) WHERE deleted IS NULL AND kind IN (1, 2)");
  // The parentheses in the quoted index name must not be taken for the term list, and those of
  // lower(name) must stay within their term.
  EXPECT_EQ(i.Terms, (std::vector<std::string>{"lower(name)", "a + b", "c"}));
  EXPECT_EQ(i.Where, "deleted IS NULL AND kind IN (1, 2)");
  EXPECT_TRUE(ParseSqliteIndex("CREATE INDEX x ON t").Terms.empty());
  EXPECT_TRUE(ParseSqliteIndex("").Where.empty());
}

}  // namespace
}  // namespace dravelin
