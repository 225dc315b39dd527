// Reading the composite values (point, font, date-time) that the writer produces.
#include <string>

#include "core/format/xml_parser.h"

namespace dravelin {

void ReadXmlPoint(const TXmlElement& element, TPoint& point) {
  for (int i = 0; i < element.ChildCount(); ++i) {
    const TXmlElement& child = element.Child(i);
    if (child.kind() != XmlNodeKind::Element) continue;
    if (child.name() == "X") point.x = child.IntValue();
    if (child.name() == "Y") point.y = child.IntValue();
  }
}

void ReadXmlFont(const TXmlElement& element, TFont& font) {
  // Styles are flags a file only ever sets, so a font read over another must not inherit them.
  font.bold = font.italic = font.underline = font.strikeout = false;
  for (int i = 0; i < element.ChildCount(); ++i) {
    const TXmlElement& child = element.Child(i);
    if (child.kind() != XmlNodeKind::Element) continue;
    const std::string_view name = child.name();
    if (name == "NAME") font.name = child.TextValue();
    if (name == "SIZE") font.size = child.IntValue();
    if (name == "CHARSET") font.charset = child.IntValue();
    if (name == "BOLD" && child.BoolValue()) font.bold = true;
    if (name == "ITALIC" && child.BoolValue()) font.italic = true;
    if (name == "UNDERLINE" && child.BoolValue()) font.underline = true;
    if (name == "STRIKEOUT" && child.BoolValue()) font.strikeout = true;
  }
}

TDateTime ReadXmlDateTime(const TXmlElement& element) {
  const TXmlElement* date_node = element.FindChild("DATE");
  const TXmlElement* time_node = element.FindChild("TIME");
  TDateTime date = 0;
  TDateTime time = 0;
  // Always the file forms, whatever the user's locale; anything unreadable is the zero date-time.
  if (date_node == nullptr || time_node == nullptr ||
      !TryParseXmlDate(date_node->TextValue(), date) ||
      !TryParseXmlTime(time_node->TextValue(), time)) {
    return 0;
  }
  return ComposeDateTime(date, time);
}

}  // namespace dravelin
