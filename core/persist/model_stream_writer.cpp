// The binary model stream: properties section, project stamp, the 28 lists, end tag.
#include "core/persist/model_stream_lists.h"
#include "core/project/project_properties.h"
#include "core/project/projekt.h"

namespace dravelin {

void TProjekt::WriteStreamModel(TStreamWriter& stream) {
  Stamp.MODIFIED = Now();
  stream.SetObject("TProjekt");
  stream.Tag(2);
  ProjectProperties().WriteStream(*this, stream);
  stream.Tag(501);
  Stamp.WriteTagged(stream);
  for (const TListCleared* list : StreamListsInOrder(*this)) list->WriteStream(stream);
  stream.Tag(1);
}

}  // namespace dravelin
