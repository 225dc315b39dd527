#include "cli/with_model.h"

#include "core/persist/stream.h"
#include "core/persist/xml_parser.h"

namespace dravelin::cli {

std::string Describe(const std::exception& e) {
  if (const auto* tag = dynamic_cast<const EStreamTagError*>(&e))
    return std::string(tag->what()) + " (byte " + std::to_string(tag->offset()) + ")";
  if (const auto* xml = dynamic_cast<const EXmlParserError*>(&e))
    return std::string(xml->what()) + " (" + xml->where() + ")";
  return e.what();
}

}  // namespace dravelin::cli
