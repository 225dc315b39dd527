// A data store of the data-flow diagram.
#pragma once

#include "core/model/fielded.h"
#include "core/model/typed_list.h"

namespace dravelin {

class TDataStore : public TFielded<TDataStore, TBase2> {
 public:
  int32_t PROCESSPARENT = 0;  // level; 0 top level
  TPoint POS;
  int32_t MASTERID = 0;  // 0 for a master; else the data store this one is a copy of
  int32_t EntityId = 0;  // the entity the data store stands for; 0 none
  TPoint CORRECTION;
  std::string DESCR;

  static const FieldTable<TDataStore>& Fields();
  const char* ClassName() const override { return "TDataStore"; }
  void WriteBeginTag(TStreamWriter& stream) const override;
  std::string XmlTag() const override { return "DATASTORE"; }
};
extern template class TFielded<TDataStore, TBase2>;

class TList_DataStore : public TTypedList<TDataStore> {
 public:
  using TTypedList::TTypedList;
  const char* ClassName() const override { return "TList_DataStore"; }
  // Appends a new item with the default name.
  TDataStore* AddNew() override;
};

}  // namespace dravelin
