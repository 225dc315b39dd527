/*
 * Loads and saves the application's settings, type sets, gallery and recent-file lists. One table,
 * kSettings, ties stored values to TGlobal members, and both ReadSettings and WriteSettings walk
 * it. The settings must be read before the type sets and the gallery, because they hold the
 * configured paths of those files. Load failures are mostly shown to the user and replaced by an
 * empty or default state, whereas failed saves reach the caller as exceptions, except for the
 * machine settings, where WriteSettings returns false.
 */
#include "core/files/glob.h"

#include <array>
#include <filesystem>
#include <variant>

#include "core/files/gallery_file.h"
#include "core/platform/app_paths.h"
#include "core/platform/dialogs.h"
#include "core/platform/ini_file.h"
#include "core/platform/random.h"
#include "core/platform/text_file.h"

namespace dravelin {

namespace {

using Field = std::variant<std::string TGlobal::*, bool TGlobal::*, int32_t TGlobal::*>;

// One stored value: its hive, section and name, the name it is written under when that differs
// (registry names ignore letter case, so both read the same value), and whether it is written.
struct Setting {
  SettingsHive hive;
  const char* section;
  const char* name;
  // The member pointer's type also selects how the value is stored: text, bool or integer.
  Field field;
  // False makes a value read-only for the program: ReadSettings still takes it from the store, but
  // WriteSettings passes over it.
  bool written = true;
};

constexpr SettingsHive kUser = SettingsHive::User;
constexpr SettingsHive kMachine = SettingsHive::Machine;

// A new setting needs a row here and a TGlobal member whose initial value serves as its default.
// Section and name are the keys in the settings files, so changing one here loses the values
// already stored under it.
const std::array kSettings = {
    Setting{kUser, "directory", "files", &TGlobal::files},
    Setting{kUser, "directory", "bitmaps", &TGlobal::bitmaps},
    Setting{kUser, "directory", "filescript", &TGlobal::filescript},
    Setting{kUser, "directory", "filereport", &TGlobal::filereport},
    Setting{kUser, "directory", "filehtml", &TGlobal::filehtml},
    Setting{kUser, "directory", "LockFiles", &TGlobal::LockFiles},
    Setting{kUser, "directory", "extedit", &TGlobal::extedit},
    Setting{kUser, "desktop", "tracking", &TGlobal::tracking},
    Setting{kUser, "desktop", "FlatLook", &TGlobal::FlatLook},
    Setting{kUser, "desktop", "pagevisible", &TGlobal::pagevisible},
    Setting{kUser, "desktop", "edit", &TGlobal::edit},
    Setting{kUser, "desktop", "whatview", &TGlobal::whatview},
    Setting{kUser, "desktop", "SynchronAtr", &TGlobal::synchronAtr},
    Setting{kUser, "desktop", "showrel", &TGlobal::showrel},
    Setting{kUser, "desktop", "defaultcolor", &TGlobal::defaultcolor},
    Setting{kUser, "desktop", "zoom", &TGlobal::zoom},
    Setting{kUser, "desktop", "EditorFontName", &TGlobal::EditorFontName},
    Setting{kUser, "Desktop", "EditorFontSize", &TGlobal::EditorFontSize},
    Setting{kUser, "Desktop", "EditorFontCharset", &TGlobal::EditorFontCharset},
    Setting{kUser, "Desktop", "EditorFontBold", &TGlobal::EditorFontBold},
    Setting{kUser, "Desktop", "EditorFontItalic", &TGlobal::EditorFontItalic},
    Setting{kUser, "Desktop", "ShowHint", &TGlobal::ShowHint},
    Setting{kUser, "desktop", "GalleryVisible", &TGlobal::GalleryVisible},
    Setting{kUser, "desktop", "beta", &TGlobal::beta, false},
    Setting{kUser, "printer", "printcolor", &TGlobal::printcolor},
    Setting{kUser, "SyntaxHighlight", "HighLight", &TGlobal::HighLight},
    Setting{kUser, "SyntaxHighlight", "ColorComment", &TGlobal::ColorComment},
    Setting{kUser, "SyntaxHighlight", "ColorString", &TGlobal::ColorString},
    Setting{kMachine, "directory", "filegaller", &TGlobal::filegaller},
    Setting{kMachine, "directory", "filedef", &TGlobal::filedef},
    Setting{kMachine, "directory", "filedefsalter", &TGlobal::filedefsalter},
    Setting{kMachine, "directory", "filehtmlimagesinstall", &TGlobal::filehtmlimagesinstall, false},
    Setting{kMachine, "directory", "FileHtmlImages", &TGlobal::filehtmlimages},
    Setting{kMachine, "namerules", "ruletablename", &TGlobal::ruletablename},
    Setting{kMachine, "namerules", "rulecolname", &TGlobal::rulecolname},
    Setting{kMachine, "namerules", "ruledictname", &TGlobal::ruledictname},
    Setting{kMachine, "namerules", "rulepkconstraintname", &TGlobal::rulepkconstraintname},
    Setting{kMachine, "integ", "parent_update", &TGlobal::parent_update},
    Setting{kMachine, "integ", "parent_delete", &TGlobal::parent_delete},
    Setting{kMachine, "integ", "child_insert", &TGlobal::child_insert},
    Setting{kMachine, "integ", "child_update", &TGlobal::child_update},
    Setting{kMachine, "VerMan", "VcsSaveType", &TGlobal::VCSSAVETYPE},
    Setting{kMachine, "VerMan", "VcsAskSaveType", &TGlobal::VCSAskSaveType},
};

constexpr const char* kSettingsFile = "config.ini";
// The limit AddRecent keeps for the list it is given.
constexpr int kMaxRecent = 5;

std::string InFolder(const std::string& folder, const char* file) {
  return (std::filesystem::path(folder) / file).string();
}

// The configured file when it names an existing file, otherwise the fallback.
std::string ExistingOr(const std::string& configured, const std::string& fallback) {
  // The configured text is trimmed only for the blank test and is otherwise used as it stands. The
  // fallback is returned unchecked, so callers must still test that the file exists.
  return !Trim(configured).empty() && FileExists(configured) ? configured : fallback;
}

void ShowLoadError(const std::string& path, const std::string& reason) {
  std::string message = FormatMsg("Nemůžu načíst definiční soubor %s", {path});
  // The reason is empty when the file is missing; the box then shows the first line alone.
  if (!reason.empty()) message += "\r\n" + reason;
  ShowError(message);
}

}  // namespace

// The order must match the struct's members: all three are strings, so a swap would still compile.
SettingsLocations SettingsLocations::Default() {
  return {ProgramFolder(), UserConfigFolder(), MachineConfigFolder()};
}

// store_ is built from where_, which works because where_ is declared before it in the class.
TGlobal::TGlobal(SettingsLocations where)
    : where_(std::move(where)),
      store_(InFolder(where_.user_folder, kSettingsFile),
             InFolder(where_.machine_folder, kSettingsFile),
             InFolder(where_.program_folder, kSettingsFile)) {
  // Models keeps working with the addresses of these two members, so the type sets can be filled
  // later, by LoadTypeSets, without being passed again.
  Models.SetTypeSets(&TypeSets, &UserTypeSets);
  IniFile start;
  try {
    start.Load(InFolder(where_.program_folder, "Start.ini"));
  } catch (const EFileError& e) {
    // The constructor goes on after the message, and the fallback name below applies if no value
    // was read.
    ShowError(e.what());
  }
  IniFileName = start.Read("Start", "Inifile").value_or("Dravelin.ini");
}

// ReadSettings comes first because filedef, filedefsalter and filegaller decide which files the
// next two steps open.
void TGlobal::Start() {
  ReadSettings();
  LoadTypeSets();
  LoadGallery();
  GlobalRandom().Randomize();
}

void TGlobal::ReadSettings() {
  try {
    store_.Load();
  } catch (const EFileError& e) {
    ShowError(e.what());
  }
  // filehtmlimages defaults to filehtmlimagesinstall, so that one is read first
  filehtmlimagesinstall = store_.ReadText(kMachine, "directory", "filehtmlimagesinstall", "");
  // With "img" stored for the install folder and nothing for FileHtmlImages, the loop below is
  // handed "img" as the default and keeps it.
  filehtmlimages = filehtmlimagesinstall;
  for (const Setting& s : kSettings) {
    std::visit(
        [&](auto member) {
          // The member's present value is passed as the default, so an absent setting leaves the
          // member unchanged.
          auto& value = this->*member;
          using T = std::decay_t<decltype(value)>;
          // The choice is made at compile time, since each branch compiles only for its own member
          // type.
          if constexpr (std::is_same_v<T, std::string>)
            value = store_.ReadText(s.hive, s.section, s.name, value);
          else if constexpr (std::is_same_v<T, bool>)
            value = store_.ReadBool(s.hive, s.section, s.name, value);
          else
            value = store_.ReadInt(s.hive, s.section, s.name, value);
        },
        s.field);
  }
  // without a save type there is nothing to choose from but asking
  if (VCSSAVETYPE == 0) VCSAskSaveType = true;
}

bool TGlobal::WriteSettings() {
  for (const Setting& s : kSettings) {
    if (!s.written) continue;
    std::visit(
        [&](auto member) {
          const auto& value = this->*member;
          using T = std::decay_t<decltype(value)>;
          if constexpr (std::is_same_v<T, std::string>)
            store_.WriteText(s.hive, s.section, s.name, value);
          else if constexpr (std::is_same_v<T, bool>)
            store_.WriteBool(s.hive, s.section, s.name, value);
          else
            store_.WriteInt(s.hive, s.section, s.name, value);
        },
        s.field);
  }
  // By now both hives hold the new values in the store. A throw here leaves the function before
  // the machine file is tried.
  store_.Save(kUser);
  try {
    store_.Save(kMachine);
  } catch (const EFileError&) {
    // Only the machine file's EFileError becomes a return value; the caller decides whether to
    // tell the user.
    return false;
  }
  return true;
}

void TGlobal::LoadTypeSets() {
  TypeSetsFile = ExistingOr(filedef, InFolder(where_.program_folder, "Dravelin.TS2"));
  if (!FileExists(TypeSetsFile)) {
    ShowLoadError(TypeSetsFile, "");
    // Returning here also skips the user's customisations, which are completed from the shipped
    // sets and so need those loaded.
    DefinitionsMissing = true;
    return;
  }
  try {
    TypeSets.LoadDefinitions(TypeSetsFile);
  } catch (const std::exception& e) {
    // a damaged file leaves the program without platforms, as a missing one does
    ShowLoadError(TypeSetsFile, e.what());
    DefinitionsMissing = true;
    return;
  }
  // Reset on success, so that a repeated load clears the flag left by an earlier failure.
  DefinitionsMissing = false;
  TypeSets.RebuildVariables();
  // the user's file is theirs to change, so it lives in the user's folder, not beside the program
  UserTypeSetsFile = ExistingOr(filedefsalter, InFolder(where_.user_folder, "Dravelin.TU2"));
  LoadUserTypeSets(UserTypeSetsFile);
}

void TGlobal::LoadUserTypeSets(const std::string& path) {
  if (FileExists(path)) {
    try {
      UserTypeSets.LoadDefinitions(path);
      UserTypeSets.RebuildVariables();
    } catch (const std::exception& e) {
      ShowLoadError(path, e.what());
    }
  }
  // Runs whether the file was loaded, missing or damaged, so the shipped platforms get their
  // customisations in each case. TypeSets must already be loaded.
  UserTypeSets.CompleteFrom(TypeSets);
}

void TGlobal::SaveUserTypeSets(const std::string& save_path, const std::string& reload_path) {
  const std::filesystem::path folder = std::filesystem::path(save_path).parent_path();
  std::error_code ec;
  // A bare file name has no parent folder to create. The error code is not examined, because a
  // folder that is still missing makes the save below fail.
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  UserTypeSets.SaveDefinitions(save_path);
  // Must follow the save: until the file is written, memory holds the only copy of the changes.
  UserTypeSets.ClearAll();
  LoadUserTypeSets(reload_path);
}

void TGlobal::LoadGallery() {
  Gallery.Clear();
  GalleryFile = FindGalleryFile(filegaller, where_);
  // GalleryFile keeps the name of the missing file, so a later SaveGallery knows where to create
  // it.
  if (!FileExists(GalleryFile)) return;
  try {
    Gallery.LoadGallery(GalleryFile);
  } catch (const std::exception& e) {
    Gallery.Clear();
    // After a successful rename the old name is free, and GalleryFile still holds it, so the next
    // save starts a new file there.
    const std::string kept = KeepDamagedFile(GalleryFile);
    std::string message = FormatMsg("Galerii %s nelze načíst, galerie je prázdná", {GalleryFile}) +
                          "\r\n" + e.what() + "\r\n";
    message += kept.empty() ? "Soubor nelze přejmenovat, galerie se do něj neuloží"
                            : FormatMsg("Poškozený soubor je uschován jako %s", {kept});
    // Cleared only after the message has used the name; an empty GalleryFile makes SaveGallery
    // return at once.
    if (kept.empty()) GalleryFile.clear();
    ShowError(message);
  }
}

void TGlobal::SaveGallery() {
  if (GalleryFile.empty()) return;
  const std::string file = GallerySaveFile(GalleryFile, where_);
  const std::filesystem::path folder = std::filesystem::path(file).parent_path();
  std::error_code ec;
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  Gallery.SaveGallery(file);
  // Changed only after the write succeeded, so a failed save leaves the previous name in place.
  GalleryFile = file;
}

int TGlobal::AddRecent(THistoryStringList& list, const std::string& text) {
  const std::string wanted = Trim(text);
  // An entry that is already listed keeps its place; it is not moved to the top.
  for (const std::string& entry : list.items)
    if (SameText(Trim(entry), wanted)) return -1;
  list.items.insert(list.items.begin(), text);
  if (list.OnAdd) list.OnAdd(list, text, 0);
  while (static_cast<int>(list.items.size()) > kMaxRecent) {
    // Called before the entry is removed, so the handler can still read it. With five entries, an
    // insertion makes six, position 5 is reported and dropped, and the function returns 4.
    if (list.OnRemove) list.OnRemove(list, static_cast<int>(list.items.size()) - 1);
    list.items.pop_back();
  }
  return static_cast<int>(list.items.size()) - 1;
}

void TGlobal::ReadRecent(THistoryStringList& list) {
  // Each value goes in at the top, so the last one read ends up first.
  for (const auto& [name, value] : store_.File(kUser).Values("History")) AddRecent(list, value);
}

void TGlobal::WriteRecent(const THistoryStringList& list) {
  IniFile& file = store_.File(kUser);
  file.EraseSection("History");
  // Goes from the oldest to the newest: three entries are written as "3", "2", "1". Read back in
  // that order, "1" is inserted last and returns to the top.
  for (int i = static_cast<int>(list.items.size()) - 1; i >= 0; --i)
    file.Write("History", std::to_string(i + 1), list.items[static_cast<size_t>(i)]);
  store_.Save(kUser);
}

ProjectDefaults TGlobal::MakeProjectDefaults() const {
  ProjectDefaults d;
  // The casts to uint8_t keep the low eight bits, so values from 0 to 255 pass unchanged, such as
  // the default zoom of 100.
  d.zoom = static_cast<uint8_t>(zoom);
  // The setting is held as a signed number, so the default 0x80000001 is stored as -2147483647;
  // the cast restores the same bits.
  d.defaultcolor = static_cast<uint32_t>(defaultcolor);
  d.whatview = static_cast<uint8_t>(whatview);
  d.synchronAtr = static_cast<uint8_t>(synchronAtr);
  d.ruletablename = ruletablename;
  d.rulecolname = rulecolname;
  d.ruledictname = ruledictname;
  d.rulepkconstraintname = rulepkconstraintname;
  d.filescript = filescript;
  d.LockFiles = LockFiles;
  d.parent_update = static_cast<uint8_t>(parent_update);
  d.parent_delete = static_cast<uint8_t>(parent_delete);
  d.child_insert = static_cast<uint8_t>(child_insert);
  d.child_update = static_cast<uint8_t>(child_update);
  return d;
}

}  // namespace dravelin
