// A terminator (external entity) of the data-flow diagram.
#pragma once

#include "core/model/fielded.h"
#include "core/model/typed_list.h"

namespace dravelin {

class TTerminator : public TFielded<TTerminator, TBase2> {
 public:
  int32_t PROCESSPARENT = 0;  // level; 0 top level
  TPoint POS;
  int32_t MASTERID = 0;  // 0 for a master; else the terminator this one is a copy of
  TPoint CORRECTION;
  std::string DESCR;

  static const FieldTable<TTerminator>& Fields();
  const char* ClassName() const override { return "TTerminator"; }
  void WriteBeginTag(TStreamWriter& stream) const override;
  std::string XmlTag() const override { return "TERMINATOR"; }
};
extern template class TFielded<TTerminator, TBase2>;

class TList_Terminator : public TTypedList<TTerminator> {
 public:
  using TTypedList::TTypedList;
  const char* ClassName() const override { return "TList_Terminator"; }
  // Appends a new item with the default name.
  TTerminator* AddNew() override;
};

}  // namespace dravelin
