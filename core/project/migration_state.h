// What key migration keeps between its steps: the foreign-key copies indexed by source and
// relationship, the attributes dropped during the run, the copies whose key flag may lag behind
// their relationship, and which entities' link lists hold each copy.
#pragma once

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

  // Copies by (IDFKATR, IDFKREL), each in attribute-list order.
  std::unordered_map<uint64_t, std::vector<TAtribut*>> by_fk;
  // Items of each alternate key, in item-list order.
  std::unordered_map<int32_t, std::vector<TAlterKeyItem*>> key_items;
  // The entities whose MigratedCopies hold an attribute.
  std::unordered_map<const TAtribut*, std::vector<TEntita*>> copy_holders;
  // Dropped during the run; destroyed when it ends.
  std::unordered_set<const TAtribut*> dropped;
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

  void AddCopy(TAtribut* a) {
    if (a->IDFKATR != 0) by_fk[Key(a->IDFKATR, a->IDFKREL)].push_back(a);
  }
  void RemoveCopy(const TAtribut* a) {
    auto it = by_fk.find(Key(a->IDFKATR, a->IDFKREL));
    if (it == by_fk.end()) return;
    std::erase(it->second, a);
    if (it->second.empty()) by_fk.erase(it);
  }
  // First live copy of the source for the relationship, in list order.
  TAtribut* FindCopy(int32_t source, int32_t relationship) const {
    auto it = by_fk.find(Key(source, relationship));
    return it == by_fk.end() || it->second.empty() ? nullptr : it->second.front();
  }
};

}  // namespace dravelin
