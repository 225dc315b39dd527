// The shipped definition file: it loads, writes back byte for byte, and its platforms convert
// their types to one another.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "core/platforms/list_sady.h"

namespace dravelin {
namespace {

// The folder comes from a macro set at build time, so the test reads the source tree's copy.
const std::string kShipped = std::string(DRAVELIN_SOURCE_DATA_DIR) + "/Dravelin.TS2";

// Loads the definition file once and shares the list between the tests of this suite. A test that
// changed it would affect those that run after it.
class Shipped : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    sets_ = new tlist_sady;
    sets_->LoadDefinitions(kShipped);
    sets_->RebuildVariables();
  }
  static void TearDownTestSuite() { delete sets_; }
  static tlist_sady* sets_;
};
tlist_sady* Shipped::sets_ = nullptr;

TEST_F(Shipped, WritesBackByteIdentical) {
  std::ifstream in(kShipped, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  // RebuildVariables has already run in the suite's setup, so this also requires that it leaves
  // the written text alone.
  EXPECT_EQ(sets_->DefinitionsText(), bytes.str());
}

TEST_F(Shipped, HoldsThePlatformsWithTheTypeIdsTheCatalogueReadersUse) {
  // The IDs are compared as a set, so the order of platforms in the file does not matter.
  std::set<int> ids;
  for (TBase* b : sets_->items()) ids.insert(b->ID);
  EXPECT_EQ(ids, (std::set<int>{10, 20, 30, 40, 50, 60, 80}));
  // the InterBase reader's type IDs in both Firebird sets
  for (int set_id : {10, 80}) {
    // FindById gives the base type; the cast relies on the list holding type sets.
    const TList_typ& types = static_cast<TTyp_sady*>(sets_->FindById(set_id))->Types;
    for (int id : {10, 20, 30, 40, 50, 60, 70, 80, 100, 200})
      EXPECT_NE(types.FindById(id), nullptr) << set_id << " lacks " << id;
    EXPECT_TRUE(types.FindById(80)->LLENGTH && types.FindById(80)->LDECIMAL);  // Blob(seg,sub)
  }
  const TList_typ& dialect3 = static_cast<TTyp_sady*>(sets_->FindById(80))->Types;
  for (const char* code : {"DATE", "TIME", "TIMESTAMP", "BIGINT", "BOOLEAN"})
    EXPECT_NE(dialect3.FindTypeByCode(code), nullptr) << code;
  // the SQL Server reader gives length to these and length and decimals to 90 and 100
  const TList_typ& mssql = static_cast<TTyp_sady*>(sets_->FindById(20))->Types;
  for (int id : {10, 15, 20, 25, 130, 140, 90, 100}) {
    // ASSERT leaves the test here, before the lines below would use a null pointer.
    ASSERT_NE(mssql.FindById(id), nullptr) << id;
    EXPECT_TRUE(mssql.FindById(id)->LLENGTH) << id;
    // Types 90 and 100 must have decimals and the other six must not, so a wrongly set flag fails
    // as well as a missing one.
    EXPECT_EQ(mssql.FindById(id)->LDECIMAL, id == 90 || id == 100) << id;
  }
}

// Every flag the editors, the generation dialog and the conversion read, and the defaults of the
// referential-integrity switches.
const char* const kFlags[] = {"lIndexDescendSupp",
                              "lAtrDefaultSupp",
                              "lAtrCheckSupp",
                              "lAtrNotNullSupp",
                              "lAtrUniqueSupp",
                              "lConstraintFkSupp",
                              "lConstraintPkSupp",
                              "lDomainSupp",
                              "lDRISupp",
                              "lIndexClusterSupp",
                              "lIndexExprSupp",
                              "lIndexFilterSupp",
                              "lIndexNameUnique",
                              "lIndexStandSupp",
                              "lIndexUniqueSupp",
                              "lIndexCaseSensitiveSupp",
                              "lIndexCaseSensitive",
                              "lPkNotNull",
                              "lTriggerSupp",
                              "lAtrCheckConstraintSupp",
                              "lAtrDefaultConstraintSupp",
                              "lAtrUniqueConstraintSupp",
                              "lDriChildInsRestrictSupp",
                              "lDriChildUpdRestrictSupp",
                              "lDriParDelCascadeSupp",
                              "lDriParDelRestrictSupp",
                              "lDriParDelSetDefaultSupp",
                              "lDriParDelSetNullSupp",
                              "lDriParUpdCascadeSupp",
                              "lDriParUpdRestrictSupp",
                              "lDriParUpdSetDefaultSupp",
                              "lDriParUpdSetNullSupp",
                              "lAlterKeySupp",
                              "lProceduresSupp",
                              "lViewsSupp",
                              "lRoleSupp",
                              "lPermissRoleToObjectSupp",
                              "lPermissUserToObjectSupp",
                              "lPermissUserToRoleSupp",
                              "lDriParUpdRestrict",
                              "lDriParUpdCascade",
                              "lDriParUpdSetNull",
                              "lDriParUpdSetDefault",
                              "lDriParDelRestrict",
                              "lDriParDelCascade",
                              "lDriParDelSetNull",
                              "lDriParDelSetDefault",
                              "lDriChildInsRestrict",
                              "lDriChildUpdRestrict"};

// Walks through the platforms and checks what the code relies on when it reads them: each flag is
// present and readable, the default type exists, and each type has consistent limits. Trace and
// message texts name the platform and type at fault.
TEST_F(Shipped, EveryPlatformIsCompleteAndConsistent) {
  for (int i = 0; i < sets_->Count(); ++i) {
    const TTyp_sady& set = *sets_->Get(i);
    SCOPED_TRACE(set.NAME.str());
    for (const char* flag : kFlags) {
      EXPECT_TRUE(set.VarList.HasVar(flag)) << flag;
      // Being present is not enough: reading the flag must not throw either.
      EXPECT_NO_THROW(set.TypeSetFlag(flag)) << flag;
    }
    EXPECT_NE(set.Types.FindById(set.DEFAULTTYPEID), nullptr);
    EXPECT_GT(set.MAXLENGTHTABLENAME, 0);
    EXPECT_EQ(set.DEFAULTCHAR, "_");
    EXPECT_EQ(set.DELIMCHARACTERSPARSER, "'");
    std::set<std::string> codes;
    for (const TTyp& t : set.Types) {
      EXPECT_TRUE(t.IsValid());
      EXPECT_FALSE(t.PHNAME.empty()) << t.NAME.str();
      // Conversion looks types up by this code, so with two alike the result would depend on their
      // order.
      EXPECT_TRUE(codes.insert(t.TRANSFORMCODE).second) << "two types coded " << t.TRANSFORMCODE;
      // Codes are kept trimmed and in upper case, so the stored form is already the normal one.
      EXPECT_EQ(t.TRANSFORMCODE, UpperCase(Trim(t.TRANSFORMCODE)));
      // Limits are compared only where the type takes a length; elsewhere they carry no meaning.
      // The default must lie within them, ends included.
      if (t.LLENGTH) {
        EXPECT_LE(t.MINLENGTH, t.DEFAULTLENGTH) << t.NAME.str();
        EXPECT_LE(t.DEFAULTLENGTH, t.MAXLENGTH) << t.NAME.str();
      }
      if (t.LDECIMAL) {
        EXPECT_LE(t.MINDECIMAL, t.DEFAULTDECIMAL) << t.NAME.str();
        EXPECT_LE(t.DEFAULTDECIMAL, t.MAXDECIMAL) << t.NAME.str();
      }
      if (t.EXPORTTO != 0) {
        // an auto-increment key becomes the plain integer of the same size in the child
        const TTyp* plain = set.Types.FindById(t.EXPORTTO);
        ASSERT_NE(plain, nullptr) << t.NAME.str();
        // The replacement must not name a further one, so a single lookup always ends at a plain
        // type.
        EXPECT_EQ(plain->EXPORTTO, 0);
      }
    }
  }
}

// The type a platform conversion picks: the same code, else the first TRANSFORMTO code the target
// has, else none (the target's default type).
const TTyp* Counterpart(const TTyp& source, const TTyp_sady& target) {
  // The type's own code comes first, so a platform with an exact match never gets a fallback from
  // TRANSFORMTO.
  if (const TTyp* t = target.Types.FindTypeByCode(source.TRANSFORMCODE)) return t;
  return target.Types.FindTypeByCodes(source.TRANSFORMTO);
}

// Tries each type of each platform against all platforms, its own included. Missing counterparts
// are accepted only for computed columns, and only on the platforms listed.
TEST_F(Shipped, EveryTypeConvertsToEveryOtherPlatform) {
  // Computed columns need a data type on these platforms, so there is no counterpart.
  const std::set<std::string> no_computed = {"PostgreSQL 13 and later",
                                             "MySQL 8 / MariaDB 10.6 and later", "SQLite 3",
                                             "Oracle 19c and later"};
  for (int i = 0; i < sets_->Count(); ++i) {
    for (int j = 0; j < sets_->Count(); ++j) {
      const TTyp_sady& from = *sets_->Get(i);
      const TTyp_sady& to = *sets_->Get(j);
      for (const TTyp& t : from.Types) {
        const TTyp* target = Counterpart(t, to);
        const bool allowed = t.TRANSFORMCODE == "COMPUTED" && no_computed.count(to.NAME);
        // Comparing the two flags works both ways: a lost counterpart fails, and so does one that
        // turns up on a platform listed as having none. The listed platforms therefore must not
        // define a COMPUTED type themselves.
        EXPECT_EQ(target == nullptr, allowed)
            << from.NAME.str() << " " << t.NAME.str() << " -> " << to.NAME.str();
      }
    }
  }
}

TEST_F(Shipped, NaturalCounterparts) {
  // Rows give the source set and type, the target set, and the expected result. Money from set 20
  // finds the same code in set 30, so its numbers are -2. Set 40 has no such code, so the fallback
  // is numeric with length 19 and decimals 4. A -1 stands for a number the fallback does not give,
  // as with char, which has length 36 and no decimals.
  struct Case {
    int from_set, type;
    int to_set;
    const char* expected;  // PHNAME of the target type
    int length, decimals;  // what TransformParams gives for a fallback (-2: direct match)
  } cases[] = {
      {30, 20, 10, "VARCHAR", -2, -2},            // PostgreSQL varchar
      {30, 72, 10, "DATE", -1, -1},               // date → dialect 1 DATE (a timestamp)
      {80, 95, 10, "SMALLINT", -1, -1},           // boolean where there is none
      {20, 110, 30, "money", -2, -2},             // money → money
      {20, 110, 40, "numeric", 19, 4},            // money → numeric(19,4)
      {20, 47, 30, "serial", -2, -2},             // identity → serial
      {30, 48, 10, "NUMERIC", 18, 0},             // bigserial, dialect 1
      {30, 160, 20, "uniqueidentifier", -2, -2},  // uuid
      {30, 160, 40, "char", 36, -1},              // uuid where there is none
      {40, 28, 60, "CLOB", -2, -2},               // longtext
      {10, 70, 80, "TIMESTAMP", -2, -2},          // dialect 1 DATE holds a time too
  };
  for (const Case& c : cases) {
    const TTyp& source =
        *static_cast<TTyp_sady*>(sets_->FindById(c.from_set))->Types.FindById(c.type);
    const TTyp* target = Counterpart(source, *static_cast<TTyp_sady*>(sets_->FindById(c.to_set)));
    // The target is used right below, so a missing one has to end the test here.
    ASSERT_NE(target, nullptr) << source.NAME.str();
    EXPECT_EQ(target->PHNAME, c.expected) << source.NAME.str();
    if (c.length == -2) {
      // PHNAME alone could match by way of a fallback; equal codes prove the direct match.
      EXPECT_EQ(target->TRANSFORMCODE, source.TRANSFORMCODE);
      continue;
    }
    // No row expects -3, so a value that TransformParams leaves unwritten shows up as a failure.
    int length = -3, decimals = -3;
    // The target's code picks the entry of the source's TRANSFORMTO whose numbers are wanted.
    // PHNAME would not do, as it is the platform's own spelling and may be in lower case.
    source.TransformParams(target->TRANSFORMCODE, length, decimals);
    EXPECT_EQ(length, c.length) << source.NAME.str();
    EXPECT_EQ(decimals, c.decimals) << source.NAME.str();
  }
}

}  // namespace
}  // namespace dravelin
