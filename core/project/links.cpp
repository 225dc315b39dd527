// The run-time links between entities, attributes and relationships, and the removal of
// attributes that key migration drops.
#include <algorithm>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>

#include "core/project/migration_state.h"

namespace dravelin {

namespace {

// Items by ID in a plain table, for passes that look up every attribute's entity: the first item
// of an ID wins, as FindById answers. Identifiers far beyond the list's size (a hand-made file)
// fall back to FindById instead of a huge table.
template <class List>
class IdTable {
 public:
  using Item = typename List::Element;
  explicit IdTable(const List& list) : list_(list) {
    int32_t largest = 0;
    for (const Item& item : list) largest = std::max(largest, item.ID.value());
    if (largest > 4 * list.Count() + 1024) return;
    table_.assign(static_cast<size_t>(largest) + 1, nullptr);
    for (Item& item : list)
      if (item.ID >= 0 && !table_[static_cast<size_t>(item.ID)])
        table_[static_cast<size_t>(item.ID)] = &item;
  }
  Item* Find(int32_t id) const {
    if (table_.empty() || id < 0 || static_cast<size_t>(id) >= table_.size())
      return table_.empty() || id < 0 ? list_.FindById(id) : nullptr;
    return table_[static_cast<size_t>(id)];
  }

 private:
  const List& list_;
  std::vector<Item*> table_;
};

}  // namespace

void TProjekt::RebuildLinks() {
  if (!migration_) migration_ = std::make_unique<MigrationState>();
  MigrationState& st = *migration_;
  // entities and relationships by ID in plain tables: this runs over every attribute
  const IdTable<TList_entity> entities(Entities);
  const IdTable<TList_relace> relations(Relations);
  auto entity = [&](int32_t id) { return entities.Find(id); };
  int position = 0;
  for (TEntita& e : Entities) {
    e.LinkIndex = position++;
    e.OwnAttributes.clear();
    e.MigratedCopies.clear();
    e.ParentRelationships.clear();
    e.ChildRelationships.clear();
  }
  st.misplaced_copies = 0;
  st.foreign_keys.clear();
  const bool any_dropped = !st.dropped.empty();
  for (TAtribut& a : Attributes) {
    if (any_dropped && st.dropped.count(&a)) continue;
    TEntita* owner = entity(a.IDENT);
    if (owner) owner->OwnAttributes.push_back(&a);
    if (a.IDFKENT != 0)
      if (TEntita* parent = entity(a.IDFKENT)) parent->MigratedCopies.push_back(&a);
    if (a.IDFKATR != 0) {
      // a copy outside its relationship's child, or in a missing entity, is in no child's list
      const TRelace* r = relations.Find(a.IDFKREL);
      if (!r || r->IDENTTO != a.IDENT || !owner) ++st.misplaced_copies;
      st.foreign_keys.push_back({&a, r, a.PK});
    }
    if (KeyMigrationMode == 0) {
      if (!a.ExtraFkSources.empty()) a.ExtraFkSources.clear();
      continue;
    }
    for (const FkSource& src : a.ExtraFkSources) {
      const TAtribut* source = Attributes.FindById(src.attribute);
      if (AttributeAlive(source))
        if (TEntita* holder = entity(source->IDENT)) holder->MigratedCopies.push_back(&a);
    }
  }
  for (TRelace& r : Relations) {
    r.ParentEntity = entity(r.IDENTFROM);
    r.ChildEntity = entity(r.IDENTTO);
    if (r.ParentEntity) r.ParentEntity->ParentRelationships.push_back(&r);
    if (r.ChildEntity) r.ChildEntity->ChildRelationships.push_back(&r);
  }
  RefreshIndexColumnTexts();
  st.links_exact = true;
}

void TProjekt::RefreshIndexColumnTexts() {
  if (IndexItems.items().empty() && Indexes.items().empty()) return;
  std::unordered_map<int32_t, std::string> columns;
  for (const TIndex_item& item : IndexItems) {
    std::string& text = columns[item.IDINDEX];
    if (!text.empty()) text += ',';
    text += item.NAME.str();
  }
  for (TIndex& index : Indexes) index.ColumnText = columns[index.ID];
}

bool TProjekt::RecordedLinksHold() const {
  return links_record_.valid && links_record_.edits == LinkEdits() &&
         links_record_.mode == KeyMigrationMode;
}

void TProjekt::RecordLinks(bool exact, int misplaced_copies) {
  links_record_ = {exact, LinkEdits(), KeyMigrationMode, misplaced_copies};
}

bool TProjekt::AttributeAlive(const TAtribut* attribute) const {
  return attribute && !(migration_ && migration_->dropped.count(attribute));
}

void TProjekt::DropAttribute(TAtribut& a) {
  MigrationState& st = *migration_;
  if (!st.dropped.insert(&a).second) return;
  st.dropped_any = true;
  st.RemoveCopy(&a);
  if (TEntita* owner = Entities.FindById(a.IDENT)) std::erase(owner->OwnAttributes, &a);
  // the lists that can hold a copy: its parent's, and in unifying mode its further sources'
  // owners'
  auto release = [&](int32_t holder) {
    if (TEntita* e = Entities.FindById(holder)) std::erase(e->MigratedCopies, &a);
  };
  release(a.IDFKENT);
  for (const FkSource& src : a.ExtraFkSources)
    if (const TAtribut* source = Attributes.FindById(src.attribute)) release(source->IDENT);
}

void TProjekt::PurgeDroppedAttributes() {
  MigrationState& st = *migration_;
  if (st.dropped.empty()) return;
  std::unordered_set<int32_t> ids;
  for (const TAtribut* a : st.dropped) ids.insert(a->ID);
  // by object, not by ID: the attribute list is long, and this need not read its items
  Attributes.DeleteIf([&](const TBase& b) { return st.dropped.count(static_cast<const TAtribut*>(&b)) > 0; });
  st.dropped.clear();
  const int left = Attributes.Count();
  DeleteAttributesWithKeyColumns(ids);
  // another attribute of a dropped one's ID went too, and its links with it
  if (Attributes.Count() != left) st.links_exact = false;
}

void TProjekt::DeleteAttributesWithKeyColumns(const std::unordered_set<int32_t>& ids) {
  if (ids.empty()) return;
  // an attribute's index columns and key items go with it
  IndexItems.DeleteIf(
      [&](const TBase& b) { return ids.count(static_cast<const TIndex_item&>(b).IDATR) > 0; });
  AlterKeyItems.DeleteIf(
      [&](const TBase& b) { return ids.count(static_cast<const TAlterKeyItem&>(b).IDATR) > 0; });
  // the identifier index tells whether any attribute has one of the IDs, without reading them all
  if (std::none_of(ids.begin(), ids.end(), [&](int32_t id) { return Attributes.FindById(id); }))
    return;
  Attributes.DeleteIf([&](const TBase& b) { return ids.count(b.ID) > 0; });
}

}  // namespace dravelin
