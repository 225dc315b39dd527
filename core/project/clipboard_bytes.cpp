/*
 * Turns the clipboard's model fragment into an XML document and back. FragmentToBytes wraps the
 * clipboard's own XML in one FRAGMENT element; FragmentFromBytes decodes, parses and finds that
 * element before the clipboard reads from it, and turns parser and conversion errors into
 * EFragmentError.
 */
#include "core/project/clipboard_bytes.h"

#include "core/format/xml_encoding.h"
#include "core/format/xml_parser.h"
#include "core/platform/errors.h"
#include "core/platform/text.h"
#include "core/project/schranka.h"

namespace dravelin {

namespace {

constexpr std::string_view kFragmentTag = "FRAGMENT";

}  // namespace

std::string FragmentToBytes(const TSchranka& clipboard) {
  TextLines lines{"<" + std::string(kFragmentTag) + ">"};
  clipboard.WriteXml(lines);
  lines.push_back("</" + std::string(kFragmentTag) + ">");
  return std::string(kXmlUtf8Declaration) + JoinLines(lines, "\r\n") + "\r\n";
}

void FragmentFromBytes(TSchranka& clipboard, std::string bytes) {
  try {
    // The decoding works on bytes itself and has to precede Parse, to which the string is then
    // moved.
    DecodeXmlDocument(bytes);
    TXmlParser parser;
    parser.Parse(std::move(bytes));
    const TXmlElement* fragment = parser.Root().FindChild(kFragmentTag);
    if (!fragment) throw EFragmentError("Schránka neobsahuje fragment modelu");
    clipboard.ReadXml(*fragment);
  } catch (const EXmlParserError& e) {
    throw EFragmentError("Poškozený fragment modelu: " + std::string(e.what()) + " (" + e.where() +
                         ")");
  } catch (const EConvertError& e) {
    throw EFragmentError("Poškozený fragment modelu: " + std::string(e.what()));
  }
}

}  // namespace dravelin
