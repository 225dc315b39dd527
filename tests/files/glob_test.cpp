/*
 * Checks how TGlobal reads and writes program settings, platform definitions, user customisations
 * and the list of recent files. Each test gets its own program, user and machine folders, fills
 * them with the files it needs and points a TGlobal at them. Saved values are read back through a
 * second TGlobal, so they can only have travelled through the files. Settings and type sets load
 * separately, by ReadSettings and LoadTypeSets, and both take damaged files without throwing,
 * telling the user through the recorded dialogs.
 */
#include "core/files/glob.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "core/platform/dialogs.h"
#include "core/platform/text_file.h"
#include "core/project/projekt.h"

namespace dravelin {
namespace {

namespace fs = std::filesystem;

const std::string kShipped = std::string(DRAVELIN_SOURCE_DATA_DIR) + "/Dravelin.TS2";

// Program, user and machine folders in a fresh temporary folder; the real settings are never
// touched. Dialogs are recorded.
class Settings : public ::testing::Test {
 protected:
  Settings() {
    // mkdtemp writes the chosen name over the X characters, so it needs a writable array and not a
    // string literal.
    char pattern[] = "/tmp/dravelin-glob-XXXXXX";
    root = mkdtemp(pattern);
    where = {root + "/program", root + "/user", root + "/machine"};
    for (const std::string& d : {where.program_folder, where.user_folder, where.machine_folder})
      fs::create_directories(d);
  }
  ~Settings() override { fs::remove_all(root); }

  void Write(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }
  // Called only by tests that need platforms, and once in each, because copy_file throws when the
  // target already exists.
  void ShipDefinitions() { fs::copy_file(kShipped, where.program_folder + "/Dravelin.TS2"); }

