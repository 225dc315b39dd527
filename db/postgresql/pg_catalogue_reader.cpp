// The fixed catalogue queries of a PostgreSQL database. None is built from names or any text of
// the user's; the one parameter is the pattern of the system schemas left out. Rows come one
// per column (of a table, key or index), so no query returns arrays to be parsed.
#include "db/postgresql/pg_catalogue_reader.h"

#include <libpq-fe.h>

#include <map>
#include <memory>
#include <set>

#include "core/reverse/reported_types.h"
#include "core/reverse/rev_text.h"

namespace dravelin::db {

namespace {

// The schemas of the server and of other sessions.
constexpr const char* kSystemSchemas = "^(pg_catalog|information_schema|pg_toast.*|pg_temp_.*)$";

// a column of a domain reports the domain's base type (the model takes no domains from here)
constexpr const char* kColumns = R"(select n.nspname, c.relname, a.attname,
  case when t.typtype = 'd' then format_type(t.typbasetype, t.typtypmod)
    else format_type(a.atttypid, a.atttypmod) end,
  a.attnotnull or coalesce(t.typnotnull, false), pg_get_expr(d.adbin, d.adrelid),
  a.attidentity, a.attgenerated
from pg_class c join pg_namespace n on n.oid = c.relnamespace
left join pg_attribute a on a.attrelid = c.oid and a.attnum > 0 and not a.attisdropped
left join pg_type t on t.oid = a.atttypid
left join pg_attrdef d on d.adrelid = c.oid and d.adnum = a.attnum
where c.relkind in ('r', 'p') and not c.relispartition and n.nspname !~ $1
order by n.nspname, c.relname, a.attnum)";

// one row per constraint column: the key's columns in order beside the referenced ones
constexpr const char* kConstraints = R"(select n.nspname, c.relname, k.conname, k.contype,
  a.attname, fn.nspname, fc.relname, fa.attname, k.confupdtype, k.confdeltype,
  case when k.contype = 'c' then pg_get_constraintdef(k.oid, true) end
from pg_constraint k join pg_class c on c.oid = k.conrelid
join pg_namespace n on n.oid = c.relnamespace
left join pg_class fc on fc.oid = k.confrelid
left join pg_namespace fn on fn.oid = fc.relnamespace
left join lateral unnest(k.conkey, k.confkey) with ordinality u(num, fnum, ord) on true
left join pg_attribute a on a.attrelid = k.conrelid and a.attnum = u.num
left join pg_attribute fa on fa.attrelid = k.confrelid and fa.attnum = u.fnum
where k.contype in ('p', 'u', 'f', 'c') and c.relkind in ('r', 'p') and n.nspname !~ $1
order by n.nspname, c.relname, k.contype, k.conname, u.ord)";

// the indexes behind no key: one row per key column, an expression's text where it has no column
constexpr const char* kIndexes = R"(select n.nspname, c.relname, ic.relname, i.indisunique,
  case when i.indkey[k.ord - 1] = 0 then pg_get_indexdef(i.indexrelid, k.ord::int, true) end,
  a.attname, (i.indoption[k.ord - 1] & 1) = 1, pg_get_expr(i.indpred, i.indrelid, true)
from pg_index i join pg_class ic on ic.oid = i.indexrelid
join pg_class c on c.oid = i.indrelid join pg_namespace n on n.oid = c.relnamespace
cross join generate_series(1, i.indnkeyatts) k(ord)
left join pg_attribute a on a.attrelid = i.indrelid and a.attnum = i.indkey[k.ord - 1]
where c.relkind in ('r', 'p') and n.nspname !~ $1 and not exists (
  select 1 from pg_constraint x where x.conindid = i.indexrelid and x.contype in ('p', 'u', 'x'))
order by n.nspname, c.relname, ic.relname, k.ord)";

// views, triggers and routines as complete CREATE statements, each with its kind (v, t, r)
constexpr const char* kScripts = R"(select 'v', n.nspname, c.relname, '',
  'CREATE ' || case c.relkind when 'm' then 'MATERIALIZED ' else '' end || 'VIEW ' ||
  case when n.nspname = 'public' then '' else quote_ident(n.nspname) || '.' end ||
  quote_ident(c.relname) || ' AS' || chr(10) || rtrim(pg_get_viewdef(c.oid, true), ';' || chr(10))
from pg_class c join pg_namespace n on n.oid = c.relnamespace
where c.relkind in ('v', 'm') and n.nspname !~ $1
union all
select 't', n.nspname, t.tgname, c.relname, pg_get_triggerdef(t.oid, true)
from pg_trigger t join pg_class c on c.oid = t.tgrelid join pg_namespace n on n.oid = c.relnamespace
where not t.tgisinternal and n.nspname !~ $1
union all
select 'r', n.nspname, p.proname, '', rtrim(pg_get_functiondef(p.oid), chr(10))
from pg_proc p join pg_namespace n on n.oid = p.pronamespace
where p.prokind in ('f', 'p') and n.nspname !~ $1
  and not exists (select 1 from pg_depend d where d.objid = p.oid and d.deptype = 'e')
