// The fixed catalogue queries. None is built from names or any text a user gave; system objects
// are left out by their system flags (check-constraint triggers, flag 3, are kept: the checks'
// sources live in them), and rows come in the order the reader relies on.
#include "db/firebird/fb_catalogue_source.h"

namespace dravelin::db {

namespace {

// A text column (a blob) as two columns: the text inline when it has at most N characters, so the
// usual short texts arrive with their row, else the blob, which costs round trips of its own.
#define DRAVELIN_TEXT_COLUMN(column, n)                                   \
  "iif(char_length(" column ") <= " #n ", cast(" column " as varchar(" #n \
  ")), null), "                                                           \
  "iif(char_length(" column ") > " #n ", " column ", null)"

// The view source takes result columns 2 and 3, and Relations() reads by position, so a change to
// the select list must be matched there. At up to 4 bytes a character in UTF-8, 8000 characters
// need 32000 bytes, which stays under Firebird's limit of 32765 bytes for a varchar.
constexpr const char* kRelations =
    R"(select r.rdb$relation_id, r.rdb$relation_name, )" DRAVELIN_TEXT_COLUMN("r.rdb$view_source",
                                                                              8000) R"(
from rdb$relations r
where coalesce(r.rdb$system_flag, 0) = 0
order by r.rdb$relation_name)";

// The field position is sorted on but not selected, so the order of the rows is the only thing
// that tells the reader the order of a table's columns. The join is there for the relation's
// system flag.
constexpr const char* kRelationFields =
    R"(select f.rdb$field_name, f.rdb$relation_name, f.rdb$field_source,
  f.rdb$update_flag, f.rdb$null_flag, )" DRAVELIN_TEXT_COLUMN("f.rdb$default_source",
                                                              2000) R"(, f.rdb$identity_type
from rdb$relation_fields f
join rdb$relations r on r.rdb$relation_name = f.rdb$relation_name
where coalesce(r.rdb$system_flag, 0) = 0
order by f.rdb$relation_name, f.rdb$field_position)";

// Three text pairs fill columns 1 to 6, which is why the field length is column 7. With 17 columns
// in all, this result is wider than the area FbConnection::Query first prepares, so it takes the
// second describe there.
constexpr const char* kFields =
    R"(select f.rdb$field_name, )" DRAVELIN_TEXT_COLUMN("f.rdb$validation_source", 2000) R"(,
  )" DRAVELIN_TEXT_COLUMN("f.rdb$computed_source", 2000) R"(,
  )" DRAVELIN_TEXT_COLUMN("f.rdb$default_source",
                          2000) R"(, f.rdb$field_length, f.rdb$field_scale, f.rdb$field_type,
  f.rdb$field_sub_type, f.rdb$segment_length, f.rdb$null_flag, f.rdb$character_length,
  f.rdb$collation_id, f.rdb$character_set_id, f.rdb$field_precision
from rdb$fields f
where coalesce(f.rdb$system_flag, 0) = 0
order by f.rdb$field_name)";

// The table has no system flag of its own here; the join filters by that of the relation the
// constraint belongs to.
constexpr const char* kRelationConstraints = R"(select c.rdb$constraint_name, c.rdb$constraint_type,
  c.rdb$relation_name, c.rdb$index_name
from rdb$relation_constraints c
join rdb$relations r on r.rdb$relation_name = c.rdb$relation_name
where coalesce(r.rdb$system_flag, 0) = 0
order by c.rdb$relation_name, c.rdb$constraint_name)";

// A row links a foreign key's constraint name to the primary or unique constraint it refers to;
// both names are found again in the rows of kRelationConstraints.
constexpr const char* kRefConstraints = R"(select c.rdb$constraint_name, c.rdb$const_name_uq,
  c.rdb$update_rule, c.rdb$delete_rule
from rdb$ref_constraints c
order by c.rdb$constraint_name)";

// Sorting by position within an index gives the columns of a compound index in key order.
constexpr const char* kIndexSegments =
    R"(select s.rdb$index_name, s.rdb$field_name, s.rdb$field_position
from rdb$index_segments s
join rdb$indices i on i.rdb$index_name = s.rdb$index_name
where coalesce(i.rdb$system_flag, 0) = 0
order by s.rdb$index_name, s.rdb$field_position)";

constexpr const char* kIndices = R"(select i.rdb$index_name, i.rdb$relation_name, i.rdb$unique_flag,
  i.rdb$index_type, i.rdb$segment_count, )" DRAVELIN_TEXT_COLUMN("i.rdb$expression_source",
                                                                 2000) R"(
