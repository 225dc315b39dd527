/*
 * Checks saving, parsing and importing of dictionary item files, each test on a project that
 * stands on platform 2. Items are written to a file and read back field by field, damaged texts
 * must fail with the exception type of their fault, and items from a file must be fitted to the
 * project's own types. The fixture's type sets feed the model list, which feeds the project, so
 * the import finds both the source and the target platform there. File() builds parsed content in
 * memory, so the import test needs no file on disk.
 */
#include "core/files/dict_file.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/platform/errors.h"
#include "core/platforms/list_sady.h"
#include "core/project/list_models.h"
#include "core/project/projekt.h"
#include "core/format/xml_parser.h"
#include "project/platform_fixture.h"
#include "support/sample_model.h"
#include "support/temp_dir.h"

namespace dravelin {
namespace {

using testing::kAllFeatures;
using testing::Server;
using testing::Type;

// Platform 1 with VARCHAR (1), NUMERIC (2) and INT (6, the default); platform 2 with narrower
// types of the same codes and its default INTEGER (13).
class DictFile : public ::testing::Test {
 protected:
  DictFile() {
    // Both platforms share the codes VARCHAR, NUMERIC and INT but no type ID, so an item can only
    // move from one to the other by its code. NUMERIC is spelled "numeric" on platform 2, which
    // makes the match depend on ignoring letter case.
    shipped.ReadDefinitions(
        "<SERVERS>" +
            Server(1, "Source",
                   Type(1, "VARCHAR", "VARCHAR", "", true, 1, 1000, 50) +
                       Type(2, "NUMERIC", "NUMERIC", "", true, 1, 38, 18, true, 0, 18, 2) +
                       Type(6, "INT", "INT", "", false, 0, 0, 0),
                   6, kAllFeatures) +
            Server(2, "Narrow",
                   Type(10, "VARCHAR2", "VARCHAR", "", true, 1, 255, 30) +
                       Type(11, "NUMBER", "numeric", "", true, 1, 38, 10, true, 0, 10, 0) +
                       Type(13, "INTEGER", "INT", "", false, 0, 0, 0),
                   13, kAllFeatures) +
            "</SERVERS>",
        "ts2");
    shipped.RebuildVariables();
    models.SetTypeSets(&shipped, nullptr);
    project.SetServer(2);
    // The one item already present gives the import test an ID in use to compare with and a count
    // that must not change.
    project.Dictionary.AddDictItem("existing", 10, 20, 0);
  }

  // A file of the items (name, type, length, decimals) written on the platform.
  DictFileContent File(int server, std::initializer_list<std::tuple<const char*, int, int, int>> items) {
    DictFileContent content;
    content.server_id = server;
    // IDs count from 1 in each file, as a separate program would number them, so they say nothing
    // about which IDs are free in the target project.
    int id = 1;
    for (const auto& [name, type, length, decimals] : items) {
      auto item = std::make_unique<TDict_item>();
      item->ID = id++;
      item->NAME = name;
      item->IDTYPE = type;
      item->LENGTH = length;
      item->DECIMAL = decimals;
      content.items.push_back(std::move(item));
    }
    return content;
  }

