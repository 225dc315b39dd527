/*
 * Writes a type set to XML and reads it back in two layers. TTyp_sady_predek handles the parts
 * shared with the user's customisation; TTyp_sady calls it first and then handles its data types
 * and name rules. Each ReadXml walks the children of the same element and picks out the names it
 * knows, so the order of elements does not matter and an absent one leaves its field as it was.
 */
#include "core/platforms/typ_sady.h"

#include "core/format/xml_parser.h"
#include "core/format/xml_writer.h"

namespace dravelin {

void TTyp_sady_predek::WriteXmlFields(TextLines& lines) const {
  TBase::WriteXmlFields(lines);
  Templates.WriteXmlList(lines);
  lines.push_back(XmlRaw("VARIABLES", XmlCDataLines(VARIABLES)));
  UserEdits.WriteXmlList(lines);
}

// VARIABLES receives only the text. VarList is not rebuilt after it, so TypeSetFlag sees the new
// values only once RebuildVariables has run.
void TTyp_sady_predek::ReadXml(const TXmlElement& element) {
  TBase::ReadXml(element);
  for (int i = 0; i < element.ChildCount(); ++i) {
    const TXmlElement& child = element.Child(i);
    if (child.kind() != XmlNodeKind::Element) continue;
    const std::string_view name = child.name();
    if (name == "TEMPLATES")
      Templates.ReadXmlList(child);
    else if (name == "VARIABLES")
      VARIABLES = SplitLines(child.TextValue());
    else if (name == "USEREDITS")
      UserEdits.ReadXmlList(child);
  }
}

void TTyp_sady::WriteXmlFields(TextLines& lines) const {
  TTyp_sady_predek::WriteXmlFields(lines);
  Types.WriteXmlList(lines);
  lines.push_back(XmlInt("MAXLENGTHTABLENAME", MAXLENGTHTABLENAME));
  lines.push_back(XmlInt("MAXLENGTHCOLNAME", MAXLENGTHCOLNAME));
  lines.push_back(XmlInt("MAXLENGTHINDEXNAME", MAXLENGTHINDEXNAME));
  lines.push_back(dravelin::XmlText("DEFAULTCHAR", DEFAULTCHAR));
  lines.push_back(dravelin::XmlText("INVALIDCHARACTERS", INVALIDCHARACTERS));
  lines.push_back(dravelin::XmlText("DELIMCHARACTERSPARSER", DELIMCHARACTERSPARSER));
  lines.push_back(dravelin::XmlText("DELIMCHARACTERSSCRIPT", DELIMCHARACTERSSCRIPT));
  lines.push_back(XmlInt("DEFAULTTYPEID", DEFAULTTYPEID));
}

void TTyp_sady::ReadXml(const TXmlElement& element) {
  TTyp_sady_predek::ReadXml(element);
  for (int i = 0; i < element.ChildCount(); ++i) {
    const TXmlElement& child = element.Child(i);
    if (child.kind() != XmlNodeKind::Element) continue;
    // Utf8Left cuts by character, not by byte: a DEFAULTCHAR of "_x" gives "_", and an empty one
    // leaves an empty fill, with which NormalizeName drops bad runs. DEFAULTTYPEID is not looked
    // up in Types here; ConvertModel throws when it finds no such type.
    const std::string_view name = child.name();
    if (name == "TYPELIST")
      Types.ReadXmlList(child);
    else if (name == "MAXLENGTHTABLENAME")
      MAXLENGTHTABLENAME = static_cast<uint16_t>(child.IntValue());
    else if (name == "MAXLENGTHCOLNAME")
      MAXLENGTHCOLNAME = static_cast<uint16_t>(child.IntValue());
    else if (name == "MAXLENGTHINDEXNAME")
      MAXLENGTHINDEXNAME = static_cast<uint16_t>(child.IntValue());
    else if (name == "DEFAULTCHAR")
      DEFAULTCHAR = Utf8Left(child.TextValue(), 1);
    else if (name == "INVALIDCHARACTERS")
      INVALIDCHARACTERS = child.TextValue();
    else if (name == "DELIMCHARACTERSPARSER")
      DELIMCHARACTERSPARSER = child.TextValue();
    else if (name == "DELIMCHARACTERSSCRIPT")
      DELIMCHARACTERSSCRIPT = child.TextValue();
    else if (name == "DEFAULTTYPEID")
      DEFAULTTYPEID = child.IntValue();
  }
}

}  // namespace dravelin
