/*
 * Keeps sections and their values in vectors for order, with maps from upper-cased names to
 * positions for look-up. Load reads a file and hands its text to Parse, which stores each pair
 * through Write; Save writes what Text builds.
 */
#include "core/platform/ini_file.h"

#include <filesystem>

#include "core/platform/safe_write.h"
#include "core/platform/text.h"

namespace dravelin {

bool IniFile::Load(const std::string& path) {
  // Cleared before the file check, so a missing file leaves no earlier settings behind.
  sections_.clear();
  section_index_.clear();
  if (!FileExists(path)) return false;
  Parse(ReadUtf8TextFile(path));
  return true;
}

void IniFile::Save(const std::string& path) const {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  std::error_code ec;
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  if (ec) throw EFileError("Cannot create \"" + folder.string() + "\": " + ec.message());
  WriteFileSafely(path, Text());
}

void IniFile::Parse(std::string_view text) {
  sections_.clear();
  section_index_.clear();
  std::string section;
  // A header only sets the current section; the section itself is created by its first value. A
  // repeated header continues the earlier section, and values before any header are dropped.
  for (const std::string& raw : SplitLines(text)) {
    const std::string line = Trim(raw);
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line.front() == '[' && line.back() == ']') {
      section = Trim(std::string_view(line).substr(1, line.size() - 2));
      continue;
    }
    // Only the first "=" splits the line, so "a=b=c" gives name "a" and value "b=c".
    const size_t eq = line.find('=');
    if (eq == std::string::npos || section.empty()) continue;
    Write(section, Trim(std::string_view(line).substr(0, eq)),
          Trim(std::string_view(line).substr(eq + 1)));
  }
}

std::string IniFile::Text() const {
  std::string out;
  for (const Section& s : sections_) {
    if (!out.empty()) out += "\n";
    out += "[" + s.name + "]\n";
    for (const auto& [name, value] : s.values) out += name + "=" + value + "\n";
  }
  return out;
}

IniFile::Section* IniFile::Find(std::string_view section) {
  const auto it = section_index_.find(UpperCase(section));
  return it == section_index_.end() ? nullptr : &sections_[it->second];
}

const IniFile::Section* IniFile::Find(std::string_view section) const {
  return const_cast<IniFile*>(this)->Find(section);
}

std::optional<std::string> IniFile::Read(std::string_view section, std::string_view name) const {
  const Section* s = Find(section);
  if (!s) return std::nullopt;
  const auto it = s->value_index.find(UpperCase(name));
  if (it == s->value_index.end()) return std::nullopt;
  return s->values[it->second].second;
}

void IniFile::Write(std::string_view section, std::string_view name, std::string_view value) {
  std::string one_line(value);
  for (char& c : one_line)
    if (c == '\r' || c == '\n') c = ' ';
  Section* s = Find(section);
  if (!s) {
    // The size before the append is the new section's position. Appending may move the sections,
    // so pointers from earlier Find calls must not be kept across it.
    section_index_.emplace(UpperCase(section), sections_.size());
    s = &sections_.emplace_back(Section{std::string(section), {}, {}});
  }
  // For a known name emplace changes nothing and returns the existing entry, so a duplicate takes
  // the new value but keeps its first place and spelling.
  const auto [it, added] = s->value_index.emplace(UpperCase(name), s->values.size());
  if (added)
    s->values.emplace_back(std::string(name), std::move(one_line));
  else
    s->values[it->second].second = std::move(one_line);
}

void IniFile::EraseSection(std::string_view section) {
  const auto it = section_index_.find(UpperCase(section));
  if (it == section_index_.end()) return;
  sections_.erase(sections_.begin() + static_cast<std::ptrdiff_t>(it->second));
  // Later sections move down one place, so the positions are rebuilt: removing the second of three
  // turns index 2 into 1.
  section_index_.clear();
  for (size_t i = 0; i < sections_.size(); ++i)
    section_index_.emplace(UpperCase(sections_[i].name), i);
}

std::vector<std::pair<std::string, std::string>> IniFile::Values(std::string_view section) const {
  const Section* s = Find(section);
  return s ? s->values : std::vector<std::pair<std::string, std::string>>{};
}

}  // namespace dravelin
