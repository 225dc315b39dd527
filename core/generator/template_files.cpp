/*
 * Decides which path a template's file name stands for, or refuses it with an ECalcError. Names
 * are resolved against an allowed folder by Inside, which follows links before comparing; reading
 * tries several folders, while writing knows one and adds rules about dots, file type and
 * overwriting. The functions only return a path: opening the file and recording what was written
 * is left to the caller.
 */
#include "core/generator/template_files.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/platform/calc_error.h"
#include "core/platform/text.h"

namespace dravelin {

namespace fs = std::filesystem;

namespace {

// The canonical form of dir / name when it lies inside dir (links resolved), or nothing.
bool Inside(const std::string& dir, const fs::path& name, fs::path& out) {
  std::error_code ec;
  // Joining an absolute name to base would discard base, so such names are turned away first.
  if (name.empty() || name.is_absolute()) return false;
  const fs::path base = fs::weakly_canonical(fs::absolute(dir, ec), ec);
  if (ec) return false;
  // weakly_canonical accepts a path whose last parts do not exist, which a file about to be
  // created needs.
  out = fs::weakly_canonical(base / name, ec);
  if (ec) return false;
  // Compares whole path components, not characters: with base /t/a, the path /t/ab/x differs at
  // the second name and is refused. A name such as "." resolves to base itself and is refused too.
  const auto mismatch = std::mismatch(base.begin(), base.end(), out.begin(), out.end());
  return mismatch.first == base.end() && out != base;
}

}  // namespace

std::string TemplateReadPath(const GeneratorFileAccess& access, const std::string& name) {
  if (access.read_anywhere) return name;
  fs::path resolved;
  std::string first;
  std::string folders;
  for (const std::string& dir : access.read_dirs) {
    folders += (folders.empty() ? "" : ", ") + dir;
    if (!Inside(dir, name, resolved)) continue;
    if (fs::exists(resolved)) return resolved.string();
    // Remembers the first allowed path although no file is there. If no later folder has the file,
    // the caller gets this path and meets a missing file, not the message about forbidden folders.
    if (first.empty()) first = resolved.string();
  }
  if (!first.empty()) return first;
  throw ECalcError(FormatMsg(
      "Soubor \"%s\" leží mimo povolené složky (%s); šablona jej nesmí číst (povolte jej volbou "
      "--allow-template-paths)",
      {name, folders}));
}

std::string TemplateWritePath(const GeneratorFileAccess& access, const std::string& name,
                              const std::set<std::string>& written) {
  if (access.write_dir.empty())
    throw ECalcError(FormatMsg(
        "Šablona nesmí zapisovat soubor \"%s\": složka pro soubory šablon není zadána (zadejte ji "
        "volbou --template-output SLOŽKA)",
        {name}));
  const fs::path requested(name);
  // Tests the name as written, before resolving, so "..", "./x" and "a/.b" are all refused.
  for (const fs::path& part : requested)
    if (part.native().starts_with('.'))
      throw ECalcError(FormatMsg(
          "Šablona nesmí zapisovat soubor \"%s\": jméno ani složka nesmí začínat tečkou", {name}));
  fs::path resolved;
  if (!Inside(access.write_dir, requested, resolved))
    throw ECalcError(FormatMsg("Soubor \"%s\" leží mimo složku pro soubory šablon %s",
                               {name, access.write_dir}));
  struct stat st {};
  // A target that does not exist yet skips both tests below.
  if (::stat(resolved.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode))
      throw ECalcError(FormatMsg("Šablona nesmí zapisovat \"%s\": není to obyčejný soubor", {name}));
    // The lookup uses the resolved path, so the set must hold the strings this function returned,
    // not the names from templates.
    if (!access.overwrite && !written.count(resolved.string()))
      throw ECalcError(FormatMsg(
          "Soubor \"%s\" už existuje; šablona přepisuje jen soubory, které sama vytvořila "
          "(přepsání povolte volbou --overwrite-template-files)",
          {name}));
  }
  return resolved.string();
}

GeneratorFileAccess ModelTemplateAccess(const std::string& model_file,
                                        const std::string& definitions_file) {
  // the folder a path lies in ("." for a bare name)
  const auto folder = [](const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
  };
  GeneratorFileAccess access;
  // Replaces the default "."; when both files share a folder it is listed twice, which only
  // repeats the lookup.
  access.read_dirs = {folder(model_file), folder(definitions_file)};
  return access;
}

}  // namespace dravelin
