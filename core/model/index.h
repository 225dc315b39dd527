// An index of an entity and its columns.
#pragma once

#include "core/model/fielded.h"
#include "core/model/typed_list.h"

namespace dravelin {

class TIndex : public TFielded<TIndex> {
 public:
  int32_t IDENT = 0;  // the entity
  bool UNIQUE = false;
  bool DESCEND = false;
  bool STAND = false;  // a column-list index (set for every new index)
  std::string EXPR;
  std::string FILTER;
  bool CASESENSITIVE = false;
  bool CLUSTERED = false;
  TextLines STORAGE;
  std::string ColumnText;  // run-time: the column names, refreshed with the links

  static const FieldTable<TIndex>& Fields();
  const char* ClassName() const override { return "TIndex"; }
  void WriteBeginTag(TStreamWriter& stream) const override;
  std::string XmlTag() const override { return "INDEX"; }
};
extern template class TFielded<TIndex>;

// A column of an index; NAME is the attribute's column name when it was added, ORD its position.
class TIndex_item : public TFielded<TIndex_item> {
 public:
  int32_t IDINDEX = 0;  // the index
  int32_t IDATR = 0;    // the attribute
  bool DESCEND = false;

  static const FieldTable<TIndex_item>& Fields();
  const char* ClassName() const override { return "TIndex_item"; }
  void WriteBeginTag(TStreamWriter& stream) const override;
  std::string XmlTag() const override { return "INDIT"; }
};
extern template class TFielded<TIndex_item>;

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
