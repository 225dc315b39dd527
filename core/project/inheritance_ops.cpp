#include "core/project/inheritance_ops.h"

#include <vector>

#include "core/project/projekt.h"

namespace dravelin {

namespace {

// The super-type of a node (its last super-type link counts); 0 for none.
int32_t SupertypeOfNode(const TProjekt& p, int32_t node) {
  int32_t supertype = 0;
  for (const TRelace& link : p.InheritRelations)
    if (link.TYPEREL == kInheritSuperToNode && link.IDENTTO == node) supertype = link.IDENTFROM;
  return supertype;
}

// The node an entity is a subtype of; 0 for none.
int32_t NodeAbove(const TProjekt& p, int32_t entity) {
  for (const TRelace& link : p.InheritRelations)
    if (link.TYPEREL == kInheritNodeToSubtype && link.IDENTTO == entity) return link.IDENTFROM;
  return 0;
}

std::vector<int32_t> SubtypesOfNode(const TProjekt& p, int32_t node) {
  std::vector<int32_t> out;
  for (const TRelace& link : p.InheritRelations)
    if (link.TYPEREL == kInheritNodeToSubtype && link.IDENTFROM == node)
      out.push_back(link.IDENTTO);
  return out;
}

void AddLink(TProjekt& p, uint8_t kind, int32_t from, int32_t to) {
  auto link = p.InheritRelations.AddRelation();
  link->TYPEREL = kind;
  link->IDENTFROM = from;
  link->IDENTTO = to;
  p.InheritRelations.Append(std::move(link));
}

// The subtype's copies follow its super-type (all go when it has none), its keys move on to its
// children, and the same follows down every level of subtypes below it.
void Reinherit(TProjekt& p, int32_t subtype, int depth = 0) {
  if (depth > 100) return;  // links never loop: drawing refuses it
  const int32_t node = NodeAbove(p, subtype);
  p.InheritAttributes(node ? SupertypeOfNode(p, node) : 0, subtype);
  p.MigrateKeys(subtype, true, true);
  for (const TRelace& link : p.InheritRelations)
    if (link.TYPEREL == kInheritSuperToNode && link.IDENTFROM == subtype)
      for (int32_t below : SubtypesOfNode(p, link.IDENTTO)) Reinherit(p, below, depth + 1);
}

// Whether the entity lies below the node (one of its subtypes, at any depth).
bool BelowNode(const TProjekt& p, int32_t entity, int32_t node) {
  return p.InheritanceReaches(node, entity, false);
}

}  // namespace

std::string LinkSubtype(TProjekt& p, int32_t supertype, int32_t subtype, TPoint at) {
  if (supertype == subtype) return kInheritSelf;
  if (NodeAbove(p, subtype)) return kInheritHasSupertype;
  // the super-type must not lie below the subtype
  if (const int32_t above = NodeAbove(p, supertype);
      above && p.InheritanceReaches(subtype, above, true))
    return kInheritCycle;
  int32_t node = 0;
  for (const TRelace& link : p.InheritRelations)
    if (link.TYPEREL == kInheritSuperToNode && link.IDENTFROM == supertype) node = link.IDENTTO;
  if (!node) {
    TInherit* made = p.Inherits.AddNew();
    made->POS = at;
    node = made->ID;
    AddLink(p, kInheritSuperToNode, supertype, node);
  }
  AddLink(p, kInheritNodeToSubtype, node, subtype);
  Reinherit(p, subtype);
  p.SetModified(true);
  return {};
}

std::string LinkWithNode(TProjekt& p, int32_t entity, int32_t node, bool entity_is_supertype) {
  if (entity_is_supertype) {
    if (SupertypeOfNode(p, node)) return kNodeHasSupertype;
    if (BelowNode(p, entity, node)) return kInheritCycle;
    AddLink(p, kInheritSuperToNode, entity, node);
    for (int32_t subtype : SubtypesOfNode(p, node)) Reinherit(p, subtype);
  } else {
    if (SupertypeOfNode(p, node) == entity) return kInheritSelf;
    if (NodeAbove(p, entity)) return kInheritHasSupertype;
    if (p.InheritanceReaches(entity, node, true)) return kInheritCycle;
    AddLink(p, kInheritNodeToSubtype, node, entity);
    Reinherit(p, entity);
  }
  p.SetModified(true);
  return {};
}

void DeleteInheritLink(TProjekt& p, int32_t id) {
  const TRelace* link = p.InheritRelations.FindById(id);
  if (!link) return;
  const bool to_subtype = link->TYPEREL == kInheritNodeToSubtype;
  const int32_t node = to_subtype ? link->IDENTFROM : link->IDENTTO;
  const std::vector<int32_t> fed =
      to_subtype ? std::vector<int32_t>{link->IDENTTO} : SubtypesOfNode(p, node);
  p.InheritRelations.DeleteById(id);
  for (int32_t subtype : fed) Reinherit(p, subtype);
  p.SetModified(true);
}

void DeleteInheritNode(TProjekt& p, int32_t node) {
  const std::vector<int32_t> fed = SubtypesOfNode(p, node);
  p.InheritRelations.DeleteIf([node](const TBase& b) {
    const auto& r = static_cast<const TRelace&>(b);
    return (r.TYPEREL == kInheritSuperToNode && r.IDENTTO == node) ||
           (r.TYPEREL == kInheritNodeToSubtype && r.IDENTFROM == node);
  });
  p.Inherits.DeleteById(node);
  for (int32_t subtype : fed) Reinherit(p, subtype);
  p.SetModified(true);
}

}  // namespace dravelin
