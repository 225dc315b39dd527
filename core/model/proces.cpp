/*
 * Describes a process through a table of eight fields, with tags 1000 to 1007 in row order, and
 * opens its stream record with tag 126. Copying and adding extend the shared code: Assign also
 * carries ProcessNumber, and AddNew gives a default name.
 */
#include "core/model/proces.h"

#include "core/format/stream.h"
#include "core/model/default_names.h"

namespace dravelin {

template class TFielded<TProces, TBase2>;

const FieldTable<TProces>& TProces::Fields() {
  using P = TProces;
  static const FieldTable<P> table(
      {
          {"PROCESSPARENT", XmlEnc::Int, 1000, StreamEnc::I32, &P::PROCESSPARENT},
          {"POS", XmlEnc::Point, 1001, StreamEnc::Point, &P::POS},
          {"MASTERID", XmlEnc::Int, 1002, StreamEnc::I32, &P::MASTERID},
          {"CORRECTION", XmlEnc::Point, 1003, StreamEnc::Point, &P::CORRECTION},
          {"LMINISPEC", XmlEnc::Bool, 1004, StreamEnc::U8, &P::LMINISPEC},
          {"MINISPEC", XmlEnc::Lines, 1005, StreamEnc::Lines, &P::MINISPEC},
          {"DESCRIPTION", XmlEnc::Lines, 1006, StreamEnc::Lines, &P::DESCRIPTION},
          {"NUMBERPROC", XmlEnc::Int, 1007, StreamEnc::I32, &P::NUMBERPROC},
      },
      {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007});
  return table;
}

void TProces::Assign(const TBase& source) {
  TFielded::Assign(source);
  // ProcessNumber has no row in the table, so it is copied by hand; the source must be a TProces.
  ProcessNumber = static_cast<const TProces&>(source).ProcessNumber;
}

void TProces::WriteBeginTag(TStreamWriter& stream) const {
  stream.Tag(126);
}

TProces* TList_Proces::AddNew() {
  TProces* item = TTypedList::AddNew();
  // The base call has already set the identifier, which the default name includes.
  item->NAME = FormatMsg(default_names::kProcess, {std::to_string(item->ID)});
  return item;
}

}  // namespace dravelin
