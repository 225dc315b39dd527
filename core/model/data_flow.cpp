/*
 * Describes how a data flow is stored and names new ones. The field table ties each member to an
 * XML element and a stream tag, and AddNew builds the default name from the ID.
 */
#include "core/model/data_flow.h"

#include "core/format/stream.h"
#include "core/model/default_names.h"

namespace dravelin {

template class TFielded<TDataFlow, TBase2>;

const FieldTable<TDataFlow>& TDataFlow::Fields() {
  using F = TDataFlow;
  // FromKind, ToKind and Setting are one byte in memory but are declared as 32-bit integers in the
  // stream. DESCR is a list of lines in XML and a single string in the stream.
  static const FieldTable<F> table(
      {
          {"FromId", XmlEnc::Int, 1000, StreamEnc::I32, &F::FromId},
          {"ToId", XmlEnc::Int, 1001, StreamEnc::I32, &F::ToId},
          {"FromKind", XmlEnc::Int, 1002, StreamEnc::I32, &F::FromKind},
          {"ToKind", XmlEnc::Int, 1003, StreamEnc::I32, &F::ToKind},
          {"PROCESSPARENT", XmlEnc::Int, 1004, StreamEnc::I32, &F::PROCESSPARENT},
          {"FromPoint", XmlEnc::Point, 1005, StreamEnc::Point, &F::FromPoint},
          {"ToPoint", XmlEnc::Point, 1006, StreamEnc::Point, &F::ToPoint},
          {"MASTERID", XmlEnc::Int, 1007, StreamEnc::I32, &F::MASTERID},
          {"LabelPos", XmlEnc::Point, 1008, StreamEnc::Point, &F::LabelPos},
          {"Setting", XmlEnc::Int, 1009, StreamEnc::I32, &F::Setting},
          {"DESCR", XmlEnc::Lines, 1010, StreamEnc::String, &F::DESCR},
      },
      {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010});
  return table;
}

void TDataFlow::WriteBeginTag(TStreamWriter& stream) const {
  stream.Tag(131);
}

TDataFlow* TList_DataFlow::AddNew() {
  // The base call must come first, because the name is made from the item's ID.
  TDataFlow* item = TTypedList::AddNew();
  item->NAME = FormatMsg(default_names::kDataFlow, {std::to_string(item->ID)});
  return item;
}

}  // namespace dravelin
