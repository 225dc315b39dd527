// A terminator of the data-flow diagram.
#pragma once

#include "core/model/typed_list.h"

namespace dravelin {

class TTerminator : public TBase2 {
 public:
  const char* ClassName() const override { return "TTerminator"; }
  void WriteBeginTag(TStreamWriter& stream) const override;
  std::string XmlTag() const override { return "TERMINATOR"; }
};

class TList_Terminator : public TTypedList<TTerminator> {
 public:
  using TTypedList::TTypedList;
  const char* ClassName() const override { return "TList_Terminator"; }
  // Appends a new item with the default name.
  TTerminator* AddNew() override;
};

}  // namespace dravelin