order by 1, 2, 3)";

// grants on tables, views, functions and procedures (not those the owner holds, nor the
// execute right every function gives PUBLIC) and memberships of the roles granted to
constexpr const char* kGrants = R"(select n.nspname, c.relname, r.rolname, x.privilege_type,
  not r.rolcanlogin
from pg_class c join pg_namespace n on n.oid = c.relnamespace
cross join lateral aclexplode(c.relacl) x
join pg_roles r on r.oid = x.grantee
where c.relkind in ('r', 'p', 'v', 'm') and n.nspname !~ $1 and x.grantee <> c.relowner
union all
select n.nspname, p.proname, r.rolname, x.privilege_type, not r.rolcanlogin
from pg_proc p join pg_namespace n on n.oid = p.pronamespace
cross join lateral aclexplode(p.proacl) x
join pg_roles r on r.oid = x.grantee
where p.prokind in ('f', 'p') and n.nspname !~ $1 and x.grantee <> p.proowner
union all
select '', g.rolname, m.rolname, 'MEMBER', false
from pg_auth_members am join pg_roles g on g.oid = am.roleid join pg_roles m on m.oid = am.member
where g.rolname !~ '^pg_'
order by 1, 2, 3, 4)";

struct ResultDeleter {
  void operator()(PGresult* r) const { PQclear(r); }
};
using Result = std::unique_ptr<PGresult, ResultDeleter>;

std::string Text(PGresult* r, int row, int column) {
  if (PQgetisnull(r, row, column)) return {};
  return std::string(PQgetvalue(r, row, column), size_t(PQgetlength(r, row, column)));
}
bool Flag(PGresult* r, int row, int column) {
  return Text(r, row, column) == "t";
}

// The schema as the model names it: public is the default one.
std::string SchemaOf(const std::string& schema) {
  return schema == "public" ? "" : schema;
}

// A referential action's code (pg_constraint.confupdtype) as its SQL words.
std::string Action(const std::string& code) {
  if (code == "c") return "CASCADE";
  if (code == "n") return "SET NULL";
  if (code == "d") return "SET DEFAULT";
  if (code == "r") return "RESTRICT";
  return "NO ACTION";
}

}  // namespace

struct PgCatalogueReader::Conn {
  PGconn* handle = nullptr;
};

PgCatalogueReader::PgCatalogueReader(const std::string& conninfo, const std::string& password)
    : conn_(new Conn) {
  // the string first, so that what it says wins over the timeout given here
  const char* keys[] = {"connect_timeout", "dbname", password.empty() ? nullptr : "password",
                        nullptr};
  const char* values[] = {"10", conninfo.c_str(), password.c_str(), nullptr};
  conn_->handle = PQconnectdbParams(keys, values, 1);
  if (!conn_->handle || PQstatus(conn_->handle) != CONNECTION_OK) {
    const std::string message = conn_->handle ? PQerrorMessage(conn_->handle) : "out of memory";
    const bool needs_password = conn_->handle && PQconnectionNeedsPassword(conn_->handle);
    PQfinish(conn_->handle);
    delete conn_;
    if (needs_password) throw EPostgresNeedsPassword(message);
    throw EPostgresError(message);
  }
}

PgCatalogueReader::~PgCatalogueReader() {
  PQfinish(conn_->handle);
  delete conn_;
}

