/*
 * Adds the clipboard's contents to a project as one all-or-nothing step. The clipboard prepares
 * its copies for the target and may shift them; their lists are then appended, placed in the
 * current submodel, and tested for identifying cycles before keys migrate. When that last stage
 * fails, what was added is found again by identifier and deleted, so the target's copies and the
 * clipboard's must share identifiers.
 */
#include "core/project/paste.h"

#include <unordered_set>

#include "core/project/projekt.h"
#include "core/project/schranka.h"
#include "core/project/submodel_ops.h"

namespace dravelin {

namespace {

std::unordered_set<int32_t> IdsOf(const TListCleared& list) {
  std::unordered_set<int32_t> ids;
  for (int i = 0; i < list.Count(); ++i) ids.insert(list.Get(i)->ID);
  return ids;
}

// Takes out of the target everything the paste added (and what belongs to it).
void Withdraw(TProjekt& t, const FragmentLists& pasted,
              const std::unordered_set<int32_t>& placements) {
  const auto entities = IdsOf(pasted.Entities), relations = IdsOf(pasted.Relations),
             indexes = IdsOf(pasted.Indexes), keys = IdsOf(pasted.AlterKeys),
             free_texts = IdsOf(pasted.FreeTexts);
  t.SubmodelItems.DeleteWhere([&](const Tsubmod_item& i) { return placements.contains(i.ID); });
  t.IndexItems.DeleteWhere([&](const TIndex_item& i) { return indexes.contains(i.IDINDEX); });
  t.AlterKeyItems.DeleteWhere([&](const TAlterKeyItem& i) { return keys.contains(i.IDALTERKEY); });
  t.Indexes.DeleteWhere([&](const TIndex& x) { return indexes.contains(x.ID); });
  t.AlterKeys.DeleteWhere([&](const TAlterKey& k) { return keys.contains(k.ID); });
  // Chosen by owning entity, not by the pasted attributes' own identifiers, so an attribute that
  // joined a pasted entity after the copying goes too.
  t.Attributes.DeleteWhere([&](const TAtribut& a) { return entities.contains(a.IDENT); });
  t.Relations.DeleteWhere([&](const TRelace& r) { return relations.contains(r.ID); });
  t.FreeTexts.DeleteWhere([&](const TFreetext& x) { return free_texts.contains(x.ID); });
  t.Entities.DeleteWhere([&](const TEntita& e) { return entities.contains(e.ID); });
  // Runs last, when the lists no longer change, so that links are not built to objects about to be
  // deleted.
  t.RebuildLinks();
}

}  // namespace

PasteResult PasteIntoProject(TProjekt& target, TSchranka& clipboard, bool rename,
                             std::optional<TPoint> place_at) {
  PasteResult result;
  if (clipboard.IsEmpty()) return result;
  // Tested before the clipboard or the target is touched, so this refusal needs no withdrawal, and
  // a cycle found later comes from the paste.
  if (target.HasIdentifyingCycle())
    throw EFragmentError("Model obsahuje cyklus identifikačních vztahů, nic nebylo vloženo");
  clipboard.Paste(target, rename);
  if (place_at) clipboard.PlaceAt(*place_at);
  const FragmentLists& pasted = clipboard.Pasted();

  target.Entities.AppendCopies(pasted.Entities);
  target.Attributes.AppendCopies(pasted.Attributes);
  target.Indexes.AppendCopies(pasted.Indexes);
  target.IndexItems.AppendCopies(pasted.IndexItems);
  target.Relations.AppendCopies(pasted.Relations);
  target.FreeTexts.AppendCopies(pasted.FreeTexts);
  target.AlterKeys.AppendCopies(pasted.AlterKeys);
  target.AlterKeyItems.AppendCopies(pasted.AlterKeyItems);

  std::unordered_set<int32_t> placements;
  auto place = [&](TBase& object) {
    // A null result means no placement was made, so there is nothing to remember for a withdrawal.
    if (Tsubmod_item* item = AddToCurrentSubmodel(target, object)) placements.insert(item->ID);
  };
  for (const TFreetext& t : pasted.FreeTexts) place(*target.FreeTexts.FindById(t.ID));
  if (target.IDSUBMOD != 0) {
    for (const TEntita& e : pasted.Entities) place(*target.Entities.FindById(e.ID));
    for (const TRelace& r : pasted.Relations) {
      Tsubmod_item* item = target.SubmodelItems.AddNew();
      item->IDSUBMODEL = target.IDSUBMOD;
      item->IDPARENT = r.ID;
      item->TYPEOBJ = kPlacedRelation;
      placements.insert(item->ID);
    }
  }

  for (const TEntita& e : pasted.Entities) result.entities.push_back(e.ID);
  // The cycle test comes first, so migration starts only on a model without one; a failed
  // migration takes the same way out.
  if (target.HasIdentifyingCycle() || !target.MigrateEntities(result.entities)) {
    Withdraw(target, pasted, placements);
    throw EFragmentError(
        "Vložené entity by uzavřely cyklus identifikačních vztahů, nic nebylo vloženo");
  }
  target.TakeAttributeSnapshots();
  target.SetModified(true);
  result.relationships = pasted.Relations.Count();
  result.free_texts = pasted.FreeTexts.Count();
  return result;
}

}  // namespace dravelin
