// The catalogue of a SQL Server database as record lists: one plain struct per kind of catalogue
// row (named after the catalogue procedure or system table whose rows it holds), the twelve lists
// the reader builds a model from, and the catalogue module (Tdma) that fills them and answers the
// reader's requests for one table's keys and index columns. Nothing here knows a client library.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace dravelin {

// A catalogue object (table, view, procedure, trigger, constraint) as sp_tables and sysobjects
// give it. ObjectType is the server's type code ("U" user table, "V", "P", "TR", "PK", "UQ", "C",
// "D", "F"); only user tables may be Selected. Entity is the ID of the entity made for a table
// (0 until Run).
struct tSpTable {
  int32_t ObjectId = 0;
  std::string Qualifier, Owner, Name, ObjectType;
  bool Selected = false;
  int32_t Entity = 0;
};

// A column of a table (syscolumns). Status bit 8 allows nulls, bit 128 marks an identity column.
// TypeCode is the system type (xtype), UserType the user type (xusertype). Length counts
// characters for character types (-1: max), is the precision of decimal and numeric, and bytes
// otherwise. Computed is a computed column's expression (empty for a stored column). Attribute is
// the ID of the attribute made for it (0 until Run).
struct tSpColumn {
  std::string Name;
  int32_t TableId = 0, ColumnId = 0, TypeCode = 0, UserType = 0, Status = 0, Length = 0, Scale = 0;
  std::string Computed;
  int32_t Attribute = 0;
};

// A row of sp_pkeys.
struct tSpPKey {
  std::string TableQualifier, TableOwner, TableName, ColumnName;
  int32_t KeySeq = 0;
  std::string PkName;
};

// A row of sp_fkeys, its thirteen columns in their order.
struct tSpFKey {
  std::string PkTableQualifier, PkTableOwner, PkTableName, PkColumnName;
  std::string FkTableQualifier, FkTableOwner, FkTableName, FkColumnName;
  int32_t KeySeq = 0, UpdateRule = 0, DeleteRule = 0;
  std::string FkName, PkName;
};

// A row of sp_statistics: one column of one index, in column order.
struct tSpStatistic {
  std::string TableQualifier, TableOwner, TableName;
  int32_t NonUnique = 0;
  std::string IndexName;
  int32_t SeqInIndex = 0;
  std::string ColumnName;
  bool Descending = false;
};

// An index (sysindexes). Status bit 2 unique, 16 clustered, 2048 backs a primary key, 4096 backs
// a unique constraint; IndexId 0 or 255 is not an index. Filter is a filtered index's condition
// and Included its included (non-key) columns, both from the newer catalogue views.
struct tSysIndex {
  std::string Name;
  int32_t TableId = 0, IndexId = 0, Status = 0;
  std::string Filter;
  std::vector<std::string> Included;
};

// A type (systypes): the system types and the user-defined ones. TypeCode is the system type a
// user-defined type is based on, Length and Scale as for a column, IsUserDefined 1 for a type
// the database's users made.
struct tSysType {
  int32_t UserType = 0, Length = 0;
  std::string Name;
  int32_t TypeCode = 0, Scale = 0, IsUserDefined = 0;
};

// A constraint (sysconstraints): Status's low four bits give the kind (2 unique, 4 check,
// 5 default), bit 16 marks a column-level and bit 32 a table-level constraint.
struct tSysConstraint {
  int32_t ConstraintId = 0, TableId = 0, ColumnId = 0, Status = 0;
};

// One piece of an object's source (syscomments), pieces in source order.
struct tSysComment {
  int32_t Id = 0;
  std::string Text;
};

struct tSysUser {
  std::string Name;
  int32_t IsUser = 0, IsRole = 0;
};

struct tSysMember {
  std::string MemberName, GroupName;
};

// A permission (sysprotects): Action 26 references, 193 select, 195 insert, 196 delete,
// 197 update, 224 execute.
// ObjectId is the object's ID in Objects.
struct tSysProtect {
  std::string ObjectName, GranteeName;
  int32_t Action = 0, ObjectId = 0;
};

// The twelve record lists. The two on-demand kinds of row (tSpPKey, tSpStatistic) get lists of
// their own for the module's answers; ClearRunLists empties those and ForeignKeys.
struct MssqlCatalogue {
  std::vector<tSpTable> Objects;
  std::vector<tSpColumn> Columns;
  std::vector<tSpFKey> ForeignKeys;
  std::vector<tSysType> Types;
  std::vector<tSysIndex> Indexes;
  std::vector<tSysConstraint> Constraints;
  std::vector<tSysComment> Comments;
  std::vector<tSysUser> Users;
  std::vector<tSysMember> Members;
  std::vector<tSysProtect> Protects;
  std::vector<tSpPKey> PrimaryKeys;
  std::vector<tSpStatistic> Statistics;

  // Empties every list.
  void ClearLists();
  // Empties the lists a run fills: ForeignKeys, PrimaryKeys and Statistics.
  void ClearRunLists();
};

// The catalogue module: fills the lists, then answers the reader's requests for one table.
// Every call throws on a database error (the message is the server's or the client's).
class Tdma {
 public:
  virtual ~Tdma() = default;
  // Clears the lists and fills Objects (user tables selected), Columns, Types, Indexes,
  // Constraints, Comments, Users, Members and Protects. progress (when set) receives the name
  // of each list as it is read.
  virtual void Load(MssqlCatalogue& lists, const std::function<void(const char*)>& progress) = 0;
  // Fills list with the sp_pkeys rows of the table, in key order.
  virtual void GetPrimaryKey(std::vector<tSpPKey>& list, const tSpTable& table) = 0;
  // Fills list with the sp_statistics rows of one index of the table, in column order.
  virtual void GetIndexColumns(std::vector<tSpStatistic>& list, const tSpTable& table,
                               const tSysIndex& index) = 0;
  // Fills list with the sp_statistics rows of the index behind a unique constraint.
  virtual void GetConstraintColumns(std::vector<tSpStatistic>& list, const tSpTable& table,
                                    const tSpTable& constraint) = 0;
  // Appends the sp_fkeys rows of the table (as the foreign-key table) to list.
  virtual void GetForeignKeys(std::vector<tSpFKey>& list, const tSpTable& table) = 0;
};

// The fixed catalogue queries of the module: each runs once per database, whatever the number
// of tables, and takes no parameter.
enum class MssqlQuery {
  Objects,
  Columns,
  Types,
  Indexes,
  Constraints,
  Comments,
  Users,
  Members,
  Protects,
  PrimaryKeys,
  IndexColumns,
  ForeignKeys,
};
inline constexpr int kMssqlQueryCount = 12;

// The query's name (its section in a recorded catalogue: "objects", "columns", ...).
const char* MssqlQueryName(MssqlQuery query);
// The query's fixed text.
const char* MssqlQueryText(MssqlQuery query);

// One row of a query's result: every column as text (UTF-8), NULL as empty.
using MssqlRow = std::vector<std::string>;

// What runs the fixed queries: a database client, or a recorded catalogue.
class MssqlQueryRunner {
 public:
  virtual ~MssqlQueryRunner() = default;
  // The rows of the query, in the order the server returns them. Throws on a database error.
  virtual std::vector<MssqlRow> Run(MssqlQuery query) = 0;
};

}  // namespace dravelin
