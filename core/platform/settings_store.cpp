/*
 * Holds the settings of both hives in memory as INI contents and turns their texts into booleans
 * and numbers on request. File picks the contents for a hive, and the reads and writes here go
 * through it. Load comes first and fills both hives; Save writes one hive, so a caller that
 * changed both must call it twice.
 */
#include "core/platform/settings_store.h"

#include "core/platform/text.h"

namespace dravelin {

SettingsStore::SettingsStore(std::string user_file, std::string machine_file,
                             std::string machine_fallback)
    : user_file_(std::move(user_file)),
      machine_file_(std::move(machine_file)),
      machine_fallback_(std::move(machine_fallback)) {}

void SettingsStore::Load() {
  user_.Load(user_file_);
  // The fallback is read when the first Load answers false. Save still writes to machine_file_, so
  // settings that came from the fallback move into the machine file on the first save.
  if (!machine_.Load(machine_file_)) machine_.Load(machine_fallback_);
}

void SettingsStore::Save(SettingsHive hive) const {
  File(hive).Save(hive == SettingsHive::User ? user_file_ : machine_file_);
}

std::string SettingsStore::ReadText(SettingsHive hive, std::string_view section,
                                    std::string_view name, std::string_view def) const {
  return File(hive).Read(section, name).value_or(std::string(def));
}

bool SettingsStore::ReadBool(SettingsHive hive, std::string_view section, std::string_view name,
                             bool def) const {
  // The default travels as 1 or 0. A stored "2" reads as true, while a stored "true" is no integer
  // and gives the default.
  return ReadInt(hive, section, name, def ? 1 : 0) != 0;
}

int32_t SettingsStore::ReadInt(SettingsHive hive, std::string_view section, std::string_view name,
                               int32_t def) const {
  const auto text = File(hive).Read(section, name);
  int32_t value = 0;
  // Text such as "12px" or "3000000000" gives def, just as an absent value does.
  return text && TryStrToInt(*text, value) ? value : def;
}

void SettingsStore::WriteText(SettingsHive hive, std::string_view section, std::string_view name,
                              std::string_view value) {
  File(hive).Write(section, name, value);
}

void SettingsStore::WriteBool(SettingsHive hive, std::string_view section, std::string_view name,
                              bool value) {
  File(hive).Write(section, name, value ? "1" : "0");
}

void SettingsStore::WriteInt(SettingsHive hive, std::string_view section, std::string_view name,
                             int32_t value) {
  File(hive).Write(section, name, std::to_string(value));
}

}  // namespace dravelin
