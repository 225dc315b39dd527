// TRelace: a relationship between a parent and a child entity (also the links of inheritance
// nodes), and the two lists that hold them.
#pragma once

#include "core/model/fielded.h"
#include "core/model/link_id.h"
#include "core/model/typed_list.h"

namespace dravelin {

class TEntita;

// Kinds of relationship.
enum RelKind : uint8_t {
  kIdentifying = 0,
  kNonIdentifying = 1,
  kNoMigration = 2,
  kInheritNodeToSubtype = 4,
  kInheritSuperToNode = 5
};

// Which key of the parent a relationship references.
enum ParentKey : uint8_t { kPrimaryKey = 0, kUniqueAttribute = 1, kAlternateKey = 2 };

class TRelace : public TFielded<TRelace> {
 public:
  LinkId IDENTFROM = 0;  // parent entity (or, for links, the super-type / node)
  LinkId IDENTTO = 0;    // child entity (or, for links, the node / subtype)
  LinkKind TYPEREL = kIdentifying;
  std::string DESCR;
  uint8_t PARC1 = 0;  // 1: optional at the parent end
  uint8_t PARC2 = 0;  // 1: optional at the child end
  TPoint DPOSLABEL;
  // Referential actions (0 none, 1 SET NULL, 2 RESTRICT, 3 CASCADE, 4 SET DEFAULT).
  uint8_t INTEGPARUPDATE = 0, INTEGPARDELETE = 0, INTEGPARINSERT = 0;
  uint8_t INTEGCHUPDATE = 0, INTEGCHDELETE = 0, INTEGCHINSERT = 0;
  // Carried by the binary stream only.
  std::string PhysicalName;  // foreign-key constraint name, may hold placeholders
  uint8_t ParentKeyKind = kPrimaryKey;
  int32_t ParentKeyId = 0;  // the unique attribute or the alternate key referenced
  std::string LegacyText;
  // Run-time: the two entities, set by the project's RebuildLinks.
  TEntita* ParentEntity = nullptr;
  TEntita* ChildEntity = nullptr;

  static const FieldTable<TRelace>& Fields();
  const char* ClassName() const override { return "TRelace"; }
  std::string GetPhysicalName() const override { return PhysicalName; }
  bool IsKeyMigrating() const { return TYPEREL < 2; }
  // Kind 107 in the relationship list, 112 in the list of inheritance links.
  void WriteBeginTag(TStreamWriter& stream) const override;
  std::string XmlTag() const override { return "REL"; }
};
extern template class TFielded<TRelace>;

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
  std::string ListTag() const override { return "LISTINHERITREL"; }
  // A new link with the next identifier; the entity fields are left unset and the link is not
  // appended: the caller fills it and appends it.
  std::unique_ptr<TRelace> AddRelation();
  // Destroys the links of an entity: kind 5 where it is the super-type, kind 4 where it is the
  // subtype.
  void DeleteLinksOf(int32_t entity);
};

}  // namespace dravelin
