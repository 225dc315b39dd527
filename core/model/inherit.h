// An inheritance node between a super-type and its subtypes.
#pragma once

#include "core/model/fielded.h"
#include "core/model/typed_list.h"

namespace dravelin {

class TInherit : public TFielded<TInherit, TBase2> {
 public:
  TPoint POS;  // the node's position in the diagram

  static const FieldTable<TInherit>& Fields();
  const char* ClassName() const override { return "TInherit"; }
  void WriteBeginTag(TStreamWriter& stream) const override;
  std::string XmlTag() const override { return "INHERIT"; }
};
extern template class TFielded<TInherit, TBase2>;

class TList_inherit : public TTypedList<TInherit> {
 public:
  using TTypedList::TTypedList;
  const char* ClassName() const override { return "TList_inherit"; }
  std::string ListTag() const override { return "INHERITS"; }
};

}  // namespace dravelin
