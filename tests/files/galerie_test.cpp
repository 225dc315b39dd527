/*
 * Checks the gallery of reusable model fragments in its XML file, in its binary form, and as the
 * file the application finds in its settings folders. The first fixture copies a small project
 * into one gallery item, and the tests save that item, damage it or write it to a stream before
 * reading it into another gallery. A failed load must add nothing to the gallery. The second
 * fixture adds program, user and machine folders with recorded dialogs, and there TGlobal chooses
 * where to read and write.
 */
#include "core/files/galerie.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "core/files/glob.h"
#include "core/format/stream.h"
#include "core/format/text_file.h"
#include "core/platform/dialogs.h"
#include "core/platform/text_file.h"
#include "core/project/projekt.h"
#include "support/temp_dir.h"

namespace dravelin {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// The XML of every item, the way the gallery file holds it.
TextLines Lines(const TGalerie& g) {
  TextLines lines;
  for (const TGalerPolozka& item : g) item.WriteXml(lines);
  return lines;
}

// A project with two entities: attributes, a relationship, an index with its columns and an
// alternate key with its items; copied into an item.
class Gallery : public ::testing::Test {
 protected:
  Gallery() {
    project.IDSERVER = 12;
    for (const char* name : {"Zákazník", "Objednávka"}) {
      TEntita* e = project.Entities.AddNew();
      e->NAME = name;
      for (const char* column : {"id", "popis"}) {
        TAtribut* a = project.Attributes.AddNew();
        a->IDENT = e->ID;
        a->NAME = column;
        // Only "id" is a primary key column; "popis" is an ordinary one.
        a->PK = std::string(column) == "id";
      }
      TIndex* index = project.Indexes.AddNew();
      index->IDENT = e->ID;
      TIndex_item* column = project.IndexItems.AddNew();
      column->IDINDEX = index->ID;
      // The attribute added last is this entity's "popis", so the index and the alternate key both
      // refer to a column that is not in the primary key.
      column->IDATR = project.Attributes.Get(project.Attributes.Count() - 1)->ID;
      TAlterKey* key = project.AlterKeys.AddNew();
      key->IDENTITA = e->ID;
      TAlterKeyItem* item = project.AlterKeyItems.AddNew();
      item->IDALTERKEY = key->ID;
      item->IDATR = column->IDATR;
    }
    // The two entities have the IDs 1 and 2, as a new project numbers them from 1.
    TRelace* r = project.Relations.AddRelation(1, 2);
    r->TYPEREL = kNonIdentifying;
    TGalerPolozka* item = gallery.AddNew();
    item->NAME = "Objednávky";
    item->AUTHOR = "Jana <&>";
    item->DESCR = {"první řádek", "druhý"};
    // A fraction of one half has an exact binary form, so the tests can compare the time with
    // plain equality.
    item->CREATED = 45000.5;
    // The copy runs in three steps: start with the source project, copy the objects, finish. Only
    // entities are handed over, yet the fragment must end up with their attributes, indexes,
    // alternate keys and the relationship between them.
    item->Fragment.StartCopy(project);
    for (const TEntita& e : project.Entities) item->Fragment.CopyObject(e);
    item->Fragment.FinishCopy();
  }

