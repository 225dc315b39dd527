/*
 * Converts small models from one database platform to another and checks both the changed model
 * and the Czech report lines. The fixture builds five platforms in memory and a project on
 * platform 1, and each test adds the objects it needs. ConvertModel changes the given project in
 * place, while RunConversion leaves it alone and returns a converted copy. Report lines are
 * compared word for word, so changing a message means changing the expectation here.
 */
#include "core/project/convert_model.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/files/model_dump.h"
#include "core/platform/dialogs.h"
#include "core/platforms/list_sady.h"
#include "core/project/list_models.h"
#include "core/project/prevod_sady.h"
#include "core/project/projekt.h"
#include "project/model_fixture.h"
#include "project/platform_fixture.h"

namespace dravelin {
namespace {

using testing::AddEntityWith;
using testing::AttributeNamed;
using testing::kAllFeatures;
using testing::Server;
using testing::Type;

// Platforms: 1 the source; 2 a target with narrower types, short names, primary keys NOT NULL
// and no defaults, checks, unique indexes or referential integrity; 3 a target without column
// indexes; 4 a target whose default type is missing; 5 a target with every feature.
class Conversion : public ::testing::Test {
 protected:
  // The order matters: definitions are read and their variables rebuilt, then the model list is
  // given the set, and only then is the project put on platform 1.
  Conversion() {
    const std::string source_types =
        Type(1, "VARCHAR", "VARCHAR", "", true, 1, 1000, 50) +
        Type(2, "NUMERIC", "NUMERIC", "", true, 1, 38, 18, true, 0, 18, 2) +
        Type(3, "MONEY", "MONEY", "decimal,30,6;numeric,20,2", false, 0, 0, 0) +
        Type(4, "BOOL", "BOOL", "smallint", false, 0, 0, 0) +
        Type(5, "GEOMETRY", "GEOMETRY", "", false, 0, 0, 0) +
        Type(6, "INT", "INT", "", false, 0, 0, 0) +
        Type(7, "FLAGS", "FLAGS", "Numeric,5", false, 0, 0, 0) +
        Type(8, "SMALLINT", "SMALLINT", "", false, 0, 0, 0);
    // These ranges are tighter than the source ones, which is what forces changes: VARCHAR goes
    // from at most 1000 to 255, and the decimals of NUMERIC from at most 18 to 10.
    const std::string narrow_types =
        Type(10, "VARCHAR2", "VARCHAR", "", true, 1, 255, 30) +
        Type(11, "NUMBER", "numeric", "", true, 1, 38, 10, true, 0, 10, 0) +
        Type(12, "SMALLINT", "SMALLINT", "", true, 1, 10, 4, true, 0, 3, 1) +
        Type(13, "INTEGER", "INT", "", true, 0, 0, 9, false, 0, 0, 0);
    shipped.ReadDefinitions("<SERVERS>" + Server(1, "Source", source_types, 6, kAllFeatures) +
                                Server(2, "Narrow", narrow_types, 13,
                                       "lIndexStandSupp 1\nlPkNotNull 1\nlAtrNotNullSupp 1\n", 8) +
                                Server(3, "NoIndexes", narrow_types, 13, "lAtrNotNullSupp 1\n") +
                                Server(4, "Broken", narrow_types, 99, kAllFeatures) +
                                Server(5, "Full", narrow_types, 13, kAllFeatures) + "</SERVERS>",
                            "ts2");
    shipped.RebuildVariables();
    models.SetTypeSets(&shipped, nullptr);
    project.SetServer(1);
  }

  // The lookup result is dereferenced at once, so the id must be one of the platforms 1 to 5
  // defined above.
  const TTyp_sady& Platform(int id) { return *static_cast<TTyp_sady*>(shipped.FindById(id)); }

  // Looks for a whole line, not a part of one, so quotes, numbers and punctuation must match as
  // well.
  bool Reported(const TextLines& report, const std::string& line) {
    return std::find(report.begin(), report.end(), line) != report.end();
  }

