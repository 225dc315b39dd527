#include "core/platform/ini_file.h"

#include <filesystem>

#include "core/platform/text.h"
#include "core/platform/text_file.h"

namespace dravelin {

bool IniFile::Load(const std::string& path) {
  sections_.clear();
  if (!FileExists(path)) return false;
  Parse(ReadUtf8TextFile(path));
  return true;
}

void IniFile::Save(const std::string& path) const {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  std::error_code ec;
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  if (ec) throw EFileError("Cannot create \"" + folder.string() + "\": " + ec.message());
  WriteFileSafely(path, Text(), std::string());
}

void IniFile::Parse(std::string_view text) {
  sections_.clear();
  std::string section;
  for (const std::string& raw : SplitLines(text)) {
    const std::string line = Trim(raw);
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line.front() == '[' && line.back() == ']') {
      section = Trim(std::string_view(line).substr(1, line.size() - 2));
      continue;
    }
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
  for (Section& s : sections_)
    if (SameText(s.name, section)) return &s;
  return nullptr;
}

const IniFile::Section* IniFile::Find(std::string_view section) const {
  return const_cast<IniFile*>(this)->Find(section);
}

std::optional<std::string> IniFile::Read(std::string_view section, std::string_view name) const {
  if (const Section* s = Find(section))
    for (const auto& [n, value] : s->values)
      if (SameText(n, name)) return value;
  return std::nullopt;
}

void IniFile::Write(std::string_view section, std::string_view name, std::string_view value) {
  std::string one_line(value);
  for (char& c : one_line)
    if (c == '\r' || c == '\n') c = ' ';
  Section* s = Find(section);
  if (!s) s = &sections_.emplace_back(Section{std::string(section), {}});
  for (auto& [n, v] : s->values) {
    if (SameText(n, name)) {
      v = std::move(one_line);
      return;
    }
  }
  s->values.emplace_back(std::string(name), std::move(one_line));
}

void IniFile::EraseSection(std::string_view section) {
  std::erase_if(sections_, [&](const Section& s) { return SameText(s.name, section); });
}

std::vector<std::pair<std::string, std::string>> IniFile::Values(std::string_view section) const {
  const Section* s = Find(section);
  return s ? s->values : std::vector<std::pair<std::string, std::string>>{};
}

}  // namespace dravelin