  TProjekt project;
  TGalerie gallery;
  TempDir dir;
};

TEST_F(Gallery, RoundTripsThroughItsFile) {
  gallery.SaveGallery(dir.File("g.DG2"));
  TGalerie loaded;
  loaded.LoadGallery(dir.File("g.DG2"));

  ASSERT_EQ(loaded.Count(), 1);
  const TGalerPolozka& item = *loaded.Get(0);
  EXPECT_EQ(item.NAME.str(), "Objednávky");
  EXPECT_EQ(item.AUTHOR, "Jana <&>");
  EXPECT_EQ(item.DESCR, (TextLines{"první řádek", "druhý"}));
  EXPECT_EQ(item.CREATED, 45000.5);
  const FragmentLists& f = item.Fragment.Fragment();
  EXPECT_EQ(item.Fragment.SourceServer, 12);
  EXPECT_EQ(f.Entities.Count(), 2);
  EXPECT_EQ(f.Attributes.Count(), 4);
  EXPECT_EQ(f.Indexes.Count(), 2);
  EXPECT_EQ(f.IndexItems.Count(), 2);
  EXPECT_EQ(f.AlterKeys.Count(), 2);
  EXPECT_EQ(f.AlterKeyItems.Count(), 2);
  EXPECT_EQ(f.Relations.Count(), 1);
  // Comparing the whole XML also catches fields that have no check of their own above.
  EXPECT_EQ(Lines(loaded), Lines(gallery));
  // The highest ID has to follow the loaded items, or the next new item could repeat one of them.
  EXPECT_EQ(loaded.LastId(), item.ID);
}

TEST_F(Gallery, ADamagedFileLoadsNothing) {
  const std::string file = dir.File("g.DG2");
  gallery.SaveGallery(file);
  std::string text = ReadXmlFile(file);
  // The half text breaks off inside the markup, the second has a foreign root, and the third is
  // well formed but has an owner that does not exist. If the searched text were absent, replace
  // would throw on the position npos, so this case cannot quietly become an undamaged file.
  const std::string cases[] = {
      text.substr(0, text.size() / 2),
      "<OTHER/>",
      // an attribute of an entity the item does not hold
      std::string(text).replace(text.find("<IDENT>1</IDENT>"), 16, "<IDENT>9</IDENT>"),
  };
  for (const std::string& damaged : cases) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the load opens it.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << damaged;
    TGalerie loaded;
    EXPECT_ANY_THROW(loaded.LoadGallery(file));
    // In the third case the item itself can be parsed, so an empty gallery here shows that items
    // are kept only once the load as a whole has succeeded.
    EXPECT_EQ(loaded.Count(), 0);
  }
}

TEST_F(Gallery, SwitchingToAMissingFileSavesTheOldOneAndLeavesAnEmptyGallery) {
  // The first path receives the current items and the second is then loaded; its absence is no
  // error.
  gallery.SwitchGallery(dir.File("old.DG2"), dir.File("none.DG2"));
  EXPECT_EQ(gallery.Count(), 0);
  TGalerie old;
  old.LoadGallery(dir.File("old.DG2"));
  EXPECT_EQ(old.Count(), 1);
}

// The binary form, written here record by record.
TEST_F(Gallery, TheBinaryFormReadsItemsWithTheirFragments) {
  // Tag 118 opens the item and 1004 its fragment, which holds the lists and a 119 record with the
  // source platform. Tag numbers count within their record: 1000 is the author in the item but the
  // platform in the 119 record. Tag 501 closes a record and 1 closes the fragment and then the
  // stream. A nonzero extra_kind adds one more tag after the finished item.
  auto stream_of = [&](uint16_t extra_kind) {
    TStreamWriter w;
    w.Tag(4);  // skipped
    w.Tag(118);
    w.Tag(600);
    w.I32(41);
    w.Tag(601);
    w.String("Kus");
    w.Tag(1000);
    w.String("Autor");
    w.Tag(1001);
    w.Lines({"a", "b"});
    w.Tag(1002);
    w.I32(99);
    w.Tag(1003);
    w.DateTime(45001.25);
    w.Tag(1004);
    gallery.Get(0)->Fragment.Fragment().Entities.WriteStream(w);
    gallery.Get(0)->Fragment.Fragment().Attributes.WriteStream(w);
    w.Tag(119);
    w.Tag(1000);
    w.I32(12);
    w.Tag(501);
    w.Tag(1);  // the fragment's end
    w.Tag(501);
    if (extra_kind) w.Tag(extra_kind);
    w.Tag(1);
    return w.TakeBytes();
  };
  TGalerie read;
  const std::string bytes = stream_of(0);
  TStreamReader stream(bytes);
  read.ReadGalleryStream(stream);
  ASSERT_EQ(read.Count(), 1);
  const TGalerPolozka& item = *read.Get(0);
  EXPECT_EQ(item.ID, 41);
  EXPECT_EQ(item.NAME.str(), "Kus");
  EXPECT_EQ(item.AUTHOR, "Autor");
  EXPECT_EQ(item.DESCR, (TextLines{"a", "b"}));
  EXPECT_EQ(item.Extra, 99);
  EXPECT_EQ(item.CREATED, 45001.25);
  EXPECT_EQ(item.Fragment.SourceServer, 12);
  EXPECT_EQ(item.Fragment.Fragment().Entities.Count(), 2);
  EXPECT_EQ(item.Fragment.Fragment().Attributes.Count(), 4);
  EXPECT_EQ(read.LastId(), 41);

  // an item's copy takes everything but its creation time
  TGalerPolozka copy;
  // A value unlike the source's 45001.25, so an overwrite would show.
  copy.CREATED = 1;
  copy.Assign(item);
  EXPECT_EQ(copy.Extra, 99);
  EXPECT_EQ(copy.CREATED, 1);
  EXPECT_EQ(copy.Fragment.Fragment().Entities.Count(), 2);

  // The item ahead of the bad tag is complete, so the count can stay at 1 only if items wait until
  // the whole stream has been read.
  for (uint16_t bad : {109, 103}) {
    const std::string damaged = stream_of(bad);
    TStreamReader s(damaged);
    EXPECT_THROW(read.ReadGalleryStream(s), EStreamTagError);
    EXPECT_EQ(read.Count(), 1);  // nothing of the damaged stream was added
  }
  // A tag takes two bytes, so three bytes less removes the end tag and half of the item's closing
  // 501, and the reader runs out in the middle of a tag.
  const std::string cut = bytes.substr(0, bytes.size() - 3);
  TStreamReader s(cut);
  EXPECT_THROW(read.ReadGalleryStream(s), EStreamError);
  EXPECT_EQ(read.Count(), 1);
}

