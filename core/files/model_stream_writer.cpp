// The binary model stream: properties section, project stamp, the 28 lists, end tag.
#include "core/files/projekt_files.h"
#include "core/files/model_stream_lists.h"
#include "core/format/stream.h"
#include "core/project/project_properties.h"
#include "core/project/projekt.h"

namespace dravelin {

namespace {

void WriteSections(TProjekt& p, TStreamWriter& stream) {
  stream.SetObject("TProjekt");
  stream.Tag(kPropertiesSection);
  if (stream.coding() == TextCoding::Utf8) {
    stream.Tag(kTextCodingTag);
    stream.String(kUtf8CodingName);
  }
  ProjectProperties().WriteStream(p, stream);
  stream.Tag(kEndOfRecord);
  p.Stamp.WriteTagged(stream);
  for (const TListCleared* list : StreamListsInOrder(p)) list->WriteStream(stream);
  stream.Tag(kEndOfStream);
}

}  // namespace

void TProjekt::WriteStreamModel(TStreamWriter& stream) {
  Stamp.MODIFIED = Now();
  WriteModelState(*this, stream);
}

void WriteModelState(TProjekt& p, TStreamWriter& stream) {
  WriteSections(p, stream);
  // the coding is told before the first text, so a model that needs UTF-8 is written again
  if (stream.needs_utf8()) {
    stream = TStreamWriter(TextCoding::Utf8, stream.texts());
    WriteSections(p, stream);
  }
}

}  // namespace dravelin
