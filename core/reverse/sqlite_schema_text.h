// What SQLite keeps only in the CREATE statements of its schema table, read from their text: the
// names of constraints, check conditions, generated columns' expressions, AUTOINCREMENT, and an
// index's expressions and WHERE condition. The texts are the database's and untrusted: a text
// that is not a CREATE statement gives empty results, never an error.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/reverse/db_catalogue.h"

namespace dravelin {

struct SqliteTableText {
  std::vector<DbCheck> Checks;  // column and table checks, in the order written
  std::string PrimaryKeyName;   // empty when the key is unnamed
  // named unique constraints and foreign keys with their columns as written
  std::vector<DbKey> Uniques, ForeignKeys;
  std::unordered_map<std::string, std::string> Generated;  // column name → expression
  bool Autoincrement = false;
};
// The parts of a CREATE TABLE statement.
SqliteTableText ParseSqliteTable(std::string_view sql);

struct SqliteIndexText {
  std::vector<std::string> Terms;  // each indexed term as written, without COLLATE, ASC, DESC
  std::string Where;               // a partial index's condition
};
// The parts of a CREATE INDEX statement.
SqliteIndexText ParseSqliteIndex(std::string_view sql);

}  // namespace dravelin