// The application's gallery file: program, user and machine folders in a temporary folder.
class GalleryFile : public Gallery {
 protected:
  GalleryFile() {
    where = {dir.File("program"), dir.File("user"), dir.File("machine")};
    for (const std::string& d : {where.program_folder, where.user_folder, where.machine_folder})
      fs::create_directories(d);
  }
  // Gives write permission back while dir, a member of the base class, still exists; without it
  // the files in the program folder could not be deleted.
  ~GalleryFile() override { fs::permissions(where.program_folder, fs::perms::owner_all); }

  // The messages shown about the gallery.
  std::vector<std::string> GalleryMessages() const {
    // Counting only messages that name the gallery keeps other dialogs out of the result.
    std::vector<std::string> out;
    for (const std::string& m : dialogs.messages())
      if (m.find("Galerii") != std::string::npos) out.push_back(m);
    return out;
  }

  SettingsLocations where;
  ScriptedDialogs dialogs;
  // Declared after dialogs, so the redirection ends before the recorder it refers to is destroyed.
  ScopedDialogs scope{dialogs};
};

TEST_F(GalleryFile, ADamagedGalleryIsEmptyTheUserIsToldOnceAndTheFileIsKept) {
  const std::string file = where.program_folder + "/Dravelin.DG2";
  // The ID is no number and the elements are never closed, so the file cannot be loaded.
  std::ofstream(file, std::ios::binary) << "<GALLERY><GALERITEM><ID>x</ID>";
  TGlobal g(where);
  g.LoadGallery();
  EXPECT_EQ(g.Gallery.Count(), 0);
  ASSERT_EQ(GalleryMessages().size(), 1u);
  EXPECT_NE(GalleryMessages()[0].find("Dravelin.DG2.damaged"), std::string::npos);
  EXPECT_EQ(ReadXmlFile(file + ".damaged"), "<GALLERY><GALERITEM><ID>x</ID>");

  // The damaged file was set aside under another name, so this save can use the usual name without
  // losing the old content.
  g.Gallery.Append(std::make_unique<TGalerPolozka>());
  g.SaveGallery();
  EXPECT_EQ(ReadXmlFile(file + ".damaged"), "<GALLERY><GALERITEM><ID>x</ID>");
  TGalerie saved;
  saved.LoadGallery(file);
  EXPECT_EQ(saved.Count(), 1);
}

TEST_F(GalleryFile, AProgramFolderThatCannotBeWrittenSendsTheGalleryToTheUsersFolder) {
  gallery.SaveGallery(where.program_folder + "/Dravelin.DG2");
  // Reading and entering the folder stay possible, so the shipped gallery still loads and only the
  // save has to go elsewhere.
  fs::permissions(where.program_folder, fs::perms::owner_read | fs::perms::owner_exec);
  TGlobal g(where);
  g.LoadGallery();
  ASSERT_EQ(g.Gallery.Count(), 1);  // the shipped gallery
  g.Gallery.Get(0)->NAME = "změněno";
  g.SaveGallery();
  EXPECT_EQ(g.GalleryFile, where.user_folder + "/Dravelin.DG2");

  // A second TGlobal acts as the next program start and shares nothing with the first but the
  // folders, which now hold the old gallery beside the program and the changed one in the user
  // folder.
  TGlobal next(where);
  next.LoadGallery();  // the user's copy wins over the shipped one
  ASSERT_EQ(next.Gallery.Count(), 1);
  EXPECT_EQ(next.Gallery.Get(0)->NAME.str(), "změněno");
  EXPECT_TRUE(GalleryMessages().empty());
}

}  // namespace
}  // namespace dravelin
