/*
 * Reads an entity and its attributes into plain rows, checks them and writes them back to the
 * project. Of and NewRow supply the rows, Problem must come back empty, and only then may Apply
 * run. Row IDs link both directions: a known ID updates that attribute, 0 creates one.
 */
#include "gui/entity_edit.h"

#include <set>

#include "core/platform/text.h"
#include "core/platforms/typ_sady.h"
#include "core/project/projekt.h"

namespace dravelin::gui {

EntityEdit EntityEdit::Of(const TProjekt& project, int32_t entity) {
  const TEntita& e = *project.Entities.FindById(entity);
  EntityEdit edit;
  edit.entity = entity;
  edit.name = e.NAME.str();
  edit.table_name = e.PHNAME.str();
  for (const TAtribut& a : project.Attributes)
    if (a.IDENT == entity)
      edit.rows.push_back({a.ID, a.NAME.str(), a.IDTYPE, a.LENGTH, bool(a.PK), a.NOTNULL,
                           a.IsForeignKey()});
  return edit;
}

AttributeRow EntityEdit::NewRow(const TProjekt& project) const {
  AttributeRow row;
  row.type = project.TypeSet ? project.TypeSet->DEFAULTTYPEID : 0;
  // Counting starts after the number of rows: with three rows the first try is attribute_4, and if
  // that is taken, attribute_5. The rows are finite, so a free name is found.
  for (int n = static_cast<int>(rows.size()) + 1;; ++n) {
    row.name = "attribute_" + std::to_string(n);
    bool taken = false;
    for (const AttributeRow& r : rows) taken = taken || SameText(r.name, row.name);
    if (!taken) return row;
  }
}

std::string EntityEdit::Problem() const {
  if (Trim(name).empty()) return "The entity needs a name.";
  std::set<std::string> names;
  for (const AttributeRow& r : rows) {
    if (Trim(r.name).empty()) return "Every attribute needs a name.";
    // Names are compared trimmed and in upper case, so " Id" and "ID" collide.
    if (!names.insert(UpperCase(Trim(r.name))).second)
      return "Two attributes are named " + Trim(r.name) + ".";
  }
  return {};
}

void EntityEdit::Apply(TProjekt& project) const {
  TEntita& e = *project.Entities.FindById(entity);
  e.NAME = Trim(name);
  e.PHNAME = Trim(table_name).empty() ? project.MakeTableName(Trim(name)) : Trim(table_name);
  // IDs that no longer exist and foreign-key copies are passed over.
  for (int32_t id : removed)
    if (const TAtribut* a = project.Attributes.FindById(id); a && !a->IsForeignKey())
      project.DeleteAttribute(id);
  for (const AttributeRow& row : rows) {
    if (row.foreign_key) continue;  // key migration keeps the copies
    TAtribut* a = row.id ? project.Attributes.FindById(row.id) : nullptr;
    if (!a) {
      a = project.Attributes.AddNew();
      a->IDENT = entity;
    }
    const std::string wanted = Trim(row.name);
    // An unchanged name keeps its existing column name, even one that differs from what the naming
    // rule would give.
    if (a->NAME.str() != wanted || a->COLNAME.str().empty()) {
      a->NAME = wanted;
      a->COLNAME = project.MakeColumnName(wanted, e.NAME.str());
    }
    a->IDTYPE = row.type;
    a->LENGTH = row.length;
    a->PK = row.primary_key;
    // A primary key column is NOT NULL whatever the row says.
    a->NOTNULL = row.not_null || row.primary_key;
  }
  // Migration follows the loop so that it works from the final set of keys.
  project.MigrateKeys(entity, true, true);
  project.TakeAttributeSnapshots();
  project.SetModified(true);
}

}  // namespace dravelin::gui
