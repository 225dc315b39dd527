/*
 * Checks key migration on small hand-built projects, where key attributes of a parent entity are
 * copied into the child entity of a relationship. Tests that call AddRelationship on the project
 * get the first copies at once. Tests that edit fields or add to the Relations list directly
 * change only the data, and MigrateKeys must then bring the copies up to date. The later tests
 * cover the search for cycles, the copies a subtype takes from its super-type, and default column
 * names. The expectations lean on list order: an entity's own attributes come first and migrated
 * copies are appended after them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/model/typ.h"
#include "core/platform/dialogs.h"
#include "core/project/key_names.h"
#include "model_fixture.h"

namespace dravelin {
namespace {

using testing::AddEntityWith;
using testing::AttributeNamed;
using testing::AttributesOf;

// Each test gets a fresh project, and error boxes are recorded in dialogs instead of being shown.
// scope holds on to dialogs, so it is declared after it and destroyed before it.
class KeyMigration : public ::testing::Test {
 protected:
  TProjekt p;
  ScriptedDialogs dialogs;
  ScopedDialogs scope{dialogs};
};

TEST_F(KeyMigration, IdentifyingChainsCarryCopiesOfCopies) {
  TEntita* a = AddEntityWith(p, "A", {"*a1", "*a2", "note"});
  TEntita* b = AddEntityWith(p, "B", {"*b1"});
  TEntita* c = AddEntityWith(p, "C", {"*c1"});
  TRelace* ab = p.AddRelationship(a->ID, b->ID, kIdentifying);
  p.AddRelationship(b->ID, c->ID, kIdentifying);

  // B now holds its own b1 followed by the copies of a1 and a2, so index 1 is the copy of a1. The
  // copy records the source attribute, the relationship and the parent entity it came from.
  const auto in_b = AttributesOf(p, b);
  ASSERT_EQ(in_b.size(), 3u);
  EXPECT_EQ(in_b[1]->NAME.str(), "a1");
  EXPECT_TRUE(in_b[1]->PK);
  EXPECT_EQ(in_b[1]->IDFKATR, AttributeNamed(p, a, "a1")->ID);
  EXPECT_EQ(in_b[1]->IDFKREL, ab->ID);
  EXPECT_EQ(in_b[1]->IDFKENT, a->ID);
  EXPECT_TRUE(b->DEPENDENT);
  // C copies B's whole key, including B's copies, each pointing one level up
  const auto in_c = AttributesOf(p, c);
  // The four are c1 and then copies of b1, a1 and a2 in B's order, so index 2 comes from B's copy
  // of a1 and not from A directly.
  ASSERT_EQ(in_c.size(), 4u);
  EXPECT_EQ(in_c[2]->IDFKATR, in_b[1]->ID);
  EXPECT_EQ(in_c[2]->IDFKENT, b->ID);

  // non-identifying: B keeps the copies without the key flag; C loses the copies of them
  ab->TYPEREL = kNonIdentifying;
  // Two calls are needed. The first clears the key flag on B's copies, but with ab no longer
  // identifying it does not descend to B. The second recomputes B's DEPENDENT flag and drops C's
  // copies of attributes that stopped being keys, leaving c1 and the copy of b1.
  p.MigrateKeys(a->ID, true, true);
  p.MigrateKeys(b->ID, true, true);
  EXPECT_FALSE(AttributesOf(p, b)[1]->PK);
  EXPECT_FALSE(b->DEPENDENT);
  EXPECT_EQ(AttributesOf(p, c).size(), 2u);

  // a relationship that migrates nothing loses its copies
  ab->TYPEREL = kNoMigration;
  p.MigrateKeys(a->ID, true, true);
  EXPECT_EQ(AttributesOf(p, b).size(), 1u);
}

TEST_F(KeyMigration, ALostKeyAttributeTakesItsCopyAndKeyColumnsAlong) {
  TEntita* a = AddEntityWith(p, "A", {"*a1", "*a2"});
  TEntita* b = AddEntityWith(p, "B", {"*b1"});
  p.AddRelationship(a->ID, b->ID, kIdentifying);
  // The index column and the alternate-key item below are tied to the copy's ID. The pointer must
  // not be used after the migration, which removes the copy, so the test looks it up again by
  // name.
  TAtribut* copy = AttributeNamed(p, b, "a1");
  TIndex* index = p.Indexes.AddNew();
  index->IDENT = b->ID;
  TIndex_item* column = p.IndexItems.AddNew();
  column->IDINDEX = index->ID;
  column->IDATR = copy->ID;
  TAlterKey* key = p.AlterKeys.AddNew();
  key->IDENTITA = b->ID;
  p.AlterKeyItems.AddNew()->IDATR = copy->ID;

  // Clearing the flag alone changes nothing in B; the copy goes when A is migrated next.
  AttributeNamed(p, a, "a1")->PK = false;
  p.MigrateKeys(a->ID, true, false);
  EXPECT_EQ(AttributeNamed(p, b, "a1"), nullptr);
  EXPECT_EQ(p.IndexItems.Count(), 0);
  EXPECT_EQ(p.AlterKeyItems.Count(), 0);
  EXPECT_EQ(p.Indexes.Count(), 1);  // the index itself stays
  EXPECT_EQ(p.AlterKeys.Count(), 1);
}

// Runs the same edits with SYNCHRONIZATION 0 and 1. One copy is left alone and the other is edited
// by hand, then both sources change. A column name edited by hand survives in both settings, while
// an edited default survives only with 1.
TEST_F(KeyMigration, ColumnNamesAndValuesFollowTheirSourceUntilTheUserChangesThem) {
  for (uint8_t sync : {0, 1}) {
    TProjekt q;
    q.SYNCHRONIZATION = sync;
    TEntita* a = AddEntityWith(q, "A", {"*a1", "*a2"});
    TEntita* b = AddEntityWith(q, "B", {"*b1"});
    TAtribut* a1 = AttributeNamed(q, a, "a1");
    TAtribut* a2 = AttributeNamed(q, a, "a2");
    a1->COLNAME = "X1";
    a2->COLNAME = "Y1";
    a1->DEFAULT = a2->DEFAULT = "0";
    q.AddRelationship(a->ID, b->ID, kIdentifying);
    // The snapshot has to come after the copies exist and before either side is edited, so that
    // the later edits count as changes against it.
    q.TakeAttributeSnapshots();
    TAtribut* c1 = AttributeNamed(q, b, "a1");
    TAtribut* c2 = AttributeNamed(q, b, "a2");
    c2->COLNAME = "MINE";
    c2->DEFAULT = "7";
    a1->COLNAME = "X2";
    a2->COLNAME = "Y2";
    a1->DEFAULT = a2->DEFAULT = "1";
    q.MigrateKeys(a->ID, true, false);
    EXPECT_EQ(c1->COLNAME.str(), "X2");
    EXPECT_EQ(c2->COLNAME.str(), "MINE");
    EXPECT_EQ(c1->DEFAULT, "1");
    // The hand-set 7 is overwritten by the source's 1 when sync is 0 and stays when it is 1.
    EXPECT_EQ(c2->DEFAULT, sync == 0 ? "1" : "7") << int(sync);
  }
}

TEST_F(KeyMigration, IdentityKeysArriveAsTheirExportType) {
  TList_typ types(nullptr);
  TTyp* identity = types.AddType(1, "Identity", {});
  TTyp* numeric = types.AddType(2, "Numeric", {true, true, 18, 1, 10, 4, 0, 2});
  identity->EXPORTTO = 2;
  identity->EXPORTTOLENGTH = 30;  // clamped to the export type's 18
  identity->EXPORTTODECIMAL = 0;
  (void)numeric;
  p.Types = &types;
  TEntita* a = AddEntityWith(p, "A", {"*id"});
  TEntita* b = AddEntityWith(p, "B", {"*b"});
  // The type is set before the relationship is added, because the copy is made right then. The
  // source keeps type 1, while the copy arrives as type 2.
  AttributeNamed(p, a, "id")->IDTYPE = 1;
  p.AddRelationship(a->ID, b->ID, kNonIdentifying);
  const TAtribut* copy = AttributeNamed(p, b, "id");
  EXPECT_EQ(copy->IDTYPE, 2);
  EXPECT_EQ(copy->LENGTH, 18);
  EXPECT_EQ(copy->DECIMAL, 0);
  // The project belongs to the fixture and outlives the local type list, so the pointer is cleared
  // before the list goes away.
  p.Types = nullptr;
}

TEST_F(KeyMigration, AlternateKeyReferencesMigrateInItemOrder) {
  TEntita* a = AddEntityWith(p, "A", {"*id", "x", "y"});
  TEntita* b = AddEntityWith(p, "B", {"*b"});
  TAlterKey* key = p.AlterKeys.AddNew();
  key->IDENTITA = a->ID;
  // The items are added as y, x, the reverse of the attribute order x, y. Only a migration that
  // follows the items can give the order expected below.
  for (const char* name : {"y", "x"}) {
    TAlterKeyItem* item = p.AlterKeyItems.AddNew();
    item->IDALTERKEY = key->ID;
    item->IDATR = AttributeNamed(p, a, name)->ID;
  }
  // Added through the list, not AddRelationship, so that the key kind and key ID are in place
  // before the first migration runs. The primary key id is not part of the alternate key and does
  // not reach B.
  TRelace* r = p.Relations.AddRelation(a->ID, b->ID);
  r->TYPEREL = kNonIdentifying;
  r->ParentKeyKind = kAlternateKey;
  r->ParentKeyId = key->ID;
  p.MigrateKeys(a->ID, true, true);
  const auto in_b = AttributesOf(p, b);
  ASSERT_EQ(in_b.size(), 3u);
  EXPECT_EQ(in_b[1]->NAME.str(), "y");
  EXPECT_EQ(in_b[2]->NAME.str(), "x");
}

TEST_F(KeyMigration, TwoRelationshipsShareCopiesOnlyInUnifyingMode) {
  // With mode 0, B ends as b, id, id, one copy for each relationship. With mode 3 it ends as b,
  // id: the copy belongs to the first relationship and lists the second one as a further source.
  for (uint8_t mode : {0, 3}) {
    TProjekt q;
    q.KeyMigrationMode = mode;
    TEntita* a = AddEntityWith(q, "A", {"*id"});
    TEntita* b = AddEntityWith(q, "B", {"*b"});
    TRelace* first = q.AddRelationship(a->ID, b->ID, kNonIdentifying);
    TRelace* second = q.AddRelationship(a->ID, b->ID, kNonIdentifying);
    const auto in_b = AttributesOf(q, b);
    if (mode == 0) {
      ASSERT_EQ(in_b.size(), 3u);
      EXPECT_EQ(in_b[2]->IDFKREL, second->ID);
    } else {
      ASSERT_EQ(in_b.size(), 2u);
      EXPECT_EQ(in_b[1]->IDFKREL, first->ID);
      EXPECT_EQ(in_b[1]->ExtraFkSources,
                (FkSourceList{{AttributeNamed(q, a, "id")->ID, second->ID}}));
    }
  }
}

// A relationship from an entity to itself, migrated again as every load does: the keys stay keys
// and each gets one non-key copy of its own, in both modes.
TEST_F(KeyMigration, ASelfReferenceKeepsItsKeyThroughRepeatedMigrations) {
  struct Case {
    uint8_t mode;
    std::initializer_list<const char*> attributes;
  };
  for (const Case& c : {Case{0, {"*id"}}, Case{3, {"*id"}}, Case{3, {"*a", "*b", "note"}}}) {
    SCOPED_TRACE(::testing::Message() << "mode " << int(c.mode) << ", " << c.attributes.size());
    TProjekt q;
    q.KeyMigrationMode = c.mode;
    TEntita* e = AddEntityWith(q, "E", c.attributes);
    // The keys are remembered by ID from before the relationship exists, so the checks can tell an
    // original key from a copy with the same name.
    std::vector<int32_t> keys;
    for (const TAtribut* a : AttributesOf(q, e))
      if (a->PK) keys.push_back(a->ID);
    const TRelace* r = q.AddRelationship(e->ID, e->ID, kNonIdentifying);
    for (int run = 0; run < 3; ++run) q.MigrateKeys(e->ID, true, true);
    const auto attrs = AttributesOf(q, e);
    // For the last case this is 3 attributes plus copies of the 2 keys, 5 in all, and the repeated
    // runs must not raise it.
    ASSERT_EQ(attrs.size(), c.attributes.size() + keys.size());
    for (int32_t key : keys) {
      const TAtribut* k = q.Attributes.FindById(key);
      ASSERT_NE(k, nullptr);
      EXPECT_TRUE(k->PK.value());
      EXPECT_FALSE(k->IsForeignKey());
      EXPECT_TRUE(k->ExtraFkSources.empty());
      const auto copies = std::count_if(attrs.begin(), attrs.end(), [&](const TAtribut* a) {
        return a->IDFKATR == key && a->IDFKREL == r->ID && !a->PK;
      });
      EXPECT_EQ(copies, 1);
    }
  }
}

TEST_F(KeyMigration, ADanglingForeignKeyStopsMigration) {
  TEntita* a = AddEntityWith(p, "A", {"*id"});
  TEntita* b = AddEntityWith(p, "B", {"*b"});
  TEntita* c = AddEntityWith(p, "C", {"*c"});
  TRelace* r = p.AddRelationship(a->ID, b->ID, kNonIdentifying);
  // B's copy of id now names a relationship that does not exist. Migrating A would drop that copy
  // as one of its own, so C is migrated instead and runs into it.
  p.Relations.DeleteById(r->ID);  // behind the model's back
  p.Relations.AddRelation(c->ID, b->ID)->TYPEREL = kNonIdentifying;
  p.MigrateKeys(c->ID, true, true);
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"Chyba v kontrole atributu"});
  EXPECT_EQ(AttributeNamed(p, b, "c"), nullptr);  // step 5 never ran
}

TEST_F(KeyMigration, AnIdentifyingCycleIsRefusedAndNamed) {
  TEntita* a = AddEntityWith(p, "A", {"*a"});
  TEntita* b = AddEntityWith(p, "B", {"*b"});
  // No kind is set here; the test relies on a new relation being identifying.
  p.Relations.AddRelation(a->ID, b->ID);
  p.Relations.AddRelation(b->ID, a->ID);
  const int before = p.Attributes.Count();
  p.MigrateKeys(a->ID, true, true);
  // The refusal comes before any copying, so the attribute count is unchanged.
  EXPECT_EQ(p.Attributes.Count(), before);
  ASSERT_EQ(dialogs.messages().size(), 1u);
  EXPECT_NE(dialogs.messages()[0].find("\"A\""), std::string::npos);
  int32_t on_cycle = 0;
  EXPECT_TRUE(p.HasIdentifyingCycle(&on_cycle));
}

// CreatesCycle takes the child first and the parent second. The links run from E0 down to E1499,
// so making E1499 the parent of E0 would close a ring.
TEST_F(KeyMigration, CyclesAreFoundThroughKeysAndInheritance) {
  std::vector<TEntita*> chain;
  for (int i = 0; i < 1500; ++i) chain.push_back(AddEntityWith(p, "E" + std::to_string(i), {}));
  for (int i = 0; i + 1 < 1500; ++i) p.Relations.AddRelation(chain[i]->ID, chain[i + 1]->ID);
  EXPECT_FALSE(p.HasIdentifyingCycle());
  // closing the chain: deeper than any fixed path limit
  EXPECT_TRUE(p.CreatesCycle(chain[0]->ID, chain[1499]->ID, 0));
  const int32_t last_link = p.Relations.Get(0)->ID;
  EXPECT_FALSE(p.CreatesCycle(chain[1]->ID, chain[0]->ID, last_link));

  // the parent is a subtype of the child, through a loop of inheritance links too
  TInherit* node = p.Inherits.AddNew();
  testing::AddInheritLink(p, kInheritSuperToNode, chain[5]->ID, node->ID);
  testing::AddInheritLink(p, kInheritNodeToSubtype, node->ID, chain[7]->ID);
  // E7 is now both below and above the same node, so a walk along the inheritance links comes back
  // to where it has been and must still end.
  testing::AddInheritLink(p, kInheritSuperToNode, chain[7]->ID, node->ID);
  EXPECT_TRUE(p.CreatesCycle(chain[5]->ID, chain[7]->ID, 0));
  // The second ID belongs to no entity, which counts as no cycle.
  EXPECT_FALSE(p.CreatesCycle(chain[7]->ID, chain[5]->ID + 100000, 0));
}

TEST_F(KeyMigration, SubtypesCopyTheirSupertypesAttributes) {
  TEntita* super = AddEntityWith(p, "Person", {"*id", "name"});
  TEntita* sub = AddEntityWith(p, "Employee", {"salary"});
  TInherit* node = p.Inherits.AddNew();
  // The links are put straight into the list, so nothing is copied until the propagation is
  // called.
  testing::AddInheritLink(p, kInheritSuperToNode, super->ID, node->ID);
  testing::AddInheritLink(p, kInheritNodeToSubtype, node->ID, sub->ID);

  p.PropagateThroughNode(node->ID);
  auto in_sub = AttributesOf(p, sub);
  ASSERT_EQ(in_sub.size(), 3u);
  EXPECT_TRUE(in_sub[1]->INHERIT);
  EXPECT_TRUE(in_sub[1]->PK);
  EXPECT_EQ(in_sub[1]->InheritedFrom, AttributeNamed(p, super, "id")->ID);
  p.PropagateFromSupertype(super->ID);  // nothing new: copies are not made twice
  EXPECT_EQ(AttributesOf(p, sub).size(), 3u);

  // The subtype's copy of name has lost its source. The next propagation removes it, leaving
  // salary and id.
  p.Attributes.DeleteById(AttributeNamed(p, super, "name")->ID);
  p.PropagateFromSupertype(super->ID);
  EXPECT_EQ(AttributesOf(p, sub).size(), 2u);
  EXPECT_TRUE(p.InheritanceReaches(super->ID, node->ID, true));
  EXPECT_TRUE(p.InheritanceReaches(node->ID, sub->ID, false));
  EXPECT_TRUE(p.IsSubtype(sub->ID));
  EXPECT_TRUE(p.NodeHasSupertype(node->ID));
}

// Blanks and underscores at the ends are dropped, and a mixed run of them inside becomes one
// underscore. The result is cut at 50 characters, and a name of underscores alone comes out empty.
TEST(DefaultColumnName, CollapsesBlanksAndUnderscores) {
  EXPECT_EQ(DefaultColumnName("  first  second __third_ "), "first_second_third");
  EXPECT_EQ(DefaultColumnName(std::string(60, 'x')), std::string(50, 'x'));
  EXPECT_EQ(DefaultColumnName("__"), "");
}

}  // namespace
}  // namespace dravelin
