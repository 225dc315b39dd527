// Small models built in a few lines for the project tests.
#pragma once

#include <initializer_list>
#include <string>

#include "core/project/projekt.h"

namespace dravelin::testing {

// An entity with attributes given as names; a leading "*" marks a primary-key attribute.
inline TEntita* AddEntityWith(TProjekt& p, const std::string& name,
                              std::initializer_list<const char*> attributes) {
  TEntita* e = p.Entities.AddNew();
  e->NAME = name;
  e->PHNAME = name;
  for (const char* spec : attributes) {
    TAtribut* a = p.Attributes.AddNew();
    a->IDENT = e->ID;
    const bool pk = spec[0] == '*';
    a->NAME = pk ? spec + 1 : spec;
    a->COLNAME = a->NAME.str();
    a->PK = pk;
  }
  return e;
}

// The attributes of an entity, in list order.
inline std::vector<TAtribut*> AttributesOf(const TProjekt& p, const TEntita* e) {
  std::vector<TAtribut*> out;
  for (TAtribut& a : p.Attributes)
    if (a.IDENT == e->ID) out.push_back(&a);
  return out;
}

inline TAtribut* AttributeNamed(const TProjekt& p, const TEntita* e, const std::string& name) {
  for (TAtribut* a : AttributesOf(p, e))
    if (a->NAME.str() == name) return a;
  return nullptr;
}

// Appends an inheritance link of the kind (super-type → node, or node → subtype).
inline void AddInheritLink(TProjekt& p, uint8_t kind, int32_t from, int32_t to) {
  auto link = p.InheritRelations.AddRelation();
  link->TYPEREL = kind;
  link->IDENTFROM = from;
  link->IDENTTO = to;
  p.InheritRelations.Append(std::move(link));
}

}  // namespace dravelin::testing