from rdb$indices i
where coalesce(i.rdb$system_flag, 0) = 0
order by i.rdb$relation_name, i.rdb$index_name)";

// A NULL flag counts as 0. Within a relation and trigger type the rows follow the firing sequence,
// and the name settles equal sequence numbers.
constexpr const char* kTriggers =
    R"(select t.rdb$trigger_name, t.rdb$relation_name, t.rdb$trigger_sequence,
  t.rdb$trigger_type, )" DRAVELIN_TEXT_COLUMN("t.rdb$trigger_source", 8000) R"(
from rdb$triggers t
where coalesce(t.rdb$system_flag, 0) in (0, 3)
order by t.rdb$relation_name, t.rdb$trigger_type, t.rdb$trigger_sequence, t.rdb$trigger_name)";

constexpr const char* kGenerators = R"(select g.rdb$generator_name, g.rdb$generator_id
from rdb$generators g
where coalesce(g.rdb$system_flag, 0) = 0
order by g.rdb$generator_name)";

constexpr const char* kExceptions =
    R"(select e.rdb$exception_name, e.rdb$exception_number, e.rdb$message
from rdb$exceptions e
where coalesce(e.rdb$system_flag, 0) = 0
order by e.rdb$exception_name)";

// Built-in collations are read as well, since user columns refer to them. A collation id is unique
// only within its character set, so a lookup needs both ids.
constexpr const char* kCollations = R"(select c.rdb$collation_name, s.rdb$character_set_name,
  c.rdb$character_set_id, c.rdb$collation_id
from rdb$collations c
join rdb$character_sets s on s.rdb$character_set_id = c.rdb$character_set_id
order by c.rdb$character_set_id, c.rdb$collation_id)";

// A constraint name can repeat, once for each trigger that enforces it. The type filter matters
// because this catalogue table also records NOT NULL constraints, whose trigger column holds a
// field name instead.
constexpr const char* kCheckConstraints = R"(select c.rdb$constraint_name, c.rdb$trigger_name
from rdb$check_constraints c
join rdb$relation_constraints r on r.rdb$constraint_name = c.rdb$constraint_name
where r.rdb$constraint_type = 'CHECK'
order by c.rdb$constraint_name, c.rdb$trigger_name)";

// Procedures inside packages are left out; their names are unique only within their package and
// could collide with standalone ones.
constexpr const char* kProcedures = R"(select p.rdb$procedure_name, p.rdb$procedure_inputs,
  p.rdb$procedure_outputs, )" DRAVELIN_TEXT_COLUMN("p.rdb$procedure_source", 8000) R"(
from rdb$procedures p
where coalesce(p.rdb$system_flag, 0) = 0 and p.rdb$package_name is null
order by p.rdb$procedure_name)";

// Uses the same package filter as kProcedures, so no parameter arrives for a packaged procedure.
// Numbers restart for inputs and outputs, hence the sort by type (0 input, 1 output) before
// number.
constexpr const char* kProcedureParameters = R"(select p.rdb$parameter_name, p.rdb$procedure_name,
  p.rdb$parameter_number, p.rdb$parameter_type, p.rdb$field_source
from rdb$procedure_parameters p
where coalesce(p.rdb$system_flag, 0) = 0 and p.rdb$package_name is null
order by p.rdb$procedure_name, p.rdb$parameter_type, p.rdb$parameter_number)";

constexpr const char* kRoles = R"(select r.rdb$role_name, r.rdb$owner_name
from rdb$roles r
where coalesce(r.rdb$system_flag, 0) = 0
order by r.rdb$role_name)";

// The grants an owner holds on its own objects come with the objects and are left out, as are
// grants on system objects.
constexpr const char* kPrivileges = R"(select p.rdb$user, p.rdb$grantor, p.rdb$privilege,
  p.rdb$grant_option, p.rdb$relation_name, p.rdb$field_name, p.rdb$user_type, p.rdb$object_type
from rdb$user_privileges p
where not exists (select 1 from rdb$relations r
                  where r.rdb$relation_name = p.rdb$relation_name
                    and (r.rdb$owner_name = p.rdb$user or coalesce(r.rdb$system_flag, 0) <> 0))
  and not exists (select 1 from rdb$procedures r
                  where r.rdb$procedure_name = p.rdb$relation_name
                    and (r.rdb$owner_name = p.rdb$user or coalesce(r.rdb$system_flag, 0) <> 0))
order by p.rdb$relation_name, p.rdb$user, p.rdb$privilege)";

}  // namespace

