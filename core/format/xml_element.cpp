// Reading values out of parsed nodes.
#include <string>

#include "core/format/xml_parser.h"
#include "core/platform/text.h"

namespace dravelin {

namespace {

bool IsValueNode(const TXmlElement& node) {
  return node.kind() == XmlNodeKind::Text || node.kind() == XmlNodeKind::CData;
}

// Position of the first text or CDATA child, or ChildCount() when there is none.
int FirstValueChild(const TXmlElement& element) {
  int i = 0;
  while (i < element.ChildCount() && !IsValueNode(element.Child(i))) ++i;
  return i;
}

}  // namespace

const TXmlElement* TXmlElement::FindChild(std::string_view name) const {
  for (int i = 0; i < ChildCount(); ++i) {
    const TXmlElement& child = Child(i);
    if (child.kind() == XmlNodeKind::Element && child.name() == name) return &child;
  }
  return nullptr;
}

std::string TXmlElement::TextValue() const {
  // The sections that follow directly belong to the value: the writer splits a CDATA section
  // around every "]]>" of the value.
  std::string value;
  for (int i = FirstValueChild(*this); i < ChildCount() && IsValueNode(Child(i)); ++i) {
    value += Child(i).text();
  }
  return value;
}

int32_t TXmlElement::IntValue() const {
  const int first = FirstValueChild(*this);
  if (first == ChildCount()) return 0;
  // a value of one section, by far the usual case, converts without a copy
  if (first + 1 == ChildCount() || !IsValueNode(Child(first + 1)))
    return StrToInt(Child(first).text());
  return StrToInt(TextValue());
}

bool TXmlElement::BoolValue() const {
  return IntValue() != 0;
}

}  // namespace dravelin
