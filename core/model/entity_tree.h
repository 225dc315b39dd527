// The XML form of entities with what belongs to them: each "ENT" element holds the entity's
// fields, the "ATR" element of each of its attributes, each of its alternate keys as "ALTERKEY"
// with its items, the "REL" element of each relationship it is the parent of, and each of its
// indexes as "INDEX" with its columns. Model files and model fragments share it.
#pragma once

#include <functional>

#include "core/model/alter_key.h"
#include "core/model/atribut.h"
#include "core/model/entita.h"
#include "core/model/index.h"
#include "core/model/relace.h"
#include "core/platform/text.h"

namespace dravelin {

class TXmlElement;

// The lists an entity tree is written from.
struct EntityTreeSource {
  const TList_entity& entities;
  const TList_atrib& attributes;
  const TList_AlterKeys& alter_keys;
  const TList_AlterKeyItems& alter_key_items;
  const TList_relace& relations;
  const TList_index& indexes;
  const TList_indexitems& index_items;
};

// The lists an entity tree is read into.
struct EntityTreeTarget {
  TList_entity& entities;
  TList_atrib& attributes;
  TList_AlterKeys& alter_keys;
  TList_AlterKeyItems& alter_key_items;
  TList_relace& relations;
  TList_index& indexes;
  TList_indexitems& index_items;
};

// Writes one "ENT" element per entity in list order, its parts grouped by their owner fields in
// list order; after each entity calls entity_done (when set), which may take the lines away.
void WriteEntityTrees(const EntityTreeSource& lists, TextLines& lines,
                      const std::function<void(TextLines&)>& entity_done = {});

// Reads an object of the list from the element and appends it; throws what the object's ReadXml
// throws.
using XmlItemReader = std::function<void(TListCleared& list, const TXmlElement& element)>;

// Reads the "ENT" element: the entity, then its children of the four kinds in any order (other
// elements are skipped), each with read.
void ReadEntityTree(const EntityTreeTarget& lists, const TXmlElement& ent,
                    const XmlItemReader& read);

}  // namespace dravelin
