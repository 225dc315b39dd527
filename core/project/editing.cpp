// Editing operations whose effects cascade over several lists: deletions, the batch resets with
// their confirmations and the clean-ups platform conversion uses.
#include <functional>

#include "core/platform/dialogs.h"
#include "core/project/dict_question.h"
#include "core/project/projekt.h"

namespace dravelin {

// The integrity rules are copied from Defaults at creation, so changing Defaults later leaves this
// relationship as it is. The returned pointer still belongs to Relations.
TRelace* TProjekt::AddRelationship(int32_t parent, int32_t child, uint8_t kind) {
  TRelace* r = Relations.AddRelation(parent, child);
  r->TYPEREL = kind;
  r->INTEGPARUPDATE = Defaults.parent_update;
  r->INTEGPARDELETE = Defaults.parent_delete;
  r->INTEGCHUPDATE = Defaults.child_update;
  r->INTEGCHINSERT = Defaults.child_insert;
  r->PhysicalName = DEFAUTPHRELNAME;
  r->PARC2 = 1;
  // The relationship is placed only in submodels that already show both ends; with the parent in
  // submodels 1 and 2 and the child only in 2, just 2 gets an item. Submodel 0 is passed over.
  for (const TSubmodel& s : Submodels) {
    if (s.ID == 0 || !SubmodelItems.FindPlacementIn(s.ID, parent, 0) ||
        !SubmodelItems.FindPlacementIn(s.ID, child, 0))
      continue;
    Tsubmod_item* p = SubmodelItems.AddNew();
    p->IDSUBMODEL = s.ID;
    p->IDPARENT = r->ID;
    // Placements use 3 for a relationship and 0 for an entity, so an id must be matched together
    // with its type.
    p->TYPEOBJ = 3;
  }
  // Runs after TYPEREL is set, because the kind decides whether the child's copies join its
  // primary key.
  MigrateKeys(parent, true, true);
  SetModified(true);
  return r;
}

void TProjekt::DeleteRelationship(int32_t relationship) {
  if (const TRelace* r = Relations.FindById(relationship)) {
    // Both ends are copied out first, since r is gone once DeleteById has run.
    const int32_t parent = r->IDENTFROM, child = r->IDENTTO;
    SubmodelItems.DeletePlacementsOf(relationship, 3);
    Relations.DeleteById(relationship);
    // The parent's pass drops copies whose relationship no longer exists. The child is listed too,
    // because without the link the parent's run may not reach it, and its DEPENDENT flag has to be
    // recomputed.
    MigrateEntities({parent, child});
  }
  SetModified(true);
}

// Works by id throughout, so the entity itself can go first and its parts, relationships,
// placements and migrated copies after it. The children are migrated last, when nothing refers to
// the entity's keys any more.
void TProjekt::DeleteEntity(int32_t entity) {
  // Collected before the relationships go, as they are the only record here of who the children
  // are. A relationship to itself is left out, since the deleted entity needs no migration.
  std::vector<int32_t> children;
  for (const TRelace& r : Relations)
    if (r.IDENTFROM == entity && r.IDENTTO != entity) children.push_back(r.IDENTTO);
  Entities.DeleteById(entity);
  DeleteEntityParts(entity, true);
  // Counting down keeps the indexes still to be visited valid after DeleteAt.
  for (int i = Relations.Count() - 1; i >= 0; --i) {
    const TRelace* r = Relations.Get(i);
    if (r->IDENTFROM != entity && r->IDENTTO != entity) continue;
    SubmodelItems.DeletePlacementsOf(r->ID, 3);
    Relations.DeleteAt(i);
  }
  InheritRelations.DeleteLinksOf(entity);
  DeleteMigratedFrom(entity);
  SubmodelItems.DeletePlacementsOf(entity, 0);
  MigrateEntities(children);
  SetModified(true);
}

// With permissions false, the user permissions and the object-level templates survive and only
// attributes, indexes and alternate keys go.
void TProjekt::DeleteEntityParts(int32_t entity, bool permissions) {
  Attributes.DeleteOwned(entity);
  if (permissions) UserPermissions.DeleteOfObject(entity, 0);
  for (int i = Indexes.Count() - 1; i >= 0; --i) {
    const TIndex* index = Indexes.Get(i);
    if (index->IDENT != entity) continue;
    // The items go first because index->ID cannot be read after DeleteAt.
    IndexItems.DeleteOwned(index->ID);
    Indexes.DeleteAt(i);
  }
  for (int i = AlterKeys.Count() - 1; i >= 0; --i) {
    const TAlterKey* key = AlterKeys.Get(i);
    if (key->IDENTITA != entity) continue;
    AlterKeyItems.DeleteOwned(key->ID);
    AlterKeys.DeleteAt(i);
  }
  if (permissions)
    Templates.DeleteIf([entity](const TBase& b) {
      const auto& t = static_cast<const TTemplate&>(b);
      // IDPARENT is matched only for object-level templates, so one of another level with the same
      // number stays.
      return t.LEVEL == kLevelObject && t.IDPARENT == entity;
    });
}

TTemplate* TProjekt::AddTemplate() {
  TTemplate* t = Templates.AddNew();
  t->ENABLED = true;
  t->VALUE.clear();
  SetModified(true);
  return t;
}

void TProjekt::DeleteMigratedFrom(int32_t entity) {
  // Ids are gathered first so that nothing is deleted from Attributes while the loop walks it.
  std::unordered_set<int32_t> copies;
  for (const TAtribut& a : Attributes)
    if (a.IDFKENT == entity) copies.insert(a.ID);
  DeleteAttributesWithKeyColumns(copies);
}

void TProjekt::DeleteAttribute(int32_t attribute) {
  const TAtribut* a = Attributes.FindById(attribute);
  if (!a) return;
  // Saved because a no longer points to a live attribute after the deletion.
  const int32_t entity = a->IDENT;
  DeleteAttributesWithKeyColumns({attribute});
  // DEPENDENT is not recomputed: it follows from relationships, which deleting an attribute leaves
  // alone.
  MigrateKeys(entity, true, false);
  // Snapshots come after the migration, which compares copies with their source's previous values.
  // Taken earlier, they would make a copy still holding the old value look edited by the user.
  TakeAttributeSnapshots();
}

TAtribut* TProjekt::CopyAttributeToEntity(const TAtribut& attribute, int32_t target, bool move) {
  std::unique_ptr<TBase> item = Attributes.CreateItem();
  item->Assign(attribute);
  // The new id, the owner and the cleared foreign key are set after Assign so that copied values
  // cannot overwrite them.
  item->ID = Attributes.NextId();
  auto* copy = static_cast<TAtribut*>(item.get());
  copy->IDENT = target;
  copy->ClearForeignKey();
  Attributes.Append(std::move(item));
  // A foreign-key copy belongs to its relationship and stays in its entity, so moving one only
  // adds a plain attribute to the target.
  if (move && !attribute.IsForeignKey()) DeleteAttribute(attribute.ID);
  return copy;
}

namespace {

// The shared dialogue of the reset operations: a first question, then one per object until the
// user answers All. Answers false when the user cancelled on an object.
template <class Item>
bool AskForEach(const std::string& first, DialogKind first_kind, TTypedList<Item>& list,
                const std::function<std::string(const Item&)>& question,
                const std::function<void(Item&)>& apply, bool& changed_nothing) {
  changed_nothing = CurrentDialogs().Show(first_kind, first, DialogButtons::YesNoCancel) !=
                    DialogResult::Yes;
  if (changed_nothing) return true;
  bool all = false;
  for (Item& item : list) {
    if (!all) {
      const DialogResult r = Ask(question(item), DialogButtons::YesNoCancelAll);
      if (r == DialogResult::Cancel) return false;
      if (r == DialogResult::No) continue;
      // All covers this item and, unasked, the rest: with three items answered No then All, the
      // first is kept and the second and third are reset.
      all = r == DialogResult::All;
    }
    apply(item);
  }
  return true;
}

}  // namespace

void TProjekt::ResetPkConstraintNames(const std::string& value) {
  bool nothing = false;
  // The item type is spelled out because it cannot be deduced from lambdas passed as
  // std::function.
  if (!AskForEach<TEntita>(
          "Opravdu nastavit všechny constraint primary key\r\nna defaultní hodnotu ?",
          DialogKind::Confirmation, Entities,
          [&](const TEntita& e) {
            return FormatMsg(
                "Opravdu nastavit constraint primary key v entitě \"%s\"\r\nna defaultní "
                "hodnotu \"%s\"?",
                {e.NAME.str(), value});
          },
          [&](TEntita& e) { e.PKCONSTRAINT = value; }, nothing))
    return;
  SetModified(true);
}

void TProjekt::ResetStorage(const TextLines& lines) {
  bool nothing = false;
  if (!AskForEach<TEntita>(
          "Opravdu nastavit storage ve všech entitach\rna defaultní hodnoty ?", DialogKind::Warning,
          Entities,
          [](const TEntita& e) {
            return FormatMsg("Opravdu nastavit storage v entitě %s na defaultní hodnoty",
                             {e.NAME.str()});
          },
          [&](TEntita& e) { e.STORAGE = lines; }, nothing))
    return;
  SetModified(true);
}

void TProjekt::ResetRelationshipNames(const std::string& value) {
  bool nothing = false;
  if (!AskForEach<TRelace>(
          "Opravdu nastavit fyzické jméno všech relací\r\nna defaultní hodnotu ?",
          DialogKind::Warning, Relations,
          [&](const TRelace& r) {
            return FormatMsg("Opravdu nastavit fyzické jméno relace \"%s\"\r\nna defaultní "
                             "hodnotu \"%s\"?",
                             {r.NAME.str(), value});
          },
          [&](TRelace& r) { r.PhysicalName = value; }, nothing))
    return;
  SetModified(true);
}

// Unlike ResetStorage, this asks nothing and does not itself mark the project modified.
void TProjekt::ClearEntityStorage() {
  for (TEntita& e : Entities) e.STORAGE.clear();
}

void TProjekt::ClearIndexStorage() {
  for (TIndex& i : Indexes) i.STORAGE.clear();
}

void TProjekt::DeleteTriggersOfKind(uint8_t kind) {
  Triggers.DeleteIf([kind](const TBase& b) { return static_cast<const TTrigger&>(b).TRIGTYPE == kind; });
}

// Each attribute takes over the type, length and decimals it had through the domain: one with
// IDDICT 7, where item 7 has LENGTH 20, ends with IDDICT 0 and LENGTH 20. An unknown item changes
// nothing.
void TProjekt::ConvertDictUsers(int32_t item) {
  const TDict_item* d = Dictionary.FindById(item);
  if (!d) return;
  for (TAtribut& a : Attributes) {
    if (a.IDDICT != item) continue;
    a.IDDICT = 0;
    a.IDTYPE = d->IDTYPE;
    a.LENGTH = d->LENGTH;
    a.DECIMAL = d->DECIMAL;
  }
}

void TProjekt::DeleteDictItem(int32_t item) {
  const TDict_item* d = Dictionary.FindById(item);
  if (!d) return;
  bool used = false;
  for (const TAtribut& a : Attributes) used = used || a.IDDICT == item;
  // An unused item is deleted without a question; for a used one, any answer but Yes leaves both
  // the item and its attributes untouched.
  if (used) {
    if (CurrentDialogs().Show(DialogKind::Warning, DictItemInUseQuestion(d->NAME.str()),
                              DialogButtons::YesNo) !=
        DialogResult::Yes)
      return;
    // Must precede the deletion, because the conversion looks the item up to read its type.
    ConvertDictUsers(item);
  }
  Dictionary.DeleteById(item);
}

}  // namespace dravelin
