// Where the gallery file is read from and written to, and what happens to one that cannot be
// read: it is kept beside its name, renamed, so that saving the gallery never overwrites it.
#pragma once

#include <string>

namespace dravelin {

struct SettingsLocations;

// The name of the gallery file in a folder.
inline constexpr const char* kGalleryFileName = "Dravelin.DG2";

// The gallery file to read: the configured one when it names an existing file; else the copy in
// the user's folder when there is one (saved there because the program folder could not be
// written); else Dravelin.DG2 in the program folder (which need not exist).
std::string FindGalleryFile(const std::string& configured, const SettingsLocations& where);

// Where a gallery read from file (or meant for it) is saved: file itself when it can be written
// (an existing file without write permission, or a folder this process may not write, cannot),
// otherwise Dravelin.DG2 in the user's folder.
std::string GallerySaveFile(const std::string& file, const SettingsLocations& where);

// Renames the damaged file to "<file>.damaged" (or "<file>.damaged2", … when that exists) and
// returns the new name; empty when it could not be renamed.
std::string KeepDamagedFile(const std::string& file);

}  // namespace dravelin
