// Both model file forms: every object and field survives binary → binary, XML → XML and
// binary → XML → binary (compared through the canonical listing); the specified layout and
// tolerance rules; the save's backup, safety and cut-text report; the file lock.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include "core/files/model_dump.h"
#include "core/files/projekt_files.h"
#include "core/format/text_file.h"
#include "core/format/xml_encoding.h"
#include "core/format/xml_parser.h"
#include "core/platform/dialogs.h"
#include "core/platform/file_lock.h"
#include "core/platform/safe_write.h"
#include "support/sample_model.h"
#include "support/temp_dir.h"

namespace dravelin {
namespace {

using testing::TempDir;

class ModelFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    SetClock([] { return 46000.5; });
  }
  void TearDown() override { SetClock(nullptr); }

  // Loads the file into a fresh project and returns its listing.
  static TextLines Reload(const std::string& path) {
    TProjekt p;
    LoadModel(p, path);
    return DumpModel(p);
  }

  TempDir dir;
};

std::string Diff(const TextLines& a, const TextLines& b) {
  for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
    if (a[i] != b[i]) return "line " + std::to_string(i) + ": " + a[i] + " <> " + b[i];
  return a.size() == b.size() ? "" : "lengths differ";
}

TEST_F(ModelFiles, EveryFieldSurvivesEveryRoundTrip) {
  TProjekt source;
  testing::BuildSampleModel(source);
  source.Save(dir.File("a.dm2"));
  const TextLines original = DumpModel(source);

  const TextLines binary = Reload(dir.File("a.dm2"));
  EXPECT_EQ(Diff(binary, original), "");

  TProjekt from_binary;
  LoadModel(from_binary, dir.File("a.dm2"));
  from_binary.Save(dir.File("b.dmx"));
  const TextLines xml = Reload(dir.File("b.dmx"));
  EXPECT_EQ(Diff(xml, original), "");

  TProjekt from_xml;
  LoadModel(from_xml, dir.File("b.dmx"));
  from_xml.Save(dir.File("c.DMX"));
  from_xml.Save(dir.File("d.bin"));
  EXPECT_EQ(Diff(Reload(dir.File("c.DMX")), original), "");
  EXPECT_EQ(Diff(Reload(dir.File("d.bin")), original), "");
}

TEST_F(ModelFiles, FormChosenByExtensionWithoutRegardToCase) {
  TProjekt p;
  for (const char* name : {"m.dmx", "m.DmX", "m.bin", "m"}) {
    p.Save(dir.File(name));
    const std::string bytes = ReadWholeFile(dir.File(name));
    EXPECT_EQ(bytes.rfind("<MODEL>\r\n", 0) == 0, TProjekt::IsXmlFileName(name)) << name;
  }
  EXPECT_TRUE(TProjekt::IsXmlFileName("a.dmx "));
  EXPECT_FALSE(TProjekt::IsXmlFileName("a.dmx.bak"));
}

TEST_F(ModelFiles, XmlFollowsTheSpecifiedLayout) {
  TProjekt p;
  testing::BuildSampleModel(p);
  TextLines lines;
  p.WriteXmlModel(lines);
  // the containers in writing order (value elements dropped)
  std::vector<std::string> containers;
  for (const std::string& l : lines)
    if (l.find('>') == l.size() - 1) containers.push_back(l);
  const std::vector<std::string> head(containers.begin(), containers.begin() + 28);
  EXPECT_EQ(head,
            (std::vector<std::string>{
                "<MODEL>", "<STAMP>",     "</STAMP>",     "<ERD>",         "<DICTLIST>",  "<DICT>",
                "</DICT>", "</DICTLIST>", "<ENT>",        "<ATR>",         "</ATR>",      "<ATR>",
                "</ATR>",  "<ALTERKEY>",  "<ALTERKEYIT>", "</ALTERKEYIT>", "</ALTERKEY>", "<REL>",
                "</REL>",  "</ENT>",      "<ENT>",        "<ATR>",         "</ATR>",      "<INDEX>",
                "<INDIT>", "</INDIT>",    "</INDEX>",     "</ENT>"}))
      << JoinLines(containers, "\n");
  // PROP is one item: start tag, a line break, the values separated by line breaks, end tag
  auto it = std::find_if(lines.begin(), lines.end(),
                         [](const std::string& l) { return l.rfind("<PROP>", 0) == 0; });
  ASSERT_NE(it, lines.end());
  EXPECT_EQ(it->rfind("<PROP>\r\n<IDSERVER>0</IDSERVER>\r\n<SCRIPTBEFORE>", 0), 0u);
  EXPECT_NE(it->find("<VARIABLES><![CDATA[LFLAG 1\r\nNOTE text\r\n]]></VARIABLES>\r\n<GUID>"),
            std::string::npos);
  EXPECT_EQ(it->substr(it->size() - 9), "\r\n</PROP>");
  // the specified ERD lists come before the lists it leaves out
  const std::string text = JoinLines(lines, "\n");
  EXPECT_LT(text.find("<LISTTRIGGERS>"), text.find("<INHERITS>"));
  EXPECT_LT(text.find("</STAMPS>"), text.find("<LISTTRIGGERS>"));
  // processes nest, each followed by its terminators and data stores
  EXPECT_NE(text.find("</NUMBERPROC>\n<PROCESS>"), std::string::npos);
  EXPECT_NE(text.find("</DATASTORE>\n</PROCESS>\n<TERMINATOR>\n"), std::string::npos);
}

