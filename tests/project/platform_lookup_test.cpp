/*
 * Checks how a project finds flags, variables, templates and data types when several sources may
 * define them. The fixture loads a shipped platform and a user customisation with the same ID,
 * hands both to the models object and selects that platform in the project. Flags and variables
 * are then looked up in the project, the customisation and the platform, in that order, while
 * templates are searched down a longer chain of levels. The tests give one name different values
 * in different sources, so the result shows which source answered.
 */
#include "core/project/platform_lookup.h"

#include <gtest/gtest.h>

#include "core/platform/calc_error.h"
#include "core/platform/dialogs.h"
#include "core/platforms/list_sady.h"
#include "core/project/list_models.h"
#include "core/project/projekt.h"

namespace dravelin {
namespace {

// Builds one TEMPLATE element; CDATA lets the value hold markup characters without escaping.
std::string Template(const char* name, const char* value, int level = 0, bool enabled = true) {
  return std::string("<TEMPLATE><NAME>") + name + "</NAME><ENABLED>" + (enabled ? "1" : "0") +
         "</ENABLED><LEVEL>" + std::to_string(level) + "</LEVEL><VALUE><![CDATA[" + value +
         "]]></VALUE></TEMPLATE>";
}

// A platform with ID 5, its user customisation and common templates in both files; the project
// uses it.
class PlatformLookup : public ::testing::Test {
 protected:
  // Order matters: the definitions are read and their variables rebuilt before they are joined,
  // and the models object must know both lists before SetServer looks up ID 5. The project's own
  // variables take effect through RefreshVars.
  PlatformLookup() {
    shipped.ReadDefinitions(
        "<SERVERS><SERVER><NAME>P</NAME><ID>5</ID><TEMPLATES>" + Template("t", "shipped") +
            Template("only_shipped", "s") +
            "</TEMPLATES><VARIABLES><![CDATA[lA 1\r\nlB 1\r\nlC 1\r\nlBad yes\r\ntext hello "
            "world\r\n"
            "]]></VARIABLES><TYPELIST><TYPE><NAME>Int</NAME><ID>40</ID></TYPE></TYPELIST>"
            "</SERVER><SYSTEM><TEMPLATES>" +
            Template("common", "shipped common") + "</TEMPLATES></SYSTEM></SERVERS>",
        "ts2");
    shipped.RebuildVariables();
    user.ReadDefinitions("<SERVERS><SERVER><NAME>P</NAME><ID>5</ID><TEMPLATES>" +
                             Template("t", "user", 3, false) + Template("u", "user") +
                             "</TEMPLATES><VARIABLES><![CDATA[lB 0\r\n]]></VARIABLES></SERVER>"
                             "<SYSTEM><TEMPLATES>" +
                             Template("usercommon", "user common") +
                             "</TEMPLATES></SYSTEM></SERVERS>",
                         "tu2");
    user.RebuildVariables();
    user.CompleteFrom(shipped);
    models.SetTypeSets(&shipped, &user);
    project.VARIABLES = {"lC 0", "lP 1"};
    project.RefreshVars();
    project.SetServer(5);
  }

