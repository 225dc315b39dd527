#include "core/model/check_dict.h"

#include "core/format/stream.h"

namespace dravelin {

void TDefaultDict::WriteBeginTag(TStreamWriter& stream) const { stream.Tag(122); }

void TCheckDict::WriteBeginTag(TStreamWriter& stream) const { stream.Tag(123); }

}  // namespace dravelin