TEST_F(ModelFiles, XmlFileHoldsTheWrittenLinesInTheirStoredForm) {
  // Windows-1250 when every character fits, UTF-8 otherwise
  for (const char* name : {"plain", "Čáp & <syn>", "鳥"}) {
    SCOPED_TRACE(name);
    TProjekt p;
    testing::BuildSampleModel(p);
    p.Entities.Get(0)->NAME = name;
    p.MakeBackup = false;
    p.Save(dir.File("m.dmx"));
    TextLines lines;
    p.WriteXmlModel(lines);
    EXPECT_EQ(ReadWholeFile(dir.File("m.dmx")), EncodeTextLines(lines));
  }
}

TEST_F(ModelFiles, TextsComeBackExactlyInBothForms) {
  // Each file is Windows-1250 when all its texts fit, UTF-8 with its mark otherwise; a name whose
  // Windows-1250 bytes form valid UTF-8 is never misread, whatever the other texts need.
  const struct {
    const char* name;
    bool utf8;
  } cases[] = {{"LŮŽKO", false}, {"ČÉŠ Ýž Ăˇ", false}, {"Łódź €", false}, {"鳥", true}};
  for (const auto& c : cases) {
    for (const char* file : {"m.dmx", "m.dm2"}) {
      SCOPED_TRACE(std::string(c.name) + " " + file);
      TProjekt p;
      testing::BuildSampleModel(p);
      p.Entities.Get(0)->NAME = c.name;
      p.Attributes.Get(0)->NAME = "LŮŽKO";
      p.MakeBackup = false;
      p.Save(dir.File(file));
      const std::string bytes = ReadWholeFile(dir.File(file));
      if (TProjekt::IsXmlFileName(file))
        EXPECT_EQ(bytes.starts_with(kXmlUtf8Declaration), c.utf8);
      else
        EXPECT_EQ(bytes.substr(2, 2) == std::string("\x4C\x04", 2), c.utf8);  // tag 1100
      EXPECT_EQ(Diff(Reload(dir.File(file)), DumpModel(p)), "");
    }
  }
}

