/*
 * Copies, compares, stores and looks up script templates. A template passes through two formats:
 * the binary stream, where a number precedes each field and ReadTaggedField picks the field by it,
 * and XML, where ReadXml picks child elements by name. Both leave the inherited fields to TBase,
 * so a field added to the class has to be entered in Assign, SameAs and the write and read methods
 * of each format. FindTemplate relies on Matches, so disabled templates are passed over and list
 * order decides between equal names.
 */
#include "core/platforms/template.h"

#include "core/format/stream.h"
#include "core/format/xml_parser.h"
#include "core/format/xml_writer.h"
#include "core/model/default_names.h"

namespace dravelin {

// source must be a TTemplate: the static_cast does not check it, whereas SameAs uses dynamic_cast
// and answers false for another type.
void TTemplate::Assign(const TBase& source) {
  TBase::Assign(source);
  const auto& s = static_cast<const TTemplate&>(source);
  VALUE = s.VALUE;
  ENABLED = s.ENABLED;
  LEVEL = s.LEVEL;
  IDPARENT = s.IDPARENT;
}

bool TTemplate::SameAs(const TBase& other) const {
  const auto* o = dynamic_cast<const TTemplate*>(&other);
  return o && TBase::SameAs(other) && VALUE == o->VALUE && ENABLED == o->ENABLED &&
         LEVEL == o->LEVEL && IDPARENT == o->IDPARENT;
}

void TTemplate::WriteBeginTag(TStreamWriter& stream) const {
  stream.Tag(120);
}

// The tags have to agree with the cases of ReadTaggedField. The reader goes by tag, so IDPARENT
// can come first.
void TTemplate::WriteOwnTagged(TStreamWriter& stream) const {
  stream.Tag(1003);
  stream.I32(IDPARENT);
  stream.Tag(1000);
  stream.Lines(VALUE);
  stream.Tag(1001);
  stream.Bool(ENABLED);
  stream.Tag(1002);
  stream.U8(LEVEL);
}

void TTemplate::ReadTaggedField(TStreamReader& stream, uint16_t tag) {
  switch (tag) {
    case 1000:
      VALUE = stream.Lines();
      break;
    case 1001:
      ENABLED = stream.Bool();
      break;
    case 1002:
      LEVEL = stream.U8();
      break;
    case 1003:
      IDPARENT = stream.I32();
      break;
    default:
      TBase::ReadTaggedField(stream, tag);
  }
}

void TTemplate::WriteXmlFields(TextLines& lines) const {
  TBase::WriteXmlFields(lines);
  lines.push_back(XmlBool("ENABLED", ENABLED));
  lines.push_back(XmlInt("LEVEL", LEVEL));
  lines.push_back(XmlInt("IDPARENT", IDPARENT));
  lines.push_back(XmlRaw("VALUE", XmlCData(JoinLines(VALUE, "\r\n"))));
}

void TTemplate::ReadXml(const TXmlElement& element) {
  TBase::ReadXml(element);
  for (int i = 0; i < element.ChildCount(); ++i) {
    const TXmlElement& child = element.Child(i);
    if (child.kind() != XmlNodeKind::Element) continue;
    const std::string_view name = child.name();
    if (name == "ENABLED")
      ENABLED = child.BoolValue();
    else if (name == "LEVEL")
      LEVEL = static_cast<uint8_t>(child.IntValue());
    else if (name == "IDPARENT")
      IDPARENT = child.IntValue();
    else if (name == "VALUE")
      VALUE = SplitLines(child.TextValue());
  }
}

bool TTemplate::Matches(std::string_view name) const {
  return ENABLED && SameText(TrimView(NAME.str()), TrimView(name));
}

TTemplate* TTemplateList::AddNew() {
  TTemplate* t = TTypedList::AddNew();
  // The name contains the ID, so it can be built only after the base AddNew has returned the new
  // template.
  t->NAME = FormatMsg(default_names::kTemplate, {std::to_string(t->ID)});
  return t;
}

const TTemplate* TTemplateList::FindTemplate(std::string_view name) const {
  for (const TTemplate& t : *this)
    if (t.Matches(name)) return &t;
  return nullptr;
}

void TTemplateList::SetTemplateLevel(uint8_t level) {
  for (TTemplate& t : *this) t.LEVEL = level;
}

}  // namespace dravelin
