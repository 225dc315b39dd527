#include "core/platforms/template.h"

#include "core/persist/stream.h"

namespace dravelin {

void TTemplate::WriteBeginTag(TStreamWriter& stream) const { stream.Tag(120); }

}  // namespace dravelin
