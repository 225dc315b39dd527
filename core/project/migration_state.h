// What key migration keeps between its steps: the foreign-key copies indexed by source and
// relationship, the attributes dropped during the run and the copies whose key flag may lag
// behind their relationship.
#pragma once

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/project/projekt.h"

namespace dravelin {

struct TProjekt::MigrationState {
  static uint64_t Key(int32_t source, int32_t relationship) {
    return (uint64_t{static_cast<uint32_t>(source)} << 32) | static_cast<uint32_t>(relationship);
  }

  // Where the copy of a source for a relationship is looked up. Normally every copy lives in its
  // relationship's child, and the child's OwnAttributes (in list order) is where to look; a
  // model with a copy elsewhere gets an index of all copies instead.
  bool local_copies = false;
  int misplaced_copies = 0;  // counted by RebuildLinks
  // Copies by (IDFKATR, IDFKREL), each in attribute-list order (only without local_copies).
  std::unordered_map<uint64_t, std::vector<TAtribut*>> by_fk;
  // Items of each alternate key, in item-list order.
  std::unordered_map<int32_t, std::vector<TAlterKeyItem*>> key_items;
  // The foreign keys in list order with their relationship (nullptr when missing) and key flag as
  // RebuildLinks met them: the whole-list check of the first step reads these instead of every
  // attribute.
  struct ForeignKey {
    TAtribut* attribute;
    const TRelace* relationship;
    bool pk;
  };
  std::vector<ForeignKey> foreign_keys;
  // Dropped during the run; destroyed when it ends.
  std::unordered_set<const TAtribut*> dropped;
  bool dropped_any = false;  // since the run began
  // Foreign keys re-pointed without synchronisation: their PK follows at the next step 4.
  std::vector<TAtribut*> pending_pk;
  uint64_t next_order = 0;

  // Within one run (one top-level call, or every call of MigrateAllEntities) nothing but key
  // migration changes the model, so what was built at its start stays true.
  bool in_bulk = false;
  bool index_built = false;
  bool full_check_done = false;  // a whole-list step 4 passed in this run
  bool links_exact = false;      // the link lists equal what RebuildLinks would build
  bool links_trusted = false;    // the run started with a rebuild of the links
  bool links_fresh = false;      // the links were rebuilt by this top-level call
  bool links_current = false;    // the run began with links rebuilt or recorded as exact

  void AddCopy(TAtribut* a) {
    if (!local_copies && a->IDFKATR != 0) by_fk[Key(a->IDFKATR, a->IDFKREL)].push_back(a);
  }
  // Files a copy whose source changed under its new key, in list order.
  void RekeyCopy(TAtribut* a) {
    if (local_copies || a->IDFKATR == 0) return;
    std::vector<TAtribut*>& list = by_fk[Key(a->IDFKATR, a->IDFKREL)];
    auto at = std::upper_bound(list.begin(), list.end(), a, [](const TAtribut* x, const TAtribut* y) {
      return x->ListOrder < y->ListOrder;
    });
    list.insert(at, a);
  }
  void RemoveCopy(const TAtribut* a) {
    if (local_copies) return;
    auto it = by_fk.find(Key(a->IDFKATR, a->IDFKREL));
    if (it == by_fk.end()) return;
    std::erase(it->second, a);
    if (it->second.empty()) by_fk.erase(it);
  }
  // First live copy of the source for the relationship, in list order.
  TAtribut* FindCopy(int32_t source, int32_t relationship, const TEntita* child) const {
    if (local_copies) {
      if (child)
        for (TAtribut* a : child->OwnAttributes)
          if (a->IDFKATR == source && a->IDFKREL == relationship && !dropped.count(a)) return a;
      return nullptr;
    }
    auto it = by_fk.find(Key(source, relationship));
    return it == by_fk.end() || it->second.empty() ? nullptr : it->second.front();
  }
};

}  // namespace dravelin
