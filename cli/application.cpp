/*
 * Loads the settings and platform definitions into a TGlobal and looks a platform up among them.
 * LoadPlatforms has to succeed first, because FindPlatform only searches the list it is given.
 */
#include "cli/application.h"

#include <cstdlib>
#include <iostream>

#include "core/platform/text.h"
#include "core/platform/text_file.h"

namespace dravelin::cli {

bool LoadPlatforms(TGlobal& global, const std::string& given) {
  global.ReadSettings();
  const char* from_environment = std::getenv("DRAVELIN_DEFINITIONS");
  // A given path wins over the environment; an empty variable counts as unset.
  const std::string definitions =
      given.empty() && from_environment ? std::string(from_environment) : given;
  if (!definitions.empty()) {
    if (!FileExists(definitions)) {
      std::cerr << "dravelin: cannot read the definition file \"" << definitions << "\"\n";
      return false;
    }
    global.filedef = definitions;
  }
  global.LoadTypeSets();
  return !global.DefinitionsMissing;
}

const TTyp_sady* FindPlatform(const tlist_sady& sets, const std::string& wanted) {
  int32_t id = 0;
  // Text that reads as a number is compared with IDs only, never with names.
  const bool by_id = TryStrToInt(Trim(wanted), id);
  for (int i = 0; i < sets.Count(); ++i) {
    const TTyp_sady* set = sets.Get(i);
    if (by_id ? set->ID == id : SameText(Trim(set->NAME.str()), Trim(wanted))) return set;
  }
  return nullptr;
}

}  // namespace dravelin::cli
