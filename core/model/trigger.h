// A user trigger, stored procedure or view kept as SQL text.
#pragma once

#include "core/model/fielded.h"
#include "core/model/typed_list.h"

namespace dravelin {

// Kinds of SQL object a TTrigger holds.
enum TrigType : uint8_t { kUserTrigger = 0, kProcedure = 1, kView = 2 };

class TTrigger : public TFielded<TTrigger> {
 public:
  int32_t IDOWNER = 0;  // the owning object
  TextLines VALUE;      // the SQL text
  uint8_t TRIGTYPE = kUserTrigger;
  bool ENABLED = true;  // the object is generated

  static const FieldTable<TTrigger>& Fields();
  const char* ClassName() const override { return "TTrigger"; }
  void WriteBeginTag(TStreamWriter& stream) const override;
  std::string XmlTag() const override { return "TRIGGER"; }
};
extern template class TFielded<TTrigger>;

class TList_Triggry : public TTypedList<TTrigger> {
 public:
  using TTypedList::TTypedList;
  const char* ClassName() const override { return "TList_Triggry"; }
  std::string ListTag() const override { return "LISTTRIGGERS"; }
  // The first object with exactly that NAME and TRIGTYPE, or nullptr.
  TTrigger* FindByNameAndType(std::string_view name, uint8_t trigtype) const;
};

}  // namespace dravelin
