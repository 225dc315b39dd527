#include "core/model/inherit.h"

#include "core/persist/stream.h"

namespace dravelin {

void TInherit::WriteBeginTag(TStreamWriter& stream) const { stream.Tag(111); }

}  // namespace dravelin
