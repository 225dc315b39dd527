// The default-value and check-constraint dictionaries.
#pragma once

#include "core/model/typed_list.h"

namespace dravelin {

class TDefaultDict : public TBase2 {
 public:
  const char* ClassName() const override { return "TDefaultDict"; }
  void WriteBeginTag(TStreamWriter& stream) const override;
};

class TCheckDict : public TBase2 {
 public:
  const char* ClassName() const override { return "TCheckDict"; }
  void WriteBeginTag(TStreamWriter& stream) const override;
};

class TList_DefaultDict : public TTypedList<TDefaultDict> {
 public:
  using TTypedList::TTypedList;
  const char* ClassName() const override { return "TList_DefaultDict"; }
};
class TList_CheckDict : public TTypedList<TCheckDict> {
 public:
  using TTypedList::TTypedList;
  const char* ClassName() const override { return "TList_CheckDict"; }
};

}  // namespace dravelin
