// The fixed catalogue queries of a SQLite database. None is built from names or any text of the
// user's: the pragma table functions take each table's name from the schema table in the query
// itself. SQLite's own objects (named sqlite_...) are left out.
#include "db/sqlite/sqlite_catalogue_reader.h"

#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <unordered_map>

#include "core/platform/text.h"
#include "core/reverse/reported_types.h"
#include "core/reverse/sqlite_schema_text.h"

namespace dravelin::db {

namespace {

constexpr const char* kObjects = R"(select type, name, tbl_name, sql from sqlite_schema
where type in ('table', 'view', 'trigger', 'index') and name not like 'sqlite\_%' escape '\'
order by rowid)";

constexpr const char* kColumns =
    R"(select t.name, c.name, c.type, c."notnull", c.dflt_value, c.pk, c.hidden
from sqlite_schema t join pragma_table_xinfo(t.name) c
where t.type = 'table' and t.name not like 'sqlite\_%' escape '\'
order by t.rowid, c.cid)";

// foreign_key_list numbers a table's keys from the last one written: descending ids give the
// order of the CREATE TABLE text
constexpr const char* kForeignKeys =
    R"(select t.name, f.id, f."table", f."from", f."to", f.on_update, f.on_delete
from sqlite_schema t join pragma_foreign_key_list(t.name) f
where t.type = 'table' and t.name not like 'sqlite\_%' escape '\'
order by t.rowid, f.id desc, f.seq)";

constexpr const char* kIndexes =
    R"(select t.name, il.name, il."unique", il.origin, x.cid, x.name, x."desc"
from sqlite_schema t join pragma_index_list(t.name) il join pragma_index_xinfo(il.name) x
where t.type = 'table' and t.name not like 'sqlite\_%' escape '\' and x.key
order by t.rowid, il.name, x.seqno)";

// A text column of the current row; empty for NULL.
std::string Text(sqlite3_stmt* s, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
  return text ? std::string(text, size_t(sqlite3_column_bytes(s, column))) : std::string();
}
bool IsNull(sqlite3_stmt* s, int column) {
  return sqlite3_column_type(s, column) == SQLITE_NULL;
}

bool SameColumns(std::vector<std::string> a, std::vector<std::string> b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (!SameText(a[i], b[i])) return false;
  return true;
}

// The name a table's text gives the key of those columns, or empty.
std::string KeyName(const std::vector<DbKey>& named, const std::vector<std::string>& columns) {
  for (const DbKey& k : named)
    if (SameColumns(k.Columns, columns)) return k.Name;
  return {};
}

}  // namespace

struct SqliteCatalogueReader::Db {
  sqlite3* handle = nullptr;
};

