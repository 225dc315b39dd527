/*
 * Turns flat model lists into nested entity elements and back. Writing groups the parts by owner
 * ID once, then walks the entities and pulls out each one's groups. Reading goes the other way and
 * hands each recognised element to the caller's read function together with the list it belongs
 * to.
 */
#include "core/model/entity_tree.h"

#include "core/format/xml_parser.h"
#include "core/model/owner_groups.h"

namespace dravelin {

void WriteEntityTrees(const EntityTreeSource& l, TextLines& lines,
                      const std::function<void(TextLines&)>& entity_done) {
  const auto attributes = GroupBy(l.attributes, &TAtribut::IDENT);
  const auto keys = GroupBy(l.alter_keys, &TAlterKey::IDENTITA);
  const auto key_items = GroupBy(l.alter_key_items, &TAlterKeyItem::IDALTERKEY);
  // Grouping by IDENTFROM puts a relationship under its parent entity only, so it is not repeated
  // under the child.
  const auto relations = GroupBy(l.relations, &TRelace::IDENTFROM);
  const auto indexes = GroupBy(l.indexes, &TIndex::IDENT);
  const auto index_items = GroupBy(l.index_items, &TIndex_item::IDINDEX);
  // Parts are reached only through their owner, so one whose owner ID matches no listed entity is
  // not written.
  for (const TEntita& e : l.entities) {
    WriteContainer(lines, e, [&] {
      for (const TAtribut* a : GroupOf(attributes, e.ID)) a->WriteXml(lines);
      for (const TAlterKey* k : GroupOf(keys, e.ID))
        WriteContainer(lines, *k, [&] {
          for (const TAlterKeyItem* i : GroupOf(key_items, k->ID)) i->WriteXml(lines);
        });
      for (const TRelace* r : GroupOf(relations, e.ID)) r->WriteXml(lines);
      for (const TIndex* x : GroupOf(indexes, e.ID))
        WriteContainer(lines, *x, [&] {
          for (const TIndex_item* i : GroupOf(index_items, x->ID)) i->WriteXml(lines);
        });
    });
    if (entity_done) entity_done(lines);
  }
}

void ReadEntityTree(const EntityTreeTarget& l, const TXmlElement& ent, const XmlItemReader& read) {
  // Looks at direct children only; read gets the list and the element, but not the enclosing
  // parent.
  auto read_children = [&](TListCleared& list, const TXmlElement& parent, std::string_view tag) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
      const TXmlElement& child = parent.Child(i);
      if (child.kind() == XmlNodeKind::Element && child.name() == tag) read(list, child);
    }
  };
  // The entity is read before its parts, and below each key or index before its items.
  read(l.entities, ent);
  for (int i = 0; i < ent.ChildCount(); ++i) {
    const TXmlElement& e = ent.Child(i);
    if (e.kind() != XmlNodeKind::Element) continue;
    const std::string_view name = e.name();
    if (name == "ATR") {
      read(l.attributes, e);
    } else if (name == "ALTERKEY") {
      read(l.alter_keys, e);
      read_children(l.alter_key_items, e, "ALTERKEYIT");
    } else if (name == "REL") {
      read(l.relations, e);
    } else if (name == "INDEX") {
      read(l.indexes, e);
      read_children(l.index_items, e, "INDIT");
    }
  }
}

}  // namespace dravelin
