/*
 * Describes a free text through one table pairing each field's XML name and form with its stream
 * tag and form; tag 108 opens its record. The rows start with POS, the tag list with TEXT's 1000.
 */
#include "core/model/freetext.h"

#include "core/format/stream.h"

namespace dravelin {

template class TFielded<TFreetext, TBase2>;

const FieldTable<TFreetext>& TFreetext::Fields() {
  using F = TFreetext;
  static const FieldTable<F> table(
      {
          {"POS", XmlEnc::Point, 1001, StreamEnc::Point, &F::POS},
          {"TEXT", XmlEnc::Lines, 1000, StreamEnc::Lines, &F::TEXT},
          {"Setting1", XmlEnc::Int, 1002, StreamEnc::U8, &F::Setting1},
          {"Setting2", XmlEnc::Int, 1003, StreamEnc::U8, &F::Setting2},
      },
      {1000, 1001, 1002, 1003});
  return table;
}

void TFreetext::WriteBeginTag(TStreamWriter& stream) const {
  stream.Tag(108);
}

}  // namespace dravelin
