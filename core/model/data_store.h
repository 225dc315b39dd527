// A data store of the data-flow diagram.
#pragma once

#include "core/model/typed_list.h"

namespace dravelin {

class TDataStore : public TBase2 {
 public:
  const char* ClassName() const override { return "TDataStore"; }
  void WriteBeginTag(TStreamWriter& stream) const override;
  std::string XmlTag() const override { return "DATASTORE"; }
};

class TList_DataStore : public TTypedList<TDataStore> {
 public:
  using TTypedList::TTypedList;
  const char* ClassName() const override { return "TList_DataStore"; }
  // Appends a new item with the default name.
  TDataStore* AddNew() override;
};

}  // namespace dravelin