  // The project points to models and models to shipped, so this order of declaration matters:
  // members are destroyed in reverse, and each goes before what it points to.
  tlist_sady shipped;
  TListModels models;
  TProjekt project{&models};
};

TEST_F(DictFile, SavedItemsReadBackWithEveryFieldAndThePlatform) {
  TDict_item first, second;
  testing::FillFields(first, 2);
  testing::FillFields(second, 3);
  // Letters beyond ASCII in a name and in a variable show that the encoding of the file loses
  // nothing.
  first.NAME = "částka";
  first.VARIABLES = {"NOTE žluť", "FLAG 1"};
  testing::TempDir dir;
  const std::string path = dir.File("domains.dic");
  SaveDictFile(path, {&first, &second}, 7);

  // The platform number stands ahead of the first item.
  const TextLines lines = DictFileLines({&first}, 7);
  EXPECT_EQ(lines.front(), "<DICTLIST>");
  EXPECT_EQ(lines[1], "<SERVERID>7</SERVERID>");
  EXPECT_EQ(lines[2], "<DICT>");
  EXPECT_EQ(lines.back(), "</DICTLIST>");

  const DictFileContent read = ReadDictFile(path);
  EXPECT_EQ(read.server_id, 7);
  ASSERT_EQ(read.items.size(), 2u);
  EXPECT_TRUE(read.items[0]->SameAs(first));
  EXPECT_TRUE(read.items[1]->SameAs(second));
  EXPECT_EQ(read.items[0]->GUID, first.GUID);
  EXPECT_EQ(read.items[0]->VARIABLES, first.VARIABLES);
}

TEST_F(DictFile, DamagedFilesAreRejectedWithTheirFault) {
  using Check = std::function<bool(const std::exception&)>;
  // A dynamic_cast of a pointer gives null on a mismatch instead of throwing, so each check simply
  // answers whether the exception has its type.
  const Check parse = [](const std::exception& e) { return !!dynamic_cast<const EXmlParserError*>(&e); };
  const Check convert = [](const std::exception& e) { return !!dynamic_cast<const EConvertError*>(&e); };
  const Check not_dict = [](const std::exception& e) { return !!dynamic_cast<const EDictFileError*>(&e); };
  const struct {
    const char* text;
    const Check& fault;
  } cases[] = {
      {"<DICTLIST><SERVERID>1</SERVERID><DICT><NAME>a</DICT></DICTLIST>", parse},
      {"<GALLERY><SERVERID>1</SERVERID></GALLERY>", not_dict},
      {"", not_dict},
      {"<DICTLIST><DICT><NAME>a</NAME></DICT></DICTLIST>", not_dict},
      {"<DICTLIST><SERVERID>0</SERVERID></DICTLIST>", not_dict},
      {"<DICTLIST><SERVERID>-3</SERVERID></DICTLIST>", not_dict},
      {"<DICTLIST><SERVERID>one</SERVERID></DICTLIST>", convert},
      {"<DICTLIST><SERVERID>1</SERVERID><DICT><LENGTH>9x</LENGTH></DICT></DICTLIST>", convert},
      {"<DICTLIST><SERVERID>1</SERVERID><DICT><GUID>{zz}</GUID></DICT></DICTLIST>", convert},
  };
  // Broken markup is a parser error. Another root, an empty text, or a platform number that is
  // absent, zero or negative means it is no dictionary file. A number or GUID that cannot be read,
  // such as a LENGTH of "9x", is a conversion error.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      ParseDictFile(c.text, "f.dic");
      ADD_FAILURE() << "accepted";
    } catch (const std::exception& e) {
      EXPECT_TRUE(c.fault(e)) << e.what();
      EXPECT_NE(std::string(e.what()), "");
    }
  }
  EXPECT_THROW(ReadDictFile("/nonexistent/f.dic"), EFileError);
}

TEST_F(DictFile, ImportedItemsGetFreshIdsAndThePlatformsTypes) {
  // In the third row VARCHAR (1) becomes type 10, whose longest length is 255, so 300 is cut to
  // 255. In the fourth NUMERIC (2) becomes type 11, and 12 and 4 stay because they lie within 38
  // and 10. Where no type fits, the item gets the default 13, which has neither length nor
  // decimals, so both become 0 and the item is counted as unknown.
  const struct {
    int server;
    int type, length, decimals;
    int want_type, want_length, want_decimals;
    int unknown;
    bool missing;
  } cases[] = {
      {2, 11, 12, 3, 11, 12, 3, 0, false},  // same platform: kept as it is
      {2, 99, 12, 3, 13, 0, 0, 1, false},   // same platform, a type it lacks: the default
      {1, 1, 300, 0, 10, 255, 0, 0, false}, // by code, clamped into the target's range
      {1, 2, 12, 4, 11, 12, 4, 0, false},
      {1, 77, 5, 0, 13, 0, 0, 1, false},    // the source platform lacks the type
      {9, 1, 5, 0, 13, 0, 0, 1, true},      // the file's platform is not installed
  };
  // The items of earlier rows are thrown away without entering the dictionary, yet a later row
  // must still get a higher ID, so an import uses up IDs for good.
  int32_t last = project.Dictionary.Get(0)->ID;
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.server << "/" << c.type);
    DictImport imported =
        ImportDictItems(project, File(c.server, {{"a", c.type, c.length, c.decimals}}));
    ASSERT_EQ(imported.items.size(), 1u);
    const TDict_item& a = *imported.items[0];
    EXPECT_EQ(a.IDTYPE, c.want_type);
    EXPECT_EQ(a.LENGTH, c.want_length);
    EXPECT_EQ(a.DECIMAL, c.want_decimals);
    EXPECT_EQ(imported.unknown_types, c.unknown);
    EXPECT_EQ(imported.platform_missing, c.missing);
    EXPECT_GT(a.ID, last);  // never one the model has handed out
    last = a.ID;
    EXPECT_EQ(project.Dictionary.Count(), 1);  // the model's dictionary is not touched
  }
}

}  // namespace
}  // namespace dravelin
