// An inheritance node between a super-type and its subtypes.
#pragma once

#include "core/model/typed_list.h"

namespace dravelin {

class TInherit : public TBase2 {
 public:
  const char* ClassName() const override { return "TInherit"; }
  void WriteBeginTag(TStreamWriter& stream) const override;
};

class TList_inherit : public TTypedList<TInherit> {
 public:
  using TTypedList::TTypedList;
  const char* ClassName() const override { return "TList_inherit"; }
};

}  // namespace dravelin
