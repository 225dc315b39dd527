// A catalogue source answering from rows recorded in the test, blank-padded as the server pads
// its names, and a small shop database built from such rows.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "core/reverse/catalogue.h"

namespace dravelin::testing {

// A name padded with blanks to the 31 characters of the catalogue's name columns.
inline std::string Padded(const std::string& name) {
  // The test for 31 comes first because the subtraction is unsigned: a longer name would wrap
  // round to an enormous count of blanks. Such a name is returned uncut.
  return name.size() >= 31 ? name : name + std::string(31 - name.size(), ' ');
}

// The overrides hand out the lists through Answer, and the building methods below only append to
// them, so rows come back in the order a test adds them. A test can also push rows straight into a
// list, which is how those without a building method, such as triggers or roles, are filled.
struct RecordedSource : CatalogueSource {
  std::vector<RelationRow> relations;
  std::vector<tRelation_Fields> relation_fields;
  std::vector<tFields2> fields;
  std::vector<tRelation_Constraint> relation_constraints;
  std::vector<tRef_Constraint> ref_constraints;
  std::vector<tIndex_Segment> index_segments;
  std::vector<tIndice> indices;
  std::vector<tTriggerRev> triggers;
  std::vector<tGeneratorRev> generators;
  std::vector<tExceptionRev> exceptions;
  std::vector<tCollation> collations;
  std::vector<tCheck_Constraint> check_constraints;
  std::vector<tProcedureRev> procedures;
  std::vector<tProcedure_Parameter> procedure_parameters;
  std::vector<TRole> roles;
  std::vector<TUser_Privileges> privileges;
  const char* fail_at = nullptr;  // the list whose read throws, as a lost connection would

  // Returns a copy, so a source can be read more than once and the reader cannot change the
  // recorded rows. The list name is the one fail_at is compared with.
  template <class Row>
  std::vector<Row> Answer(const char* list, const std::vector<Row>& rows) {
    // Converted to a string so that the letters are compared and not the pointers. A name that
    // matches no list makes nothing throw.
    if (fail_at && std::string(fail_at) == list) throw std::runtime_error("connection lost");
    return rows;
  }
  std::vector<RelationRow> Relations() override { return Answer("relations", relations); }
  std::vector<tRelation_Fields> RelationFields() override {
    return Answer("relation_fields", relation_fields);
  }
  std::vector<tFields2> Fields() override { return Answer("fields", fields); }
  std::vector<tRelation_Constraint> RelationConstraints() override {
    return Answer("relation_constraints", relation_constraints);
  }
  std::vector<tRef_Constraint> RefConstraints() override {
    return Answer("ref_constraints", ref_constraints);
  }
  std::vector<tIndex_Segment> IndexSegments() override {
    return Answer("index_segments", index_segments);
  }
  std::vector<tIndice> Indices() override { return Answer("indices", indices); }
  std::vector<tTriggerRev> Triggers() override { return Answer("triggers", triggers); }
  std::vector<tGeneratorRev> Generators() override { return Answer("generators", generators); }
  std::vector<tExceptionRev> Exceptions() override { return Answer("exceptions", exceptions); }
  std::vector<tCollation> Collations() override { return Answer("collations", collations); }
  std::vector<tCheck_Constraint> CheckConstraints() override {
    return Answer("check_constraints", check_constraints);
  }
  std::vector<tProcedureRev> Procedures() override { return Answer("procedures", procedures); }
  std::vector<tProcedure_Parameter> ProcedureParameters() override {
    return Answer("procedure_parameters", procedure_parameters);
  }
  std::vector<TRole> Roles() override { return Answer("roles", roles); }
  std::vector<TUser_Privileges> Privileges() override { return Answer("privileges", privileges); }

  // --- building rows ---
  void Table(const std::string& name) {
    // The number is the table's position, counted from 0, as the size is taken before the row is
    // added.
    relations.push_back({int32_t(relations.size()), Padded(name), ""});
  }
  // A column with its own server-made domain of that type (field type, length, scale).
  void Column(const std::string& table, const std::string& column, int32_t type, int32_t length = 0,
              int32_t scale = 0, bool not_null = false, const std::string& default_source = "") {
    // Numbered by the domains recorded so far: the first column of the whole source gets RDB$1,
    // the third RDB$3, whatever table they belong to. Rows pushed into fields by hand shift the
    // count too.
    const std::string domain = "RDB$" + std::to_string(fields.size() + 1);
    tFields2 d;
    d.Name = Padded(domain);
    d.FieldType = type;
    d.FieldLength = length;
    d.FieldScale = scale;
    fields.push_back(d);
    // The NOT NULL flag and the default go to the column's row and not to its domain, so a test of
    // domain-level defaults has to fill the fields row itself.
    DomainColumn(table, column, domain, not_null, default_source);
  }
  void DomainColumn(const std::string& table, const std::string& column, const std::string& domain,
                    bool not_null = false, const std::string& default_source = "") {
    tRelation_Fields f;
    f.FieldName = Padded(column);
    f.RelationName = Padded(table);
    f.FieldSource = Padded(domain);
    // The flag is 1 for NOT NULL and 0 for a column that may be empty.
    f.NullFlag = not_null ? 1 : 0;
    f.DefaultSource = default_source;
    relation_fields.push_back(f);
  }
  // A constraint of that type on the table with its index over the columns.
  void Constraint(const std::string& type, const std::string& name, const std::string& table,
                  const std::vector<std::string>& columns, const std::string& index = "") {
    // Without a name given, the index is named after the constraint, so two constraints need
    // different names to get indexes of their own.
    const std::string index_name = index.empty() ? "RDB$IX_" + name : index;
    // The type is stored without padding, unlike the three names around it.
    relation_constraints.push_back({Padded(name), type, Padded(table), Padded(index_name)});
    // The index of a foreign key may hold repeated values. Any other constraint type passed here
    // gets a unique one.
    Index(index_name, table, columns, type != "FOREIGN KEY");
  }
  void Index(const std::string& name, const std::string& table,
             const std::vector<std::string>& columns, bool unique = false,
             bool descending = false) {
    // The column count has to agree with the segments added below, which is why both come from the
    // same list.
    indices.push_back({Padded(name), Padded(table), unique ? 1 : 0, descending ? 1 : 0,
                       int32_t(columns.size()), ""});
    // Positions count from 0: the columns A and B give the segments 0 and 1. Each segment repeats
    // the padded index name, by which it is found.
    for (size_t i = 0; i < columns.size(); ++i)
      index_segments.push_back({Padded(name), Padded(columns[i]), int32_t(i)});
  }
  void ForeignKey(const std::string& name, const std::string& table,
                  const std::vector<std::string>& columns, const std::string& references,
                  const std::string& update_rule = "RESTRICT",
                  const std::string& delete_rule = "RESTRICT") {
    // The constraint and its index come first, then the row with the referential rules. The two
    // constraint rows are joined by the same padded name.
    Constraint("FOREIGN KEY", name, table, columns);
    ref_constraints.push_back({Padded(name), Padded(references), update_rule, delete_rule});
  }
};

}  // namespace dravelin::testing
