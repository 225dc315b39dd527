// An alternate key of an entity and its columns.
#pragma once

#include "core/model/fielded.h"
#include "core/model/typed_list.h"

namespace dravelin {

class TAlterKey : public TFielded<TAlterKey> {
 public:
  int32_t IDENTITA = 0;  // the entity
  std::string PHNAME;    // constraint name

  static const FieldTable<TAlterKey>& Fields();
  const char* ClassName() const override { return "TAlterKey"; }
  std::string GetPhysicalName() const override { return PHNAME; }
  void WriteBeginTag(TStreamWriter& stream) const override;
  std::string XmlTag() const override { return "ALTERKEY"; }
};
extern template class TFielded<TAlterKey>;

// A column of an alternate key; ORD is its position.
class TAlterKeyItem : public TFielded<TAlterKeyItem> {
 public:
  int32_t IDALTERKEY = 0;  // the key
  int32_t IDATR = 0;       // the attribute

  static const FieldTable<TAlterKeyItem>& Fields();
  const char* ClassName() const override { return "TAlterKeyItem"; }
  void WriteBeginTag(TStreamWriter& stream) const override;
  std::string XmlTag() const override { return "ALTERKEYIT"; }
};
extern template class TFielded<TAlterKeyItem>;

class TList_AlterKeys : public TOwnedList<TAlterKey, &TAlterKey::IDENTITA> {
 public:
  using TOwnedList::TOwnedList;
  const char* ClassName() const override { return "TList_AlterKeys"; }
  // CreateItem with the next identifier and the default alternate-key name.
  std::unique_ptr<TBase> CreateItemWithId() override;
};
class TList_AlterKeyItems : public TOwnedList<TAlterKeyItem, &TAlterKeyItem::IDALTERKEY> {
 public:
  using TOwnedList::TOwnedList;
  const char* ClassName() const override { return "TList_AlterKeyItems"; }
  // Destroys every column of the attribute.
  void DeleteOfAttribute(int32_t idatr);
};

}  // namespace dravelin
