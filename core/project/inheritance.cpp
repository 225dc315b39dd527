// Inheritance: every subtype carries copies of its super-type's attributes.
#include <unordered_set>

#include "core/platform/dialogs.h"
#include "core/project/projekt.h"

namespace dravelin {

// Drops copies whose source is gone, then adds the missing ones: with sources 5 and 6 and copies
// of 5 and 9, the copy of 9 goes and 6 is copied. Copies that stay are not refreshed. Supertype 0
// stands for none and removes what was inherited.
void TProjekt::InheritAttributes(int32_t supertype, int32_t subtype) {
  std::unordered_set<int32_t> of_super;
  for (const TAtribut& a : Attributes)
    if (a.IDENT == supertype) of_super.insert(a.ID);
  std::unordered_set<int32_t> orphans;
  // The INHERIT test protects the subtype's own attributes.
  for (const TAtribut& a : Attributes)
    if (a.IDENT == subtype && a.INHERIT && !of_super.count(a.InheritedFrom)) orphans.insert(a.ID);
  DeleteAttributesWithKeyColumns(orphans);
  std::unordered_set<int32_t> inherited;
  for (const TAtribut& a : Attributes)
    if (a.IDENT == subtype) inherited.insert(a.InheritedFrom);
  // Sources are collected first because the next loop appends to the list being searched.
  std::vector<TAtribut*> sources;
  for (TAtribut& a : Attributes)
    if (a.IDENT == supertype && !inherited.count(a.ID)) sources.push_back(&a);
  for (TAtribut* k : sources) {
    auto* x = static_cast<TAtribut*>(Attributes.Append(Attributes.CreateItemWithId()));
    x->IDENT = subtype;
    x->INHERIT = true;
    x->PK = k->PK;
    x->InheritedFrom = k->ID;
    // Passing new_copy as true makes the copy take the source's values without comparing them to
    // earlier ones. The key flag is set above because this call does not carry it.
    SyncMigratedAttribute(*k, *x, true, true);
  }
}

// Goes down one generation only, over two links: super-type to node, then node to subtype.
void TProjekt::PropagateFromSupertype(int32_t supertype) {
  for (const TRelace& to_node : InheritRelations) {
    if (to_node.TYPEREL != kInheritSuperToNode || to_node.IDENTFROM != supertype) continue;
    for (const TRelace& to_sub : InheritRelations)
      if (to_sub.TYPEREL == kInheritNodeToSubtype && to_sub.IDENTFROM == to_node.IDENTTO)
        InheritAttributes(supertype, to_sub.IDENTTO);
  }
}

void TProjekt::PropagateThroughNode(int32_t node) {
  // Stays 0 when the node has no super-type, and its subtypes then lose their inherited copies.
  int32_t supertype = 0;
  for (const TRelace& link : InheritRelations)
    if (link.TYPEREL == kInheritSuperToNode && link.IDENTTO == node) supertype = link.IDENTFROM;
  for (const TRelace& to_sub : InheritRelations)
    if (to_sub.TYPEREL == kInheritNodeToSubtype && to_sub.IDENTFROM == node)
      InheritAttributes(supertype, to_sub.IDENTTO);
}

// Links alternate between entities and nodes, and target is of the other kind than start: a node
// when starting from an entity, an entity when starting from a node.
bool TProjekt::InheritanceReaches(int32_t start, int32_t target, bool start_is_entity) const {
  struct Step {
    int32_t id;
    bool is_entity;
    int level;
  };
  std::vector<Step> todo{{start, start_is_entity, 0}};
  while (!todo.empty()) {
    const Step s = todo.back();
    todo.pop_back();
    if (s.level > 100) {
      // a chain this deep can only come from links that loop back on themselves
      ShowError(s.is_entity ? "Chyba programatora internal 002" : "Chyba programatora internal 001");
      return false;
    }
    const uint8_t kind = s.is_entity ? kInheritSuperToNode : kInheritNodeToSubtype;
    for (const TRelace& link : InheritRelations) {
      if (link.TYPEREL != kind || link.IDENTFROM != s.id) continue;
      // The kind is checked along with the id, since an entity and a node may share a number.
      if (s.is_entity == start_is_entity && link.IDENTTO == target) return true;
      todo.push_back({link.IDENTTO, !s.is_entity, s.level + 1});
    }
  }
  return false;
}

bool TProjekt::NodeHasSupertype(int32_t node) const {
  for (const TRelace& link : InheritRelations)
    if (link.TYPEREL == kInheritSuperToNode && link.IDENTTO == node) return true;
  return false;
}

// IDENTTO names an entity only in node-to-subtype links, so the link kind must be tested too.
bool TProjekt::IsSubtype(int32_t entity) const {
  for (const TRelace& link : InheritRelations)
    if (link.TYPEREL == kInheritNodeToSubtype && link.IDENTTO == entity) return true;
  return false;
}

}  // namespace dravelin
