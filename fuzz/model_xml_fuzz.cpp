// Fuzz target of the XML model reader: any input either loads (and then survives submodel
// completion and writing in both forms) or stops with a parse or conversion error.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/persist/xml_parser.h"
#include "core/platform/errors.h"
#include "core/project/projekt.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace dravelin;
  TXmlParser parser;
  TProjekt p;
  try {
    parser.Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    const TXmlElement* model = parser.Root().FindChild("MODEL");
    if (!model) return 0;
    p.ReadXmlModel(*model);
  } catch (const EXmlParserError&) {
    return 0;
  } catch (const EConvertError&) {
    return 0;
  }
  p.RecalcAllNextIds();
  p.CompleteSubmodels();
  TStreamWriter w;
  p.WriteStreamModel(w);
  TextLines lines;
  p.WriteXmlModel(lines);
  return 0;
}
