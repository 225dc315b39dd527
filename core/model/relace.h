// TRelace: a relationship between a parent and a child entity (also the links of inheritance
// nodes), and the two lists that hold them.
#pragma once

#include "core/model/typed_list.h"

namespace dravelin {

// Kinds of relationship.
enum RelKind : uint8_t {
  kIdentifying = 0,
  kNonIdentifying = 1,
  kNoMigration = 2,
  kInheritNodeToSubtype = 4,
  kInheritSuperToNode = 5
};

class TRelace : public TBase {
 public:
  int32_t IDENTFROM = 0;  // parent entity (or, for links, the super-type / node)
  int32_t IDENTTO = 0;    // child entity (or, for links, the node / subtype)
  uint8_t TYPEREL = kIdentifying;
  // Referential actions (0 none, 1 SET NULL, 2 RESTRICT, 3 CASCADE, 4 SET DEFAULT).
  uint8_t INTEGPARINSERT = 0, INTEGPARUPDATE = 0, INTEGPARDELETE = 0;
  uint8_t INTEGCHINSERT = 0, INTEGCHUPDATE = 0, INTEGCHDELETE = 0;

  const char* ClassName() const override { return "TRelace"; }
  void Assign(const TBase& source) override;
  // Kind 107 in the relationship list, 112 in the list of inheritance links.
  void WriteBeginTag(TStreamWriter& stream) const override;
  std::string XmlTag() const override { return "REL"; }
};

class TList_relace : public TOwnedList<TRelace, &TRelace::IDENTFROM> {
 public:
  using TOwnedList::TOwnedList;
  const char* ClassName() const override { return "TList_relace"; }
  std::string ListTag() const override { return "LISTREL"; }
  // CreateItem with the next identifier and the default relationship name.
  std::unique_ptr<TBase> CreateItemWithId() override;
  // Appends a new relationship from the parent to the child entity.
  TRelace* AddRelation(int32_t parent, int32_t child);
};

class TList_relace_inherit : public TList_relace {
 public:
  using TList_relace::TList_relace;
  const char* ClassName() const override { return "TList_relace_inherit"; }
  // A new link with the next identifier; the entity fields are left unset and the link is not
  // appended: the caller fills it and appends it.
  std::unique_ptr<TRelace> AddRelation();
  // Destroys the links of an entity: kind 5 where it is the super-type, kind 4 where it is the
  // subtype.
  void DeleteLinksOf(int32_t entity);
};

}  // namespace dravelin
