/*
 * Ties a diagram terminator's fields to their XML and stream encodings and gives new terminators a
 * default name. One static table pairs each member with an element name, a number and both
 * encodings, and the TFielded base instantiated here is built on the class that supplies it. The
 * list class adds only the naming step.
 */
#include "core/model/terminator.h"

#include "core/format/stream.h"
#include "core/model/default_names.h"

namespace dravelin {

template class TFielded<TTerminator, TBase2>;

const FieldTable<TTerminator>& TTerminator::Fields() {
  using T = TTerminator;
  // the specified XML element has only the base elements; the others follow them as elements
  // older readers skip
  static const FieldTable<T> table(
      {
          {"PROCESSPARENT", XmlEnc::Int, 1000, StreamEnc::I32, &T::PROCESSPARENT},
          {"POS", XmlEnc::Point, 1001, StreamEnc::Point, &T::POS},
          {"MASTERID", XmlEnc::Int, 1002, StreamEnc::I32, &T::MASTERID},
          {"CORRECTION", XmlEnc::Point, 1003, StreamEnc::Point, &T::CORRECTION},
          {"DESCR", XmlEnc::Lines, 1004, StreamEnc::String, &T::DESCR},
      },
      {1000, 1001, 1002, 1003, 1004});
  return table;
}

void TTerminator::WriteBeginTag(TStreamWriter& stream) const {
  stream.Tag(128);
}

TTerminator* TList_Terminator::AddNew() {
  TTerminator* item = TTypedList::AddNew();
  // The base call comes first because the name is formatted from the ID the item holds afterwards.
  item->NAME = FormatMsg(default_names::kTerminator, {std::to_string(item->ID)});
  return item;
}

}  // namespace dravelin