  // Members are destroyed in reverse order, so the project, which borrows pointers into the lists
  // above it, must stay last.
  tlist_sady shipped;
  TCustomList_Sady user;
  TListModels models;
  TProjekt project{&models};
};

TEST_F(PlatformLookup, FlagsAreReadProjectFirstThenCustomisationThenPlatform) {
  EXPECT_TRUE(PlatformFlag(project, "lA"));    // platform
  EXPECT_FALSE(PlatformFlag(project, "lB"));   // the customisation's 0 wins
  EXPECT_FALSE(PlatformFlag(project, "lC"));   // the project's 0 wins over the platform's 1
  EXPECT_TRUE(PlatformFlag(project, " LP "));  // names ignore case and blanks
  // An unknown flag counts as false, unlike a value that isn't an integer, which throws.
  EXPECT_FALSE(PlatformFlag(project, "lNowhere"));
  EXPECT_TRUE(project.TypeSet->TypeSetFlag("lB"));  // the set's own list only
  try {
    PlatformFlag(project, "lBad");
    FAIL() << "a non-integer flag was read";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Promenna lBad neni Boolean");
  }
  std::string value = "untouched";
  // The name ends at the first blank and the rest of the line is the value, inner blank included.
  // A failed lookup leaves the caller's string as it was.
  EXPECT_TRUE(PlatformVariable(project, "TEXT", value));
  EXPECT_EQ(value, "hello world");
  EXPECT_FALSE(PlatformVariable(project, "missing", value));
  EXPECT_EQ(value, "hello world");
}

TEST_F(PlatformLookup, TemplatesResolveFromTheHighestLevelDown) {
  TTemplate* own = project.Templates.AddNew();
  own->NAME = "u";
  own->LEVEL = kLevelProject;
  TTemplate* attached = project.Templates.AddNew();
  // Shares its name with the project's template but is bound to object 12, so it answers for that
  // object only.
  attached->NAME = "u";
  attached->LEVEL = kLevelObject;
  attached->IDPARENT = 12;

  struct Case {
    const char* name;
    int32_t object;
    // kLevelAll searches the whole chain downwards, while a specific level is searched alone: "u"
    // for object 0 at kLevelObject finds nothing, though the project has one.
    uint8_t level;
    const TTemplate* expected;
    uint8_t level_found;
  } cases[] = {
      {"u", 12, kLevelAll, attached, kLevelObject},
      {"u", 13, kLevelAll, own, kLevelProject},
      {"u", 0, kLevelAll, own, kLevelProject},
      {"U ", 0, kLevelUserPlatform, user.FindCustomTypeSet(5)->Templates.Get(1), 3},
      // the user's disabled "t" is skipped, so the platform's answers
      {"t", 0, kLevelAll, shipped.Get(0)->Templates.Get(0), kLevelShippedPlatform},
      {"usercommon", 0, kLevelAll, user.CommonTemplates.Get(0), kLevelUserSystem},
      {"common", 0, kLevelAll, shipped.CommonTemplates.Get(0), kLevelShippedSystem},
      {"common", 0, kLevelShippedPlatform, nullptr, kLevelShippedPlatform},
      {"u", 12, kLevelObject, attached, kLevelObject},
      {"u", 0, kLevelObject, nullptr, kLevelObject},
  };
  for (const Case& c : cases) {
    // The level goes in as the place to search and comes back as the place of the find, so each
    // case needs its own copy. A miss at a specific level leaves it unchanged.
    uint8_t level = c.level;
    EXPECT_EQ(ResolveTemplate(project, c.name, c.object, level), c.expected) << c.name;
    EXPECT_EQ(level, c.level_found) << c.name;
  }
  // shipped templates report level 2 whatever their file said
  EXPECT_EQ(shipped.Get(0)->Templates.Get(0)->LEVEL, kLevelShippedPlatform);
}

TEST_F(PlatformLookup, AMissingTemplateAtLevelZeroIsATemplateError) {
  // Both starts end at the shipped system templates, the last place to look, where a miss throws
  // instead of returning null.
  for (uint8_t start : {uint8_t{kLevelAll}, uint8_t{kLevelShippedSystem}}) {
    uint8_t level = start;
    try {
      ResolveTemplate(project, "nothing", 0, level);
      FAIL() << "found a template that does not exist";
    } catch (const ECalcError& e) {
      EXPECT_STREQ(e.what(), "Makro nothing nenalezeno");
    }
  }
}

TEST_F(PlatformLookup, SetServerBorrowsTheSetAndResolveTypeFindsTypes) {
  EXPECT_EQ(project.TypeSet, shipped.Get(0));
  EXPECT_EQ(project.Types, &shipped.Get(0)->Types);
  EXPECT_EQ(project.CustomTypeSet(), user.FindCustomTypeSet(5));
  TDict_item* item = project.Dictionary.AddNew();
  item->IDTYPE = 40;
  ScriptedDialogs dialogs;
  ScopedDialogs scope(dialogs);
  EXPECT_EQ(project.ResolveType(40, 0)->NAME.str(), "Int");
  // With no type ID given, the type comes from the dictionary item's IDTYPE.
  EXPECT_EQ(project.ResolveType(0, item->ID)->NAME.str(), "Int");
  EXPECT_EQ(project.ResolveType(0, 99), nullptr);
  EXPECT_EQ(project.ResolveType(0, 0), nullptr);
  project.SetServer(6);
  // The unknown ID is kept, but both borrowed pointers are cleared so that nothing still refers to
  // the previous platform.
  EXPECT_EQ(project.IDSERVER, 6);
  EXPECT_EQ(project.TypeSet, nullptr);
  EXPECT_EQ(project.Types, nullptr);
  EXPECT_EQ(project.ResolveType(40, 0), nullptr);
  // Three lookups returned null and one server was unknown, yet only two messages appear: a null
  // result may come without a dialog.
  EXPECT_EQ(dialogs.messages(),
            (std::vector<std::string>{"Chyba pri vraceni typu", "Tahle sada neexistuje"}));
}

}  // namespace
}  // namespace dravelin
