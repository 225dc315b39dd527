#include "core/model/alter_key.h"

#include "core/format/stream.h"
#include "core/model/default_names.h"

namespace dravelin {

template class TFielded<TAlterKey>;
template class TFielded<TAlterKeyItem>;

const FieldTable<TAlterKey>& TAlterKey::Fields() {
  using K = TAlterKey;
  // The format's stream has no tag for the key's position; ours (1002) is written only for a
  // position other than 0, so keys without one stay readable by every reader of the format.
  static const FieldTable<K> table(
      {
          {"IDENTITA", XmlEnc::Int, 1000, StreamEnc::I32, &K::IDENTITA},
          {"PHNAME", XmlEnc::Text, 1001, StreamEnc::String, &K::PHNAME, true},
          {"ORD", XmlEnc::Int, 1002, StreamEnc::I32, &K::ORD},
      },
      {1000, 1001, 1002}, {1002});
  return table;
}

const FieldTable<TAlterKeyItem>& TAlterKeyItem::Fields() {
  using K = TAlterKeyItem;
  static const FieldTable<K> table(
      {
          {"IDALTERKEY", XmlEnc::Int, 1000, StreamEnc::I32, &K::IDALTERKEY, true},
          {"IDATR", XmlEnc::Int, 1001, StreamEnc::I32, &K::IDATR, true},
          {"ORD", XmlEnc::Int, 1002, StreamEnc::I32, &K::ORD},
      },
      {1000, 1001, 1002});
  return table;
}

void TAlterKey::WriteBeginTag(TStreamWriter& stream) const { stream.Tag(129); }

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
