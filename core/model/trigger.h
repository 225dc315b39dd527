// A user trigger, stored procedure or view kept as SQL text.
#pragma once

#include "core/model/typed_list.h"

namespace dravelin {

class TTrigger : public TBase {
 public:
  int32_t IDOWNER = 0;  // the owning object
  uint8_t TRIGTYPE = 0;  // 0 user trigger, 1 procedure, 2 view

  const char* ClassName() const override { return "TTrigger"; }
  void Assign(const TBase& source) override;
  void WriteBeginTag(TStreamWriter& stream) const override;
  std::string XmlTag() const override { return "TRIGGER"; }
};

class TList_Triggry : public TTypedList<TTrigger> {
 public:
  using TTypedList::TTypedList;
  const char* ClassName() const override { return "TList_Triggry"; }
  std::string ListTag() const override { return "LISTTRIGGERS"; }
  // The first object with exactly that NAME and TRIGTYPE, or nullptr.
  TTrigger* FindByNameAndType(std::string_view name, uint8_t trigtype) const;
};

}  // namespace dravelin
