/*
 * Drives a TProjekt directly through its public lists and fields, with no file or window behind
 * it. The tests follow a project's life: defaults taken at construction, joining and leaving a
 * TListModels, the modified flag, copying by Assign and recounting of IDs. Two more cover the bulk
 * operations on indexes, keys, triggers and integrity actions, and access by property name.
 * Objects refer to each other by ID, so most tests build parents first and put the ID that AddNew
 * returned into the children.
 */
#include "core/project/projekt.h"

#include <gtest/gtest.h>

#include "core/project/list_models.h"

namespace dravelin {
namespace {

TEST(Projekt, NewProjectHasEmptyListsAndTheSettingsDefaults) {
  ProjectDefaults defaults;
  defaults.zoom = 75;
  defaults.ruletablename = "T_%entname%";
  defaults.LockFiles = true;
  TProjekt p(nullptr, defaults);
  for (TListCleared* list : p.AllLists()) {
    EXPECT_EQ(list->Count(), 0) << list->ClassName();
    EXPECT_EQ(list->LastId(), 0) << list->ClassName();
  }
  EXPECT_EQ(p.Entities.AddNew()->ID, 1);
  EXPECT_EQ(p.Attributes.AddNew()->ID, 1);  // every list counts on its own
  EXPECT_EQ(p.ZOOM, 75);
  EXPECT_EQ(p.ZOOM2, 75);
  EXPECT_EQ(p.RULETABLENAME, "T_%entname%");
  EXPECT_EQ(p.RULEPKCONSTRAINTNAME, "pk_%tablename%");
  EXPECT_EQ(p.SCRIPTFILENAME, "script.sql");
  EXPECT_TRUE(p.LockFile);
  EXPECT_TRUE(p.LPKGENER);
  EXPECT_FALSE(p.LTABLESGENER);
  EXPECT_TRUE(p.LVALIDERD);
  EXPECT_EQ(p.OPTION1068, 200);
  EXPECT_NE(p.GUID, p.InstanceGUID);
}

TEST(Projekt, JoinsAndLeavesTheListOfOpenProjects) {
  TListModels open;
  int destroyed = 0;
  {
    // The list and the counter sit outside this block so that they outlive both projects and can
    // be read after the destructors ran. Only a has a handler, hence one call for two destroyed
    // projects.
    TProjekt a(&open), b(&open);
    a.OnDestroy = [&](TProjekt&) { ++destroyed; };
    EXPECT_EQ(open.Count(), 2);
  }
  EXPECT_EQ(open.Count(), 0);
  EXPECT_EQ(destroyed, 1);
}

TEST(Projekt, SetModifiedNotifiesOncePerTransition) {
  TProjekt p;
  int calls = 0;
  p.OnModified = [&](TProjekt&) { ++calls; };
  // The repeated true is no transition and adds no call. Going back to false adds none either, so
  // the count moves from 1 to 2 only with the last call.
  p.SetModified(true);
  p.SetModified(true);
  EXPECT_EQ(calls, 1);
  p.SetModified(false);
  p.SetModified(true);
  EXPECT_EQ(calls, 2);
}

TEST(Projekt, AssignCopiesContentButNotPlatformOrMostSwitches) {
  TProjekt src;
  TEntita* e = src.Entities.AddNew();
  src.Attributes.AddNew()->IDENT = e->ID;
  src.Templates.AddNew();
  src.Stamp.AUTHOR = "Eva";
  src.IDSERVER = 80;
  src.LTABLESGENER = true;   // not copied
  src.LROLESGENER = true;    // copied
  src.LDRIPARDELCASCADE = true;
  src.SCRIPTFILENAME = "x.sql";
  src.VARIABLES = {"Owner Eva"};
  // RefreshVars turns the lines of VARIABLES into VarList entries, the first word being the name
  // and the rest the value. Assign has to carry the result over for the lookup of "owner" to find
  // "Eva".
  src.RefreshVars();

  TProjekt dst;
  dst.Assign(src);
  ASSERT_EQ(dst.Entities.Count(), 1);
  EXPECT_EQ(dst.Entities.Get(0)->ID, e->ID);
  EXPECT_EQ(dst.Entities.Get(0)->GUID, e->GUID);
  EXPECT_EQ(dst.Attributes.Get(0)->IDENT, e->ID);
  EXPECT_EQ(dst.Templates.Count(), 0);
  EXPECT_EQ(dst.Stamp.AUTHOR, "Eva");
  EXPECT_EQ(dst.IDSERVER, 0);
  EXPECT_FALSE(dst.LTABLESGENER);
  EXPECT_TRUE(dst.LROLESGENER);
  EXPECT_TRUE(dst.LDRIPARDELCASCADE);
  EXPECT_EQ(dst.SCRIPTFILENAME, "script.sql");
  EXPECT_EQ(dst.VarList.GetText("owner"), "Eva");
}

TEST(Projekt, RecalcAllNextIdsFollowsTheLargestIdOfEachList) {
  TProjekt p;
  auto a = p.Attributes.CreateItem();
  // The ID is set by hand instead of being drawn from the list's counter. After the recount the
  // next one is 40 + 1, while the empty entity list still starts at 1.
  a->ID = 40;
  p.Attributes.Append(std::move(a));
  p.RecalcAllNextIds();
  EXPECT_EQ(p.Attributes.AddNew()->ID, 41);
  EXPECT_EQ(p.Entities.AddNew()->ID, 1);
}

TEST(Projekt, CopiesAndClearsKeyColumnsAndActions) {
  TProjekt p;
  TEntita* e = p.Entities.AddNew();
  TIndex* i1 = p.Indexes.AddNew();
  i1->IDENT = e->ID;
  TIndex* other = p.Indexes.AddNew();
  other->IDENT = 99;
  // Three columns, two of them in i1 and one in the index of entity 99. CopyIndexItemsOf goes from
  // entity to indexes to columns, so it must find 2 and leave the third out.
  for (int32_t idx : {i1->ID.value(), other->ID.value(), i1->ID.value()}) p.IndexItems.AddNew()->IDINDEX = idx;
  TAlterKey* k = p.AlterKeys.AddNew();
  k->IDENTITA = e->ID;
  p.AlterKeyItems.AddNew()->IDALTERKEY = k->ID;

  TTempList cols, akcols;
  p.CopyIndexItemsOf(e->ID, cols);
  p.CopyAlterKeyItemsOf(e->ID, akcols);
  EXPECT_EQ(cols.Count(), 2);
  EXPECT_EQ(akcols.Count(), 1);

  e->TRIGGERUSER = {"begin end"};
  TRelace* r = p.Relations.AddRelation(e->ID, e->ID);
  r->INTEGPARDELETE = 3;
  r->INTEGCHINSERT = 2;
  p.ClearEntityTriggers();
  p.ClearIntegrityActions();
  p.ClearIndexes();
  EXPECT_TRUE(e->TRIGGERUSER.empty());
  EXPECT_EQ(r->INTEGPARDELETE, 0);
  EXPECT_EQ(r->INTEGCHINSERT, 0);
  // Counts cannot be negative, so a sum of 0 means both lists are empty: ClearIndexes takes the
  // columns along with their indexes.
  EXPECT_EQ(p.Indexes.Count() + p.IndexItems.Count(), 0);
}

TEST(Projekt, AutomationReachesListsStampAndDynamicProperties) {
  TProjekt p;
  p.IDSERVER = 80;
  p.Entities.AddNew()->NAME = "Orders";
  p.VARIABLES = {"Schema sales"};
  p.RefreshVars();

  Variant v;
  ASSERT_TRUE(p.GetProperty("EntityCount", v).ok());
  EXPECT_EQ(v.AsInt(), 1);
  const Variant zero(int32_t{0});
  ASSERT_TRUE(p.GetProperty("Entity", v, std::span<const Variant>(&zero, 1)).ok());
  Variant name;
  ASSERT_TRUE(v.AsObject()->GetProperty("NAME", name).ok());
  EXPECT_EQ(name.AsString(), "Orders");

  // The name is matched without regard to case or surrounding spaces.
  EXPECT_EQ(p.GetIdOfName(" idserver "), 1001);
  ASSERT_TRUE(p.GetProperty("idserver", v).ok());
  EXPECT_EQ(v.AsInt(), 80);
  ASSERT_TRUE(p.PutProperty("ComReadOnly", Variant(true)).ok());
  EXPECT_TRUE(p.ComReadOnly);
  ASSERT_TRUE(p.GetProperty("schema", v).ok());
  EXPECT_EQ(v.AsString(), "sales");

  ASSERT_TRUE(p.PutProperty("AUTHOR", Variant("Eva")).ok());
  EXPECT_EQ(p.Stamp.AUTHOR, "Eva");
  ASSERT_TRUE(p.PutProperty("SCRIPTBEFORE", Variant("a\r\nb")).ok());
  EXPECT_EQ(p.SCRIPTBEFORE, (TextLines{"a", "b"}));
  p.SetModified(true);
  ASSERT_TRUE(p.GetProperty("IsModified", v).ok());
  // Automation represents a true boolean as -1, so a reading of 1 would be wrong here.
  EXPECT_EQ(v.AsInt(), -1);
  // Only index 0 exists. An index out of range is reported through the status, not by an
  // exception.
  const Variant bad(int32_t{5});
  EXPECT_EQ(p.GetProperty("Entity", v, std::span<const Variant>(&bad, 1)).status,
            DispStatus::Failed);
}

}  // namespace
}  // namespace dravelin
