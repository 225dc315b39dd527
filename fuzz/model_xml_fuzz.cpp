// Fuzz target of the XML model reader: any input, taken as the bytes of a file, either loads (and
// then survives submodel completion and writing in both forms) or stops with a parse or
// conversion error.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "core/format/xml_encoding.h"
#include "core/format/xml_parser.h"
#include "core/platform/errors.h"
#include "core/project/projekt.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace dravelin;
  TProjekt p;
  try {
    std::string text(reinterpret_cast<const char*>(data), size);
    DecodeXmlDocument(text);
    if (!p.ReadXmlModel(std::move(text))) return 0;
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
