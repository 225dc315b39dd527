// The catalogue of a Firebird/InterBase database as record lists: one plain struct per kind of
// catalogue row, the seventeen lists the reader builds a model from, and the source interface a
// database client (or a test) fills them through. Nothing here knows a client library.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace dravelin {

// A table or view of RDB$RELATIONS. Entity is the ID of the entity made for it (0 until Run).
struct tRelations {
  int32_t RelationId = 0;
  std::string Name;
  int32_t Entity = 0;
  bool Selected = true;
};
// A view: a relation with a view source.
struct tViewRev : tRelations {
  std::string Source;
};
// A row of RDB$RELATIONS as a source gives it: a view when ViewSource is not blank.
struct RelationRow {
  int32_t RelationId = 0;
  std::string Name;
  std::string ViewSource;
};
// A column of a table or view (RDB$RELATION_FIELDS). IdentityType is -1 for a column that is not
// an identity column (Firebird 3 and later).
struct tRelation_Fields {
  std::string FieldName, RelationName, FieldSource;
  int32_t UpdateFlag = 1;
  int32_t NullFlag = 0;
  std::string DefaultSource;
  int32_t IdentityType = -1;
};
// A domain, user-defined or made by the server for a column (RDB$FIELDS). FieldPrecision is 0
// when the server stores none.
struct tFields2 {
  std::string Name, ValidationSource, ComputedSource, DefaultSource;
  int32_t FieldLength = 0, FieldScale = 0, FieldType = 0, FieldSubType = 0, SegmentLength = 0,
          NullFlag = 0, CharacterLength = 0, CollationId = 0, CharacterSetId = 0,
          FieldPrecision = 0;
};
struct tRelation_Constraint {
  std::string ConstraintName, ConstraintType, RelationName, IndexName;
};
struct tRef_Constraint {
  std::string ConstraintName, UniqueConstraintName, UpdateRule, DeleteRule;
};
struct tIndex_Segment {
  std::string IndexName, FieldName;
  int32_t Position = 0;
};
// An index (RDB$INDICES); ExpressionSource is set for an index on an expression.
struct tIndice {
  std::string IndexName, RelationName;
  int32_t UniqueFlag = 0, IndexType = 0, SegmentCount = 0;
  std::string ExpressionSource;
};
struct tTriggerRev {
  std::string Name, RelationName;
  int32_t Sequence = 0, TriggerType = 0;
  std::string Source;
};
struct tGeneratorRev {
  std::string Name;
  int32_t GeneratorId = 0;
};
struct tExceptionRev {
  std::string Name;
  int32_t Number = 0;
  std::string Message;
};
struct tCollation {
  int32_t CollationId = 0, CharacterSetId = 0;
  std::string CollationName, CharacterSetName;
};
struct tCheck_Constraint {
  std::string ConstraintName, TriggerName;
};
struct tProcedureRev {
  std::string Name;
  int32_t InputCount = 0, OutputCount = 0;
  std::string Source;
};
// ParameterType 0 input, 1 output.
struct tProcedure_Parameter {
  std::string Name, ProcedureName;
  int32_t Number = 0, ParameterType = 0;
  std::string FieldSource;
};
struct TRole {
  std::string RoleName, OwnerName;
};
struct TUser_Privileges {
  std::string User, Grantor, Privilege;
  int32_t GrantOption = 0;
  std::string RelationName, FieldName;
  int32_t UserType = 0, ObjectType = 0;
};

// Where the catalogue comes from: one call per catalogue table, each answering every row of it
// (user objects only; system tables, domains of the server's own tables and system triggers are
// the source's to leave out). Rows keep the order the reader relies on: index segments by
// position within an index, procedure parameters inputs first, each by number, columns by
// position. Texts may carry the catalogue's blank padding. A call throws on a database error.
class CatalogueSource {
 public:
  virtual ~CatalogueSource() = default;
  virtual std::vector<RelationRow> Relations() = 0;
  virtual std::vector<tRelation_Fields> RelationFields() = 0;
  virtual std::vector<tFields2> Fields() = 0;
  virtual std::vector<tRelation_Constraint> RelationConstraints() = 0;
  virtual std::vector<tRef_Constraint> RefConstraints() = 0;
  virtual std::vector<tIndex_Segment> IndexSegments() = 0;
  virtual std::vector<tIndice> Indices() = 0;
  virtual std::vector<tTriggerRev> Triggers() = 0;
  virtual std::vector<tGeneratorRev> Generators() = 0;
  virtual std::vector<tExceptionRev> Exceptions() = 0;
  virtual std::vector<tCollation> Collations() = 0;
  virtual std::vector<tCheck_Constraint> CheckConstraints() = 0;
  virtual std::vector<tProcedureRev> Procedures() = 0;
  virtual std::vector<tProcedure_Parameter> ProcedureParameters() = 0;
  virtual std::vector<TRole> Roles() = 0;
  virtual std::vector<TUser_Privileges> Privileges() = 0;
};

// The seventeen record lists, every text trimmed of surrounding blanks.
struct InterbaseCatalogue {
  std::vector<tRelations> Tables;
  std::vector<tViewRev> Views;
  std::vector<tRelation_Fields> RelationFields;
  std::vector<tFields2> Domains;
  std::vector<tRelation_Constraint> RelationConstraints;
  std::vector<tRef_Constraint> RefConstraints;
  std::vector<tIndex_Segment> IndexSegments;
  std::vector<tIndice> Indices;
  std::vector<tTriggerRev> Triggers;
  std::vector<tGeneratorRev> Generators;
  std::vector<tExceptionRev> Exceptions;
  std::vector<tCollation> Collations;
  std::vector<tCheck_Constraint> CheckConstraints;
  std::vector<tProcedureRev> Procedures;
  std::vector<tProcedure_Parameter> ProcedureParameters;
  std::vector<TRole> Roles;
  std::vector<TUser_Privileges> Privileges;

  // Empties every list.
  void Clear();
  // Clears the lists and fills them from the source, one call per list in catalogue order,
  // trimming every text; a relation with a view source goes to Views, any other to Tables
  // (selected). progress (when set) receives the name of each list as it is read. Throws what
  // the source throws; the lists are then left empty.
  void Load(CatalogueSource& source, const std::function<void(const char*)>& progress = {});
};

}  // namespace dravelin
