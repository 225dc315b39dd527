// Fuzz target of the definition-file reader: any input either loads or raises one of the reader's
// errors (XML, conversion, not a definition file) and leaves the list empty; whatever loads is
// written and read again until it settles, and its variables and templates answer look-ups.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/format/xml_parser.h"
#include "core/platform/errors.h"
#include "core/platforms/list_sady.h"

namespace {

using namespace dravelin;

void Exercise(const tlist_sady& sets) {
  for (int i = 0; i < sets.Count(); ++i) {
    const TTyp_sady& set = *sets.Get(i);
    try {
      (void)set.TypeSetFlag("lDomainSupp");
    } catch (const std::runtime_error&) {
    }
    (void)set.FindTemplate("createdatabase");
    for (const TTyp& t : set.Types) {
      int32_t length = 0, decimals = 0;
      t.TransformParams("NUMERIC", length, decimals);
      (void)set.Types.FindTypeByCodes(t.TRANSFORMTO);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  tlist_sady sets;
  try {
    sets.ReadDefinitions(text, "fuzz");
  } catch (const EXmlParserError&) {
  } catch (const EConvertError&) {
  } catch (const EDefinitionFileError&) {
  }
  if (sets.Count() == 0 && sets.CommonTemplates.Count() == 0) return 0;
  sets.RebuildVariables();
  Exercise(sets);
  // Writing and reading again settles after one pass (the first may drop what the dialect does
  // not keep, such as leading blanks of a text) and never fails.
  tlist_sady again;
  again.ReadDefinitions(sets.DefinitionsText(), "written");
  const std::string written = again.DefinitionsText();
  again.ReadDefinitions(written, "written again");
  if (again.DefinitionsText() != written) std::abort();
  return 0;
}
