// An index of an entity and its columns.
#pragma once

#include "core/model/typed_list.h"

namespace dravelin {

class TIndex : public TBase {
 public:
  int32_t IDENT = 0;  // the entity
  bool STAND = false;  // a standard index (not a key's)

  const char* ClassName() const override { return "TIndex"; }
  void Assign(const TBase& source) override;
  void WriteBeginTag(TStreamWriter& stream) const override;
  std::string XmlTag() const override { return "INDEX"; }
};

class TIndex_item : public TBase {
 public:
  int32_t IDINDEX = 0;  // the index
  int32_t IDATR = 0;  // the attribute

  const char* ClassName() const override { return "TIndex_item"; }
  void Assign(const TBase& source) override;
  void WriteBeginTag(TStreamWriter& stream) const override;
  std::string XmlTag() const override { return "INDIT"; }
};

class TList_index : public TOwnedList<TIndex, &TIndex::IDENT> {
 public:
  using TOwnedList::TOwnedList;
  const char* ClassName() const override { return "TList_index"; }
  // CreateItem with the next identifier, marked as a standard index.
  std::unique_ptr<TBase> CreateItemWithId() override;
};
class TList_indexitems : public TOwnedList<TIndex_item, &TIndex_item::IDINDEX> {
 public:
  using TOwnedList::TOwnedList;
  const char* ClassName() const override { return "TList_indexitems"; }
  // Destroys every column of the attribute.
  void DeleteOfAttribute(int32_t idatr);
};

}  // namespace dravelin
