// IniFile: the settings store's file form — sections of "name=value" lines. Section and value
// names compare without regard to letter case, as registry keys and value names do; sections and
// values keep the order in which they were first read or written. The files are UTF-8: they stand
// in for the registry, which holds Unicode, and no older form of them exists.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace dravelin {

class IniFile {
 public:
  // Replaces the contents with the file at path. Returns false (contents empty) when there is no
  // such file; throws EFileError when it exists but cannot be read or is no UTF-8. Lines that are
  // no section header and no "name=value" are ignored, as are comments (";" or "#").
  bool Load(const std::string& path);
  // Writes every section to path, creating its folder when needed. Throws EFileError; the previous
  // file then stays intact.
  void Save(const std::string& path) const;
  // Parses INI text; the contents are replaced.
  void Parse(std::string_view text);
  // The INI text of the contents.
  std::string Text() const;

  // The value, or nullopt when the section or the value is absent.
  std::optional<std::string> Read(std::string_view section, std::string_view name) const;
  // Sets the value, adding the section and the value when absent. Line breaks in value are
  // replaced by spaces, because one value is one line.
  void Write(std::string_view section, std::string_view name, std::string_view value);
  // Removes the section with all its values.
  void EraseSection(std::string_view section);
  // The values of a section in file order (empty when absent).
  std::vector<std::pair<std::string, std::string>> Values(std::string_view section) const;

 private:
  // Look-ups go through indexes by upper-cased name, so reading a file of n sections or values
  // costs O(n), not O(n²).
  struct Section {
    std::string name;
    std::vector<std::pair<std::string, std::string>> values;
    std::unordered_map<std::string, size_t> value_index;  // upper-cased name → position
  };
  Section* Find(std::string_view section);
  const Section* Find(std::string_view section) const;
  std::vector<Section> sections_;
  std::unordered_map<std::string, size_t> section_index_;  // upper-cased name → position
};

}  // namespace dravelin