DbCatalogue PgCatalogueReader::Read(const std::function<void(const char*)>& progress) {
  auto query = [&](const char* part, const char* sql) {
    if (progress) progress(part);
    ++queries_;
    const char* params[] = {kSystemSchemas};
    Result r(PQexecParams(conn_->handle, sql, 1, nullptr, params, nullptr, nullptr, 0));
    if (!r || PQresultStatus(r.get()) != PGRES_TUPLES_OK)
      throw EPostgresError(PQerrorMessage(conn_->handle));
    return r;
  };
  // read-only and at one moment of the database: every query sees the same catalogue
  Result begin(
      PQexec(conn_->handle, "begin transaction isolation level repeatable read read only"));
  ++queries_;
  if (!begin || PQresultStatus(begin.get()) != PGRES_COMMAND_OK)
    throw EPostgresError(PQerrorMessage(conn_->handle));

  DbCatalogue c;
  std::map<std::pair<std::string, std::string>, size_t> tables;
  auto table = [&](PGresult* r, int row) -> DbTable* {
    auto it = tables.find({SchemaOf(Text(r, row, 0)), Text(r, row, 1)});
    return it == tables.end() ? nullptr : &c.Tables[it->second];
  };

  Result columns = query("columns", kColumns);
  for (int i = 0; i < PQntuples(columns.get()); ++i) {
    PGresult* r = columns.get();
    const std::pair<std::string, std::string> key{SchemaOf(Text(r, i, 0)), Text(r, i, 1)};
    auto [it, made] = tables.try_emplace(key, c.Tables.size());
    if (made) {
      DbTable& t = c.Tables.emplace_back();
      t.Schema = key.first;
      t.Name = key.second;
    }
    if (PQgetisnull(r, i, 2)) continue;  // a table without columns
    DbColumn& col = c.Tables[it->second].Columns.emplace_back();
    col.Name = Text(r, i, 2);
    SetReportedType(col, Text(r, i, 3));
    col.NotNull = Flag(r, i, 4);
    const std::string identity = Text(r, i, 6), generated = Text(r, i, 7);
    if (!generated.empty())
      col.Generated = Text(r, i, 5);
    else
      col.Default = Text(r, i, 5);
    // a serial column's default draws from its sequence: the type says it all
    if (!identity.empty() || col.Default.rfind("nextval(", 0) == 0) {
      col.Identity = true;
      col.Default.clear();
    }
  }

  Result constraints = query("constraints", kConstraints);
  {
    PGresult* r = constraints.get();
    std::string last;  // schema, table and name of the constraint of the previous row
    for (int i = 0; i < PQntuples(r); ++i) {
      DbTable* t = table(r, i);
      if (!t) continue;
      const std::string name = Text(r, i, 2), type = Text(r, i, 3), column = Text(r, i, 4);
      const std::string id = Text(r, i, 0) + '\n' + Text(r, i, 1) + '\n' + type + '\n' + name;
      const bool first = id != last;
      last = id;
      if (type == "p") {
        t->PrimaryKey.Name = name;
        t->PrimaryKey.Columns.push_back(column);
      } else if (type == "u") {
        if (first) t->Uniques.push_back({name, {}});
        t->Uniques.back().Columns.push_back(column);
      } else if (type == "c") {
        if (first) t->Checks.push_back({name, StripCheckWord(Text(r, i, 10))});
      } else if (type == "f") {
        if (first) {
          DbForeignKey& fk = t->ForeignKeys.emplace_back();
          fk.Name = name;
          fk.ParentSchema = SchemaOf(Text(r, i, 5));
          fk.ParentTable = Text(r, i, 6);
          fk.OnUpdate = Action(Text(r, i, 8));
          fk.OnDelete = Action(Text(r, i, 9));
        }
        t->ForeignKeys.back().Columns.push_back(column);
        t->ForeignKeys.back().ParentColumns.push_back(Text(r, i, 7));
      }
    }
  }

  Result indexes = query("indexes", kIndexes);
  {
    PGresult* r = indexes.get();
    for (int i = 0; i < PQntuples(r); ++i) {
      DbTable* t = table(r, i);
      if (!t) continue;
      const std::string name = Text(r, i, 2);
      if (t->Indexes.empty() || t->Indexes.back().Name != name) {
        DbIndex& index = t->Indexes.emplace_back();
        index.Name = name;
        index.Unique = Flag(r, i, 3);
        index.Where = Text(r, i, 7);
      }
      DbIndexColumn& col = t->Indexes.back().Columns.emplace_back();
      col.Expression = Text(r, i, 4);
      if (col.Expression.empty()) col.Name = Text(r, i, 5);
      col.Descending = Flag(r, i, 6);
    }
  }

  Result scripts = query("views, triggers and routines", kScripts);
  {
    PGresult* r = scripts.get();
    for (int i = 0; i < PQntuples(r); ++i) {
      const std::string kind = Text(r, i, 0);
      DbScript s{SchemaOf(Text(r, i, 1)), Text(r, i, 2), Text(r, i, 3), Text(r, i, 4)};
      (kind == "v" ? c.Views : kind == "t" ? c.Triggers : c.Routines).push_back(std::move(s));
    }
  }

  Result grants = query("grants", kGrants);
  {
    PGresult* r = grants.get();
    std::set<std::string> granted;  // the roles that hold a grant
    std::vector<DbGrant> members;
    for (int i = 0; i < PQntuples(r); ++i) {
      DbGrant g{Text(r, i, 2), Text(r, i, 3), SchemaOf(Text(r, i, 0)), Text(r, i, 1),
                Flag(r, i, 4)};
      if (g.Privilege == "MEMBER") {
        members.push_back(std::move(g));
        continue;
      }
      if (g.GranteeIsRole && granted.insert(g.Grantee).second) c.Roles.push_back(g.Grantee);
      c.Grants.push_back(std::move(g));
    }
    for (DbGrant& m : members)
      if (granted.count(m.Object)) c.Grants.push_back(std::move(m));
  }
  Result end(PQexec(conn_->handle, "commit"));
  ++queries_;
  return c;
}

}  // namespace dravelin::db
