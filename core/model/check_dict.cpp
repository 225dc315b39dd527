/*
 * Instantiates the field handling of both dictionaries once and gives each its record kind, 122 or
 * 123.
 */
#include "core/model/check_dict.h"

#include "core/format/stream.h"

namespace dravelin {

template class TFielded<TDefaultDict, TBase2>;
template class TFielded<TCheckDict, TBase2>;

void TDefaultDict::WriteBeginTag(TStreamWriter& stream) const { stream.Tag(122); }

void TCheckDict::WriteBeginTag(TStreamWriter& stream) const { stream.Tag(123); }

}  // namespace dravelin
