#include "core/files/gallery_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "core/files/glob.h"
#include "core/platform/safe_write.h"
#include "core/platform/text.h"
#include "core/platform/text_file.h"

namespace dravelin {

namespace {

std::string InFolder(const std::string& folder) {
  return (std::filesystem::path(folder) / kGalleryFileName).string();
}

// The file is replaced by renaming a new one over it, so its folder must be writable too. As for
// files (IsReadOnlyFile), a folder without any write permission bit counts as read-only for the
// superuser as well.
bool CanWrite(const std::string& file) {
  if (FileExists(file) && IsReadOnlyFile(file)) return false;
  std::filesystem::path folder = std::filesystem::path(file).parent_path();
  if (folder.empty()) folder = ".";
  struct stat info;
  if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return false;
  return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 && access(folder.c_str(), W_OK) == 0;
}

}  // namespace

std::string FindGalleryFile(const std::string& configured, const SettingsLocations& where) {
  if (!Trim(configured).empty() && FileExists(configured)) return configured;
  const std::string user = InFolder(where.user_folder);
  return FileExists(user) ? user : InFolder(where.program_folder);
}

std::string GallerySaveFile(const std::string& file, const SettingsLocations& where) {
  return CanWrite(file) ? file : InFolder(where.user_folder);
}

std::string KeepDamagedFile(const std::string& file) {
  for (int n = 1; n < 1000; ++n) {
    const std::string kept = file + ".damaged" + (n == 1 ? std::string() : std::to_string(n));
    std::error_code ec;
    if (std::filesystem::exists(kept, ec) || ec) continue;
    std::filesystem::rename(file, kept, ec);
    return ec ? std::string() : kept;
  }
  return {};
}

}  // namespace dravelin
