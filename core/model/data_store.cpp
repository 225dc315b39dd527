/*
 * Describes how a data store is stored and names new ones. One table gives each field its XML
 * element and stream tag, and the list adds a default name to each item it creates.
 */
#include "core/model/data_store.h"

#include "core/format/stream.h"
#include "core/model/default_names.h"

namespace dravelin {

template class TFielded<TDataStore, TBase2>;

const FieldTable<TDataStore>& TDataStore::Fields() {
  using D = TDataStore;
  // the specified XML element has only the base elements; the others follow them as elements
  // older readers skip
  static const FieldTable<D> table(
      {
          {"PROCESSPARENT", XmlEnc::Int, 1000, StreamEnc::I32, &D::PROCESSPARENT},
          {"POS", XmlEnc::Point, 1001, StreamEnc::Point, &D::POS},
          {"MASTERID", XmlEnc::Int, 1002, StreamEnc::I32, &D::MASTERID},
          {"EntityId", XmlEnc::Int, 1003, StreamEnc::I32, &D::EntityId},
          {"CORRECTION", XmlEnc::Point, 1004, StreamEnc::Point, &D::CORRECTION},
          {"DESCR", XmlEnc::Lines, 1005, StreamEnc::String, &D::DESCR},
      },
      {1000, 1001, 1002, 1003, 1004, 1005});
  return table;
}

// WriteTagged calls this first, so 127 precedes the identity fields and tells a reader which class
// follows.
void TDataStore::WriteBeginTag(TStreamWriter& stream) const {
  stream.Tag(127);
}

TDataStore* TList_DataStore::AddNew() {
  TDataStore* item = TTypedList::AddNew();
  // With ID 4, the text 4 is put into the default name pattern.
  item->NAME = FormatMsg(default_names::kDataStore, {std::to_string(item->ID)});
  return item;
}

}  // namespace dravelin
