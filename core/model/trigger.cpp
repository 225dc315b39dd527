/*
 * Ties the fields of stored SQL objects to their XML and stream encodings, and finds such an
 * object by name and kind. User triggers, procedures and views share one class and one list, so
 * TRIGTYPE is what tells them apart.
 */
#include "core/model/trigger.h"

#include "core/format/stream.h"

namespace dravelin {

template class TFielded<TTrigger>;

const FieldTable<TTrigger>& TTrigger::Fields() {
  using T = TTrigger;
  static const FieldTable<T> table(
      {
          {"IDOWNER", XmlEnc::Int, 1000, StreamEnc::I32, &T::IDOWNER},
          {"VALUE", XmlEnc::Lines, 1001, StreamEnc::Lines, &T::VALUE, true},
          {"TRIGTYPE", XmlEnc::Int, 1003, StreamEnc::I32, &T::TRIGTYPE, true},
          {"ENABLED", XmlEnc::Bool, 1002, StreamEnc::U8, &T::ENABLED, true},
      },
      {1000, 1001, 1002, 1003});
  return table;
}

void TTrigger::WriteBeginTag(TStreamWriter& stream) const {
  stream.Tag(121);
}

TTrigger* TList_Triggry::FindByNameAndType(std::string_view name, uint8_t trigtype) const {
  // Scans in list order. A view and a procedure of the same name stay distinct because both parts
  // must match.
  for (TTrigger& t : *this)
    if (t.NAME == name && t.TRIGTYPE == trigtype) return &t;
  return nullptr;
}

}  // namespace dravelin
