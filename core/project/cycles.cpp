// Walks along identifying relationships and inheritance links that tell whether a relationship
// would close a cycle. Every walk keeps its own stack, so chains of any depth are handled.
#include <unordered_map>
#include <unordered_set>

#include "core/project/projekt.h"

namespace dravelin {

namespace {

// Identifying relationships by parent, in list order.
std::unordered_map<int32_t, std::vector<const TRelace*>> IdentifyingByParent(
    const TList_relace& relations) {
  std::unordered_map<int32_t, std::vector<const TRelace*>> out;
  for (const TRelace& r : relations)
    if (r.TYPEREL == kIdentifying) out[r.IDENTFROM].push_back(&r);
  return out;
}

}  // namespace

bool TProjekt::HasIdentifyingCycle(int32_t* on_cycle) const {
  const auto children = IdentifyingByParent(Relations);
  // 0 unvisited, 1 on the current path, 2 finished: a finished entity reaches no cycle
  std::unordered_map<int32_t, int> state;
  struct Frame {
    int32_t entity;
    size_t next;
  };
  for (const TEntita& start : Entities) {
    if (state[start.ID] != 0) continue;
    std::vector<Frame> path{{start.ID, 0}};
    state[start.ID] = 1;
    while (!path.empty()) {
      Frame& f = path.back();
      auto it = children.find(f.entity);
      if (it == children.end() || f.next >= it->second.size()) {
        state[f.entity] = 2;
        path.pop_back();
        continue;
      }
      const int32_t child = it->second[f.next++]->IDENTTO;
      const int s = state[child];
      if (s == 1) {
        if (on_cycle) *on_cycle = child;
        return true;
      }
      if (s == 0) {
        state[child] = 1;
        path.push_back({child, 0});
      }
    }
  }
  return false;
}

bool TProjekt::IdentifyingCycleThroughLinks(int32_t* on_cycle) const {
  // 0 unvisited, 1 on the current path, 2 finished, by the entities' link positions
  std::vector<uint8_t> state(static_cast<size_t>(Entities.Count()), 0);
  struct Frame {
    const TEntita* entity;
    size_t next;
  };
  std::vector<Frame> path;
  for (const TEntita& start : Entities) {
    if (state[static_cast<size_t>(start.LinkIndex)] != 0) continue;
    path.push_back({&start, 0});
    state[static_cast<size_t>(start.LinkIndex)] = 1;
    while (!path.empty()) {
      Frame& f = path.back();
      const auto& rels = f.entity->ParentRelationships;
      while (f.next < rels.size() &&
             (rels[f.next]->TYPEREL != kIdentifying || !rels[f.next]->ChildEntity))
        ++f.next;
      if (f.next >= rels.size()) {
        state[static_cast<size_t>(f.entity->LinkIndex)] = 2;
        path.pop_back();
        continue;
      }
      const TEntita* child = rels[f.next++]->ChildEntity;
      uint8_t& s = state[static_cast<size_t>(child->LinkIndex)];
      if (s == 1) {
        if (on_cycle) *on_cycle = child->ID;
        return true;
      }
      if (s == 0) {
        s = 1;
        path.push_back({child, 0});
      }
    }
  }
  return false;
}

bool TProjekt::CreatesCycle(int32_t child, int32_t parent, int32_t relationship) const {
  const auto children = IdentifyingByParent(Relations);
  // along identifying relationships from the child, skipping the one being edited
  std::unordered_set<int32_t> seen{child};
  std::vector<int32_t> todo{child};
  while (!todo.empty()) {
    const int32_t e = todo.back();
    todo.pop_back();
    auto it = children.find(e);
    if (it == children.end()) continue;
    for (const TRelace* r : it->second) {
      if (r->ID == relationship) continue;
      if (r->IDENTTO == parent) return true;
      if (seen.insert(r->IDENTTO).second) todo.push_back(r->IDENTTO);
    }
  }
  // down the inheritance links: is the parent a subtype of the child?
  std::unordered_set<int32_t> seen_entities{child};
  std::unordered_set<int32_t> seen_nodes;
  std::vector<int32_t> entities{child};
  while (!entities.empty()) {
    const int32_t e = entities.back();
    entities.pop_back();
    for (const TRelace& to_node : InheritRelations) {
      if (to_node.TYPEREL != kInheritSuperToNode || to_node.IDENTFROM != e) continue;
      if (!seen_nodes.insert(to_node.IDENTTO).second) continue;
      for (const TRelace& to_sub : InheritRelations) {
        if (to_sub.TYPEREL != kInheritNodeToSubtype || to_sub.IDENTFROM != to_node.IDENTTO)
          continue;
        if (to_sub.IDENTTO == parent) return true;
        if (seen_entities.insert(to_sub.IDENTTO).second) entities.push_back(to_sub.IDENTTO);
      }
    }
  }
  return false;
}

}  // namespace dravelin
