/*
 * Maps the title stamp and its diagram placements to XML elements and numbered stream fields. Each
 * type gives its base template a table of member pointers through Fields(), and WriteBeginTag
 * opens its stream record. Both types use the XML tag STAMP, so in the stream it is tags 3 and 109
 * that tell them apart.
 */
#include "core/model/razitko.h"

#include "core/format/stream.h"

namespace dravelin {

template class TFielded<TRazitko, TBase2>;
template class TFielded<TRazitko_item, TBase2>;

const FieldTable<TRazitko>& TRazitko::Fields() {
  using R = TRazitko;
  // Field numbers belong to one table: 1000 is PROJECT here but POS in the placement's table.
  static const FieldTable<R> table(
      {
          {"PROJECT", XmlEnc::Text, 1000, StreamEnc::String, &R::PROJECT},
          {"MODEL", XmlEnc::Text, 1001, StreamEnc::String, &R::MODEL},
          {"AUTHOR", XmlEnc::Text, 1002, StreamEnc::String, &R::AUTHOR},
          {"COMPANY", XmlEnc::Text, 1003, StreamEnc::String, &R::COMPANY},
          {"VERSION", XmlEnc::Text, 1004, StreamEnc::String, &R::VERSION},
          {"CREATED", XmlEnc::DateTime, 1005, StreamEnc::DateTime, &R::CREATED},
          {"MODIFIED", XmlEnc::DateTime, 1006, StreamEnc::DateTime, &R::MODIFIED},
          {"DESCR", XmlEnc::Lines, 1007, StreamEnc::Lines, &R::DESCR},
          {"STORAGE", XmlEnc::Lines, 1008, StreamEnc::Lines, &R::STORAGE},
      },
      {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008});
  return table;
}

void TRazitko::WriteBeginTag(TStreamWriter& stream) const {
  stream.Tag(3);
}

const FieldTable<TRazitko_item>& TRazitko_item::Fields() {
  static const FieldTable<TRazitko_item> table(
      {{"POS", XmlEnc::Point, 1000, StreamEnc::Point, &TRazitko_item::POS}}, {1000});
  return table;
}

void TRazitko_item::WriteBeginTag(TStreamWriter& stream) const {
  stream.Tag(109);
}

}  // namespace dravelin
