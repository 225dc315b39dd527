// A process of the data-flow diagram.
#pragma once

#include "core/model/fielded.h"
#include "core/model/typed_list.h"

namespace dravelin {

class TProces : public TFielded<TProces, TBase2> {
 public:
  int32_t PROCESSPARENT = 0;  // the process whose decomposition it is drawn in; 0 top level
  TPoint POS;
  int32_t MASTERID = 0;    // 0 for a master; else the master process this one is a copy of
  TPoint CORRECTION;       // a further diagram point the model keeps for the diagram
  bool LMINISPEC = false;  // described by a mini-specification instead of a decomposition
  TextLines MINISPEC;
  TextLines DESCRIPTION;
  int32_t NUMBERPROC = 0;  // number among its siblings

  // Run-time: the hierarchical number ("2.1.3"), refreshed by the project.
  std::string ProcessNumber;

  static const FieldTable<TProces>& Fields();
  const char* ClassName() const override { return "TProces"; }
  void Assign(const TBase& source) override;
  void WriteBeginTag(TStreamWriter& stream) const override;
  std::string XmlTag() const override { return "PROCESS"; }
};
extern template class TFielded<TProces, TBase2>;

class TList_Proces : public TTypedList<TProces> {
 public:
  using TTypedList::TTypedList;
  const char* ClassName() const override { return "TList_Proces"; }
  // Appends a new item with the default name.
  TProces* AddNew() override;
};

}  // namespace dravelin
