/*
 * Deletes the object behind an outline entry once the user has agreed, choosing the deletion by
 * the entry's kind. Each case looks the object up by id, asks with its name and then deletes by
 * id, so the pointer it found is not used after the deletion. Every way out before the end of the
 * switch returns false and leaves the modified flag alone.
 */
#include "gui/outline_deletion.h"

#include "core/platform/dialogs.h"
#include "core/project/projekt.h"

namespace dravelin::gui {

namespace {

bool Confirmed(const std::string& question) {
  return CurrentDialogs().Show(DialogKind::Confirmation, question, DialogButtons::YesNo) ==
         DialogResult::Yes;
}

}  // namespace

bool DeleteOutlineObject(TProjekt& p, OutlineRef ref) {
  const int32_t id = ref.id;
  switch (ref.kind) {
    case OutlineKind::Index: {
      const TIndex* index = p.Indexes.FindById(id);
      // The null test comes first because the question reads the name, and it also keeps a missing
      // object from being asked about.
      if (!index || !Confirmed("Opravdu smazat index " + index->NAME.str() + " ?")) return false;
      // The items go by their owner's id before the index itself, so none stays behind without an
      // owner.
      p.IndexItems.DeleteOwned(id);
      p.Indexes.DeleteById(id);
      break;
    }
    case OutlineKind::Entity: {
      const TEntita* entity = p.Entities.FindById(id);
      if (!entity || !Confirmed("Opravdu smazat entitu " + entity->NAME.str() + " ?")) return false;
      p.DeleteEntity(id);
      break;
    }
    case OutlineKind::Attribute: {
      const TAtribut* attribute = p.Attributes.FindById(id);
      if (!attribute) return false;
      // Tested before the question, so the user is not asked about a deletion that is then
      // refused.
      if (attribute->IsForeignKey()) {
        ShowError("Nemohu smazat cizí klíč");
        return false;
      }
      if (!Confirmed("Opravdu smazat atribut " + attribute->NAME.str() + " ?")) return false;
      p.DeleteAttribute(id);
      break;
    }
    case OutlineKind::Relationship: {
      const TRelace* relation = p.Relations.FindById(id);
      if (!relation || !Confirmed("Opravdu smazat relaci " + relation->NAME.str())) return false;
      p.DeleteRelationship(id);
      break;
    }
    case OutlineKind::DictItem: {
      const TDict_item* item = p.Dictionary.FindById(id);
      if (!item || !Confirmed("Opravdu smazat uživatelský typ " + item->NAME.str())) return false;
      p.DeleteDictItem(id);  // asks again when attributes use it, and may keep it
      // An id that is still found means the item was kept, which must not count as a change.
      if (p.Dictionary.FindById(id)) return false;
      break;
    }
    case OutlineKind::AlterKey: {
      const TAlterKey* key = p.AlterKeys.FindById(id);
      if (!key || !Confirmed("Opravdu smazat alternativní klíč " + key->NAME.str())) return false;
      p.AlterKeyItems.DeleteOwned(id);
      p.AlterKeys.DeleteById(id);
      break;
    }
    case OutlineKind::None:
      return false;
  }
  p.SetModified(true);
  return true;
}

}  // namespace dravelin::gui
