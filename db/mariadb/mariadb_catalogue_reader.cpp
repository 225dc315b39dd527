// The fixed catalogue queries of a MariaDB database. None is built from names or any text of the
// user's: each asks about the database the connection selected, through DATABASE(). The
// information_schema views are read one by one and joined here, since the server opens them
// anew for every row of a join.
#include "db/mariadb/mariadb_catalogue_reader.h"

#include <mysql.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/reverse/rev_text.h"

namespace dravelin::db {

namespace {

// with the table's default collation, which its columns leave out
constexpr const char* kTables = R"(select table_name, table_collation
from information_schema.tables
where table_schema = database() and table_type in ('BASE TABLE', 'SYSTEM VERSIONED')
order by table_name)";

constexpr const char* kColumns = R"(select table_name, column_name, data_type, column_type,
  character_maximum_length, numeric_precision, numeric_scale, is_nullable, column_default,
  extra, generation_expression, collation_name
from information_schema.columns where table_schema = database()
order by table_name, ordinal_position)";

// primary keys (PRIMARY), unique constraints and foreign keys, one row per column in key order
constexpr const char* kKeys = R"(select table_name, constraint_name, column_name,
  referenced_table_name, referenced_column_name,
  if(referenced_table_schema = database(), '', referenced_table_schema)
from information_schema.key_column_usage where constraint_schema = database()
order by table_name, constraint_name, ordinal_position)";

constexpr const char* kActions = R"(select table_name, constraint_name, update_rule, delete_rule
from information_schema.referential_constraints where constraint_schema = database())";

// a check written beside its column is named after the column and has the level Column
constexpr const char* kChecks = R"(select table_name, constraint_name, check_clause, level
from information_schema.check_constraints where constraint_schema = database()
order by table_name, constraint_name)";

// the plain indexes behind no primary key: full-text and spatial ones are of kinds a model's
// index does not hold
constexpr const char* kIndexes = R"(select table_name, index_name, non_unique, column_name,
  collation
from information_schema.statistics where table_schema = database() and index_name <> 'PRIMARY'
  and index_type not in ('FULLTEXT', 'SPATIAL')
order by table_name, index_name, seq_in_index)";

constexpr const char* kViews = R"(select table_name, view_definition, check_option
from information_schema.views where table_schema = database() order by table_name)";

constexpr const char* kTriggers = R"(select trigger_name, event_object_table, action_timing,
  event_manipulation, action_statement
from information_schema.triggers where trigger_schema = database()
order by event_object_table, action_timing, event_manipulation, action_order)";

constexpr const char* kRoutines = R"(select specific_name, routine_type, dtd_identifier,
  routine_definition, is_deterministic, sql_data_access, security_type
from information_schema.routines where routine_schema = database()
order by routine_type, specific_name)";

constexpr const char* kParameters = R"(select specific_name, parameter_mode, parameter_name,
  dtd_identifier, routine_type
from information_schema.parameters where specific_schema = database() and ordinal_position > 0
order by specific_name, ordinal_position)";

constexpr const char* kTableGrants = R"(select grantee, table_name, privilege_type
from information_schema.table_privileges where table_schema = database()
order by table_name, grantee, privilege_type)";

// grants on procedures and the members of roles live in the mysql schema alone, which not every
// user may read (nor every server keep so): a refusal or a missing table leaves them out. A
// role's creator holds it with the admin option.
constexpr const char* kRoutineGrants = R"(select user, host, routine_name, routine_type
from mysql.procs_priv where db = database() and find_in_set('Execute', proc_priv) > 0
order by routine_name, user, host)";
constexpr const char* kMembers = R"(select user, host, role from mysql.roles_mapping
where admin_option <> 'Y' order by role, user, host)";

// The errors the server gives for a table the user may not read and for one it has not.
constexpr unsigned kTableAccessDenied = 1142, kNoSuchTable = 1146;
// The server's answer to a wrong user or password.
constexpr unsigned kAccessDenied = 1045;

struct ResultDeleter {
  void operator()(MYSQL_RES* r) const { mysql_free_result(r); }
};
using Result = std::unique_ptr<MYSQL_RES, ResultDeleter>;

