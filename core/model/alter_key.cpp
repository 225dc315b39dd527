#include "core/model/alter_key.h"

#include "core/persist/stream.h"
#include "core/model/default_names.h"

namespace dravelin {

void TAlterKey::Assign(const TBase& source) {
  TBase::Assign(source);
  const auto& s = static_cast<const TAlterKey&>(source);
  IDENTITA = s.IDENTITA;
}

void TAlterKey::WriteBeginTag(TStreamWriter& stream) const { stream.Tag(129); }

void TAlterKeyItem::Assign(const TBase& source) {
  TBase::Assign(source);
  const auto& s = static_cast<const TAlterKeyItem&>(source);
  IDALTERKEY = s.IDALTERKEY;
  IDATR = s.IDATR;
}

void TAlterKeyItem::WriteBeginTag(TStreamWriter& stream) const { stream.Tag(130); }

std::unique_ptr<TBase> TList_AlterKeys::CreateItemWithId() {
  std::unique_ptr<TBase> item = TOwnedList::CreateItemWithId();
  item->NAME = FormatMsg(default_names::kAlterKey, {std::to_string(item->ID)});
  return item;
}

void TList_AlterKeyItems::DeleteOfAttribute(int32_t idatr) {
  DeleteIf([idatr](const TBase& b) { return static_cast<const TAlterKeyItem&>(b).IDATR == idatr; });
}

}  // namespace dravelin
