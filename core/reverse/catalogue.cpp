// Reading the catalogue source into the record lists.
#include "core/reverse/catalogue.h"

#include "core/platform/text.h"

namespace dravelin {

namespace {

void TrimAll(std::string& s) {
  s = Trim(s);
}
// Trims the first text and recurses on the rest; with three texts the last call has one argument
// and ends in the plain overload.
template <class... Texts>
void TrimAll(std::string& first, Texts&... rest) {
  // With a single argument the non-template overload is preferred, which keeps this call from
  // recursing into itself.
  TrimAll(first);
  TrimAll(rest...);
}

// Reads one list from the source, trimming each row's texts with trim.
template <class Row, class Read, class TrimRow>
void ReadList(std::vector<Row>& list, const char* name, Read read, TrimRow trim,
              const std::function<void(const char*)>& progress) {
  // Reported before the read, so when a read throws, the last name given is that of the list that
  // failed. An empty progress is skipped.
  if (progress) progress(name);
  list = read();
  for (Row& row : list) trim(row);
}

}  // namespace

// Assigning a fresh catalogue covers the lists together, so one added to the struct needs no line
// here.
void InterbaseCatalogue::Clear() {
  *this = InterbaseCatalogue();
}

void InterbaseCatalogue::Load(CatalogueSource& source,
                              const std::function<void(const char*)>& progress) {
  Clear();
  try {
    // RDB$RELATIONS holds tables and views alike, so its rows go through a temporary list and are
    // split afterwards.
    std::vector<RelationRow> relations;
    ReadList(
        relations, "RDB$RELATIONS", [&] { return source.Relations(); },
        [](RelationRow& r) { TrimAll(r.Name, r.ViewSource); }, progress);
    for (RelationRow& r : relations) {
      // The source is already trimmed here, so one made only of blanks counts as empty and the
      // relation becomes a table.
      if (r.ViewSource.empty()) {
        Tables.push_back({r.RelationId, std::move(r.Name), 0, true});
      } else {
        // Entity and Selected keep their defaults, 0 and true, the same values a table is given
        // above.
        tViewRev view;
        view.RelationId = r.RelationId;
        view.Name = std::move(r.Name);
        view.Source = std::move(r.ViewSource);
        Views.push_back(std::move(view));
      }
    }
    ReadList(
        RelationFields, "RDB$RELATION_FIELDS", [&] { return source.RelationFields(); },
        [](tRelation_Fields& r) {
          // Names link the rows of different lists, so padding left on one side would make "ORDERS
          // " and "ORDERS" differ.
          TrimAll(r.FieldName, r.RelationName, r.FieldSource, r.DefaultSource);
        },
        progress);
    ReadList(
        Domains, "RDB$FIELDS", [&] { return source.Fields(); },
        [](tFields2& r) { TrimAll(r.Name, r.ValidationSource, r.ComputedSource, r.DefaultSource); },
        progress);
    ReadList(
        RelationConstraints, "RDB$RELATION_CONSTRAINTS",
        [&] { return source.RelationConstraints(); },
        [](tRelation_Constraint& r) {
          // IndexName ties a key constraint to its row in Indices and to its columns in
          // IndexSegments.
          TrimAll(r.ConstraintName, r.ConstraintType, r.RelationName, r.IndexName);
        },
        progress);
    ReadList(
        RefConstraints, "RDB$REF_CONSTRAINTS", [&] { return source.RefConstraints(); },
        [](tRef_Constraint& r) {
          TrimAll(r.ConstraintName, r.UniqueConstraintName, r.UpdateRule, r.DeleteRule);
        },
        progress);
    // Rows are trimmed in place and not reordered, so the segments stay in the position order the
    // source gave them.
    ReadList(
        IndexSegments, "RDB$INDEX_SEGMENTS", [&] { return source.IndexSegments(); },
        [](tIndex_Segment& r) { TrimAll(r.IndexName, r.FieldName); }, progress);
    ReadList(
        Indices, "RDB$INDICES", [&] { return source.Indices(); },
        [](tIndice& r) { TrimAll(r.IndexName, r.RelationName, r.ExpressionSource); }, progress);
    ReadList(
        Triggers, "RDB$TRIGGERS", [&] { return source.Triggers(); },
        [](tTriggerRev& r) { TrimAll(r.Name, r.RelationName, r.Source); }, progress);
    ReadList(
        Generators, "RDB$GENERATORS", [&] { return source.Generators(); },
        [](tGeneratorRev& r) { TrimAll(r.Name); }, progress);
    ReadList(
        Exceptions, "RDB$EXCEPTIONS", [&] { return source.Exceptions(); },
        [](tExceptionRev& r) { TrimAll(r.Name, r.Message); }, progress);
    ReadList(
        Collations, "RDB$COLLATIONS", [&] { return source.Collations(); },
        [](tCollation& r) { TrimAll(r.CollationName, r.CharacterSetName); }, progress);
    // These rows pair a constraint with the trigger that enforces it, so both names must match
    // their own lists.
    ReadList(
        CheckConstraints, "RDB$CHECK_CONSTRAINTS", [&] { return source.CheckConstraints(); },
        [](tCheck_Constraint& r) { TrimAll(r.ConstraintName, r.TriggerName); }, progress);
    ReadList(
        Procedures, "RDB$PROCEDURES", [&] { return source.Procedures(); },
        [](tProcedureRev& r) { TrimAll(r.Name, r.Source); }, progress);
    ReadList(
        ProcedureParameters, "RDB$PROCEDURE_PARAMETERS",
        [&] { return source.ProcedureParameters(); },
        [](tProcedure_Parameter& r) { TrimAll(r.Name, r.ProcedureName, r.FieldSource); }, progress);
    ReadList(
        Roles, "RDB$ROLES", [&] { return source.Roles(); },
        [](TRole& r) { TrimAll(r.RoleName, r.OwnerName); }, progress);
    ReadList(
        Privileges, "RDB$USER_PRIVILEGES", [&] { return source.Privileges(); },
        [](TUser_Privileges& r) {
          TrimAll(r.User, r.Grantor, r.Privilege, r.RelationName, r.FieldName);
        },
        progress);
  } catch (...) {
    // A failure at RDB$TRIGGERS, for example, also discards the tables and indexes already read,
    // so a caller does not see a partial catalogue. The bare throw passes on the original
    // exception with its type intact.
    Clear();
    throw;
  }
}

}  // namespace dravelin
