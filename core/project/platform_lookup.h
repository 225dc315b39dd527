// What the rest of the system asks a project's platform: platform variables and capability flags
// (project variables first, then the user's customisation, then the shipped platform) and script
// templates (over the six template levels).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace dravelin {

class TProjekt;
class TTemplate;

// The value of the platform variable name: from the project's variables, else from the user's
// customisation of its platform, else from the shipped platform; the first that has it decides.
// False (value untouched) when none has it.
bool PlatformVariable(const TProjekt& project, std::string_view name, std::string& value);

// PlatformVariable read as a flag: false when no list has it, true when its value is an integer
// other than 0. Throws std::runtime_error "Promenna %s neni Boolean" when it is no integer.
bool PlatformFlag(const TProjekt& project, std::string_view name);

// The template name resolves to for the project. level 6 searches every level from 5 down to 0,
// a level 0..5 searches only that one; object_id names the object of level-5 templates (0: none).
// The level of the template found is written back. Returns nullptr when a search of a single
// level 1..5 finds nothing; throws ECalcError "Makro %s nenalezeno" when the search reaches level
// 0 and finds nothing there.
const TTemplate* ResolveTemplate(const TProjekt& project, std::string_view name, int32_t object_id,
                                 uint8_t& level);

}  // namespace dravelin
