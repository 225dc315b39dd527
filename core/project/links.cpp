// The run-time links between entities, attributes and relationships, and the removal of
// attributes that key migration drops.
#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "core/project/migration_state.h"

namespace dravelin {

void TProjekt::RebuildLinks() {
  if (!migration_) migration_ = std::make_unique<MigrationState>();
  MigrationState& st = *migration_;
  st.copy_holders.clear();
  for (TEntita& e : Entities) {
    e.OwnAttributes.clear();
    e.MigratedCopies.clear();
    e.ParentRelationships.clear();
    e.ChildRelationships.clear();
  }
  auto hold = [&](TEntita* holder, TAtribut* a) {
    if (!holder) return;
    holder->MigratedCopies.push_back(a);
    st.copy_holders[a].push_back(holder);
  };
  for (TAtribut& a : Attributes) {
    if (st.dropped.count(&a)) continue;
    if (TEntita* owner = Entities.FindById(a.IDENT)) owner->OwnAttributes.push_back(&a);
    if (a.IDFKENT != 0) hold(Entities.FindById(a.IDFKENT), &a);
    if (KeyMigrationMode == 0) {
      a.ExtraFkSources.clear();
      continue;
    }
    for (const FkSource& src : a.ExtraFkSources) {
      const TAtribut* source = Attributes.FindById(src.attribute);
      if (source && !st.dropped.count(source)) hold(Entities.FindById(source->IDENT), &a);
    }
  }
  for (TRelace& r : Relations) {
    r.ParentEntity = Entities.FindById(r.IDENTFROM);
    r.ChildEntity = Entities.FindById(r.IDENTTO);
    if (r.ParentEntity) r.ParentEntity->ParentRelationships.push_back(&r);
    if (r.ChildEntity) r.ChildEntity->ChildRelationships.push_back(&r);
  }
  std::unordered_map<int32_t, std::string> columns;
  for (const TIndex_item& item : IndexItems) {
    std::string& text = columns[item.IDINDEX];
    if (!text.empty()) text += ',';
    text += item.NAME.str();
  }
  for (TIndex& index : Indexes) index.ColumnText = columns[index.ID];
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
  if (auto it = st.copy_holders.find(&a); it != st.copy_holders.end()) {
    for (TEntita* holder : it->second) std::erase(holder->MigratedCopies, &a);
    st.copy_holders.erase(it);
  }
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
