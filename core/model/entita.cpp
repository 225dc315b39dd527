#include "core/model/entita.h"

#include "core/model/default_names.h"
#include "core/persist/stream.h"

namespace dravelin {

void TEntita::Assign(const TBase& source) {
  TBase::Assign(source);
  const auto& s = static_cast<const TEntita&>(source);
  PHNAME = s.PHNAME;
  TRIGGERUSER = s.TRIGGERUSER;
}

void TEntita::WriteBeginTag(TStreamWriter& stream) const { stream.Tag(103); }

TEntita* TList_entity::AddNew() {
  TEntita* e = TTypedList::AddNew();
  e->NAME = FormatMsg(default_names::kEntity, {std::to_string(e->ID)});
  e->PHNAME = e->NAME;
  return e;
}

}  // namespace dravelin
