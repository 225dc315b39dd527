#include "core/model/proces.h"

#include "core/persist/stream.h"
#include "core/model/default_names.h"

namespace dravelin {

void TProces::WriteBeginTag(TStreamWriter& stream) const { stream.Tag(126); }

TProces* TList_Proces::AddNew() {
  TProces* item = TTypedList::AddNew();
  item->NAME = FormatMsg(default_names::kProcess, {std::to_string(item->ID)});
  return item;
}

}  // namespace dravelin
