#include "core/model/data_store.h"

#include "core/persist/stream.h"
#include "core/model/default_names.h"

namespace dravelin {

void TDataStore::WriteBeginTag(TStreamWriter& stream) const { stream.Tag(127); }

TDataStore* TList_DataStore::AddNew() {
  TDataStore* item = TTypedList::AddNew();
  item->NAME = FormatMsg(default_names::kDataStore, {std::to_string(item->ID)});
  return item;
}

}  // namespace dravelin
