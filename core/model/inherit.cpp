/*
 * Gives the inheritance node its one table field, POS under stream tag 1000, and opens its stream
 * record with tag 111.
 */
#include "core/model/inherit.h"

#include "core/format/stream.h"

namespace dravelin {

template class TFielded<TInherit, TBase2>;

const FieldTable<TInherit>& TInherit::Fields() {
  static const FieldTable<TInherit> table(
      {{"POS", XmlEnc::Point, 1000, StreamEnc::Point, &TInherit::POS}}, {1000});
  return table;
}

void TInherit::WriteBeginTag(TStreamWriter& stream) const { stream.Tag(111); }

}  // namespace dravelin
