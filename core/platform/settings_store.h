// The settings store: the two settings hives of the program — per user and per machine — as INI
// files ("config.ini" in each folder), with the same sections (subkeys), value names, types and
// defaults in both. Values live in memory between Load and Save.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/platform/ini_file.h"

namespace dravelin {

enum class SettingsHive { User, Machine };

class SettingsStore {
 public:
  // user_file and machine_file are the INI files of the two hives; the machine hive is also read
  // from machine_fallback when machine_file does not exist (settings shipped beside the program).
  SettingsStore(std::string user_file, std::string machine_file, std::string machine_fallback);

  // Reads both files; a missing file is an empty hive. Throws EFileError when one exists but
  // cannot be read.
  void Load();
  // Writes the hive's file. Throws EFileError (the previous file stays intact).
  void Save(SettingsHive hive) const;

  // The value, or the default when it is absent or not of the kind asked for: booleans are
  // integers (not 0 is true), integers are decimal 32-bit numbers.
  std::string ReadText(SettingsHive hive, std::string_view section, std::string_view name,
                       std::string_view def) const;
  bool ReadBool(SettingsHive hive, std::string_view section, std::string_view name, bool def) const;
  int32_t ReadInt(SettingsHive hive, std::string_view section, std::string_view name,
                  int32_t def) const;
  void WriteText(SettingsHive hive, std::string_view section, std::string_view name,
                 std::string_view value);
  void WriteBool(SettingsHive hive, std::string_view section, std::string_view name, bool value);
  void WriteInt(SettingsHive hive, std::string_view section, std::string_view name, int32_t value);

  // The hive's INI contents, for whole-section work (the recently-used list).
  IniFile& File(SettingsHive hive) { return hive == SettingsHive::User ? user_ : machine_; }
  const IniFile& File(SettingsHive hive) const {
    return hive == SettingsHive::User ? user_ : machine_;
  }

 private:
  std::string user_file_, machine_file_, machine_fallback_;
  IniFile user_, machine_;
};

}  // namespace dravelin
