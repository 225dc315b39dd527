/*
 * Builds the texts of the model tree window from a project, without changing it. BuildOutline
 * first groups attributes, indexes and relationships by their owner in ByEntity, then hangs nodes
 * under a root through Add, which also gives each node its key. A node or list row carries an
 * OutlineRef of kind and ID, and DetailRows takes such a reference to look the object up again.
 * BuildList makes flat rows instead and sorts them by one column.
 */
#include "gui/model_outline.h"

#include <algorithm>
#include <unordered_map>

#include "core/platform/datetime.h"
#include "core/project/projekt.h"

namespace dravelin::gui {

namespace {

// Day, month and year without leading zeros, such as 5.3.2024.
std::string ShortDate(TDateTime value) {
  const DateParts d = DecodeDate(value);
  return std::to_string(d.day) + "." + std::to_string(d.month) + "." + std::to_string(d.year);
}

// Accepts the null that a failed lookup gives, so an object whose entity is not found shows an
// empty name.
std::string NameOf(const TEntita* entity) { return entity ? entity->NAME.str() : std::string(); }

// The parts of the model grouped by their entity, so the tree is built in one pass over each
// list.
struct ByEntity {
  // The maps hold pointers into the project's own lists, so they are good only while the project
  // stays unchanged; BuildOutline drops them when it returns.
  std::unordered_map<int32_t, std::vector<const TAtribut*>> attributes;
  std::unordered_map<int32_t, std::vector<const TIndex*>> indexes;
  // A relationship is entered twice: under IDENTTO, where the entity is the child, and under
  // IDENTFROM, where it is the parent. One that joins an entity to itself is found in both maps
  // under the same ID.
  std::unordered_map<int32_t, std::vector<const TRelace*>> as_child, as_parent;
  std::unordered_map<int32_t, std::vector<const TAtribut*>> dict_users;