namespace {

// The text of a DRAVELIN_TEXT_COLUMN pair starting at column.
std::string InlineText(const FbRow& r, int column) {
  // A NULL first column means either a long text or no text, and the second column settles which.
  // For a view source, 120 characters arrive in column 2; 9000 leave column 2 NULL and are read
  // from the blob in column 3; a NULL source leaves both NULL and gives an empty string.
  return r.IsNull(column) ? r.Text(column + 1) : r.Text(column);
}

}  // namespace

// Common path of the list methods: sends the query, lets fill copy each result row into a new Row,
// and returns the rows in server order. An exception from the query passes through and the rows
// gathered so far are dropped.
template <class Row, class Fill>
std::vector<Row> FirebirdCatalogueSource::Read(const char* sql, Fill fill) {
  std::vector<Row> rows;
  // Counted before sending, so a query the server refuses is included.
  ++queries_;
  // The connection passes the same FbRow object for each row and overwrites its buffers on the
  // next fetch, so fill must take values out, not keep references to r.
  connection_.Query(sql, [&](const FbRow& r) {
    Row row;
    fill(r, row);
    rows.push_back(std::move(row));
  });
  return rows;
}

std::vector<RelationRow> FirebirdCatalogueSource::Relations() {
  return Read<RelationRow>(kRelations, [](const FbRow& r, RelationRow& o) {
    o.RelationId = r.Int(0);
    o.Name = r.Text(1);
    o.ViewSource = InlineText(r, 2);
  });
}

std::vector<tRelation_Fields> FirebirdCatalogueSource::RelationFields() {
  return Read<tRelation_Fields>(kRelationFields, [](const FbRow& r, tRelation_Fields& o) {
    o.FieldName = r.Text(0);
    o.RelationName = r.Text(1);
    o.FieldSource = r.Text(2);
    // NULL is read as 1, the value of an ordinary column, rather than Int's usual 0.
    o.UpdateFlag = r.Int(3, 1);
    // NULL becomes 0, meaning the column accepts NULL; 1 marks NOT NULL.
    o.NullFlag = r.Int(4);
    o.DefaultSource = InlineText(r, 5);
    // Column 7, because the default source occupies 5 and 6. The fallback is -1 since 0 is a real
    // identity type (GENERATED ALWAYS) and must stay distinct from a column without identity.
    o.IdentityType = r.Int(7, -1);
  });
}

// RelationFields' FieldSource names a row of this list, where the column's actual type is
// described.
std::vector<tFields2> FirebirdCatalogueSource::Fields() {
  return Read<tFields2>(kFields, [](const FbRow& r, tFields2& o) {
    o.Name = r.Text(0);
    o.ValidationSource = InlineText(r, 1);
    o.ComputedSource = InlineText(r, 3);
    o.DefaultSource = InlineText(r, 5);
    o.FieldLength = r.Int(7);
    // Firebird stores decimal places as a negative scale: NUMERIC(9,2) gives -2.
    o.FieldScale = r.Int(8);
    o.FieldType = r.Int(9);
    o.FieldSubType = r.Int(10);
    o.SegmentLength = r.Int(11);
    o.NullFlag = r.Int(12);
    // Counted in characters, while FieldLength is in bytes: a VARCHAR(10) in UTF8 has 10 here and
    // 40 there.
    o.CharacterLength = r.Int(13);
    o.CollationId = r.Int(14);
    o.CharacterSetId = r.Int(15);
    o.FieldPrecision = r.Int(16);
  });
}

std::vector<tRelation_Constraint> FirebirdCatalogueSource::RelationConstraints() {
  return Read<tRelation_Constraint>(kRelationConstraints,
                                    [](const FbRow& r, tRelation_Constraint& o) {
                                      o.ConstraintName = r.Text(0);
                                      o.ConstraintType = r.Text(1);
                                      o.RelationName = r.Text(2);
                                      // Empty for constraints that no index backs, such as CHECK
                                      // and NOT NULL.
                                      o.IndexName = r.Text(3);
                                    });
}

std::vector<tRef_Constraint> FirebirdCatalogueSource::RefConstraints() {
  return Read<tRef_Constraint>(kRefConstraints, [](const FbRow& r, tRef_Constraint& o) {
    o.ConstraintName = r.Text(0);
    o.UniqueConstraintName = r.Text(1);
    o.UpdateRule = r.Text(2);
    o.DeleteRule = r.Text(3);
  });
}

std::vector<tIndex_Segment> FirebirdCatalogueSource::IndexSegments() {
  return Read<tIndex_Segment>(kIndexSegments, [](const FbRow& r, tIndex_Segment& o) {
    o.IndexName = r.Text(0);
    o.FieldName = r.Text(1);
    // Positions count from 0 as in the catalogue.
    o.Position = r.Int(2);
  });
}