// One row of a result: its values as text, NULL as empty.
class Row {
 public:
  Row(MYSQL_ROW row, unsigned long* lengths) : row_(row), lengths_(lengths) {}
  std::string operator[](int i) const {
    return row_[i] ? std::string(row_[i], lengths_[i]) : std::string();
  }
  bool IsNull(int i) const { return !row_[i]; }
  int32_t Number(int i) const {
    if (!row_[i]) return -1;
    const long long n = std::strtoll(row_[i], nullptr, 10);
    return n > INT32_MAX ? INT32_MAX : int32_t(n);
  }

 private:
  MYSQL_ROW row_;
  unsigned long* lengths_;
};

template <class F>
void ForEachRow(MYSQL_RES* r, F f) {
  if (!r) return;
  while (MYSQL_ROW row = mysql_fetch_row(r)) f(Row(row, mysql_fetch_lengths(r)));
}

// A name as the server writes it in backquotes.
std::string Quoted(const std::string& name) {
  std::string out = "`";
  for (char c : name) out += c == '`' ? "``" : std::string(1, c);
  return out + "`";
}

// The text without the qualifier `database`. the server puts before every table a view reads:
// the view made again from it reads the tables of the database it is made in.
std::string Unqualified(std::string text, const std::string& database) {
  const std::string qualifier = Quoted(database) + ".";
  for (size_t at = text.find(qualifier); at != std::string::npos; at = text.find(qualifier, at))
    text.erase(at, qualifier.size());
  return text;
}

// A foreign key's name the server made up (table_ibfk_N) or a check's (CONSTRAINT_N): the model
// leaves the constraint unnamed, so that its script lets the server name it again.
bool IsServerName(const std::string& name, const std::string& prefix) {
  if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return false;
  return name.find_first_not_of("0123456789", prefix.size()) == std::string::npos;
}

// The user and host of a grantee as information_schema writes it: 'user'@'host'.
std::pair<std::string, std::string> SplitGrantee(const std::string& grantee) {
  std::string parts[2];
  int part = 0;
  bool quoted = false;
  for (size_t i = 0; i < grantee.size(); ++i) {
    const char c = grantee[i];
    if (c == '\'' && quoted && i + 1 < grantee.size() && grantee[i + 1] == '\'') {
      parts[part] += c;
      ++i;
    } else if (c == '\'') {
      quoted = !quoted;
    } else if (c == '@' && !quoted) {
      part = 1;
    } else {
      parts[part] += c;
    }
  }
  return {parts[0], parts[1]};
}

// The model's name of an account: the user alone for any host, else user@host.
std::string AccountName(const std::string& user, const std::string& host) {
  return host.empty() || host == "%" ? user : user + "@" + host;
}

}  // namespace

struct MariadbCatalogueReader::Conn {
  MYSQL* handle = nullptr;
  std::string database;
};

MariadbCatalogueReader::MariadbCatalogueReader(const MariadbAddress& address,
                                               const std::string& password)
    : conn_(new Conn) {
  // without a database the queries would see none and answer an empty catalogue
  if (address.database.empty()) {
    delete conn_;
    throw EMariadbError("no database named");
  }
  conn_->database = address.database;
  conn_->handle = mysql_init(nullptr);
  if (!conn_->handle) {
    delete conn_;
    throw EMariadbError("out of memory");
  }
  const unsigned connect_timeout = 10, io_timeout = 60;
  mysql_options(conn_->handle, MYSQL_OPT_CONNECT_TIMEOUT, &connect_timeout);
  mysql_options(conn_->handle, MYSQL_OPT_READ_TIMEOUT, &io_timeout);
  mysql_options(conn_->handle, MYSQL_OPT_WRITE_TIMEOUT, &io_timeout);
  mysql_options(conn_->handle, MYSQL_SET_CHARSET_NAME, "utf8mb4");
  const char* host = address.host.empty() ? nullptr : address.host.c_str();
  const char* user = address.user.empty() ? nullptr : address.user.c_str();
  if (!mysql_real_connect(conn_->handle, host, user, password.c_str(), address.database.c_str(),
                          address.port, nullptr, 0)) {
    const std::string message = mysql_error(conn_->handle);
    const bool denied = mysql_errno(conn_->handle) == kAccessDenied;
    mysql_close(conn_->handle);
    delete conn_;
    if (denied && password.empty()) throw EMariadbNeedsPassword(message);
    throw EMariadbError(message);
  }
}