  // The model list points at the platforms and the project points at the model list. Members are
  // destroyed in reverse order, so this order keeps each pointer's target alive long enough.
  tlist_sady shipped;
  TListModels models;
  TProjekt project{&models};
};

TEST_F(Conversion, TypesMapByCodeThenByFallbackThenToTheDefaultType) {
  struct Case {
    int type, length, decimals;
    int want_type, want_length, want_decimals;
    const char* report;  // the line naming the attribute, or "" for none
  } cases[] = {
      {1, 300, 0, 10, 255, 0, "Atribut \"E.a0\": délka 300 změněna na 255"},
      {1, 40, 0, 10, 40, 0, ""},
      {2, 12, 14, 11, 12, 10, "Atribut \"E.a2\": počet desetinných míst 14 změněn na 10"},
      // the first fallback the target has gives (20,2), clamped into the target's ranges
      {3, 0, 0, 11, 20, 2, ""},
      // a fallback without parameters: the target's default length and decimals
      {4, 7, 7, 12, 4, 1, ""},
      // a fallback whose code the definitions write in mixed case still gives its length
      {7, 0, 0, 11, 5, 0, ""},
      {5, 9, 9, 13, 9, 0,
       "Atribut \"E.a6\": typ GEOMETRY nemá na platformě Narrow obdobu, použit výchozí typ "
       "INTEGER"},
      {77, 9, 9, 13, 9, 0,
       "Atribut \"E.a7\": typ s ID 77 na zdrojové platformě neexistuje, použit výchozí typ "
       "INTEGER"},
  };
  TEntita* e = AddEntityWith(project, "E", {});
  std::vector<TAtribut*> attributes;
  for (const Case& c : cases) {
    TAtribut* a = project.Attributes.AddNew();
    a->IDENT = e->ID;
    // The name carries the case index, so the expected lines can refer to it: the GEOMETRY case is
    // number 6 and is reported as "E.a6".
    a->NAME = "a" + std::to_string(attributes.size());
    a->IDTYPE = c.type;
    a->LENGTH = c.length;
    a->DECIMAL = c.decimals;
    attributes.push_back(a);
  }
  TDict_item* domain = project.Dictionary.AddNew();
  domain->NAME = "D";
  domain->IDTYPE = 1;
  domain->LENGTH = 999;
  TAtribut* typed_by_domain = project.Attributes.AddNew();
  typed_by_domain->IDENT = e->ID;
  typed_by_domain->IDDICT = domain->ID;
  // GEOMETRY has no counterpart on the target, so if this attribute were converted by its own type
  // it would end up as 13. That makes the unchanged 5 below meaningful.
  typed_by_domain->IDTYPE = 5;

  TextLines report;
  const ConversionSummary summary = ConvertModel(project, Platform(2), report);

  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE("case " + std::to_string(i));
    EXPECT_EQ(attributes[i]->IDTYPE, cases[i].want_type);
    EXPECT_EQ(attributes[i]->LENGTH, cases[i].want_length);
    EXPECT_EQ(attributes[i]->DECIMAL, cases[i].want_decimals);
    if (*cases[i].report) {
      EXPECT_TRUE(Reported(report, cases[i].report));
    }
  }
  // Only type 77 counts here. GEOMETRY also ends at the default type, but the source platform does
  // know it.
  EXPECT_EQ(summary.unknown_source_types, 1);
  EXPECT_EQ(domain->IDTYPE, 10);
  EXPECT_EQ(domain->LENGTH, 255);
  EXPECT_TRUE(Reported(report, "Doména \"D\": délka 999 změněna na 255"));
  EXPECT_EQ(typed_by_domain->IDTYPE, 5);  // an attribute with a domain takes the domain's type
  // Fallbacks are reported per type with a count of attributes. The target has no decimal, so
  // MONEY passes over its first fallback and takes numeric, which is NUMBER there.
  EXPECT_TRUE(Reported(report, "Typ MONEY převeden na náhradní typ NUMBER (atributy: 1)"));
  // The dictionary is handled first, and its heading opens the report.
  EXPECT_EQ(report[0], "Převádím slovník");
}

TEST_F(Conversion, NamesFollowTheTargetRulesAndUnsupportedFeaturesAreDroppedAndReported) {
  TEntita* e = AddEntityWith(project, "E", {"*id", "note"});
  e->PHNAME = "ORDER-LINE#ITEMS";
  // The conversion works in place, so pointers taken before it still lead to the same objects
  // afterwards.
  TAtribut* id = AttributeNamed(project, e, "id");
  TAtribut* note = AttributeNamed(project, e, "note");
  note->COLNAME = "a very long note";
  note->DEFAULT = "'x'";
  note->CHECK = "note <> ''";
  note->NOTNULL = true;
  TIndex* index = project.Indexes.AddNew();
  index->IDENT = e->ID;
  index->NAME = "IX-NOTE-LONG";
  // All three flags are set so that each one has something to lose on a target that supports none
  // of them.
  index->UNIQUE = index->DESCEND = index->CLUSTERED = true;
  TRelace* r = project.Relations.AddNew();
  // Any value other than 0 stands for a referential action here; the target supports none, so it
  // must come back as 0.
  r->INTEGPARDELETE = 3;
  const Guid old_guid = project.GUID;

  TextLines report;
  ConvertModel(project, Platform(2), report);

  EXPECT_EQ(e->PHNAME.str(), "ORDER_LI");  // invalid characters filled, then cut to 8
  // Each kind of name has its own limit on this platform: 8 characters for tables, 10 for columns
  // and 6 for indexes. "a very long note" becomes "a_very_long_note" and is then cut to 10.
  EXPECT_EQ(note->COLNAME.str(), "a_very_lon");
  EXPECT_TRUE(id->NOTNULL);  // the target makes primary keys NOT NULL
  EXPECT_TRUE(note->NOTNULL);
  EXPECT_EQ(note->DEFAULT, "");
  EXPECT_EQ(note->CHECK, "");
  EXPECT_EQ(index->NAME.str(), "IX_NOT");
  EXPECT_FALSE(index->UNIQUE || index->DESCEND || index->CLUSTERED);
  EXPECT_EQ(r->INTEGPARDELETE, 0);
  // The converted model gets a new identity even though it is the same object in memory.
  EXPECT_NE(project.GUID, old_guid);
  // The column line already uses the new table name ORDER_LI, so tables have to be renamed before
  // their columns are reported.
  for (const char* line : {"Tabulka \"ORDER-LINE#ITEMS\" přejmenována na \"ORDER_LI\"",
                           "Sloupec \"ORDER_LI.a very long note\" přejmenován na \"a_very_lon\"",
                           "Výchozí hodnoty odstraněny, platforma je nepodporuje: 1",
                           "Kontroly odstraněny, platforma je nepodporuje: 1",
                           "Unikátnost indexů odstraněna, platforma ji nepodporuje: 1",
                           "Referenční akce vztahů odstraněny, platforma je nepodporuje: 1"})
    EXPECT_TRUE(Reported(report, line)) << line;
}

TEST_F(Conversion, DefaultsAndChecksOfATypeWrittenDifferentlyAreNamedForReview) {
  TDict_item* flag = project.Dictionary.AddNew();
  flag->NAME = "D_FLAG";
  flag->IDTYPE = 4;  // BOOL becomes SMALLINT
  flag->DEFAULT = "TRUE";
  flag->CHECK = "VALUE IN (TRUE, FALSE)";
  TDict_item* count = project.Dictionary.AddNew();
  count->NAME = "D_COUNT";
  count->IDTYPE = 8;  // SMALLINT stays SMALLINT
  count->DEFAULT = "0";
  TextLines report;
  // Platform 5 supports defaults and checks, so they are kept. What remains is the warning that
  // their text was written for another type.
  ConvertModel(project, Platform(5), report);
  const TextLines review = {
      "Doména \"D_FLAG\": výchozí hodnota \"TRUE\" je psána pro typ BOOL, po převodu na SMALLINT "
      "ji zkontrolujte",
      "Doména \"D_FLAG\": kontrola \"VALUE IN (TRUE, FALSE)\" je psána pro typ BOOL, po převodu "
      "na SMALLINT ji zkontrolujte"};
  // Skips the dictionary heading and takes the next two lines, default before check. The report
  // must therefore hold at least three lines.
  const TextLines reviewed(report.begin() + 1, report.begin() + 3);
  EXPECT_EQ(reviewed, review);
  // D_COUNT also has a default, but its type keeps the same name on the target, so nothing about
  // it may be reported.
  for (const std::string& line : report) EXPECT_EQ(line.find("D_COUNT"), std::string::npos);
}

TEST_F(Conversion, ATargetWithoutColumnIndexesLosesEveryIndex) {
  TEntita* e = AddEntityWith(project, "E", {"*id"});
  TIndex* index = project.Indexes.AddNew();
  index->IDENT = e->ID;
  // The index column is a separate record tied to the index by ID, so it has to be removed along
  // with the index or it would point at nothing.
  TIndex_item* column = project.IndexItems.AddNew();
  column->IDINDEX = index->ID;
  TextLines report;
  ConvertModel(project, Platform(3), report);
  EXPECT_EQ(project.Indexes.Count(), 0);
  EXPECT_EQ(project.IndexItems.Count(), 0);
  EXPECT_EQ(report.back(), kIndexesNotConverted);
}

TEST_F(Conversion, ATargetWithoutItsDefaultTypeConvertsNothing) {
  TEntita* e = AddEntityWith(project, "E", {"*id"});
  // The hyphen is a character that renaming replaces on platform 2, so finding it intact shows the
  // failure came before any renaming. The old report line likewise shows that the report was not
  // cleared.
  e->PHNAME = "A-B";
  TextLines report = {"old"};
  EXPECT_THROW(ConvertModel(project, Platform(4), report), EConversionError);
  EXPECT_EQ(e->PHNAME.str(), "A-B");
  EXPECT_EQ(report, TextLines{"old"});
}

TEST_F(Conversion, TheRunConvertsACopyAndRefusesTheOwnPlatform) {
  TEntita* e = AddEntityWith(project, "E", {"*id"});
  AttributeNamed(project, e, "id")->IDTYPE = 1;
  AttributeNamed(project, e, "id")->LENGTH = 300;
  // A text dump of the whole model catches a change anywhere in it, not just in the fields this
  // test knows about.
  const TextLines before = DumpModel(project);

  ConversionOptions options;
  // The project already sits on platform 1, so this run must be refused with a reason, without a
  // project and without adding to the model list.
  options.target = &Platform(1);
  const ConversionResult refused = RunConversion(project, models, options);
  EXPECT_EQ(refused.refusal, kSamePlatform);
  EXPECT_EQ(refused.project, nullptr);
  EXPECT_EQ(models.Count(), 1);

  options.target = &Platform(2);
  const ConversionResult done = RunConversion(project, models, options);
  ASSERT_NE(done.project, nullptr);
  EXPECT_EQ(DumpModel(project), before);
  const TProjekt& copy = *done.project;
  EXPECT_EQ(copy.IDSERVER, 2);
  EXPECT_EQ(copy.TypeSet, &Platform(2));
  EXPECT_TRUE(copy.Modified);
  // Length 300 is cut to 255 in the copy only; the dump compared above shows the original still
  // has its own value.
  EXPECT_EQ(copy.Attributes.Get(0)->LENGTH, 255);
  // The report is also stored with the copy, so it stays available from the model itself.
  EXPECT_EQ(done.report, copy.CheckMessages);
  EXPECT_EQ(models.Count(), 2);
}

// One object of each part is created, then one option at a time is switched off. Every run starts
// from the same project, which works because a run does not change its source.
TEST_F(Conversion, EachUncheckedOptionRemovesOnlyItsOwnPart) {
  TEntita* e = AddEntityWith(project, "E", {"*id"});
  e->TRIGGERUSER = {"trigger text"};
  e->STORAGE = {"entity storage"};
  TIndex* index = project.Indexes.AddNew();
  index->IDENT = e->ID;
  index->STORAGE = {"index storage"};
  project.Relations.AddNew()->INTEGPARUPDATE = 3;
  for (uint8_t kind : {kUserTrigger, kProcedure, kView}) project.Triggers.AddNew()->TRIGTYPE = kind;

  // what is left of each part: entity trigger texts, indexes, referential actions, entity
  // storage, index storage, procedures, triggers, views
  auto parts = [](const TProjekt& p) {
    // Procedures, views and user triggers share one list and differ by kind, so they are counted
    // by TRIGTYPE.
    auto kind = [&](uint8_t k) {
      int n = 0;
      for (const TTrigger& t : p.Triggers) n += t.TRIGTYPE == k;
      return n;
    };
    const TEntita& entity = *p.Entities.Get(0);
    // The count is tested first because the run without indexes leaves no first index to read.
    const int index_storage = p.Indexes.Count() ? !p.Indexes.Get(0)->STORAGE.empty() : 0;
    return std::vector<int>{
        !entity.TRIGGERUSER.empty(), p.Indexes.Count(), p.Relations.Get(0)->INTEGPARUPDATE != 0,
        !entity.STORAGE.empty(),     index_storage,     kind(kProcedure),
        kind(kUserTrigger),          kind(kView)};
  };
  // Pointers to the option fields let one loop switch each of them off. Their order must match the
  // order of the values returned by parts, since the same index is used for both.
  bool ConversionOptions::*const options[] = {&ConversionOptions::keep_user_trigger_texts,
                                              &ConversionOptions::keep_indexes,
                                              &ConversionOptions::keep_referential_actions,
                                              &ConversionOptions::keep_entity_storage,
                                              &ConversionOptions::keep_index_storage,
                                              &ConversionOptions::keep_procedures,
                                              &ConversionOptions::keep_triggers,
                                              &ConversionOptions::keep_views};
  for (size_t i = 0; i < std::size(options); ++i) {
    SCOPED_TRACE("option " + std::to_string(i));
    ConversionOptions o;
    // Platform 5 supports every feature, so anything missing from the result was removed by the
    // option and not by the platform.
    o.target = &Platform(5);
    o.*options[i] = false;
    const ConversionResult result = RunConversion(project, models, o);
    std::vector<int> want(std::size(options), 1);
    want[i] = 0;
    // without indexes there is no index storage either
    if (i == 1) want[4] = 0;
    EXPECT_EQ(parts(*result.project), want);
  }
}

}  // namespace
}  // namespace dravelin