SqliteCatalogueReader::SqliteCatalogueReader(const std::string& path) : db_(new Db) {
  const int rc = sqlite3_open_v2(path.c_str(), &db_->handle, SQLITE_OPEN_READONLY, nullptr);
  if (rc != SQLITE_OK) {
    const std::string message = db_->handle ? sqlite3_errmsg(db_->handle) : sqlite3_errstr(rc);
    sqlite3_close(db_->handle);
    delete db_;
    throw ESqliteError("cannot open " + path + ": " + message);
  }
  // the file is untrusted: nothing in its schema may run functions with side effects
  sqlite3_db_config(db_->handle, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(db_->handle, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
}

SqliteCatalogueReader::~SqliteCatalogueReader() {
  sqlite3_close(db_->handle);
  delete db_;
}

DbCatalogue SqliteCatalogueReader::Read(const std::function<void(const char*)>& progress) {
  // runs one query, calling row for each of its rows
  auto query = [&](const char* part, const char* sql, auto row) {
    if (progress) progress(part);
    sqlite3_stmt* s = nullptr;
    ++queries_;
    if (sqlite3_prepare_v2(db_->handle, sql, -1, &s, nullptr) != SQLITE_OK)
      throw ESqliteError(sqlite3_errmsg(db_->handle));
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) row(s);
    sqlite3_finalize(s);
    if (rc != SQLITE_DONE) throw ESqliteError(sqlite3_errmsg(db_->handle));
  };

  DbCatalogue c;
  std::unordered_map<std::string, size_t> tables;  // by name
  std::vector<SqliteTableText> texts;
  std::unordered_map<std::string, std::string> index_sql;  // by index name
  query("objects", kObjects, [&](sqlite3_stmt* s) {
    const std::string type = Text(s, 0), name = Text(s, 1), sql = Text(s, 3);
    if (type == "table") {
      if (SameText(std::string_view(sql).substr(0, 14), "CREATE VIRTUAL"))
        return;  // a module's table, not a schema's
      tables.emplace(name, c.Tables.size());
      c.Tables.emplace_back().Name = name;
      texts.push_back(ParseSqliteTable(sql));
    } else if (type == "view") {
      c.Views.push_back({"", name, "", sql});
    } else if (type == "trigger") {
      c.Triggers.push_back({"", name, Text(s, 2), sql});
    } else {
      index_sql.emplace(name, sql);
    }
  });
  auto table_of = [&](sqlite3_stmt* s) -> DbTable* {
    auto it = tables.find(Text(s, 0));
    return it == tables.end() ? nullptr : &c.Tables[it->second];
  };

  std::map<size_t, std::vector<std::pair<int64_t, std::string>>> keys;  // table → (pk, column)
  query("columns", kColumns, [&](sqlite3_stmt* s) {
    DbTable* t = table_of(s);
    if (!t || sqlite3_column_int(s, 6) == 1) return;  // hidden column of a virtual table
    DbColumn& col = t->Columns.emplace_back();
    col.Name = Text(s, 1);
    SetReportedType(col, Text(s, 2));
    col.NotNull = sqlite3_column_int(s, 3) != 0;
    col.Default = Text(s, 4);
    if (const int64_t pk = sqlite3_column_int64(s, 5); pk > 0)
      keys[size_t(t - c.Tables.data())].emplace_back(pk, col.Name);
    if (sqlite3_column_int(s, 6) >= 2) {
      const auto& generated = texts[size_t(t - c.Tables.data())].Generated;
      auto it = generated.find(col.Name);
      col.Generated = it == generated.end() ? "NULL" : it->second;
    }
  });
  for (auto& [table, columns] : keys) {
    std::sort(columns.begin(), columns.end());
    DbTable& t = c.Tables[table];
    for (const auto& [pk, name] : columns) t.PrimaryKey.Columns.push_back(name);
    t.PrimaryKey.Name = texts[table].PrimaryKeyName;
    // INTEGER PRIMARY KEY makes the column the rowid: SQLite numbers new rows by it
    if (t.PrimaryKey.Columns.size() == 1)
      for (DbColumn& col : t.Columns)
        if (col.Name == t.PrimaryKey.Columns[0] && SameText(col.Type, "INTEGER") && col.Length < 0)
          col.Identity = true;
  }
  for (size_t i = 0; i < c.Tables.size(); ++i) c.Tables[i].Checks = texts[i].Checks;

  // rows of one key come together: a new table or id starts a new key
  const DbTable* last_table = nullptr;
  int64_t last_id = -1;
  query("foreign keys", kForeignKeys, [&](sqlite3_stmt* s) {
    DbTable* t = table_of(s);
    if (!t) return;
    const int64_t id = sqlite3_column_int64(s, 1);
    if (last_table != t || last_id != id) {
      DbForeignKey& fk = t->ForeignKeys.emplace_back();
      fk.ParentTable = Text(s, 2);
      fk.OnUpdate = Text(s, 5);
      fk.OnDelete = Text(s, 6);
    }
    last_id = id;
    last_table = t;
    DbForeignKey& fk = t->ForeignKeys.back();
    fk.Columns.push_back(Text(s, 3));
    if (!IsNull(s, 4)) fk.ParentColumns.push_back(Text(s, 4));
  });
  for (size_t i = 0; i < c.Tables.size(); ++i)
    for (DbForeignKey& fk : c.Tables[i].ForeignKeys) {
      // a key that names only some parent columns is kept whole: the builder refuses it
      if (!fk.ParentColumns.empty() && fk.ParentColumns.size() != fk.Columns.size())
        fk.ParentColumns.clear();
      fk.Name = KeyName(texts[i].ForeignKeys, fk.Columns);
    }

  query("indexes", kIndexes, [&](sqlite3_stmt* s) {
    DbTable* t = table_of(s);
    if (!t) return;
    const std::string name = Text(s, 1), origin = Text(s, 3);
    if (origin == "pk") return;
    const bool unique_constraint = origin == "u";
    if (unique_constraint) {
      if (t->Uniques.empty() || t->Uniques.back().Name != name) t->Uniques.push_back({name, {}});
      t->Uniques.back().Columns.push_back(Text(s, 5));
      return;
    }
    if (t->Indexes.empty() || t->Indexes.back().Name != name) {
      DbIndex& index = t->Indexes.emplace_back();
      index.Name = name;
      index.Unique = sqlite3_column_int(s, 2) != 0;
    }
    DbIndex& index = t->Indexes.back();
    DbIndexColumn& column = index.Columns.emplace_back();
    column.Descending = sqlite3_column_int(s, 6) != 0;
    if (sqlite3_column_int(s, 4) == -2) {
      const SqliteIndexText text = ParseSqliteIndex(index_sql[name]);
      const size_t term = index.Columns.size() - 1;
      column.Expression = term < text.Terms.size() ? text.Terms[term] : "NULL";
    } else {
      column.Name = Text(s, 5);
    }
  });
  for (size_t i = 0; i < c.Tables.size(); ++i) {
    DbTable& t = c.Tables[i];
    // the unique constraints' index names are SQLite's own; the names the text gives, if any,
    // replace them
    for (DbKey& key : t.Uniques) key.Name = KeyName(texts[i].Uniques, key.Columns);
    for (DbIndex& index : t.Indexes) index.Where = ParseSqliteIndex(index_sql[index.Name]).Where;
  }
  return c;
}

}  // namespace dravelin::db
