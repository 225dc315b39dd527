/*
 * Describes an index and its columns as two field tables, one row per stored field, and opens
 * their stream records with tags 105 and 106. The two lists add what the shared list code lacks: a
 * new index is marked STAND, and the columns of one attribute can be dropped together.
 */
#include "core/model/index.h"

#include "core/format/stream.h"

namespace dravelin {

template class TFielded<TIndex>;
template class TFielded<TIndex_item>;

const FieldTable<TIndex>& TIndex::Fields() {
  using I = TIndex;
  // STAND's row sits before EXPR although its tag is 1006, so the rows and the ascending tag list
  // below give two different orders.
  static const FieldTable<I> table(
      {
          {"IDENT", XmlEnc::Int, 1000, StreamEnc::I32, &I::IDENT, true},
          {"UNIQUE", XmlEnc::Bool, 1001, StreamEnc::U8, &I::UNIQUE, true},
          {"DESCEND", XmlEnc::Bool, 1002, StreamEnc::U8, &I::DESCEND, true},
          {"STAND", XmlEnc::Bool, 1006, StreamEnc::U8, &I::STAND},
          {"EXPR", XmlEnc::Text, 1003, StreamEnc::String, &I::EXPR, true},
          {"FILTER", XmlEnc::Text, 1004, StreamEnc::String, &I::FILTER, true},
          {"CASESENSITIVE", XmlEnc::Bool, 1005, StreamEnc::U8, &I::CASESENSITIVE, true},
          {"CLUSTERED", XmlEnc::Bool, 1007, StreamEnc::U8, &I::CLUSTERED, true},
          {"STORAGE", XmlEnc::Lines, 1008, StreamEnc::Lines, &I::STORAGE, true},
          {"VARIABLES", XmlEnc::Lines, 1009, StreamEnc::Lines, &I::VARIABLES},
      },
      {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009});
  return table;
}

const FieldTable<TIndex_item>& TIndex_item::Fields() {
  using I = TIndex_item;
  static const FieldTable<I> table(
      {
          {"IDINDEX", XmlEnc::Int, 1000, StreamEnc::I32, &I::IDINDEX, true},
          {"IDATR", XmlEnc::Int, 1001, StreamEnc::I32, &I::IDATR, true},
          {"ORD", XmlEnc::Int, 1002, StreamEnc::U8, &I::ORD},
          {"DESCEND", XmlEnc::Bool, 1003, StreamEnc::U8, &I::DESCEND, true},
      },
      {1000, 1001, 1002, 1003});
  return table;
}

void TIndex::WriteBeginTag(TStreamWriter& stream) const { stream.Tag(105); }

void TIndex_item::WriteBeginTag(TStreamWriter& stream) const { stream.Tag(106); }

std::unique_ptr<TBase> TList_index::CreateItemWithId() {
  std::unique_ptr<TBase> item = TOwnedList::CreateItemWithId();
  // Only objects made with an identifier pass here. AppendCopies and the stream reader use
  // CreateItem, so there STAND comes from the source or the record.
  static_cast<TIndex&>(*item).STAND = true;
  return item;
}

void TList_indexitems::DeleteOfAttribute(int32_t idatr) {
  // With IDATR values 5, 7, 5 and idatr 5, only the 7 stays, and its ORD is not renumbered.
  DeleteIf([idatr](const TBase& b) { return static_cast<const TIndex_item&>(b).IDATR == idatr; });
}

}  // namespace dravelin
