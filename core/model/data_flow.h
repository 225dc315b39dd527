// A data flow of the data-flow diagram.
#pragma once

#include "core/model/typed_list.h"

namespace dravelin {

class TDataFlow : public TBase2 {
 public:
  const char* ClassName() const override { return "TDataFlow"; }
  void WriteBeginTag(TStreamWriter& stream) const override;
};

class TList_DataFlow : public TTypedList<TDataFlow> {
 public:
  using TTypedList::TTypedList;
  const char* ClassName() const override { return "TList_DataFlow"; }
  // Appends a new item with the default name.
  TDataFlow* AddNew() override;
};

}  // namespace dravelin
