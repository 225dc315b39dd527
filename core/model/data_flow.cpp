#include "core/model/data_flow.h"

#include "core/persist/stream.h"
#include "core/model/default_names.h"

namespace dravelin {

void TDataFlow::WriteBeginTag(TStreamWriter& stream) const { stream.Tag(131); }

TDataFlow* TList_DataFlow::AddNew() {
  TDataFlow* item = TTypedList::AddNew();
  item->NAME = FormatMsg(default_names::kDataFlow, {std::to_string(item->ID)});
  return item;
}

}  // namespace dravelin
