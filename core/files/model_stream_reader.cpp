// Reads the binary model stream: a flat sequence of tags where a tag below 499 opens a section
// (the properties, the stamp or a record of one list) and every other tag is a field of the
// section last opened.
#include "core/files/model_stream_lists.h"
#include "core/format/stream_faults.h"
#include "core/project/project_properties.h"
#include "core/project/projekt.h"

namespace dravelin {

namespace {

[[noreturn]] void UnknownTag(const char* class_name, uint16_t tag) {
  throw EStreamTagError(
      FormatMsg("V %s SST je chyba u polozky cislo %d", {class_name, std::to_string(tag)}));
}

// The coding field is taken only as the first field of the stream, before any text was read.
void ReadTextCoding(TStreamReader& stream, size_t at) {
  if (at != 2) UnknownTag("TProjekt", kTextCodingTag);
  const std::string name = stream.String();
  if (name != kUtf8CodingName)
    throw EStreamError(FormatMsg("Neznámé kódování %s", {name}), at + 2);
  stream.SetCoding(TextCoding::Utf8);
}

void ReadProperty(TProjekt& p, TStreamReader& stream, uint16_t tag, size_t at) {
  if (tag == kEndOfRecord) return;
  if (tag == kTextCodingTag) {
    ReadTextCoding(stream, at);
    return;
  }
  if (tag == 1000) {  // a field of older files that nothing reads
    stream.Skip(6);
    return;
  }
  if (!ProjectProperties().ReadStream(p, stream, tag)) UnknownTag("TProjekt", tag);
  if (tag == 1004 && p.ZOOM == 0) p.ZOOM = 100;
}

}  // namespace

void TProjekt::ReadStreamModel(TStreamReader& stream) {
  const StreamFaultReport faults(stream);
  uint16_t section = 0;
  TListCleared* records = nullptr;  // the list of the record section
  for (;;) {
    const size_t at = stream.position();
    const uint16_t tag = stream.Tag();
    try {
      if (tag < kFirstFieldTag) {
        if (tag == kEndOfStream) break;
        records = nullptr;
        if (tag != kPropertiesSection && tag != kStampSection) {
          records = ListOfRecordKind(*this, tag);
          if (!records) UnknownTag("TProjekt", tag);
          records->BeginStreamItem();
        }
        section = tag;
      } else if (section == kPropertiesSection) {
        ReadProperty(*this, stream, tag, at);
      } else if (section == kStampSection) {
        if (tag != kEndOfRecord) Stamp.ReadTaggedField(stream, tag);
      } else if (records) {
        records->ReadStreamTag(stream, tag);
      } else {
        UnknownTag("TProjekt", tag);  // a field before any section
      }
    } catch (const EStreamTagError& e) {
      throw EStreamTagError(e.what(), at);
    }
  }
  RefreshVars();
  RecalcAllNextIds();
}

}  // namespace dravelin
