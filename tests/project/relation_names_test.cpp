/*
 * Checks the names RelationshipConstraintNames works out for the foreign keys of a whole project.
 * Names come from a relationship's own physical name, from a pattern in it or from the project's
 * default pattern, and are then cut to the platform's limit and numbered until unique. Tests add
 * tables and relationships through Table and Relate, then read the results back with NamesOf. As
 * uniqueness depends on everything in the project, each added relationship or index can alter the
 * names of others.
 */
#include "core/project/relation_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/platforms/list_sady.h"
#include "core/project/list_models.h"
#include "core/project/projekt.h"

namespace dravelin {
namespace {

// A project on a platform whose names may be 20 characters long.
class RelationNames : public ::testing::Test {
 protected:
  // The setup runs from definitions to project: the shipped set is read and its variables built,
  // the user set is completed from it, and models gets both before the project, which was made
  // with &models, selects platform 5.
  RelationNames() {
    shipped.ReadDefinitions(
        "<SERVERS><SERVER><NAME>P</NAME><ID>5</ID><MAXLENGTHCOLNAME>20</MAXLENGTHCOLNAME>"
        "</SERVER></SERVERS>",
        "ts2");
    shipped.RebuildVariables();
    user.CompleteFrom(shipped);
    models.SetTypeSets(&shipped, &user);
    project.SetServer(5);
  }

  TEntita* Table(const std::string& name) {
    TEntita* e = project.Entities.AddNew();
    e->NAME = name;
    e->PHNAME = name;
    return e;
  }

  TRelace* Relate(const TEntita* parent, const TEntita* child, const std::string& physical = "",
                  const std::string& name = "r") {
    TRelace* r = project.Relations.AddRelation(parent->ID, child->ID);
    r->TYPEREL = kNonIdentifying;
    r->NAME = name;
    r->PhysicalName = physical;
    return r;
  }

  // The names of the relationships, in the order given.
  std::vector<std::string> NamesOf(std::initializer_list<const TRelace*> relationships) {
    const auto names = RelationshipConstraintNames(project);
    std::vector<std::string> out;
    for (const TRelace* r : relationships) {
      const auto it = names.find(r->ID);
      out.push_back(it == names.end() ? "<none>" : it->second);
    }
    return out;
  }

  // Members are destroyed in reverse order, so project goes first, while the models list it has to
  // leave still exists. Keep project below models.
  tlist_sady shipped;
  TCustomList_Sady user;
  TListModels models;
  TProjekt project{&models};
};

TEST_F(RelationNames, BlankNamesGetTheDefaultPatternMadeUniqueWithinTheLimit) {
  TEntita* album = Table("album");
  TEntita* artist = Table("artist");
  TEntita* long_child = Table("purchase_order_line");  // fk_ + 19 characters: beyond 20
  const TRelace* a = Relate(artist, album);
  const TRelace* b = Relate(artist, album);               // the same pair again
  const TRelace* c = Relate(artist, long_child);
  const TRelace* d = Relate(album, long_child, "  ");     // blank counts as none
  const TRelace* e = Relate(album, long_child, "", "x");  // cut to the same text as d
  // The number counts towards the limit of 20: "fk_purchase_order_line_album" is cut to 18
  // characters, "fk_purchase_order_", before "_2" is added, which explains the double underscore.
  EXPECT_EQ(NamesOf({a, b, c, d, e}),
            (std::vector<std::string>{"fk_album_artist", "fk_album_artist_2",
                                      "fk_purchase_order_li", "fk_purchase_order__2",
                                      "fk_purchase_order__3"}));
}

TEST_F(RelationNames, OwnNamesComeFirstAndPatternsAvoidEveryConstraintName) {
  TEntita* album = Table("album");
  TEntita* artist = Table("artist");
  // This expands to "PK_artist" and so blocks "pk_artist" for clash_pk, which becomes
  // "pk_artist_2". The comparison ignores case, as it does for the upper-case index name below.
  artist->PKCONSTRAINT = "PK_%tablename%";
  TIndex* index = project.Indexes.AddNew();
  index->NAME = "FK_ALBUM_ARTIST_3";
  const TRelace* pattern = Relate(artist, album, "%relname%_fk", "Artist");
  const TRelace* blank = Relate(artist, album);
  const TRelace* clash_pk = Relate(album, artist, "pk_%childtablename%");
  const TRelace* own = Relate(artist, album, "fk_album_artist");  // later, yet taken first
  const TRelace* own_long = Relate(artist, album, "a_name_of_the_users_own_beyond_the_limit");
  EXPECT_EQ(NamesOf({pattern, blank, clash_pk, own, own_long}),
            (std::vector<std::string>{"Artist_fk", "fk_album_artist_2", "pk_artist_2",
                                      "fk_album_artist", "a_name_of_the_users_"}));
  // the third name from the pattern would be fk_album_artist_3, which an index has
  EXPECT_EQ(NamesOf({Relate(artist, album)}), (std::vector<std::string>{"fk_album_artist_4"}));
}

TEST_F(RelationNames, ProjectPatternPlatformRoomAndKeyMigratingRelationshipsOnly) {
  TEntita* album = Table("album");
  TEntita* artist = Table("artist");
  project.DEFAUTPHRELNAME = "ref_%parenttablename%_%childtablename%";
  const TRelace* blank = Relate(artist, album);
  TRelace* no_migration = Relate(artist, album);
  no_migration->TYPEREL = kNoMigration;
  EXPECT_EQ(NamesOf({blank, no_migration}),
            (std::vector<std::string>{"ref_artist_album", "<none>"}));
  // MAXLENGTHRELNAME keeps room below the column-name limit for names built from these
  project.VarList.SetText("MAXLENGTHRELNAME", "12");
  // With 12 characters, "ref_artist_album" becomes "ref_artist_a". The second relationship keeps
  // 10 of them and adds "_2", giving "ref_artist_2".
  EXPECT_EQ(NamesOf({blank, Relate(artist, album)}),
            (std::vector<std::string>{"ref_artist_a", "ref_artist_2"}));
  // not a number, or no smaller than the column-name limit: the column-name limit
  for (const char* ignored : {"x", "0", "25"}) {
    project.VarList.SetText("MAXLENGTHRELNAME", ignored);
    EXPECT_EQ(NamesOf({blank}), (std::vector<std::string>{"ref_artist_album"})) << ignored;
  }
}

TEST_F(RelationNames, NewModelsStartWithTheDefaultPatternUnlessThePlatformNamesOne) {
  project.ApplyPlatformRiDefaults();
  EXPECT_EQ(project.DEFAUTPHRELNAME, kDefaultRelationshipNamePattern);
  // The platform variable now wins over the pattern that the first call stored, so the second call
  // must overwrite DEFAUTPHRELNAME even though it is no longer blank.
  project.VarList.SetText("DEFAUTPHRELNAME", "%relname%");
  project.ApplyPlatformRiDefaults();
  EXPECT_EQ(project.DEFAUTPHRELNAME, "%relname%");
}

}  // namespace
}  // namespace dravelin
