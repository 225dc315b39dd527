/*
 * Works out folder paths from the running executable, the environment and fixed fallbacks,
 * reporting an unknown folder as an empty string instead of throwing.
 */
#include "core/platform/app_paths.h"

#include <cstdlib>
#include <filesystem>

namespace dravelin {

namespace fs = std::filesystem;

std::string ProgramFolder() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  // The error_code overloads keep an unreadable link or a missing folder from throwing; both end
  // at the source data folder.
  if (!ec) {
    const fs::path installed = exe.parent_path().parent_path() / "share" / "dravelin";
    if (fs::is_directory(installed, ec)) return installed.string();
  }
  return DRAVELIN_SOURCE_DATA_DIR;
}

std::string UserConfigFolder() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg && xdg[0] == '/') return (fs::path(xdg) / "dravelin2").string();
  const char* home = std::getenv("HOME");
  if (home && home[0] != '\0') return (fs::path(home) / ".config" / "dravelin2").string();
  return {};
}

std::string MachineConfigFolder() {
  return "/etc/dravelin2";
}

}  // namespace dravelin
