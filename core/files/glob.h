// TGlobal: the application's settings and the owner of what all open models share — the shipped
// type sets and the user's customisations of them, the model clipboard, the gallery and the list
// of open projects. Values come from Start.ini beside the program, from the settings store (per
// user and per machine) and from the definition files.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/files/galerie.h"
#include "core/platform/settings_store.h"
#include "core/platforms/list_sady.h"
#include "core/project/list_models.h"
#include "core/project/project_defaults.h"
#include "core/project/schranka.h"

namespace dravelin {

// Where TGlobal looks for its files; tests point all three at a temporary folder.
struct SettingsLocations {
  std::string program_folder;  // Start.ini, Dravelin.TS2; machine settings shipped with it
  std::string user_folder;     // the user's config.ini and Dravelin.TU2
  std::string machine_folder;  // the machine's config.ini
  // ProgramFolder(), UserConfigFolder(), MachineConfigFolder().
  static SettingsLocations Default();
};

// A list of recently opened files. OnAdd is called with the inserted text and 0 after an
// insertion; OnRemove with the position of an entry about to be dropped (the shell removes the
// menu item it attached to it).
struct THistoryStringList {
  TextLines items;
  std::function<void(THistoryStringList&, const std::string&, int)> OnAdd;
  std::function<void(THistoryStringList&, int)> OnRemove;
};

class TGlobal {
 public:
  // Creates the owned lists, sets IniFileName to "Dravelin.ini" and reads Start.ini from the
  // program folder (section "Start", key "Inifile"). Reads nothing else.
  explicit TGlobal(SettingsLocations where = SettingsLocations::Default());
  TGlobal(const TGlobal&) = delete;
  TGlobal& operator=(const TGlobal&) = delete;

  // The start-up order: ReadSettings, LoadTypeSets, LoadGallery, seeding the random source.
  void Start();

  // Reads both hives of the settings store; absent values and values of another kind read as
  // their defaults. An unreadable settings file is shown as an error and read as empty.
  void ReadSettings();
  // Writes the user's values (all but beta) and saves the user file, then the machine values;
  // throws EFileError when the user file cannot be written. Returns false when the machine file
  // could not be written (usually: no permission); the user's values are saved all the same.
  bool WriteSettings();

  // Loads the shipped type sets and the user's customisations. When the shipped file is missing
  // or unreadable: error box "Nemůžu načíst definiční soubor %s" (with the reason when it exists
  // but cannot be read), DefinitionsMissing := true and no platforms. An unreadable user file is
  // shown the same way and read as empty.
  void LoadTypeSets();
  // Saves the user customisations to save_path, empties them and loads them again from
  // reload_path (each shipped platform gets its empty customisation back when the file lacks it).
  // Throws EFileError when the save fails; the customisations are then left as they were.
  void SaveUserTypeSets(const std::string& save_path, const std::string& reload_path);

  // Empties the gallery and loads it from GalleryFile := FindGalleryFile (filegaller, else the
  // user's copy, else Dravelin.DG2 beside the program); a missing file is an empty gallery. A
  // file that cannot be read gives an empty gallery too: the user is told once (error box), and
  // the file is kept renamed beside its name (KeepDamagedFile); when it cannot be renamed,
  // GalleryFile becomes empty so that the gallery is not saved over it.
  void LoadGallery();
  // Writes the gallery to GallerySaveFile(GalleryFile) (the user's folder when GalleryFile
  // cannot be written), which becomes GalleryFile; nothing when GalleryFile is empty. Throws
  // EFileError.
  void SaveGallery();

  // Inserts text at the top of the list and drops entries beyond the fifth; returns the last
  // position. Returns -1 and changes nothing when an entry equals text (trimmed, letter case
  // ignored).
  static int AddRecent(THistoryStringList& list, const std::string& text);
  // Adds the values of the "History" section of the user's settings to the list (AddRecent).
  void ReadRecent(THistoryStringList& list);
  // Replaces the "History" section with the list ("1" the most recent) and saves the user's file.
  // Throws EFileError when it cannot be written.
  void WriteRecent(const THistoryStringList& list);

  // The defaults a new project takes from the settings.
  ProjectDefaults MakeProjectDefaults() const;

  // --- owned objects ---
  tlist_sady TypeSets;
  TCustomList_Sady UserTypeSets;
  TListModels Models;  // lends TypeSets and UserTypeSets to the projects
  TSchranka Clipboard;
  TGalerie Gallery;

  // --- per user: directory ---
  std::string files, bitmaps, filescript = "script.sql", filereport = "report.txt", filehtml;
  bool LockFiles = false;
  std::string extedit;
  // --- per user: desktop ---
  bool tracking = true, FlatLook = true, pagevisible = true;
  int32_t edit = 0, whatview = 1, synchronAtr = 1;
  bool showrel = true;
  int32_t defaultcolor = static_cast<int32_t>(0x80000001u), zoom = 100;
  std::string EditorFontName = "courier";
  int32_t EditorFontSize = 10, EditorFontCharset = 1;
  bool EditorFontBold = false, EditorFontItalic = false, ShowHint = true, GalleryVisible = true;
  bool beta = false;  // diagnostic model check; read, never written
  // --- per user: printer, SyntaxHighlight ---
  bool printcolor = false, HighLight = true;
  int32_t ColorComment = 0x8000, ColorString = 0xFF0000;
  // --- per machine ---
  std::string filegaller = "Dravelin.DG2", filedef, filedefsalter, filehtmlimagesinstall,
              filehtmlimages;
  std::string ruletablename = "%entname%", rulecolname = "%atrname%", ruledictname = "%dictname%",
              rulepkconstraintname = "pk_%tablename%";
  int32_t parent_update = 0, parent_delete = 0, child_insert = 0, child_update = 0;
  int32_t VCSSAVETYPE = 0;
  bool VCSAskSaveType = true;

  // --- other ---
  std::string IniFileName = "Dravelin.ini";
  const bool ConfirmCancel = true;
  bool DefinitionsMissing = false;
  // The files the type sets were loaded from (after the fallbacks), and the gallery's.
  std::string TypeSetsFile, UserTypeSetsFile, GalleryFile;

  const SettingsLocations& Locations() const { return where_; }
  // The settings store itself, for the desktop program's own values (window placements).
  SettingsStore& Store() { return store_; }
  const SettingsStore& Store() const { return store_; }

 private:
  // Steps 4 and 5 of loading: the user file when it exists, then the empty customisations.
  void LoadUserTypeSets(const std::string& path);

  SettingsLocations where_;
  SettingsStore store_;
};

}  // namespace dravelin
