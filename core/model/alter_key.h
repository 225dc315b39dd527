// An alternate key of an entity and its columns.
#pragma once

#include "core/model/typed_list.h"

namespace dravelin {

class TAlterKey : public TBase {
 public:
  int32_t IDENTITA = 0;  // the entity

  const char* ClassName() const override { return "TAlterKey"; }
  void Assign(const TBase& source) override;
  void WriteBeginTag(TStreamWriter& stream) const override;
  std::string XmlTag() const override { return "ALTERKEY"; }
};

class TAlterKeyItem : public TBase {
 public:
  int32_t IDALTERKEY = 0;  // the key
  int32_t IDATR = 0;  // the attribute

  const char* ClassName() const override { return "TAlterKeyItem"; }
  void Assign(const TBase& source) override;
  void WriteBeginTag(TStreamWriter& stream) const override;
  std::string XmlTag() const override { return "ALTERKEYIT"; }
};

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
