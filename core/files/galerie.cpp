/*
 * Reads and writes gallery items, as XML in both directions and from a tagged binary stream.
 * LoadGallery and ReadGalleryStream collect finished items in a local list and hand it to
 * AppendAll as their last step, so a throw while reading leaves the gallery as it was. TGalerie
 * handles the enclosing element or the sequence of records, while TGalerPolozka handles the fields
 * of a single item, passing the base fields to TBase2 and the fragment to its TSchranka.
 */
#include "core/files/galerie.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include "core/format/stream.h"
#include "core/format/text_file.h"
#include "core/format/xml_parser.h"
#include "core/format/xml_writer.h"
#include "core/platform/text.h"
#include "core/platform/text_file.h"

namespace dravelin {

namespace {

constexpr uint16_t kSkippedRecord = 4;
constexpr uint16_t kItemRecord = 118;

using Items = std::vector<std::unique_ptr<TGalerPolozka>>;

// Moves the items into the gallery and leaves null pointers in the list. The identifier counter is
// recomputed once, after the last item, because the items arrive with IDs of their own.
void AppendAll(TGalerie& gallery, Items& items) {
  for (auto& item : items) gallery.Append(std::move(item));
  gallery.RecalcNextId();
}

}  // namespace

TGalerPolozka::TGalerPolozka() : CREATED(Now()) {}

void TGalerPolozka::Assign(const TBase& source) {
  TBase2::Assign(source);
  // The cast is unchecked: source must be a TGalerPolozka.
  const auto& s = static_cast<const TGalerPolozka&>(source);
  AUTHOR = s.AUTHOR;
  DESCR = s.DESCR;
  Extra = s.Extra;
  Fragment.Assign(s.Fragment);
}

void TGalerPolozka::WriteXmlFields(TextLines& lines) const {
  TBase2::WriteXmlFields(lines);
  lines.push_back(dravelin::XmlText("AUTHOR", AUTHOR));
  lines.push_back(dravelin::XmlText("DESCR", JoinLines(DESCR, "\r\n")));
  lines.push_back(XmlDateTime("CREATED", CREATED));
  Fragment.WriteXml(lines);
}

void TGalerPolozka::ReadXml(const TXmlElement& element) {
  TBase2::ReadXml(element);
  Fragment.ReadXml(element);
  // Children with other names are passed over without an error, since the base class and the
  // fragment read their data from the same element.
  for (int i = 0; i < element.ChildCount(); ++i) {
    const TXmlElement& child = element.Child(i);
    if (child.name() == "AUTHOR")
      AUTHOR = child.TextValue();
    else if (child.name() == "DESCR")
      DESCR = SplitLines(child.TextValue());
    else if (child.name() == "CREATED")
      CREATED = ReadXmlDateTime(child);
  }
}

void TGalerPolozka::ReadTaggedField(TStreamReader& stream, uint16_t tag) {
  switch (tag) {
    case 1000:
      AUTHOR = stream.String();
      break;
    case 1001:
      DESCR = stream.Lines();
      break;
    case 1002:
      Extra = stream.I32();
      break;
    case 1003:
      CREATED = stream.DateTime();
      break;
    case 1004:
      Fragment.ReadStream(stream);
      break;
    default:
      TBase2::ReadTaggedField(stream, tag);
  }
}

void TGalerie::SaveGallery(const std::string& file) const {
  TextLines lines;
  WriteXmlList(lines);
  SaveLinesToFile(lines, file);
}

void TGalerie::LoadGallery(const std::string& file) {
  TXmlParser parser;
  parser.Parse(ReadXmlFile(file));
  const TXmlElement* gallery = parser.Root().FindChild(ListTag());
  if (!gallery) throw std::runtime_error("Soubor " + file + " neobsahuje element GALLERY");
  Items items;
  for (int i = 0; i < gallery->ChildCount(); ++i) {
    const TXmlElement& child = gallery->Child(i);
    if (child.name() != "GALERITEM") continue;
    items.push_back(std::make_unique<TGalerPolozka>());
    items.back()->ReadXml(child);
  }
  AppendAll(*this, items);
}

void TGalerie::SwitchGallery(const std::string& old_file, const std::string& new_file) {
  SaveGallery(old_file);
  // Emptied only after the save has returned, so a save that throws keeps the items in memory.
  Clear();
  if (FileExists(new_file)) LoadGallery(new_file);
}

void TGalerie::ReadGalleryStream(TStreamReader& stream) {
  Items items;
  std::unique_ptr<TGalerPolozka> item;  // the record being read
  for (;;) {
    const uint16_t tag = stream.Tag();
    if (tag == kEndOfStream) break;
    if (tag < kFirstFieldTag) {
      // The open item stays open here, so fields that follow still go to it.
      if (tag == kSkippedRecord) continue;
      if (tag != kItemRecord)
        throw EStreamTagError(
            FormatMsg("V %s SST je chyba u polozky cislo %d", {ClassName(), std::to_string(tag)}));
      item = std::make_unique<TGalerPolozka>();
    } else if (tag == kEndOfRecord) {
      // The move leaves item null, so a second end tag in a row adds nothing and a later field
      // opens a new item.
      if (item) items.push_back(std::move(item));
    } else {
      if (!item) item = std::make_unique<TGalerPolozka>();  // a field before any record opens one
      item->ReadTaggedField(stream, tag);
    }
  }
  AppendAll(*this, items);
}

}  // namespace dravelin