std::vector<tIndice> FirebirdCatalogueSource::Indices() {
  return Read<tIndice>(kIndices, [](const FbRow& r, tIndice& o) {
    o.IndexName = r.Text(0);
    o.RelationName = r.Text(1);
    // NULL becomes 0, so an index without the flag reads as not unique.
    o.UniqueFlag = r.Int(2);
    // 1 is a descending index; 0, also the result for NULL, an ascending one.
    o.IndexType = r.Int(3);
    o.SegmentCount = r.Int(4);
    o.ExpressionSource = InlineText(r, 5);
  });
}

// Includes the triggers behind check constraints, so a reader that wants only ordinary triggers
// can sort them out by the names from CheckConstraints().
std::vector<tTriggerRev> FirebirdCatalogueSource::Triggers() {
  return Read<tTriggerRev>(kTriggers, [](const FbRow& r, tTriggerRev& o) {
    o.Name = r.Text(0);
    o.RelationName = r.Text(1);
    o.Sequence = r.Int(2);
    // Passed on as Firebird's code, with timing and event in one number: 1 is BEFORE INSERT, 2
    // AFTER INSERT, 3 BEFORE UPDATE.
    o.TriggerType = r.Int(3);
    o.Source = InlineText(r, 4);
  });
}

std::vector<tGeneratorRev> FirebirdCatalogueSource::Generators() {
  return Read<tGeneratorRev>(kGenerators, [](const FbRow& r, tGeneratorRev& o) {
    o.Name = r.Text(0);
    o.GeneratorId = r.Int(1);
  });
}

std::vector<tExceptionRev> FirebirdCatalogueSource::Exceptions() {
  return Read<tExceptionRev>(kExceptions, [](const FbRow& r, tExceptionRev& o) {
    o.Name = r.Text(0);
    o.Number = r.Int(1);
    o.Message = r.Text(2);
  });
}

std::vector<tCollation> FirebirdCatalogueSource::Collations() {
  return Read<tCollation>(kCollations, [](const FbRow& r, tCollation& o) {
    o.CollationName = r.Text(0);
    o.CharacterSetName = r.Text(1);
    o.CharacterSetId = r.Int(2);
    o.CollationId = r.Int(3);
  });
}

std::vector<tCheck_Constraint> FirebirdCatalogueSource::CheckConstraints() {
  return Read<tCheck_Constraint>(kCheckConstraints, [](const FbRow& r, tCheck_Constraint& o) {
    o.ConstraintName = r.Text(0);
    // Names a row of Triggers(), whose Source carries the text of the check.
    o.TriggerName = r.Text(1);
  });
}

std::vector<tProcedureRev> FirebirdCatalogueSource::Procedures() {
  return Read<tProcedureRev>(kProcedures, [](const FbRow& r, tProcedureRev& o) {
    o.Name = r.Text(0);
    o.InputCount = r.Int(1);
    o.OutputCount = r.Int(2);
    o.Source = InlineText(r, 3);
  });
}

// ProcedureName ties a parameter to its row in Procedures(), and FieldSource leads to its type in
// Fields().
std::vector<tProcedure_Parameter> FirebirdCatalogueSource::ProcedureParameters() {
  return Read<tProcedure_Parameter>(kProcedureParameters,
                                    [](const FbRow& r, tProcedure_Parameter& o) {
                                      o.Name = r.Text(0);
                                      o.ProcedureName = r.Text(1);
                                      o.Number = r.Int(2);
                                      o.ParameterType = r.Int(3);
                                      o.FieldSource = r.Text(4);
                                    });
}

std::vector<TRole> FirebirdCatalogueSource::Roles() {
  return Read<TRole>(kRoles, [](const FbRow& r, TRole& o) {
    o.RoleName = r.Text(0);
    o.OwnerName = r.Text(1);
  });
}

// RelationName can also name a procedure or another kind of object, so it has to be read together
// with ObjectType.
std::vector<TUser_Privileges> FirebirdCatalogueSource::Privileges() {
  return Read<TUser_Privileges>(kPrivileges, [](const FbRow& r, TUser_Privileges& o) {
    o.User = r.Text(0);
    o.Grantor = r.Text(1);
    o.Privilege = r.Text(2);
    o.GrantOption = r.Int(3);
    o.RelationName = r.Text(4);
    // Empty when the grant covers the whole object rather than one column.
    o.FieldName = r.Text(5);
    o.UserType = r.Int(6);
    o.ObjectType = r.Int(7);
  });
}

}  // namespace dravelin::db
