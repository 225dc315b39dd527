/*
 * Exercises edits on a project: deleting, copying, resetting, retyping and naming its objects, and
 * what each edit does to the objects that refer to them. Most tests use a fixture with an empty
 * project and scripted dialogs, so answers must be queued before the call that asks for them.
 * Objects refer to each other by ID, so many checks look for records left behind after a delete.
 * The type rule test works on single items without a project.
 */
#include <gtest/gtest.h>

#include "core/model/typ.h"
#include "core/platform/dialogs.h"
#include "model_fixture.h"

namespace dravelin {
namespace {

using testing::AddEntityWith;
using testing::AttributeNamed;
using testing::AttributesOf;

// Questions raised by the project reach the scripted dialogs through the scope. It holds a
// reference to them, so it is declared after them and destroyed first.
class Editing : public ::testing::Test {
 protected:
  TProjekt p;
  ScriptedDialogs dialogs;
  ScopedDialogs scope{dialogs};
};

TEST_F(Editing, DeletingAParentCascadesToItsChildren) {
  TEntita* a = AddEntityWith(p, "A", {"*a"});
  TEntita* b = AddEntityWith(p, "B", {"*b"});
  TEntita* c = AddEntityWith(p, "C", {"*c"});
  TSubmodel* sub = p.Submodels.AddNew();
  // Only A and B are placed in the submodel, and they are placed before the relationship is made.
  // Adding the relationship then places it there too, which the assertion below confirms.
  for (TEntita* e : {a, b}) {
    Tsubmod_item* placed = p.SubmodelItems.AddNew();
    placed->IDSUBMODEL = sub->ID;
    placed->IDPARENT = e->ID;
  }
  TRelace* ab = p.AddRelationship(a->ID, b->ID, kIdentifying);
  p.AddRelationship(b->ID, c->ID, kIdentifying);
  p.AddRelationship(a->ID, a->ID, kNonIdentifying);  // to itself: not its own child
  ASSERT_NE(p.SubmodelItems.FindPlacement(ab->ID, 3), nullptr);
  // C holds its own key, the key of B, and the key of A that reached it through B.
  ASSERT_EQ(AttributesOf(p, c).size(), 3u);
  p.UserPermissions.AddNew()->IDOBJECT = a->ID;

  // The IDs are copied first, because after the delete neither pointer may be used.
  const int32_t deleted = a->ID, deleted_relationship = ab->ID;
  p.DeleteEntity(deleted);
  EXPECT_EQ(p.Entities.FindById(deleted), nullptr);
  EXPECT_EQ(p.Relations.Count(), 1);  // only B→C remains
  EXPECT_EQ(p.SubmodelItems.FindPlacement(deleted_relationship, 3), nullptr);
  EXPECT_EQ(p.SubmodelItems.FindPlacement(deleted, 0), nullptr);
  EXPECT_EQ(AttributesOf(p, b).size(), 1u);
  // B was dependent only through its identifying relationship to A, so losing that makes it
  // independent again.
  EXPECT_FALSE(b->DEPENDENT);
  EXPECT_EQ(AttributesOf(p, c).size(), 2u);  // the copy of a copy went with the child's migration
  EXPECT_EQ(p.UserPermissions.Count(), 0);
  EXPECT_TRUE(p.Modified);
}

TEST_F(Editing, DeletingAnAttributeKeepsItsIndexAndKey) {
  TEntita* a = AddEntityWith(p, "A", {"*id", "x"});
  TAtribut* x = AttributeNamed(p, a, "x");
  TIndex* index = p.Indexes.AddNew();
  index->IDENT = a->ID;
  TIndex_item* col = p.IndexItems.AddNew();
  col->IDINDEX = index->ID;
  col->IDATR = x->ID;
  p.AlterKeyItems.AddNew()->IDATR = x->ID;
  p.DeleteAttribute(x->ID);
  EXPECT_EQ(p.Attributes.Count(), 1);
  // Neither count can be negative, so a sum of 0 proves both lists are empty. The index itself
  // stays, now without columns.
  EXPECT_EQ(p.IndexItems.Count() + p.AlterKeyItems.Count(), 0);
  EXPECT_EQ(p.Indexes.Count(), 1);
}

TEST_F(Editing, ResetsAskOnceAndThenPerObject) {
  for (int i = 0; i < 4; ++i) AddEntityWith(p, "E" + std::to_string(i), {});
  // Cancel at the third entity: two changed, nothing marked modified
  dialogs.Answer(DialogResult::Yes);
  // The first Yes answers the opening question and this one is for E0. No then skips E1, and
  // Cancel stops at E2, so E3 is never asked about. E0 keeps its new name although the project is
  // not marked modified.
  dialogs.Answer(DialogResult::Yes);
  dialogs.Answer(DialogResult::No);
  dialogs.Answer(DialogResult::Cancel);
  p.ResetPkConstraintNames("pk_%tablename%");
  EXPECT_EQ(p.Entities.Get(0)->PKCONSTRAINT, "pk_%tablename%");
  EXPECT_EQ(p.Entities.Get(1)->PKCONSTRAINT, "");
  EXPECT_FALSE(p.Modified);
  // Message 0 is the opening question, so the first question about a single entity is message 1.
  // The placeholder is shown and stored as written, not expanded.
  EXPECT_EQ(dialogs.messages()[1],
            "Opravdu nastavit constraint primary key v entitě \"E0\"\r\nna defaultní hodnotu "
            "\"pk_%tablename%\"?");
  // All at the first entity changes every entity without asking again
  dialogs.Answer(DialogResult::Yes);
  dialogs.Answer(DialogResult::All);
  p.ResetStorage({"TABLESPACE t"});
  for (const TEntita& e : p.Entities) EXPECT_EQ(e.STORAGE, TextLines{"TABLESPACE t"});
  EXPECT_TRUE(p.Modified);
  // Nothing left over means both resets asked exactly as often as scripted: four answers for the
  // first and two for the second.
  EXPECT_EQ(dialogs.pending_answers(), 0u);
}

TEST_F(Editing, DeletingAUsedDomainAsksFirst) {
  TEntita* a = AddEntityWith(p, "A", {"x"});
  TDict_item* d = p.Dictionary.AddDictItem("Money", 7, 12, 2);
  TAtribut* x = AttributeNamed(p, a, "x");
  x->IDDICT = d->ID;
  x->DEFAULT = "0";
  // Refusing the question cancels the whole delete: the domain stays and the attribute still
  // refers to it.
  dialogs.Answer(DialogResult::No);
  p.DeleteDictItem(d->ID);
  EXPECT_EQ(p.Dictionary.Count(), 1);
  EXPECT_EQ(x->IDDICT, d->ID);
  EXPECT_EQ(dialogs.messages()[0],
            "Slovnikova položka Moneyse používá\rMám převést atributy, které tuto položku "
            "používají,\rdo standardní formy ?\rTato změna je nevratná !!");
  dialogs.Answer(DialogResult::Yes);
  p.DeleteDictItem(d->ID);
  EXPECT_EQ(p.Dictionary.Count(), 0);
  // Before the domain goes, its type 7, length 12 and decimals 2 are copied into the attribute,
  // which then stands on its own. The default "0" was the attribute's own and survives.
  EXPECT_EQ(x->IDDICT, 0);
  EXPECT_EQ(x->IDTYPE, 7);
  EXPECT_EQ(x->LENGTH, 12);
  EXPECT_EQ(x->DECIMAL, 2);
  EXPECT_EQ(x->DEFAULT, "0");
  TDict_item* unused = p.Dictionary.AddDictItem("Unused", 1, 0, 0);
  p.DeleteDictItem(unused->ID);  // asks nothing
  // Two dialogs in total, one for each attempt on Money, so deleting the unused domain showed
  // none.
  EXPECT_EQ(dialogs.shown().size(), 2u);
}

TEST_F(Editing, TriggersOfOneKindGo) {
  // The two triggers of kind 1 are not neighbours, so the delete has to go through the whole list;
  // the others keep their order.
  for (uint8_t kind : {0, 1, 2, 1}) p.Triggers.AddNew()->TRIGTYPE = kind;
  p.DeleteTriggersOfKind(1);
  ASSERT_EQ(p.Triggers.Count(), 2);
  EXPECT_EQ(p.Triggers.Get(0)->TRIGTYPE, 0);
  EXPECT_EQ(p.Triggers.Get(1)->TRIGTYPE, 2);
}

TEST_F(Editing, CopiedAttributesAreNeverForeignKeys) {
  TEntita* a = AddEntityWith(p, "A", {"*id"});
  TEntita* b = AddEntityWith(p, "B", {"*b"});
  p.AddRelationship(a->ID, b->ID, kNonIdentifying);
  // This column was not created by hand: the relationship put a copy of the key of A into B.
  TAtribut* fk = AttributeNamed(p, b, "id");
  // The last argument asks for a move, yet the source must stay because it is a foreign key. The
  // new attribute is an ordinary one with its own ID.
  TAtribut* copy = p.CopyAttributeToEntity(*fk, a->ID, true);
  EXPECT_FALSE(copy->IsForeignKey());
  EXPECT_NE(copy->ID, fk->ID);
  EXPECT_NE(p.Attributes.FindById(fk->ID), nullptr);  // a foreign key is not moved away
}

TEST(TypeRules, ChangeTypeKeepsWhatTheOldTypeTookClamped) {
  TList_typ types(nullptr);
  // The values are the length and decimals flags, then maximum, minimum and default length, then
  // the same three for decimals.
  const TTyp* both = types.AddType(1, "Numeric", {true, true, 38, 1, 10, 10, 0, 2});
  const TTyp* narrow = types.AddType(2, "Decimal", {true, true, 18, 1, 5, 4, 0, 1});
  const TTyp* plain = types.AddType(3, "Integer", {});
  TDict_item d;
  d.IDTYPE = 1;
  d.LENGTH = 30;
  d.DECIMAL = 2;
  // Length 30 is cut to the new maximum 18, while 2 decimals already fit into 0 to 4 and stay.
  d.ChangeType(*both, *narrow);
  EXPECT_EQ(d.IDTYPE, 2);
  EXPECT_EQ(d.LENGTH, 18);
  EXPECT_EQ(d.DECIMAL, 2);
  // The old type is taken from the argument, not from the stored ID, which is 2 by now. Integer
  // takes no length, so there is nothing to carry over.
  d.ChangeType(*plain, *narrow);  // from a type without length: the new defaults
  EXPECT_EQ(d.LENGTH, 5);
  EXPECT_EQ(d.DECIMAL, 1);

  TAtribut a;
  a.ApplyTypeDefaults(*both);
  EXPECT_EQ(a.LENGTH, 10);
  a.IDDICT = 4;
  a.ApplyTypeDefaults(*narrow);  // a column with a domain keeps its own
  EXPECT_EQ(a.IDTYPE, 1);
}

TEST_F(Editing, TypeTextsAndEffectiveColumnsFollowTheDomain) {
  TList_typ types(nullptr);
  types.AddType(1, "Varchar", {true, false, 100, 1, 20, 0, 0, 0});
  types.AddType(2, "Numeric", {true, true, 18, 1, 10, 4, 0, 2});
  p.Types = &types;
  TEntita* e = AddEntityWith(p, "A", {"code", "price"});
  TAtribut* code = AttributeNamed(p, e, "code");
  code->IDTYPE = 1;
  code->LENGTH = 30;
  TDict_item* money = p.Dictionary.AddDictItem("Money", 2, 12, 2);
  money->DEFAULT = "0";
  TAtribut* price = AttributeNamed(p, e, "price");
  price->IDDICT = money->ID;
  // The domain's default takes precedence over this one, while DEF is still read from the
  // attribute itself.
  price->DEFAULT = "ignored";
  price->DEF = "own";
  EXPECT_EQ(p.AttributeTypeText(code->ID), "Varchar(30)");
  EXPECT_EQ(p.AttributeTypeText(price->ID), "Numeric(12,2)");
  const TProjekt::Column c = p.EffectiveColumn(price->ID);
  EXPECT_EQ(c.type_name, "Numeric");
  EXPECT_EQ(c.default_value, "0");
  EXPECT_EQ(c.def, "own");
  // The type list is local to this test but the project belongs to the fixture and outlives it, so
  // the pointer is cleared before the list is destroyed.
  p.Types = nullptr;
}

TEST_F(Editing, NamingRulesReplacePlaceholdersIgnoringCase) {
  p.RULETABLENAME = "T_%EntName%_%entname%";
  p.RULECOLNAME = "%entname%_%ATRNAME%";
  EXPECT_EQ(p.MakeTableName("Order"), "T_Order_Order");
  // The attribute name comes first and the entity name second, although the rule uses them the
  // other way round.
  EXPECT_EQ(p.MakeColumnName("id", "Order"), "Order_id");
}

TEST_F(Editing, UserDefinedPropertiesGiveDefaultsThatStoredValuesOverride) {
  TEntita* e = AddEntityWith(p, "A", {"x", "y"});
  TUserEdit* audited = p.UserEdits.AddNew();
  audited->NAME = "Audited";
  audited->TYPE = 1;
  audited->LEVEL = kPropertyOfAttribute;
  audited->DEFAULT = " 0 ";
  TUserEdit* owner = p.UserEdits.AddNew();
  owner->NAME = "Owner";
  owner->LEVEL = kPropertyOfProject;
  owner->DEFAULT = "nobody";
  // A stored value is a line with the property name, a space and the value. It overrides the
  // default for y, while x has no such line and falls back to 0.
  AttributeNamed(p, e, "y")->VARIABLES = {"Audited 1"};
  // Runs after the definitions and stored values are in place, since it is what fills the variable
  // lists read below. Those lookups ignore the case of the name.
  p.ApplyUserEdits();
  EXPECT_FALSE(AttributeNamed(p, e, "x")->VarList.GetBool("audited"));
  EXPECT_TRUE(AttributeNamed(p, e, "y")->VarList.GetBool("audited"));
  EXPECT_EQ(p.VarList.GetText("owner"), "nobody");
}

}  // namespace
}  // namespace dravelin
