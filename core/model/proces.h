// A process of the data-flow diagram.
#pragma once

#include "core/model/typed_list.h"

namespace dravelin {

class TProces : public TBase2 {
 public:
  const char* ClassName() const override { return "TProces"; }
  void WriteBeginTag(TStreamWriter& stream) const override;
  std::string XmlTag() const override { return "PROCESS"; }
};

class TList_Proces : public TTypedList<TProces> {
 public:
  using TTypedList::TTypedList;
  const char* ClassName() const override { return "TList_Proces"; }
  // Appends a new item with the default name.
  TProces* AddNew() override;
};

}  // namespace dravelin
