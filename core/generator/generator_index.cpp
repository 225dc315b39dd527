/*
 * Groups the project's attributes, indexes, keys and relationships by owner id, as pointers to the
 * project's own items, so those items must stay in place while the look-ups live. RunIndex builds
 * them on first use and later calls reuse them.
 */
#include "core/generator/generator_index.h"

#include "core/project/projekt.h"
#include "core/project/relation_names.h"

namespace dravelin {

Tgenerator::Index::Index(const TProjekt& project) {
  for (TAtribut& a : project.Attributes) {
    attributes_of_entity[a.IDENT].push_back(&a);
    if (a.IDFKREL != 0) attributes_of_relationship[a.IDFKREL].push_back(&a);
  }
  for (TIndex& i : project.Indexes) indexes_of_entity[i.IDENT].push_back(&i);
  for (TIndex_item& i : project.IndexItems) columns_of_index[i.IDINDEX].push_back(&i);
  for (TAlterKey& k : project.AlterKeys) keys_of_entity[k.IDENTITA].push_back(&k);
  for (TAlterKeyItem& i : project.AlterKeyItems) items_of_key[i.IDALTERKEY].push_back(&i);
  for (TRelace& r : project.Relations) {
    // Kinds from kNoMigration up enter neither map, so FORPARENT, FORCHILD and SetEntity's flags
    // skip them.
    if (r.TYPEREL >= kNoMigration) continue;
    relationships_as_child[r.IDENTTO].push_back(&r);
    relationships_as_parent[r.IDENTFROM].push_back(&r);
  }
  relationship_names = RelationshipConstraintNames(project);
}

const Tgenerator::Index& Tgenerator::RunIndex() {
  if (!index_) index_ = std::make_unique<Index>(project_);
  return *index_;
}

}  // namespace dravelin
