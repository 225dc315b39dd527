#include "core/model/index.h"

#include "core/persist/stream.h"

namespace dravelin {

void TIndex::Assign(const TBase& source) {
  TBase::Assign(source);
  const auto& s = static_cast<const TIndex&>(source);
  IDENT = s.IDENT;
  STAND = s.STAND;
}

void TIndex::WriteBeginTag(TStreamWriter& stream) const { stream.Tag(105); }

void TIndex_item::Assign(const TBase& source) {
  TBase::Assign(source);
  const auto& s = static_cast<const TIndex_item&>(source);
  IDINDEX = s.IDINDEX;
  IDATR = s.IDATR;
}

void TIndex_item::WriteBeginTag(TStreamWriter& stream) const { stream.Tag(106); }

std::unique_ptr<TBase> TList_index::CreateItemWithId() {
  std::unique_ptr<TBase> item = TOwnedList::CreateItemWithId();
  static_cast<TIndex&>(*item).STAND = true;
  return item;
}

void TList_indexitems::DeleteOfAttribute(int32_t idatr) {
  DeleteIf([idatr](const TBase& b) { return static_cast<const TIndex_item&>(b).IDATR == idatr; });
}

}  // namespace dravelin
