#include "core/model/trigger.h"

#include "core/persist/stream.h"

namespace dravelin {

void TTrigger::Assign(const TBase& source) {
  TBase::Assign(source);
  const auto& s = static_cast<const TTrigger&>(source);
  IDOWNER = s.IDOWNER;
  TRIGTYPE = s.TRIGTYPE;
}

void TTrigger::WriteBeginTag(TStreamWriter& stream) const { stream.Tag(121); }

TTrigger* TList_Triggry::FindByNameAndType(std::string_view name, uint8_t trigtype) const {
  for (TTrigger& t : *this)
    if (t.NAME == name && t.TRIGTYPE == trigtype) return &t;
  return nullptr;
}

}  // namespace dravelin
