#include "core/model/freetext.h"

#include "core/persist/stream.h"

namespace dravelin {

void TFreetext::WriteBeginTag(TStreamWriter& stream) const { stream.Tag(108); }

}  // namespace dravelin