  explicit ByEntity(const TProjekt& p) {
    for (const TAtribut& a : p.Attributes) {
      attributes[a.IDENT].push_back(&a);
      // An IDDICT of 0 means the attribute uses no dictionary item.
      if (a.IDDICT) dict_users[a.IDDICT].push_back(&a);
    }
    for (const TIndex& i : p.Indexes) indexes[i.IDENT].push_back(&i);
    for (const TRelace& r : p.Relations) {
      as_child[r.IDENTTO].push_back(&r);
      as_parent[r.IDENTFROM].push_back(&r);
    }
  }
  // Looks up without inserting. An entity with no parts gets the shared empty vector, which is
  // static so that the returned reference outlives the call.
  template <class T>
  static const std::vector<const T*>& Of(
      const std::unordered_map<int32_t, std::vector<const T*>>& map, int32_t id) {
    static const std::vector<const T*> none;
    const auto it = map.find(id);
    return it == map.end() ? none : it->second;
  }
};

// Appends a child and returns a reference into parent.children. The next Add to the same parent
// may move that vector, so a returned node must be filled completely before its next sibling is
// added; BuildOutline keeps to this order.
OutlineNode& Add(OutlineNode& parent, std::string text, OutlineRef ref = {},
                 OutlineIcon icon = OutlineIcon::None) {
  OutlineNode node;
  // An object's key part is its kind's number and its ID, so renaming it does not change the key:
  // attribute 12 of entity 7 gets "Projekt/Entity/1:7/Atributy/2:12". The key is built before text
  // is moved into the node, as a grouping node needs the text for it.
  node.key = parent.key + '/' +
             (ref.kind == OutlineKind::None
                  ? text
                  : std::to_string(static_cast<int>(ref.kind)) + ':' + std::to_string(ref.id));
  node.text = std::move(text);
  node.ref = ref;
  node.icon = icon;
  parent.children.push_back(std::move(node));
  return parent.children.back();
}

OutlineIcon IconOf(const TAtribut& a) {
  if (a.PK) return a.IsForeignKey() ? OutlineIcon::AttributePkFk : OutlineIcon::AttributePk;
  return a.IsForeignKey() ? OutlineIcon::AttributeFk : OutlineIcon::Attribute;
}

OutlineIcon IconOf(const TRelace& r) {
  return r.TYPEREL == kIdentifying ? OutlineIcon::RelationshipIdentifying
                                   : OutlineIcon::Relationship;
}

OutlineIcon IconOf(const TEntita& e) {
  return e.DEPENDENT ? OutlineIcon::EntityDependent : OutlineIcon::EntityIndependent;
}

void AddRelationships(OutlineNode& parent, const std::vector<const TRelace*>& relations) {
  for (const TRelace* r : relations)
    Add(parent, r->NAME.str(), {OutlineKind::Relationship, r->ID}, IconOf(*r));
}

std::string IndexColumns(const TProjekt& p, const TIndex& index) {
  return p.IndexColumnNames(index.ID);
}

}  // namespace

std::string YesNo(bool value) { return value ? "Ano" : "Ne"; }

// The same object can stand in several places, such as an attribute under its dictionary item,
// under its entity and in the flat list. These nodes share one reference but differ in key,
// because the key contains the parent's.
OutlineNode BuildOutline(const TProjekt& p) {
  const ByEntity by(p);
  OutlineNode root;
  root.text = root.key = "Projekt";

  OutlineNode& properties = Add(root, "Vlastnosti");
  const TRazitko& stamp = p.Stamp;
  // The captions end in a space because the value is appended directly; an empty value still gets
  // its node.
  for (const auto& [caption, value] :
       std::initializer_list<std::pair<const char*, std::string>>{
           {"Projekt ", stamp.PROJECT},
           {"Model ", stamp.MODEL},
           {"Autor ", stamp.AUTHOR},
           {"Firma ", stamp.COMPANY},
           {"Verze ", stamp.VERSION},
           {"Vytvoreno ", ShortDate(stamp.CREATED)},
           {"Modifikovano ", ShortDate(stamp.MODIFIED)}})
    Add(properties, caption + value);

  OutlineNode& dictionary = Add(root, "Slovník");
  for (const TDict_item& d : p.Dictionary) {
    OutlineNode& item = Add(dictionary, d.NAME.str() + " " + p.DictItemTypeText(d),
                            {OutlineKind::DictItem, d.ID});
    // The attributes that use this item, each with its entity's name, since here the parent node
    // does not tell it.
    for (const TAtribut* a : ByEntity::Of(by.dict_users, d.ID))
      Add(item, a->NAME.str() + "  " + NameOf(p.Entities.FindById(a->IDENT)),
          {OutlineKind::Attribute, a->ID}, IconOf(*a));
  }

  OutlineNode& entities = Add(root, "Entity");
  for (const TEntita& e : p.Entities) {
    OutlineNode& entity = Add(entities, e.NAME.str(), {OutlineKind::Entity, e.ID}, IconOf(e));
    OutlineNode& attributes = Add(entity, "Atributy");
    for (const TAtribut* a : ByEntity::Of(by.attributes, e.ID))
      Add(attributes, a->NAME.str() + " " + p.AttributeTypeText(a->ID),
          {OutlineKind::Attribute, a->ID}, IconOf(*a));
    OutlineNode& indexes = Add(entity, "Indexy");
    for (const TIndex* i : ByEntity::Of(by.indexes, e.ID))
      Add(indexes, i->NAME.str(), {OutlineKind::Index, i->ID});
    OutlineNode& relations = Add(entity, "Relace");
    // The names tell what is at the other end: "Relace Parent" lists the relationships in which
    // this entity is the child, so they lead to its parents, and "Relace Child" those in which it
    // is the parent.
    AddRelationships(Add(relations, "Relace Parent"), ByEntity::Of(by.as_child, e.ID));
    AddRelationships(Add(relations, "Relace Child"), ByEntity::Of(by.as_parent, e.ID));
  }

  OutlineNode& attributes = Add(root, "Atributy");
  for (const TAtribut& a : p.Attributes)
    Add(attributes,
        a.NAME.str() + " " + p.AttributeTypeText(a.ID) + "  " +
            NameOf(p.Entities.FindById(a.IDENT)),
        {OutlineKind::Attribute, a.ID}, IconOf(a));
  OutlineNode& indexes = Add(root, "Indexy");
  for (const TIndex& i : p.Indexes)
    Add(indexes, i.NAME.str() + " ( " + IndexColumns(p, i) + " )", {OutlineKind::Index, i.ID});
  OutlineNode& relations = Add(root, "Relace");
  for (const TRelace& r : p.Relations)
    Add(relations, r.NAME.str(), {OutlineKind::Relationship, r.ID}, IconOf(r));
  return root;
}

// Looks the object up by ID at each call, so a reference kept from an earlier build is harmless:
// if the ID is gone, the case breaks out to the empty result. Alternate keys have no detail rows
// and also come out empty.
std::vector<std::pair<std::string, std::string>> DetailRows(const TProjekt& p, OutlineRef ref) {
  switch (ref.kind) {
    case OutlineKind::Entity:
      if (const TEntita* e = p.Entities.FindById(ref.id))
        return {{"Nazev entity", e->NAME.str()},
                {"Nazev tabulky", e->PHNAME.str()},
                {"Generovat", YesNo(e->LGENER)}};
      break;
    case OutlineKind::DictItem:
      if (const TDict_item* d = p.Dictionary.FindById(ref.id))
        return {{"Nazev", d->NAME.str()},
                {"Typ", p.DictItemTypeText(*d)},
                {"Check", d->CHECK},
                {"Default", d->DEFAULT},
                {"Descript.", d->DESCR}};
      break;
    case OutlineKind::Index:
      if (const TIndex* i = p.Indexes.FindById(ref.id))
        return {{"Nazev", i->NAME.str()},
                {"Nazev entity", NameOf(p.Entities.FindById(i->IDENT))},
                {"Polozky", IndexColumns(p, *i)},
                {"Unique", YesNo(i->UNIQUE)},
                {"Asc/Desc", i->DESCEND ? "Desc" : "Asc"}};
      break;
    case OutlineKind::Relationship:
      if (const TRelace* r = p.Relations.FindById(ref.id))
        return {{"Nazev", r->NAME.str()},
                {"Parent entita", NameOf(p.Entities.FindById(r->IDENTFROM))},
                {"Child entita", NameOf(p.Entities.FindById(r->IDENTTO))},
                {"Foreign key", p.ParentKeyNames(r->ID)},
                {"Typ", r->TYPEREL == kIdentifying ? "Identifikacni" : "Specifikacni"}};
      break;
    case OutlineKind::Attribute:
      if (const TAtribut* a = p.Attributes.FindById(ref.id)) {
        // Type, default and checks are taken from the effective column the project works out, not
        // from the attribute's own fields; the names, the key flag and the description come from
        // the attribute itself.
        const TProjekt::Column c = p.EffectiveColumn(a->ID);
        return {{"Nazev", a->NAME.str()},
                {"Colname", a->COLNAME.str()},
                {"Entita", NameOf(p.Entities.FindById(a->IDENT))},
                {"Typ", c.physical_type},
                {"Key", YesNo(a->PK)},
                {"Default", c.default_value},
                {"Check", c.check},
                {"Constraint", c.constraint_check},
                {"Def.", c.def},
                {"Def2.", c.def2},
                {"Descript.", a->DESCR}};
      }
      break;
    case OutlineKind::AlterKey:
    case OutlineKind::None:
      break;
  }
  return {};
}

// Each case must give its rows one cell fewer than there are headers, in the headers' order,
// because "#" has no cell and the sort below indexes the cells by header position.
OutlineList BuildList(const TProjekt& p, ListKind kind, int sort_column) {
  OutlineList list;
  const auto row = [&](OutlineKind k, int32_t id, std::vector<std::string> cells) {
    list.rows.push_back({{k, id}, std::move(cells)});
  };
  switch (kind) {
    case ListKind::Entities:
      list.headers = {"#", "Entita", "Tabulka"};
      for (const TEntita& e : p.Entities)
        row(OutlineKind::Entity, e.ID, {e.NAME.str(), e.PHNAME.str()});
      break;
    case ListKind::Attributes:
      list.headers = {"#", "Entita", "Atribut", "Sloupec", "Typ"};
      for (const TAtribut& a : p.Attributes)
        row(OutlineKind::Attribute, a.ID,
            {NameOf(p.Entities.FindById(a.IDENT)), a.NAME.str(), a.COLNAME.str(),
             p.AttributeTypeText(a.ID)});
      break;
    case ListKind::Relationships:
      list.headers = {"#", "Relace", "Parent", "Child", "Foreign key"};
      for (const TRelace& r : p.Relations)
        row(OutlineKind::Relationship, r.ID,
            {r.NAME.str(), NameOf(p.Entities.FindById(r.IDENTFROM)),
             NameOf(p.Entities.FindById(r.IDENTTO)), p.ParentKeyNames(r.ID)});
      break;
    case ListKind::Dictionary:
      list.headers = {"#", "Nazev", "Typ"};
      for (const TDict_item& d : p.Dictionary)
        row(OutlineKind::DictItem, d.ID, {d.NAME.str(), p.DictItemTypeText(d)});
      break;
    case ListKind::Indexes:
      list.headers = {"#", "Entita", "Index", "Polozky", "Unique", "Asc/Desc"};
      for (const TIndex& i : p.Indexes)
        row(OutlineKind::Index, i.ID,
            {NameOf(p.Entities.FindById(i.IDENT)), i.NAME.str(), IndexColumns(p, i),
             YesNo(i.UNIQUE), i.DESCEND ? "Desc" : "Asc"});
      break;
    case ListKind::AlterKeys:
      list.headers = {"#", "Entita", "Klic", "Nazev omezeni", "Sloupce"};
      for (const TAlterKey& k : p.AlterKeys)
        row(OutlineKind::AlterKey, k.ID,
            {NameOf(p.Entities.FindById(k.IDENTITA)), k.NAME.str(), k.PHNAME,
             p.AlterKeyColumnNames(k.ID)});
      break;
  }
  const size_t columns = list.headers.size() - 1;
  // Header position 1 is cells[0]. The dictionary list has two columns, so sort_column 2 sorts by
  // cells[1], the type, while 0, 3 or a negative number falls back to cells[0]. Testing for at
  // least 1 first keeps the subtraction from wrapping below zero.
  const size_t key = sort_column >= 1 && static_cast<size_t>(sort_column) <= columns
                         ? static_cast<size_t>(sort_column) - 1
                         : 0;
  // The cells are compared as plain strings, byte by byte: "T10" comes before "T9", and capital
  // letters before small ones.
  std::stable_sort(list.rows.begin(), list.rows.end(), [key](const ListRow& a, const ListRow& b) {
    return a.cells[key] < b.cells[key];
  });
  return list;
}

}  // namespace dravelin::gui
