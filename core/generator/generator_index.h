// The look-ups one generation run needs, built once from the project at the outermost evaluation:
// the items of each entity, index, key and relationship in list order, so the iterations never
// scan whole lists per item.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/generator/generator.h"

namespace dravelin {

class TAlterKeyItem;

struct Tgenerator::Index {
  // Builds every look-up from the project's lists.
  explicit Index(const TProjekt& project);

  template <class T>
  using ById = std::unordered_map<int32_t, std::vector<T*>>;
  ById<TAtribut> attributes_of_entity;       // by IDENT
  ById<TAtribut> attributes_of_relationship;  // by IDFKREL
  ById<TIndex> indexes_of_entity;             // by IDENT
  ById<TIndex_item> columns_of_index;         // by IDINDEX
  ById<TAlterKey> keys_of_entity;             // by IDENTITA
  ById<TAlterKeyItem> items_of_key;           // by IDALTERKEY
  ById<TRelace> relationships_as_child;       // key-migrating, by IDENTTO
  ById<TRelace> relationships_as_parent;      // key-migrating, by IDENTFROM
  // FRELNAME of each key-migrating relationship, by ID (RelationshipConstraintNames)
  std::unordered_map<int32_t, std::string> relationship_names;

  // The items of the map under id; an empty list when there are none.
  template <class T>
  static const std::vector<T*>& Of(const ById<T>& map, int32_t id) {
    static const std::vector<T*> none;
    const auto it = map.find(id);
    return it == map.end() ? none : it->second;
  }
};

}  // namespace dravelin
