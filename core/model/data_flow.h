// A data flow of the data-flow diagram. The specified XML form has no data flows; ours carries
// them in a list element older readers skip.
#pragma once

#include "core/model/fielded.h"
#include "core/model/typed_list.h"

namespace dravelin {

// What an end of a flow is connected to.
enum FlowEndKind : uint8_t {
  kEndLoose = 0,
  kEndProcess = 1,
  kEndTerminator = 2,
  kEndDataStore = 3
};

class TDataFlow : public TFielded<TDataFlow, TBase2> {
 public:
  int32_t FromId = 0;  // object at the source end
  int32_t ToId = 0;    // object at the target end
  uint8_t FromKind = kEndLoose;
  uint8_t ToKind = kEndLoose;
  int32_t PROCESSPARENT = 0;  // level; 0 top level
  TPoint FromPoint;           // position of a loose source end
  TPoint ToPoint;             // position of a loose target end
  int32_t MASTERID = 0;       // 0 for a master; else the master flow of this copy
  TPoint LabelPos;
  uint8_t Setting = 0;  // a one-byte setting the model keeps for the diagram
  std::string DESCR;

  static const FieldTable<TDataFlow>& Fields();
  const char* ClassName() const override { return "TDataFlow"; }
  void WriteBeginTag(TStreamWriter& stream) const override;
  std::string XmlTag() const override { return "DATAFLOW"; }
};
extern template class TFielded<TDataFlow, TBase2>;

class TList_DataFlow : public TTypedList<TDataFlow> {
 public:
  using TTypedList::TTypedList;
  const char* ClassName() const override { return "TList_DataFlow"; }
  std::string ListTag() const override { return "DATAFLOWS"; }
  // Appends a new item with the default name.
  TDataFlow* AddNew() override;
};

}  // namespace dravelin