MariadbCatalogueReader::~MariadbCatalogueReader() {
  mysql_close(conn_->handle);
  delete conn_;
}

DbCatalogue MariadbCatalogueReader::Read(const std::function<void(const char*)>& progress) {
  MYSQL* h = conn_->handle;
  // optional: a table the user may not read or the server has not gives no rows, not an error
  auto query = [&](const char* part, const char* sql, bool optional = false) {
    if (progress && part) progress(part);
    ++queries_;
    if (mysql_query(h, sql) != 0) {
      const unsigned error = mysql_errno(h);
      if (optional && (error == kTableAccessDenied || error == kNoSuchTable)) return Result();
      throw EMariadbError(mysql_error(h));
    }
    Result r(mysql_store_result(h));
    if (!r) throw EMariadbError(mysql_error(h));
    return r;
  };

  DbCatalogue c;
  std::map<std::string, size_t> tables;
  auto table = [&](const std::string& name) -> DbTable* {
    auto it = tables.find(name);
    return it == tables.end() ? nullptr : &c.Tables[it->second];
  };

  std::map<std::string, std::string> collations;  // by table
  ForEachRow(query("tables", kTables).get(), [&](const Row& r) {
    tables.try_emplace(r[0], c.Tables.size());
    c.Tables.emplace_back().Name = r[0];
    collations[r[0]] = r[1];
  });

  ForEachRow(query("columns", kColumns).get(), [&](const Row& r) {
    DbTable* t = table(r[0]);
    if (!t) return;  // a view's column
    DbColumn& col = t->Columns.emplace_back();
    col.Name = r[1];
    col.Type = r[2];
    // the server keeps a boolean as tinyint(1)
    if (LowerCase(r[3]) == "tinyint(1)") col.Type = "boolean";
    col.Length = r.Number(4);
    col.Precision = r.Number(5);
    col.Scale = r.Number(6);
    col.NotNull = r[7] == "NO";
    const std::string extra = LowerCase(r[9]);
    if (extra.find("generated") != std::string::npos)
      col.Generated = r[10];
    else if (!r.IsNull(8) && r[8] != "NULL")  // NULL: the default written as NULL
      col.Default = r[8];
    col.Identity = extra.find("auto_increment") != std::string::npos;
    if (r[11] != collations[r[0]]) col.Collation = r[11];
  });

  // the foreign keys' actions by table and name
  std::map<std::pair<std::string, std::string>, std::pair<std::string, std::string>> actions;
  Result keys = query("keys", kKeys);
  ForEachRow(query(nullptr, kActions).get(),
             [&](const Row& r) { actions[{r[0], r[1]}] = {r[2], r[3]}; });
  {
    std::string last;  // table and name of the constraint of the previous row
    ForEachRow(keys.get(), [&](const Row& r) {
      DbTable* t = table(r[0]);
      if (!t) return;
      const std::string name = r[1], column = r[2];
      const std::string id = r[0] + '\n' + name;
      const bool first = id != last;
      last = id;
      if (!r.IsNull(3)) {
        if (first) {
          DbForeignKey& fk = t->ForeignKeys.emplace_back();
          fk.Name = IsServerName(name, r[0] + "_ibfk_") ? "" : name;
          fk.ParentSchema = r[5];
          fk.ParentTable = r[3];
          const auto& [update, remove] = actions[{r[0], name}];
          fk.OnUpdate = update;
          fk.OnDelete = remove;
        }
        t->ForeignKeys.back().Columns.push_back(column);
        t->ForeignKeys.back().ParentColumns.push_back(r[4]);
      } else if (name == "PRIMARY") {
        t->PrimaryKey.Columns.push_back(column);  // the server keeps no name of its own
      } else {
        if (first) t->Uniques.push_back({name, {}});
        t->Uniques.back().Columns.push_back(column);
      }
    });
  }

  ForEachRow(query("checks", kChecks).get(), [&](const Row& r) {
    DbTable* t = table(r[0]);
    if (!t) return;
    // a column's check carries the column's name, not one of the user's
    const bool unnamed = r[3] == "Column" || IsServerName(r[1], "CONSTRAINT_");
    t->Checks.push_back({unnamed ? std::string() : r[1], r[2]});
  });

  ForEachRow(query("indexes", kIndexes).get(), [&](const Row& r) {
    DbTable* t = table(r[0]);
    if (!t || r[2] == "0") return;  // a unique index is a unique constraint
    const std::string name = r[1];
    if (t->Indexes.empty() || t->Indexes.back().Name != name)
      t->Indexes.push_back({name, false, {}, {}});
    // an index on a prefix of the column is taken as one on the whole column: a model's index
    // holds no prefix length, nor does its script write one
    DbIndexColumn& col = t->Indexes.back().Columns.emplace_back();
    col.Name = r[3];
    col.Descending = r[4] == "D";
  });
  // the index the server made for a foreign key has its columns and the key's name (or the
  // first column's for an unnamed key): the key makes it again, so it is not the user's
  for (DbTable& t : c.Tables)
    std::erase_if(t.Indexes, [&](const DbIndex& index) {
      for (const DbForeignKey& fk : t.ForeignKeys) {
        if (fk.Columns.size() != index.Columns.size() ||
            index.Name != (fk.Name.empty() ? fk.Columns[0] : fk.Name))
          continue;
        bool same = true;
        for (size_t k = 0; k < fk.Columns.size(); ++k)
          same = same && index.Columns[k].Name == fk.Columns[k] && !index.Columns[k].Descending;
        if (same) return true;
      }
      return false;
    });

  ForEachRow(query("views", kViews).get(), [&](const Row& r) {
    std::string text = "CREATE VIEW " + Quoted(r[0]) + " AS " + Unqualified(r[1], conn_->database);
    if (r[2] == "CASCADED" || r[2] == "LOCAL") text += " WITH " + r[2] + " CHECK OPTION";
    c.Views.push_back({"", r[0], "", text});
  });

  ForEachRow(query("triggers", kTriggers).get(), [&](const Row& r) {
    c.Triggers.push_back({"", r[0], r[1],
                          "CREATE TRIGGER " + Quoted(r[0]) + " " + r[2] + " " + r[3] + " ON " +
                              Quoted(r[1]) + " FOR EACH ROW\n" + r[4]});
  });

  // routines: their parameters first, by kind and name
  Result routines = query("routines", kRoutines);
  std::map<std::pair<std::string, std::string>, std::string> parameters;
  ForEachRow(query(nullptr, kParameters).get(), [&](const Row& r) {
    std::string& list = parameters[{r[4], r[0]}];
    // a function's parameters are all IN, which its CREATE does not say
    list += std::string(list.empty() ? "" : ", ") + (r[4] == "FUNCTION" ? "" : r[1] + " ") +
            Quoted(r[2]) + " " + r[3];
  });
  ForEachRow(routines.get(), [&](const Row& r) {
    const bool function = r[1] == "FUNCTION";
    std::string text = "CREATE " + r[1] + " " + Quoted(r[0]) + "(" + parameters[{r[1], r[0]}] +
                       ")" + (function ? " RETURNS " + r[2] : "") + "\n";
    if (r[4] == "YES") text += "DETERMINISTIC\n";
    if (r[5] != "CONTAINS SQL") text += r[5] + "\n";
    if (r[6] == "INVOKER") text += "SQL SECURITY INVOKER\n";
    c.Routines.push_back({"", r[0], "", text + r[3]});
  });

  std::set<std::string> granted;  // the roles that hold a grant
  auto grant = [&](const std::string& user, const std::string& host, const std::string& privilege,
                   const std::string& object) {
    // a role is an account without a host
    const bool role = host.empty();
    if (role && granted.insert(user).second) c.Roles.push_back(user);
    c.Grants.push_back({AccountName(user, host), privilege, "", object, role});
  };
  ForEachRow(query("grants", kTableGrants).get(), [&](const Row& r) {
    const auto [user, host] = SplitGrantee(r[0]);
    grant(user, host, r[2], r[1]);
  });
  ForEachRow(query(nullptr, kRoutineGrants, true).get(),
             [&](const Row& r) { grant(r[0], r[1], "EXECUTE", r[2]); });
  ForEachRow(query(nullptr, kMembers, true).get(), [&](const Row& r) {
    if (granted.count(r[2]))
      c.Grants.push_back({AccountName(r[0], r[1]), "MEMBER", "", r[2], r[1].empty()});
  });
  return c;
}

}  // namespace dravelin::db