  std::string root;
  SettingsLocations where;
  ScriptedDialogs dialogs;
  // Must follow dialogs, so that it is destroyed first.
  ScopedDialogs scope{dialogs};
};

TEST_F(Settings, WithoutAnySettingsNewProjectsGetTheDefaults) {
  TGlobal g(where);
  g.ReadSettings();
  EXPECT_EQ(g.IniFileName, "Dravelin.ini");
  // The defaults reach the project through MakeProjectDefaults, not by the project reading
  // settings itself.
  TProjekt p(&g.Models, g.MakeProjectDefaults());
  EXPECT_EQ(p.ZOOM, 100);
  EXPECT_EQ(p.DISPLAYLEVEL, 1);
  EXPECT_EQ(p.SYNCHRONIZATION, 1);
  EXPECT_EQ(p.COLOR, 0x80000001u);
  EXPECT_EQ(p.SCRIPTFILENAME, "script.sql");
  EXPECT_EQ(p.RULETABLENAME, "%entname%");
  EXPECT_EQ(p.RULECOLNAME, "%atrname%");
  EXPECT_EQ(p.RULEDICTNAME, "%dictname%");
  EXPECT_EQ(p.RULEPKCONSTRAINTNAME, "pk_%tablename%");
  EXPECT_FALSE(p.LockFile);
  EXPECT_EQ(g.Models.Count(), 1);
}

TEST_F(Settings, ValuesAreReadFromBothHivesIgnoringLetterCaseAndBadValuesReadAsDefaults) {
  // Start.ini sits beside the program and changes only the reported name here; the values below
  // still come from the config.ini files.
  Write(where.program_folder + "/Start.ini", "[Start]\nInifile=Other.ini\n");
  Write(where.user_folder + "/config.ini",
        "[DESKTOP]\nZOOM=75\nsynchronatr=2\nwhatview=oops\nbeta=1\n[directory]\nLockFiles=1\n");
  // The machine folder stays empty in this test, so the machine values are taken from the program
  // folder.
  Write(where.program_folder + "/config.ini",
        "[namerules]\nruletablename=T_%entname%\n[VerMan]\nVCSSAVETYPE=0\nVCSAskSaveType=0\n"
        "[directory]\nfilehtmlimagesinstall=/usr/share/img\n");
  TGlobal g(where);
  g.ReadSettings();
  EXPECT_EQ(g.IniFileName, "Other.ini");
  EXPECT_EQ(g.zoom, 75);
  EXPECT_EQ(g.synchronAtr, 2);
  EXPECT_EQ(g.whatview, 1);  // not an integer: the default
  EXPECT_TRUE(g.beta);
  EXPECT_TRUE(g.LockFiles);
  EXPECT_EQ(g.ruletablename, "T_%entname%");  // machine values beside the program
  EXPECT_TRUE(g.VCSAskSaveType);              // forced when there is no save type
  // The user file has no path for the images, so the installed one applies.
  EXPECT_EQ(g.filehtmlimages, "/usr/share/img");
  const ProjectDefaults d = g.MakeProjectDefaults();
  EXPECT_EQ(d.zoom, 75);
  EXPECT_TRUE(d.LockFiles);
}

TEST_F(Settings, WrittenSettingsReadBackAndBetaIsNeverWritten) {
  {
    // This object is gone before the next one reads, so no value can pass between them in memory.
    TGlobal g(where);
    g.ReadSettings();
    g.zoom = 150;
    g.beta = true;
    g.extedit = "vi\nrm -rf";  // one value is one line
    g.VCSSAVETYPE = 2;
    // Stays off after reading back because a save type of 2 is set; with 0 it would be turned on.
    g.VCSAskSaveType = false;
    EXPECT_TRUE(g.WriteSettings());
  }
  TGlobal g(where);
  g.ReadSettings();
  EXPECT_EQ(g.zoom, 150);
  EXPECT_FALSE(g.beta);
  EXPECT_EQ(g.extedit, "vi rm -rf");
  EXPECT_EQ(g.VCSSAVETYPE, 2);
  EXPECT_FALSE(g.VCSAskSaveType);
  const std::string user = ReadUtf8TextFile(where.user_folder + "/config.ini");
  EXPECT_EQ(user.find("beta"), std::string::npos);
  // A value that was never changed is written too, under its full mixed-case name.
  EXPECT_NE(user.find("SynchronAtr=1"), std::string::npos);
  // The save type belongs to the machine settings and so lands in another file than the user's
  // values.
  EXPECT_NE(ReadUtf8TextFile(where.machine_folder + "/config.ini").find("VcsSaveType=2"),
            std::string::npos);
}

TEST_F(Settings, AMissingFiledefFallsBackToTheFileBesideTheProgram) {
  ShipDefinitions();
  TGlobal g(where);
  g.filedef = root + "/nowhere/Dravelin.TS2";
  g.LoadTypeSets();
  EXPECT_FALSE(g.DefinitionsMissing);
  EXPECT_EQ(g.TypeSetsFile, where.program_folder + "/Dravelin.TS2");
  EXPECT_EQ(g.TypeSets.Count(), 7);
  // every shipped platform has its (empty) customisation
  EXPECT_EQ(g.UserTypeSets.Count(), 7);
  // No user file was shipped, so this customisation was made from the platform list.
  EXPECT_NE(g.UserTypeSets.FindCustomTypeSet(80), nullptr);
  TProjekt p(&g.Models, g.MakeProjectDefaults());
  p.SetServer(80);
  ASSERT_NE(p.TypeSet, nullptr);
  EXPECT_EQ(p.Types->FindById(200)->TRANSFORMCODE, "COMPUTED");
  // Falling back to the file beside the program is silent.
  EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(Settings, MissingOrDamagedDefinitionsLeaveTheProgramWithoutPlatforms) {
  const std::string path = where.program_folder + "/Dravelin.TS2";
  {
    // With no file at all the message ends after the path; the damaged file below adds a line
    // break and more text.
    TGlobal g(where);
    g.LoadTypeSets();
    EXPECT_TRUE(g.DefinitionsMissing);
    EXPECT_EQ(dialogs.messages().back(), "Nemůžu načíst definiční soubor " + path);
  }
  // The ID "1x" cannot be read as a number, and a single such fault leaves no platform loaded.
  Write(path, "<SERVERS><SERVER><ID>1x</ID></SERVER></SERVERS>");
  TGlobal g(where);
  g.LoadTypeSets();
  EXPECT_TRUE(g.DefinitionsMissing);
  EXPECT_EQ(g.TypeSets.Count(), 0);
  // Searching backwards from position 0 can match only at the start, so this tests the beginning
  // of the message and leaves the rest open.
  EXPECT_EQ(dialogs.messages().back().rfind("Nemůžu načíst definiční soubor " + path + "\r\n", 0),
            0u);
}

TEST_F(Settings, UserCustomisationsAreSavedToTheUserFolderAndReloaded) {
  ShipDefinitions();
  TGlobal g(where);
  g.LoadTypeSets();
  EXPECT_EQ(g.UserTypeSetsFile, where.user_folder + "/Dravelin.TU2");
  TCustom_Typ_Sady* custom = g.UserTypeSets.FindCustomTypeSet(30);
  custom->VARIABLES = {"lDomainSupp 0"};
  TTemplate* t = custom->Templates.AddNew();
  t->NAME = "createtable";
  t->VALUE = {"create table x"};
  g.SaveUserTypeSets(g.UserTypeSetsFile, g.UserTypeSetsFile);
  // Saving reloads the customisations, so the earlier pointer must not be used any more and the
  // object is looked up again.
  custom = g.UserTypeSets.FindCustomTypeSet(30);
  ASSERT_NE(custom, nullptr);
  EXPECT_FALSE(custom->TypeSetFlag("lDomainSupp"));  // variables rebuilt after the reload
  EXPECT_EQ(custom->FindTemplate("CREATETABLE")->VALUE, TextLines{"create table x"});
  EXPECT_EQ(g.UserTypeSets.Count(), 7);

  TGlobal again(where);
  again.LoadTypeSets();
  EXPECT_EQ(again.UserTypeSets.FindCustomTypeSet(30)->Templates.Count(), 1);
}

TEST_F(Settings, DefinitionFilesKeepEveryCharacter) {
  // Windows-1250 while every character fits (never misread), UTF-8 with its declaration else
  ShipDefinitions();
  // In Windows-1250 the letters ŮŽ are the bytes D9 8E, which also form a valid UTF-8 character. A
  // reader that judged by valid bytes alone would misread the first text, so a UTF-8 file is
  // marked by its declaration. The second text does not fit Windows-1250 and must get that
  // declaration.
  for (const char* text : {"create table LŮŽKO", "create table 鳥"}) {
    SCOPED_TRACE(text);
    TGlobal g(where);
    g.LoadTypeSets();
    TTemplate* t = g.UserTypeSets.FindCustomTypeSet(30)->Templates.AddNew();
    t->NAME = "createtable";
    t->VALUE = {text};
    g.SaveUserTypeSets(g.UserTypeSetsFile, g.UserTypeSetsFile);
    EXPECT_EQ(ReadWholeFile(g.UserTypeSetsFile).starts_with("<?xml"),
              std::string_view(text).ends_with("鳥"));
    TGlobal again(where);
    again.LoadTypeSets();
    EXPECT_EQ(again.UserTypeSets.FindCustomTypeSet(30)->FindTemplate("CREATETABLE")->VALUE,
              TextLines{text});
    // Otherwise the second pass would load the first one's template and hold two with the same
    // name.
    std::filesystem::remove(g.UserTypeSetsFile);
  }
}

TEST_F(Settings, SettingsFilesAreUtf8) {
  // The file starts with a UTF-8 byte order mark, which must not spoil the first section name.
  Write(where.user_folder + "/config.ini", "\xEF\xBB\xBF[directory]\nextedit=/opt/k\xC5\xAF\xC5\x88\n");
  TGlobal g(where);
  g.ReadSettings();
  EXPECT_EQ(g.extedit, "/opt/kůň");
  g.extedit = "/opt/鳥";
  EXPECT_TRUE(g.WriteSettings());
  TGlobal back(where);
  back.ReadSettings();
  EXPECT_EQ(back.extedit, "/opt/鳥");
  // bytes that are no UTF-8: the file is not read, and the user is told which byte
  Write(where.user_folder + "/config.ini", "[directory]\nextedit=/opt/k\xF9\xF2\n");
  TGlobal bad(where);
  bad.ReadSettings();
  EXPECT_EQ(bad.extedit, "");
  ASSERT_FALSE(dialogs.messages().empty());
  // Counted from 0: the section line takes 12 bytes, "extedit=" 8 and "/opt/k" 6, so the first bad
  // byte is at 26.
  EXPECT_NE(dialogs.messages().back().find("no UTF-8 text at byte 26"), std::string::npos);
}

TEST_F(Settings, RecentFiles) {
  THistoryStringList list;
  std::vector<std::string> added;
  std::vector<int> removed;
  list.OnAdd = [&](THistoryStringList&, const std::string& text, int) { added.push_back(text); };
  list.OnRemove = [&](THistoryStringList&, int index) { removed.push_back(index); };
  for (const char* f : {"a.dmx", "b.dmx", "c.dmx", "d.dmx", "e.dmx"}) {
    const int before = static_cast<int>(added.size());
    // New files go to the front, but the result is the last index of the list afterwards: 0 for
    // the first file, 4 for the fifth.
    EXPECT_EQ(TGlobal::AddRecent(list, f), before);
  }
  // A file already listed is neither added nor moved, so c.dmx keeps its place below.
  EXPECT_EQ(TGlobal::AddRecent(list, " C.DMX "), -1);  // present in another letter case
  EXPECT_EQ(TGlobal::AddRecent(list, "f.dmx"), 4);
  EXPECT_EQ(list.items, (TextLines{"f.dmx", "e.dmx", "d.dmx", "c.dmx", "b.dmx"}));
  // The list holds five files. "f.dmx" makes six for a moment, then index 5, the oldest entry
  // "a.dmx", is dropped and the last index is 4 again.
  EXPECT_EQ(removed, std::vector<int>{5});
  EXPECT_EQ(added.size(), 6u);

  TGlobal g(where);
  g.WriteRecent(list);
  TGlobal other(where);
  other.ReadSettings();
  THistoryStringList read;
  other.ReadRecent(read);
  // The order has to survive as well, since it tells which file was opened last.
  EXPECT_EQ(read.items, list.items);
}

}  // namespace
}  // namespace dravelin
