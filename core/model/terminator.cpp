#include "core/model/terminator.h"

#include "core/persist/stream.h"
#include "core/model/default_names.h"

namespace dravelin {

void TTerminator::WriteBeginTag(TStreamWriter& stream) const { stream.Tag(128); }

TTerminator* TList_Terminator::AddNew() {
  TTerminator* item = TTypedList::AddNew();
  item->NAME = FormatMsg(default_names::kTerminator, {std::to_string(item->ID)});
  return item;
}

}  // namespace dravelin
