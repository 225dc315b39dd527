// Opening and saving a model file as the shell does it: the form chosen by the extension, the file
// name kept and the file locked (the rules of a save are in save_rules.h).
#pragma once

#include <string>

namespace dravelin {

class TProjekt;

// LoadXml for a ".DMX" file (any letter case), LoadStream otherwise; then FileName := path and
// the lock taken (when the project's LockFile is on). Throws what those throw; a file another
// program holds locked gives EFileLocked.
void LoadModel(TProjekt& project, const std::string& path);

}  // namespace dravelin
