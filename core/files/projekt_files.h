// Opening and saving a model file as the shell does it: the form chosen by the extension, the file
// name kept and the file locked (the rules of a save are in save_rules.h).
#pragma once

#include <string>
#include <string_view>

namespace dravelin {

class TProjekt;
class TStreamWriter;

// LoadXml for a ".DMX" file (any letter case), LoadStream otherwise; then FileName := path and
// the lock taken (when the project's LockFile is on). Throws what those throw; a file another
// program holds locked gives EFileLocked.
void LoadModel(TProjekt& project, const std::string& path);

// The whole model as a binary stream that keeps every text whole, for returning to this state
// later (it is not a file: files keep the format's limit on texts), with the model's time of
// modification as it is.
std::string ModelSnapshot(TProjekt& project);
// The model's binary stream as it is, its time of modification included (saving a file stamps
// the time first: TProjekt::WriteStreamModel).
void WriteModelState(TProjekt& project, TStreamWriter& stream);
// Reads a snapshot into an empty project as loading a file does, without the file: FileName and
// the lock are the caller's. Throws what reading a stream throws.
void RestoreModelSnapshot(TProjekt& project, std::string_view snapshot);

}  // namespace dravelin
