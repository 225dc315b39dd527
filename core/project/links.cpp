// The run-time links between entities, attributes and relationships, and the removal of
// attributes that key migration drops.
#include <algorithm>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>

#include "core/project/migration_state.h"

namespace dravelin {

void TProjekt::RebuildLinks() {
  if (!migration_) migration_ = std::make_unique<MigrationState>();
  MigrationState& st = *migration_;
  // entities and relationships by ID in plain tables: this runs over every attribute
  auto table_of = [](auto& list) {
    using T = std::remove_reference_t<decltype(*list.Get(0))>;
    int32_t largest = 0;
    for (const T& item : list) largest = std::max(largest, item.ID.value());
    std::vector<T*> table(static_cast<size_t>(largest) + 1, nullptr);
    // the first item of an ID wins, as FindById answers
    for (T& item : list)
      if (item.ID >= 0 && !table[static_cast<size_t>(item.ID)]) table[static_cast<size_t>(item.ID)] = &item;
    return table;
  };
  const std::vector<TEntita*> entities = table_of(Entities);
  const std::vector<TRelace*> relations = table_of(Relations);
  auto entity = [&](int32_t id) {
    return id >= 0 && static_cast<size_t>(id) < entities.size() ? entities[static_cast<size_t>(id)]
                                                                 : nullptr;
  };
  for (TEntita& e : Entities) {
    e.OwnAttributes.clear();
    e.MigratedCopies.clear();
    e.ParentRelationships.clear();
    e.ChildRelationships.clear();
  }
  st.misplaced_copies = 0;
  const bool any_dropped = !st.dropped.empty();
  for (TAtribut& a : Attributes) {
    if (any_dropped && st.dropped.count(&a)) continue;
    if (TEntita* owner = entity(a.IDENT)) owner->OwnAttributes.push_back(&a);
    if (a.IDFKENT != 0)
      if (TEntita* parent = entity(a.IDFKENT)) parent->MigratedCopies.push_back(&a);
    if (a.IDFKATR != 0) {
      const TRelace* r = a.IDFKREL >= 0 && static_cast<size_t>(a.IDFKREL) < relations.size()
                             ? relations[static_cast<size_t>(a.IDFKREL)]
                             : nullptr;
      if (!r || r->IDENTTO != a.IDENT) ++st.misplaced_copies;
    }
    if (KeyMigrationMode == 0) {
      a.ExtraFkSources.clear();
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
  if (!IndexItems.items().empty() || !Indexes.items().empty()) {
    std::unordered_map<int32_t, std::string> columns;
    for (const TIndex_item& item : IndexItems) {
      std::string& text = columns[item.IDINDEX];
      if (!text.empty()) text += ',';
      text += item.NAME.str();
    }
    for (TIndex& index : Indexes) index.ColumnText = columns[index.ID];
  }
  st.links_exact = true;
}

bool TProjekt::AttributeAlive(const TAtribut* attribute) const {
  return attribute && !(migration_ && migration_->dropped.count(attribute));
}

void TProjekt::DropAttribute(TAtribut& a) {
  MigrationState& st = *migration_;
  if (!st.dropped.insert(&a).second) return;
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
  st.dropped.clear();
  DeleteAttributesWithKeyColumns(ids);
}

void TProjekt::DeleteAttributesWithKeyColumns(const std::unordered_set<int32_t>& ids) {
  if (ids.empty()) return;
  // an attribute's index columns and key items go with it
  IndexItems.DeleteIf(
      [&](const TBase& b) { return ids.count(static_cast<const TIndex_item&>(b).IDATR) > 0; });
  AlterKeyItems.DeleteIf(
      [&](const TBase& b) { return ids.count(static_cast<const TAlterKeyItem&>(b).IDATR) > 0; });
  Attributes.DeleteIf([&](const TBase& b) { return ids.count(b.ID) > 0; });
}

}  // namespace dravelin
