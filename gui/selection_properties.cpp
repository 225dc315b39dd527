/*
 * Turns a selection into a title and rows, testing the widest case first: several objects, then
 * none, then the single object by its kind.
 */
#include "gui/selection_properties.h"

#include "core/project/projekt.h"

namespace dravelin::gui {

namespace {

// A key column may read "integer, PK, NOT NULL"; each mark is added only when it applies.
std::string ColumnText(const TProjekt& project, const TAtribut& attribute) {
  std::string text = project.EffectiveColumn(attribute.ID).physical_type;
  if (attribute.PK) text += ", PK";
  if (attribute.IsForeignKey()) text += ", FK";
  if (attribute.NOTNULL) text += ", NOT NULL";
  return text;
}

}  // namespace

SelectionProperties PropertiesOf(const TProjekt& project, OutlineRef ref, size_t selected) {
  SelectionProperties out;
  if (selected > 1) {
    out.title = std::to_string(selected) + " objects selected";
    return out;
  }
  out.rows = DetailRows(project, ref);
  // No rows counts as no object. The lookups below rely on this and use their pointers untested.
  if (out.rows.empty()) {
    out.title = "Nothing selected";
    return out;
  }
  out.editable = true;
  if (ref.kind == OutlineKind::Relationship) {
    out.title = "Relationship " + project.Relations.FindById(ref.id)->NAME.str();
  } else if (ref.kind == OutlineKind::Entity) {
    out.title = "Entity " + project.Entities.FindById(ref.id)->NAME.str();
    for (const TAtribut& a : project.Attributes)
      if (a.IDENT == ref.id) out.rows.emplace_back(a.RoleOrName(), ColumnText(project, a));
  } else {
    // Other kinds are titled by the value of their first row, which exists after the test above.
    out.title = out.rows.front().second;
  }
  return out;
}

}  // namespace dravelin::gui
