// The record lists and the fixed catalogue queries of a SQL Server database (2012 and later).
//
// Each query reads the whole database at once. The rows of the older catalogue tables
// (sysindexes, sysconstraints, sysprotects, sysusers) and of the per-table procedures (sp_pkeys,
// sp_statistics, sp_fkeys) are produced in bulk from the catalogue views, keyed by the table's
// object ID, so the number of queries does not grow with the number of tables. Filtered indexes
// (sys.indexes.filter_definition), included index columns (sys.index_columns.is_included_column)
// and schema names (sys.schemas) exist only in the catalogue views and are read from there.
// syscomments still gives every object's source (checks and defaults included) in pieces, in
// source order.
#include "core/reverse/mssql_catalogue.h"

namespace dravelin {

void MssqlCatalogue::ClearLists() {
  Objects.clear();
  Columns.clear();
  ForeignKeys.clear();
  Types.clear();
  Indexes.clear();
  Constraints.clear();
  Comments.clear();
  Users.clear();
  Members.clear();
  Protects.clear();
  PrimaryKeys.clear();
  Statistics.clear();
}

void MssqlCatalogue::ClearRunLists() {
  ForeignKeys.clear();
  PrimaryKeys.clear();
  Statistics.clear();
}

namespace {

struct QueryEntry {
  MssqlQuery query;
  const char* name;
  const char* text;
};

// The columns of each query, in the order the catalogue module reads them, are listed above it.
constexpr QueryEntry kQueries[] = {
    // object_id, database, schema, name, type: user tables, views, procedures, triggers and
    // the constraints other rows refer to
    {MssqlQuery::Objects, "objects",
     "SELECT o.object_id, DB_NAME(), s.name, o.name, RTRIM(o.type) "
     "FROM sys.objects o JOIN sys.schemas s ON s.schema_id = o.schema_id "
     "WHERE o.is_ms_shipped = 0 AND o.type IN ('U', 'V', 'P', 'TR', 'PK', 'UQ', 'C', 'D', 'F') "
     "ORDER BY s.name, o.name, o.object_id"},
    // name, table id, column id, system type, user type, status (8 nullable, 128 identity),
    // length (characters; precision of decimal and numeric; -1 max), scale, computed expression
    {MssqlQuery::Columns, "columns",
     "SELECT c.name, c.object_id, c.column_id, c.system_type_id, c.user_type_id, "
     "CASE WHEN c.is_nullable = 1 THEN 8 ELSE 0 END + CASE WHEN c.is_identity = 1 THEN 128 ELSE 0 "
     "END, "
     "CASE WHEN c.system_type_id IN (106, 108) THEN c.precision "
     "WHEN c.system_type_id IN (231, 239) AND c.max_length > 0 THEN c.max_length / 2 "
     "ELSE c.max_length END, c.scale, ISNULL(cc.definition, '') "
     "FROM sys.columns c JOIN sys.objects o ON o.object_id = c.object_id "
     "LEFT JOIN sys.computed_columns cc ON cc.object_id = c.object_id AND cc.column_id = "
     "c.column_id "
     "WHERE o.type = 'U' AND o.is_ms_shipped = 0 ORDER BY c.object_id, c.column_id"},
    // user type, length (as for columns), name, system type, scale, user-defined (1/0)
    {MssqlQuery::Types, "types",
     "SELECT t.user_type_id, "
     "CASE WHEN t.system_type_id IN (106, 108) THEN t.precision "
     "WHEN t.system_type_id IN (231, 239) AND t.max_length > 0 THEN t.max_length / 2 "
     "ELSE t.max_length END, t.name, t.system_type_id, t.scale, "
     "CASE WHEN t.is_user_defined = 1 THEN 1 ELSE 0 END "
     "FROM sys.types t ORDER BY t.user_type_id"},
    // name, table id, index id, status (2 unique, 16 clustered, 2048 primary key, 4096 unique
    // constraint), filter
    {MssqlQuery::Indexes, "indexes",
     "SELECT i.name, i.object_id, i.index_id, "
     "CASE WHEN i.is_unique = 1 THEN 2 ELSE 0 END + CASE WHEN i.type = 1 THEN 16 ELSE 0 END "
     "+ CASE WHEN i.is_primary_key = 1 THEN 2048 ELSE 0 END "
     "+ CASE WHEN i.is_unique_constraint = 1 THEN 4096 ELSE 0 END, "
     "ISNULL(i.filter_definition, '') "
     "FROM sys.indexes i JOIN sys.objects o ON o.object_id = i.object_id "
     "WHERE o.type = 'U' AND o.is_ms_shipped = 0 AND i.index_id > 0 AND i.is_hypothetical = 0 "
     "ORDER BY i.object_id, i.index_id"},
    // constraint id, table id, column id, status (kind 1 primary key, 2 unique, 3 foreign key,
    // 4 check, 5 default; 16 column-level, 32 table-level)
    {MssqlQuery::Constraints, "constraints",
     "SELECT k.object_id, k.parent_object_id, 0, CASE WHEN k.type = 'PK' THEN 1 ELSE 2 END + 32 "
     "FROM sys.key_constraints k "
     "UNION ALL SELECT f.object_id, f.parent_object_id, 0, 3 + 32 FROM sys.foreign_keys f "
     "UNION ALL SELECT c.object_id, c.parent_object_id, c.parent_column_id, "
     "4 + CASE WHEN c.parent_column_id > 0 THEN 16 ELSE 32 END FROM sys.check_constraints c "
     "UNION ALL SELECT d.object_id, d.parent_object_id, d.parent_column_id, 5 + 16 "
     "FROM sys.default_constraints d "
     "ORDER BY 2, 1"},
    // object id, one piece of its source
    {MssqlQuery::Comments, "comments",
     "SELECT c.id, ISNULL(c.text, '') FROM syscomments c "
     "JOIN sys.objects o ON o.object_id = c.id WHERE o.is_ms_shipped = 0 "
     "ORDER BY c.id, c.number, c.colid"},
    // name, is a user (1/0), is a role (1/0): the principals the database's users made
    {MssqlQuery::Users, "users",
     "SELECT p.name, CASE WHEN p.type = 'R' THEN 0 ELSE 1 END, "
     "CASE WHEN p.type = 'R' THEN 1 ELSE 0 END "
     "FROM sys.database_principals p "
     "WHERE p.type IN ('S', 'U', 'G', 'E', 'X', 'R') AND p.is_fixed_role = 0 "
     "AND p.name NOT IN ('public', 'dbo', 'guest', 'sys', 'INFORMATION_SCHEMA') "
     "ORDER BY p.name"},
    // member, role
    {MssqlQuery::Members, "members",
     "SELECT m.name, r.name FROM sys.database_role_members rm "
     "JOIN sys.database_principals r ON r.principal_id = rm.role_principal_id "
     "JOIN sys.database_principals m ON m.principal_id = rm.member_principal_id "
     "ORDER BY r.name, m.name"},
    // object name, grantee, action (26 references, 193 select, 195 insert, 196 delete,
    // 197 update, 224 execute), object id: grants on whole objects
    {MssqlQuery::Protects, "protects",
     "SELECT o.name, g.name, CASE p.permission_name WHEN 'REFERENCES' THEN 26 "
     "WHEN 'SELECT' THEN 193 WHEN 'INSERT' THEN 195 WHEN 'DELETE' THEN 196 "
     "WHEN 'UPDATE' THEN 197 ELSE 224 END, o.object_id "
     "FROM sys.database_permissions p JOIN sys.objects o ON o.object_id = p.major_id "
     "JOIN sys.database_principals g ON g.principal_id = p.grantee_principal_id "
     "WHERE p.class = 1 AND p.minor_id = 0 AND p.state IN ('G', 'W') AND o.is_ms_shipped = 0 "
     "AND p.permission_name IN ('REFERENCES', 'SELECT', 'INSERT', 'DELETE', 'UPDATE', "
     "'EXECUTE') "
     "ORDER BY o.object_id, g.name, 3"},
    // table id, then sp_pkeys: database, schema, table, column, key position, key name
    {MssqlQuery::PrimaryKeys, "primary_keys",
     "SELECT k.parent_object_id, DB_NAME(), s.name, t.name, c.name, ic.key_ordinal, k.name "
     "FROM sys.key_constraints k JOIN sys.tables t ON t.object_id = k.parent_object_id "
     "JOIN sys.schemas s ON s.schema_id = t.schema_id "
     "JOIN sys.index_columns ic ON ic.object_id = k.parent_object_id "
     "AND ic.index_id = k.unique_index_id "
     "JOIN sys.columns c ON c.object_id = ic.object_id AND c.column_id = ic.column_id "
     "WHERE k.type = 'PK' AND t.is_ms_shipped = 0 AND ic.key_ordinal > 0 "
     "ORDER BY k.parent_object_id, ic.key_ordinal"},
    // table id, index id, then sp_statistics: database, schema, table, non-unique (1/0), index,
    // position, column, A or D; then included (1 for an included column, listed after the key)
    {MssqlQuery::IndexColumns, "index_columns",
     "SELECT i.object_id, i.index_id, DB_NAME(), s.name, t.name, "
     "CASE WHEN i.is_unique = 1 THEN 0 ELSE 1 END, i.name, "
     "CASE WHEN ic.is_included_column = 1 THEN ic.index_column_id ELSE ic.key_ordinal END, "
     "c.name, CASE WHEN ic.is_descending_key = 1 THEN 'D' ELSE 'A' END, "
     "CASE WHEN ic.is_included_column = 1 THEN 1 ELSE 0 END "
     "FROM sys.indexes i JOIN sys.tables t ON t.object_id = i.object_id "
     "JOIN sys.schemas s ON s.schema_id = t.schema_id "
     "JOIN sys.index_columns ic ON ic.object_id = i.object_id AND ic.index_id = i.index_id "
     "JOIN sys.columns c ON c.object_id = ic.object_id AND c.column_id = ic.column_id "
     "WHERE t.is_ms_shipped = 0 AND i.index_id > 0 AND i.is_hypothetical = 0 "
     "ORDER BY i.object_id, i.index_id, ic.is_included_column, ic.key_ordinal, "
     "ic.index_column_id"},
    // foreign-key table id, then sp_fkeys: parent database, schema, table, column; child
    // database, schema, table, column; key position; update and delete rule (0 cascade, 1 no
    // action, 2 set null, 4 set default); key name; name of the parent key it references
    {MssqlQuery::ForeignKeys, "foreign_keys",
     "SELECT f.parent_object_id, DB_NAME(), ps.name, pt.name, pc.name, DB_NAME(), cs.name, "
     "ct.name, cc.name, fc.constraint_column_id, "
     "CASE f.update_referential_action WHEN 1 THEN 0 WHEN 0 THEN 1 WHEN 2 THEN 2 ELSE 4 END, "
     "CASE f.delete_referential_action WHEN 1 THEN 0 WHEN 0 THEN 1 WHEN 2 THEN 2 ELSE 4 END, "
     "f.name, ISNULL(ki.name, '') "
     "FROM sys.foreign_keys f "
     "JOIN sys.foreign_key_columns fc ON fc.constraint_object_id = f.object_id "
     "JOIN sys.tables pt ON pt.object_id = f.referenced_object_id "
     "JOIN sys.schemas ps ON ps.schema_id = pt.schema_id "
     "JOIN sys.columns pc ON pc.object_id = fc.referenced_object_id "
     "AND pc.column_id = fc.referenced_column_id "
     "JOIN sys.tables ct ON ct.object_id = f.parent_object_id "
     "JOIN sys.schemas cs ON cs.schema_id = ct.schema_id "
     "JOIN sys.columns cc ON cc.object_id = fc.parent_object_id "
     "AND cc.column_id = fc.parent_column_id "
     "LEFT JOIN sys.indexes ki ON ki.object_id = f.referenced_object_id "
     "AND ki.index_id = f.key_index_id "
     "WHERE ct.is_ms_shipped = 0 "
     "ORDER BY f.parent_object_id, f.name, fc.constraint_column_id"},
};

}  // namespace

const char* MssqlQueryName(MssqlQuery query) {
  for (const QueryEntry& e : kQueries)
    if (e.query == query) return e.name;
  return "";
}

const char* MssqlQueryText(MssqlQuery query) {
  for (const QueryEntry& e : kQueries)
    if (e.query == query) return e.text;
  return "";
}

}  // namespace dravelin