TEST_F(ModelFiles, XmlOfOtherProgramsLoads) {
  const struct {
    std::string bytes;
    const char* company;
    const char* entity;
  } cases[] = {
      {"\xEF\xBB\xBF<MODEL><STAMP><COMPANY>k\xC5\xAF\xC5\x88</COMPANY></STAMP>"
       "<ERD><ENT><ID>1</ID><NAME>\xE9\xB3\xA5</NAME></ENT></ERD></MODEL>",
       "kůň", "鳥"},
      {"<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n<!-- exported -->\r\n<MODEL>"
       "<STAMP><COMPANY /></STAMP><ERD><ENT><ID>1</ID><NAME>L\xD9\x8EKO</NAME><PHNAME/></ENT>"
       "</ERD></MODEL>",
       "", "LŮŽKO"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    std::ofstream(dir.File("o.dmx"), std::ios::binary) << c.bytes;
    TProjekt p;
    p.Stamp.COMPANY = "before";
    p.LoadXml(dir.File("o.dmx"));
    EXPECT_EQ(p.Stamp.COMPANY, c.company);
    ASSERT_EQ(p.Entities.Count(), 1);
    EXPECT_EQ(std::string(p.Entities.Get(0)->NAME), c.entity);
  }
}

TEST_F(ModelFiles, AlternateKeyPositionIsWrittenOnlyWhenSet) {
  // The key's ORD has a stream tag of ours; a key at position 0 is written as the format always
  // wrote it, so older readers can still read the file.
  TAlterKey key;
  key.ID = 3;
  TStreamWriter plain;
  key.WriteTagged(plain);
  key.ORD = 7;
  TStreamWriter placed;
  key.WriteTagged(placed);
  EXPECT_EQ(placed.bytes().size(), plain.bytes().size() + 6);  // tag 1002 and an i32
  EXPECT_EQ(placed.bytes().substr(placed.bytes().size() - 8),
            std::string("\xEA\x03\x07\x00\x00\x00\xF5\x01", 8));
}

TEST_F(ModelFiles, OwnerlessObjectsAreLeftOutOfXml) {
  TProjekt p;
  p.Entities.AddNew();
  p.Attributes.AddNew()->IDENT = 99;
  p.SubmodelItems.AddNew()->IDSUBMODEL = 7;
  TextLines lines;
  p.WriteXmlModel(lines);
  const std::string text = JoinLines(lines, "\n");
  EXPECT_EQ(text.find("<ATR>"), std::string::npos);
  EXPECT_EQ(text.find("<SUBMODIT>"), std::string::npos);
}

TEST_F(ModelFiles, XmlReaderToleratesWhatTheFormAllows) {
  const std::string path = dir.File("t.dmx");
  SaveLinesToFile(
      {"<MODEL>", "<UNKNOWN><X>1</X></UNKNOWN>", "<PROP>", "<SYNCHRONIZATION>2</SYNCHRONIZATION>",
       "</PROP>", "<ERD>", "<ENT><ID>1</ID><NAME>A</NAME>",
       "<ATR><ID>40</ID><IDENT>2</IDENT><INHERIT>1</INHERIT><LENGTH>5</LENGTH><PK>1</PK></ATR>",
       "</ENT>",
       "<ENT><ID>2</ID></ENT>", "</ERD>", "</MODEL>"},
      path);
  ProjectDefaults defaults;
  defaults.zoom = 60;
  TProjekt p(nullptr, defaults);
  p.LoadXml(path);
  EXPECT_EQ(p.ZOOM, 60);  // no ZOOM element: the settings' default stays
  EXPECT_EQ(p.SYNCHRONIZATION, 2);
  ASSERT_EQ(p.Attributes.Count(), 1);
  EXPECT_EQ(p.Attributes.Get(0)->IDENT, 2);  // the file's owner, not the enclosing element
  EXPECT_TRUE(p.Attributes.Get(0)->INHERIT);
  // elements out of the writing order are read all the same
  EXPECT_EQ(p.Attributes.Get(0)->LENGTH, 5);
  EXPECT_TRUE(p.Attributes.Get(0)->PK);
  EXPECT_EQ(p.Attributes.AddNew()->ID, 41);
  EXPECT_TRUE(p.FileName.empty());
}

TEST_F(ModelFiles, XmlErrorsNameThePlace) {
  struct Case {
    std::vector<std::string> lines;
    std::string message;
  } cases[] = {
      {{"<ROOT>", "</ROOT>"}, "soubor neobsahuje element MODEL"},
      {{"<MODEL><ERD><ENT><ID>1</ID><POS><X>q</X></POS></ENT></ERD></MODEL>"},
       "'q' is not a valid integer value (MODEL/ERD/ENT ID 1)"},
      {{"<MODEL><ERD><ENT><ID>1</I"}, "Předčasně ukončené"},
  };
  for (const Case& c : cases) {
    const std::string path = dir.File("bad.dmx");
    SaveLinesToFile(c.lines, path);
    TProjekt p;
    try {
      p.LoadXml(path);
      ADD_FAILURE() << "loaded: " << c.message;
    } catch (const std::exception& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

TEST_F(ModelFiles, BinaryEdgeCases) {
  // an empty project: the properties, the stamp record, the end tag
  TProjekt empty;
  TStreamWriter w;
  empty.WriteStreamModel(w);
  const std::string& b = w.bytes();
  EXPECT_EQ(b.substr(0, 4), std::string("\x02\x00\xE9\x03", 4));  // tag 2, tag 1001
  EXPECT_EQ(b.substr(b.size() - 2), std::string("\x01\x00", 2));
  TStreamReader r(b);
  TProjekt back;
  back.ReadStreamModel(r);
  EXPECT_EQ(back.GUID, empty.GUID);

  // a stored ZOOM of 0 reads as 100; the old font form fills FONT without its character set
  TStreamWriter old;
  old.Tag(2);
  old.Tag(1004);
  old.U8(0);
  old.Tag(1002);
  old.String("Old");
  old.I32(12);
  old.U8(1);
  old.Tag(1000);
  for (int i = 0; i < 6; ++i) old.U8(9);
  old.Tag(501);
  old.Tag(1);
  TStreamReader r2(old.bytes());
  TProjekt p;
  p.ReadStreamModel(r2);
  EXPECT_EQ(p.ZOOM, 100);
  EXPECT_EQ(p.FONT.name, "Old");
  EXPECT_EQ(p.FONT.size, 12);
  EXPECT_TRUE(p.FONT.bold);
}

TEST_F(ModelFiles, UnknownTagStopsTheLoadNamingClassTagAndPlace) {
  TStreamWriter w;
  w.Tag(2);
  w.Tag(501);
  w.Tag(103);
  w.Tag(600);
  w.I32(1);
  w.Tag(1099);
  w.Tag(1);
  TStreamReader r(w.bytes());
  TProjekt p;
  try {
    p.ReadStreamModel(r);
    FAIL();
  } catch (const EStreamTagError& e) {
    EXPECT_STREQ(e.what(), "V TEntita SST je chyba u polozky cislo 1099");
    EXPECT_EQ(e.offset(), 12u);
  }
  for (uint16_t start : {114, 4, 300}) {  // notes, and start tags no list has
    TStreamWriter s;
    s.Tag(start);
    s.Tag(1);
    TStreamReader rs(s.bytes());
    TProjekt q;
    EXPECT_THROW(q.ReadStreamModel(rs), EStreamTagError) << start;
  }
}

TEST_F(ModelFiles, LongTextsAreCutAndReported) {
  TProjekt p;
  TEntita* e = p.Entities.AddNew();
  TRelace* r = p.Relations.AddRelation(e->ID, e->ID);
  r->NAME = "R";
  r->DESCR = std::string(12000, 'x');
  ScriptedDialogs dialogs;
  ScopedDialogs scope(dialogs);
  // a lossy save is refused unless allowed, asked or told
  p.SaveRisks.truncation = SaveConsent::Refuse;
  EXPECT_THROW(p.Save(dir.File("long.dm2")), ESaveRefused);
  p.SaveRisks.truncation = SaveConsent::Ask;
  dialogs.Answer(DialogResult::No);
  EXPECT_THROW(p.Save(dir.File("long.dm2")), ESaveRefused);
  EXPECT_FALSE(std::filesystem::exists(dir.File("long.dm2")));
  ASSERT_EQ(dialogs.messages().size(), 1u);
  EXPECT_NE(dialogs.messages()[0].find("TRelace \"R\" (ID 1): DESCR"), std::string::npos);
  p.Save(dir.File("long.dmx"));  // XML keeps every text: nothing to ask
  p.SaveRisks.truncation = SaveConsent::Allow;
  p.Save(dir.File("long.dm2"));
  ASSERT_EQ(p.LastSaveCuts.size(), 1u);
  EXPECT_EQ(p.LastSaveCuts[0].field, "DESCR");
  ASSERT_EQ(dialogs.messages().size(), 2u);  // the warning after the allowed save
  EXPECT_NE(dialogs.messages()[1].find("TRelace \"R\" (ID 1): DESCR"), std::string::npos);
  TProjekt back;
  back.LoadStream(dir.File("long.dm2"));
  EXPECT_EQ(back.Relations.Get(0)->DESCR, std::string(9999, 'x'));
}

TEST_F(ModelFiles, SnapshotKeepsEveryFieldAndLongTextsWhole) {
  TProjekt source;
  testing::BuildSampleModel(source);
  source.Relations.Get(0)->DESCR = std::string(12000, 'x') + "ř";  // past the file limit, UTF-8
  const std::string snapshot = ModelSnapshot(source);
  TProjekt back;
  RestoreModelSnapshot(back, snapshot);
  EXPECT_EQ(Diff(DumpModel(back), DumpModel(source)), "");
  EXPECT_TRUE(back.FileName.empty());
  // a file still holds the format's limit
  ScriptedDialogs dialogs;
  ScopedDialogs scope(dialogs);
  back.SaveRisks.truncation = SaveConsent::Refuse;
  EXPECT_THROW(back.Save(dir.File("long.dm2")), ESaveRefused);
}

TEST_F(ModelFiles, SaveMakesBackupsAndNeverDamagesTheOldFile) {
  struct Case {
    const char* file;
    const char* backup;
  } cases[] = {{"a.DMX", "a.~MX"}, {"a", "a.bak"}, {"a.", "a.bak"}, {"b.dm2", "b.~m2"}};
  for (const Case& c : cases) EXPECT_EQ(TProjekt::BackupName(dir.File(c.file)), dir.File(c.backup));

  TProjekt p;
  p.Stamp.AUTHOR = "first";
  p.Save(dir.File("a.DMX"));
  p.Stamp.AUTHOR = "second";
  p.Save(dir.File("a.DMX"));
  p.Stamp.AUTHOR = "third";
  p.Save(dir.File("a.DMX"));
  TProjekt backup;
  backup.LoadXml(dir.File("a.~MX"));
  EXPECT_EQ(backup.Stamp.AUTHOR, "second");  // the older backup was replaced

  p.SetModified(true);
  EXPECT_THROW(p.Save(dir.File("missing/x.dm2")), EFileError);
  EXPECT_TRUE(p.Modified);
  // a target that cannot be replaced: the error leaves nothing behind but what was there
  std::filesystem::create_directories(dir.File("d.dm2/inside"));
  p.MakeBackup = false;
  EXPECT_THROW(p.Save(dir.File("d.dm2")), EFileError);
  EXPECT_TRUE(p.Modified);
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    (void)entry;
    ++files;
  }
  EXPECT_EQ(files, 3);  // a.DMX, a.~MX, d.dm2
}

TEST_F(ModelFiles, SaveRefusesReadOnlyAndLockedFilesUnlessAllowed) {
  TProjekt p;
  const std::string file = dir.File("m.dmx");
  p.Stamp.AUTHOR = "old";
  p.Save(file);
  ::chmod(file.c_str(), 0444);
  p.Stamp.AUTHOR = "new";
  struct Case {
    SaveConsent rule;
    DialogResult answer;  // Ok: no question is expected
    bool replaced;
  } cases[] = {{SaveConsent::Refuse, DialogResult::Ok, false},
               {SaveConsent::Ask, DialogResult::No, false},
               {SaveConsent::Ask, DialogResult::Yes, true}};
  for (const Case& c : cases) {
    ScriptedDialogs dialogs;
    ScopedDialogs scope(dialogs);
    if (c.answer != DialogResult::Ok) dialogs.Answer(c.answer);
    p.SaveRisks.read_only = c.rule;
    if (c.replaced) {
      p.Save(file);
    } else {
      EXPECT_THROW(p.Save(file), ESaveRefused);
    }
    EXPECT_EQ(dialogs.pending_answers(), 0u);
    TProjekt back;
    back.LoadXml(file);
    EXPECT_EQ(back.Stamp.AUTHOR, c.replaced ? "new" : "old");
  }
  EXPECT_TRUE(IsReadOnlyFile(file));  // replaced, and still read-only

  // another program's lock: refused whatever the rules allow, and the file stays as it was
  ::chmod(file.c_str(), 0644);
  FileLock other;
  other.Acquire(file);
  p.Stamp.AUTHOR = "newer";
  EXPECT_THROW(p.Save(file), EFileLocked);
  other.Release();
  TProjekt back;
  back.LoadXml(file);
  EXPECT_EQ(back.Stamp.AUTHOR, "new");
}

TEST_F(ModelFiles, SecondOpenerOfALockedModelIsTold) {
  ProjectDefaults locking;
  locking.LockFiles = true;
  TProjekt first(nullptr, locking);
  first.FileName = dir.File("m.dm2");
  first.Save(first.FileName);
  EXPECT_TRUE(first.FileLocked);
  TProjekt second(nullptr, locking);
  try {
    LoadModel(second, first.FileName);
    FAIL();
  } catch (const EFileLocked& e) {
    EXPECT_NE(std::string(e.what()).find("je otevřen jiným programem"), std::string::npos);
  }
  first.SetLock(false);
  TProjekt third(nullptr, locking);
  LoadModel(third, first.FileName);
  EXPECT_TRUE(third.FileLocked);
}

}  // namespace
}  // namespace dravelin
