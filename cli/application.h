// What every command that needs platforms starts with: the settings and the shipped type sets,
// loaded as the desktop program loads them at start-up.
#pragma once

#include <string>

#include "core/files/glob.h"

namespace dravelin::cli {

// Reads the settings and the type sets (from definitions when given, else from the file named by
// the environment variable DRAVELIN_DEFINITIONS when set, instead of the shipped Dravelin.TS2).
// Messages go to stderr; false when there are no platforms.
bool LoadPlatforms(TGlobal& global, const std::string& definitions);

// The type set named by ID or by NAME (letter case ignored), or nullptr.
const TTyp_sady* FindPlatform(const tlist_sady& sets, const std::string& wanted);

}  // namespace dravelin::cli
