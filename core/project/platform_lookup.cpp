/*
 * Answers lookups by searching from the most specific source to the most general and stopping at
 * the first hit. Variables and flags share one search over three lists, while templates go through
 * up to six levels, narrowed by the level the caller passes in.
 */
#include "core/project/platform_lookup.h"

#include <stdexcept>

#include "core/platform/calc_error.h"
#include "core/platforms/list_sady.h"
#include "core/project/projekt.h"

namespace dravelin {

namespace {

// The variable of that name in the first list that has it, or nullptr.
const TVariable* FindPlatformVariable(const TProjekt& project, std::string_view name) {
  // A hit ends the search whatever its value: a project variable set to 0 hides a shipped one set
  // to 1, and PlatformFlag then gives false.
  if (const TVariable* v = project.VarList.FindVar(name)) return v;
  if (const TCustom_Typ_Sady* custom = project.CustomTypeSet())
    if (const TVariable* v = custom->VarList.FindVar(name)) return v;
  if (project.TypeSet) return project.TypeSet->VarList.FindVar(name);
  return nullptr;
}

}  // namespace

bool PlatformVariable(const TProjekt& project, std::string_view name, std::string& value) {
  const TVariable* v = FindPlatformVariable(project, name);
  if (v) value = v->value;
  return v != nullptr;
}

bool PlatformFlag(const TProjekt& project, std::string_view name) {
  const TVariable* v = FindPlatformVariable(project, name);
  return v && v->AsBool();
}

const TTemplate* ResolveTemplate(const TProjekt& project, std::string_view name, int32_t object_id,
                                 uint8_t& level) {
  // The requested level is tested here and overwritten by found only on a hit, so a failed search
  // leaves the caller's level unchanged.
  const auto at = [&](uint8_t l) { return level == l || level == kLevelAll; };
  const auto found = [&](const TTemplate* t, uint8_t l) {
    if (t) level = l;
    return t;
  };
  // With object_id 0 a search of the object level alone skips every block and ends in the nullptr
  // below.
  if (object_id != 0 && at(kLevelObject)) {
    for (const TTemplate& t : project.Templates)
      if (t.LEVEL == kLevelObject && t.IDPARENT == object_id && t.Matches(name))
        return found(&t, kLevelObject);
  }
  if (at(kLevelProject)) {
    for (const TTemplate& t : project.Templates)
      if (t.LEVEL == kLevelProject && t.Matches(name)) return found(&t, kLevelProject);
  }
  if (at(kLevelUserPlatform)) {
    if (const TCustom_Typ_Sady* custom = project.CustomTypeSet())
      if (const TTemplate* t = custom->FindTemplate(name)) return found(t, kLevelUserPlatform);
  }
  if (at(kLevelShippedPlatform) && project.TypeSet) {
    if (const TTemplate* t = project.TypeSet->FindTemplate(name))
      return found(t, kLevelShippedPlatform);
  }
  if (at(kLevelUserSystem)) {
    if (const TCustomList_Sady* user = project.UserTypeSets())
      if (const TTemplate* t = user->CommonTemplates.FindTemplate(name))
        return found(t, kLevelUserSystem);
  }
  // Only a request for the shipped system level or for all levels gets past this line, so those
  // two end in a template or an exception, never in nullptr.
  if (level != kLevelShippedSystem && level != kLevelAll) return nullptr;
  const tlist_sady* shipped = project.TypeSets();
  if (const TTemplate* t = shipped ? shipped->CommonTemplates.FindTemplate(name) : nullptr)
    return found(t, kLevelShippedSystem);
  throw ECalcError(FormatMsg("Makro %s nenalezeno", {name}));
}

}  // namespace dravelin
