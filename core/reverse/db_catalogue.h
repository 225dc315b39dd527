// The catalogue of a database in one neutral form, whatever server it came from: the records a
// reader fills from its catalogue queries and the catalogue builder (tRevCatalogue) makes a model
// of. Every text is as the server reports it and is untrusted: names may hold any character.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dravelin {

// A column. Type is the type's name as the server reports it (without its arguments); Length,
// Precision and Scale are -1 when the server reports none.
struct DbColumn {
  std::string Name, Type;
  int32_t Length = -1, Precision = -1, Scale = -1;
  bool NotNull = false;
  std::string Default;    // the default's expression text, empty for none
  bool Identity = false;  // identity, serial or autoincrement column
  std::string Generated;  // a generated column's expression, empty for a stored value
  std::string Collation;  // empty for the default
};

// A primary key or unique constraint: its columns in key order. Name is empty when the server
// keeps none (or made one up).
struct DbKey {
  std::string Name;
  std::vector<std::string> Columns;
};

struct DbCheck {
  std::string Name;       // empty when unnamed
  std::string Condition;  // the bare condition, without CHECK and its parentheses
};

// A foreign key: Columns[i] references ParentColumns[i]; ParentColumns empty means the parent's
// primary key. OnDelete/OnUpdate are the actions' SQL words (CASCADE, SET NULL, SET DEFAULT,
// RESTRICT, NO ACTION); empty means NO ACTION.
struct DbForeignKey {
  std::string Name;
  std::vector<std::string> Columns;
  std::string ParentSchema, ParentTable;
  std::vector<std::string> ParentColumns;
  std::string OnDelete, OnUpdate;
};

// A column of an index: a column name, or an expression's text when Name is empty.
struct DbIndexColumn {
  std::string Name, Expression;
  bool Descending = false;
};
// An index the user made (not one behind a key); Where is a partial index's condition.
struct DbIndex {
  std::string Name;
  bool Unique = false;
  std::vector<DbIndexColumn> Columns;
  std::string Where;
};

struct DbTable {
  std::string Schema, Name;
  std::vector<DbColumn> Columns;  // in column order
  DbKey PrimaryKey;               // no columns: the table has none
  std::vector<DbKey> Uniques;
  std::vector<DbCheck> Checks;
  std::vector<DbForeignKey> ForeignKeys;
  std::vector<DbIndex> Indexes;
  bool Selected = true;  // taken into the model
};

// An object the model keeps as script text (view, trigger, function or procedure): Text is the
// complete CREATE statement as the server gives it back, without a closing terminator. Table is a
// trigger's table.
struct DbScript {
  std::string Schema, Name, Table, Text;
};

// A privilege granted to a role or user (Grantee) on an object; a Privilege of "MEMBER" makes
// the grantee a member of the role Object.
struct DbGrant {
  std::string Grantee, Privilege, Schema, Object;
  bool GranteeIsRole = false;
};

struct DbCatalogue {
  std::vector<std::string> Schemas;  // schemas other than the server's default one
  std::vector<DbTable> Tables;
  std::vector<DbScript> Views, Triggers, Routines;
  std::vector<std::string> Roles;
  std::vector<DbGrant> Grants;
};

}  // namespace dravelin
