// Project operations on security objects, submodels, the data-flow diagram and versions.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/files/verze.h"
#include "core/platform/dialogs.h"
#include "core/project/dfd_ops.h"
#include "core/project/security_ops.h"
#include "core/project/submodel_ops.h"
#include "support/temp_dir.h"

namespace dravelin {
namespace {

// Each setter answers whether the privilege applies to ObjectKind, and a refused one leaves its
// field false. A view takes select, insert, update and delete but neither Dri nor Exec; a
// procedure takes Exec alone, even from GrantAll.
TEST(Permissions, InapplicablePrivilegesStayFalse) {
  TUserPermiss view;
  view.ObjectKind = kPermView;
  EXPECT_FALSE(view.SetDri(true));
  EXPECT_FALSE(view.SetExec(true));
  for (auto set : {&TUserPermiss::SetSelect, &TUserPermiss::SetInsert, &TUserPermiss::SetUpdate,
                   &TUserPermiss::SetDelete})
    EXPECT_TRUE((view.*set)(true));
  // A full grant is measured against the privileges the kind allows, so the view passes with Dri
  // and Exec still false.
  EXPECT_TRUE(view.IsFullGrant());
  TUserPermiss procedure;
  procedure.ObjectKind = kPermProcedure;
  procedure.GrantAll();
  EXPECT_TRUE(procedure.Exec);
  EXPECT_FALSE(procedure.Select || procedure.Insert || procedure.Update || procedure.Delete ||
               procedure.Dri);
  // a copy, and a file, never carry an inapplicable privilege
  TUserPermiss raw;
  raw.ObjectKind = kPermTrigger;
  // Writing the field directly goes round SetSelect, leaving a trigger with a select privilege it
  // can't have. Assign therefore has to check the kind again while copying instead of taking the
  // fields as they are.
  raw.Select = true;
  TUserPermiss copy;
  copy.Assign(raw);
  EXPECT_FALSE(copy.Select);
  EXPECT_EQ(TUserPermiss::ObjectKindText(kPermView), "View");
}

// IDOBJECT alone doesn't identify the target of a permission, because the kind says which sort of
// object the ID belongs to. All three permissions here carry the view's ID; the two of kind
// kPermView go with it and the kPermTable one must survive.
TEST(Permissions, DeleteTriggerTakesOnlyThePermissionsOfItsKind) {
  TProjekt p;
  TTrigger* view = p.Triggers.AddNew();
  view->TRIGTYPE = kView;
  for (uint8_t kind : {kPermView, kPermTable, kPermView}) {
    TUserPermiss* perm = p.UserPermissions.AddNew();
    perm->IDOBJECT = view->ID;
    perm->ObjectKind = kind;
  }
  DeleteTrigger(p, *view);
  EXPECT_EQ(p.Triggers.Count(), 0);
  ASSERT_EQ(p.UserPermissions.Count(), 1);
  EXPECT_EQ(p.UserPermissions.Get(0)->ObjectKind, kPermTable);
}

TEST(Submodels, MainSubmodelAndPlacements) {
  TProjekt p;
  p.ZOOM = 70;
  p.DATATYPE = true;
  EnsureMainSubmodel(p);
  // The repeated call must find the existing main submodel and add nothing, so callers may ensure
  // it at any time. The submodel has ID 0 and takes its zoom and data type display from the
  // project's settings.
  EnsureMainSubmodel(p);
  ASSERT_EQ(p.Submodels.Count(), 1);
  const TSubmodel* main = p.Submodels.Get(0);
  EXPECT_EQ(main->ID, 0);
  EXPECT_EQ(main->NAME, "Hlavni model");
  EXPECT_EQ(main->ZOOM, 70);
  EXPECT_TRUE(main->LDATATYPE);
  EXPECT_EQ(CurrentSubmodel(p), main);

  TRazitko_item* stamp = AddStamp(p);  // IDSUBMOD 0: placed in the main submodel
  EXPECT_TRUE(p.Modified);
  ASSERT_EQ(p.SubmodelItems.Count(), 1);
  EXPECT_EQ(p.SubmodelItems.Get(0)->IDSUBMODEL, 0);
  EXPECT_EQ(p.SubmodelItems.Get(0)->TYPEOBJ, kPlacedStamp);
  EXPECT_EQ(p.SubmodelItems.Get(0)->Placed, stamp);
  TFreetext* text = AddFreeText(p);
  DeleteStamp(p, stamp->ID);
  EXPECT_EQ(p.Stamps.Count(), 0);
  // Deleting the stamp also removed its placement: there were two, for the stamp and the text, and
  // only the text's is left. A placement that outlived its object would keep a dangling Placed
  // pointer.
  ASSERT_EQ(p.SubmodelItems.Count(), 1);
  DeleteFreeText(p, text->ID);
  EXPECT_EQ(p.SubmodelItems.Count(), 0);

  // The caller owns the new submodel until it is added to the list, so dropping the pointer leaves
  // the project unchanged.
  std::unique_ptr<TSubmodel> fresh = NewSubmodel(p);
  EXPECT_EQ(p.Submodels.Count(), 1);  // not appended
  EXPECT_EQ(fresh->ZOOM, 70);
}

// Completion works both ways. Submodel 5 holds both entities and gains a placement for r, with
// Placed already pointing at it; submodel 6 holds only a, so its existing placement of r is taken
// out.
TEST(Submodels, CompletionAddsRelationshipPlacementsWhereBothEntitiesAre) {
  TProjekt p;
  for (int id : {5, 6}) p.Submodels.AddNew()->ID = id;
  TEntita* a = p.Entities.AddNew();
  TEntita* b = p.Entities.AddNew();
  TRelace* r = p.Relations.AddRelation(a->ID, b->ID);
  auto place = [&](int32_t s, int32_t id, uint8_t kind) {
    Tsubmod_item* i = p.SubmodelItems.AddNew();
    i->IDSUBMODEL = s;
    i->IDPARENT = id;
    i->TYPEOBJ = kind;
  };
  place(5, a->ID, kPlacedEntity);
  place(5, b->ID, kPlacedEntity);
  place(6, a->ID, kPlacedEntity);
  place(6, r->ID, kPlacedRelation);  // its child entity is not in submodel 6
  p.CompleteSubmodels();
  EXPECT_NE(p.SubmodelItems.FindPlacementIn(5, r->ID, kPlacedRelation), nullptr);
  EXPECT_EQ(p.SubmodelItems.FindPlacementIn(6, r->ID, kPlacedRelation), nullptr);
  EXPECT_EQ(p.SubmodelItems.FindPlacementIn(5, r->ID, kPlacedRelation)->Placed, r);
}

TEST(Submodels, RepairDropsStrayObjectsAndRenumbersDuplicates) {
  TProjekt p;
  p.Submodels.AddNew()->ID = 0;
  p.Stamps.AddNew();  // never placed
  TFreetext* text = p.FreeTexts.AddNew();
  const int32_t ids[] = {5, 5, 7, 5, 7, 5};
  for (int32_t id : ids) {
    Tsubmod_item* i = p.SubmodelItems.AddNew();
    i->ID = id;
    i->IDPARENT = text->ID;
    i->TYPEOBJ = kPlacedFreeText;
  }
  p.SubmodelItems.AddNew()->IDSUBMODEL = 3;  // a missing submodel
  // The IDs above were set by hand, so the counters must be recomputed before the repair hands out
  // new ones. The highest placement ID is 7, which makes 8 the first free number.
  p.RecalcAllNextIds();
  p.RepairSubmodelItems();
  EXPECT_EQ(p.Stamps.Count(), 0);
  EXPECT_EQ(p.FreeTexts.Count(), 1);
  ASSERT_EQ(p.SubmodelItems.Count(), 6);
  EXPECT_TRUE(p.SubmodelItems.AllIdsUnique());
  // what a scan giving each placement's first later duplicate the next identifier gives
  std::vector<int32_t> got;
  for (const Tsubmod_item& i : p.SubmodelItems) got.push_back(i.ID);
  // Starting from 5 5 7 5 7 5, the first pass changes the second item to 8, the fifth to 9 and the
  // last to 10. The first and fourth are still both 5, so another pass gives the fourth 11. A
  // single pass is not enough when an ID occurs more than twice.
  EXPECT_EQ(got, (std::vector<int32_t>{5, 8, 7, 11, 9, 10}));
}

// Shares one project among the data-flow tests. PROCESSPARENT names the process whose
// decomposition contains an object, with 0 for the top level; NUMBERPROC is the number within that
// level only.
class DataFlows : public ::testing::Test {
 protected:
  TProces* Process(int32_t level, int32_t number) {
    TProces* x = p.Processes.AddNew();
    x->PROCESSPARENT = level;
    x->NUMBERPROC = number;
    return x;
  }
  TProjekt p;
};

TEST_F(DataFlows, ProcessNumbers) {
  TProces* a = Process(0, 2);
  TProces* b = Process(a->ID, 1);
  TProces* c = Process(b->ID, 3);
  // The text is built by following PROCESSPARENT upwards: c is 3 inside b, b is 1 inside a, and a
  // is 2 at the top.
  EXPECT_EQ(ProcessNumberText(p, *c), "2.1.3");
  // The next number is one above the highest in the level, not the count plus one: b has a single
  // child, numbered 3, which gives 4. A level without processes starts at 1.
  EXPECT_EQ(NextProcessNumber(p, b->ID), 4);
  EXPECT_EQ(NextProcessNumber(p, 99), 1);
  Process(0, 9);
  // Renumbering closes the gaps in each level, so the top-level 2 and 9 become 1 and 2, and c
  // drops from 3 to 1. It also stores the full text in ProcessNumber.
  NumberProcesses(p);
  EXPECT_EQ(a->NUMBERPROC, 1);
  EXPECT_EQ(c->ProcessNumber, "1.1.1");
  EXPECT_EQ(p.Processes.Get(3)->NUMBERPROC, 2);
}

TEST_F(DataFlows, ConnectingPlacesLevellingCopies) {
  TProces* P = Process(0, 1);
  TTerminator* T = p.Terminators.AddNew();
  T->POS = {30, 40};
  TDataStore* D = p.DataStores.AddNew();
  TDataFlow* refused = p.DataFlows.AddNew();
  // a flow between a terminator and a data store has no process at either end
  EXPECT_FALSE(ConnectFlow(p, *refused, EndOf(*T)));
  EXPECT_FALSE(ConnectFlow(p, *refused, EndOf(*D)));
  // Removed so that the flow counts below start from nothing.
  p.DataFlows.DeleteById(refused->ID);

  TDataFlow* f = p.DataFlows.AddNew();
  // The first connection takes the source end and the second the target. Levelling copies appear
  // once both ends are known, as only then is it clear what must be shown inside P.
  ASSERT_TRUE(ConnectFlow(p, *f, EndOf(*P)));
  EXPECT_EQ(p.DataFlows.Count(), 1);  // the other end is loose: no copy yet
  ASSERT_TRUE(ConnectFlow(p, *f, EndOf(*T)));
  ASSERT_EQ(p.Terminators.Count(), 2);
  const TTerminator* copy = p.Terminators.Get(1);
  EXPECT_EQ(copy->MASTERID, T->ID);
  EXPECT_EQ(copy->PROCESSPARENT, P->ID);
  EXPECT_EQ(copy->POS, T->POS);
  const TDataFlow* flow_copy = p.DataFlows.Get(1);
  EXPECT_EQ(flow_copy->MASTERID, f->ID);
  EXPECT_EQ(flow_copy->PROCESSPARENT, P->ID);
  EXPECT_EQ(flow_copy->ToKind, kEndTerminator);  // P is the source: the copy flows to T's copy
  EXPECT_EQ(flow_copy->ToId, copy->ID);
  // P can't be drawn inside its own decomposition, so the copy's source stays loose and gets a
  // point of its own. Only the range of its x is checked.
  EXPECT_EQ(flow_copy->FromKind, kEndLoose);
  EXPECT_GE(flow_copy->FromPoint.x, 20);
  EXPECT_LE(flow_copy->FromPoint.x, 219);

  TDataFlow* g = p.DataFlows.AddNew();  // a second flow with T reuses T's copy
  ASSERT_TRUE(ConnectFlow(p, *g, EndOf(*P)));
  ASSERT_TRUE(ConnectFlow(p, *g, EndOf(*T)));
  EXPECT_EQ(p.Terminators.Count(), 2);
  // The four are f, g and one copy of each; the terminator's copy is shared, but flow copies are
  // not.
  EXPECT_EQ(p.DataFlows.Count(), 4);
  EXPECT_FALSE(ConnectFlow(p, *g, EndOf(*D)));  // both ends connected

  // disconnecting P's end removes the copy of the flow in P's decomposition
  ASSERT_TRUE(DisconnectFlowEnd(p, *f, true));
  // The true argument picked the source end, where P was. The flow itself stays in the list,
  // leaving f, g and g's copy.
  EXPECT_EQ(f->FromKind, kEndLoose);
  EXPECT_EQ(p.DataFlows.Count(), 3);
}

TEST_F(DataFlows, DeletionsAndRefusals) {
  TProces* P = Process(0, 1);
  TProces* inner = Process(P->ID, 1);
  TProces* deeper = Process(inner->ID, 1);
  TTerminator* T = p.Terminators.AddNew();
  TDataFlow* f = p.DataFlows.AddNew();
  ConnectFlow(p, *f, EndOf(*P));
  ConnectFlow(p, *f, EndOf(*T));
  // Placed two levels below P, so that emptying P must recurse to reach it. The connections above
  // have already put copies of T and f directly inside P.
  p.DataStores.AddNew()->PROCESSPARENT = deeper->ID;

  ScriptedDialogs dialogs;
  ScopedDialogs scope(dialogs);
  // The refusal is reported through the dialogs, which the scope redirects to the script, and
  // neither T nor its copy is touched.
  EXPECT_FALSE(RemoveTerminator(p, T->ID));
  EXPECT_EQ(dialogs.messages(),
            (std::vector<std::string>{
                "Nejprve odstraňte všechny datové toky\r\nsměřující z nebo do terminatoru"}));
  EXPECT_EQ(p.Terminators.Count(), 2);

  DeleteProcess(p, *P, false);  // empties the decomposition only
  // With false, P and the original T and f remain, while the inner processes, the data store and
  // both copies go. With true, P goes too and takes f with it, which frees T for removal.
  EXPECT_EQ(p.Processes.Count(), 1);
  EXPECT_EQ(p.Terminators.Count(), 1);
  EXPECT_EQ(p.DataStores.Count(), 0);
  EXPECT_EQ(p.DataFlows.Count(), 1);
  DeleteProcess(p, *p.Processes.Get(0), true);
  EXPECT_EQ(p.Processes.Count(), 0);
  EXPECT_EQ(p.DataFlows.Count(), 0);
  EXPECT_TRUE(RemoveTerminator(p, T->ID));
}

TEST(Versions, NumberingAndRelations) {
  TListVerze list;
  TVerze* root = list.AddNew();
  list.AssignVersionNumber(*root, false);
  EXPECT_EQ(root->VERFULL, "1.0");
  EXPECT_EQ(root->NEWVERNUM, 1);
  // The parent has to be set before numbering, since the new number is derived from it.
  auto make = [&](const TVerze* parent, bool main) {
    TVerze* v = list.AddNew();
    v->IDPARENT = parent->ID;
    list.AssignVersionNumber(*v, main);
    return v;
  };
  TVerze* two = make(root, true);
  EXPECT_EQ(two->VERFULL, "2.0");
  TVerze* a = make(two, false);
  TVerze* b = make(a, false);
  TVerze* branch = make(a, false);
  TVerze* third = make(a, false);
  TVerze* on_branch = make(branch, false);
  EXPECT_EQ(a->VERFULL, "2.1");
  EXPECT_EQ(b->VERFULL, "2.2");
  EXPECT_EQ(b->LEVEL, 0);
  // The first child of a continues its line as 2.2. The second opens a branch: a's 2.1, then
  // branch 1, then minor 0, giving 2.1.1.0. The third opens another, with LEVEL 2.
  EXPECT_EQ(branch->LEVEL, 1);
  EXPECT_EQ(branch->VERFULL, "2.1.1.0");
  EXPECT_EQ(third->LEVEL, 2);
  EXPECT_EQ(third->VERMAJOR, 2);
  EXPECT_EQ(on_branch->VERFULL, "2.1.1.1");
  // A main version takes the next major number even when its parent is on a branch.
  EXPECT_EQ(make(on_branch, true)->VERFULL, "3.0");
  EXPECT_EQ(list.VersionRelation(two->ID, on_branch->ID), kAncestorOf);
  EXPECT_EQ(list.VersionRelation(on_branch->ID, two->ID), kDescendantOf);
  EXPECT_EQ(list.VersionRelation(b->ID, b->ID), kUnrelated);
  EXPECT_FALSE(list.HasNoChildren(a->ID));
  EXPECT_TRUE(list.HasNoChildren(b->ID));
  EXPECT_EQ(b->VersionCaption(), "2.2  " + b->NAME.str());
}

TEST(Versions, ListFileAndNewFileNames) {
  testing::TempDir dir;
  TListVerze list;
  list.FileName = dir.File("versions.xml");
  TVerze* v = list.AddNew();
  v->NAME = "první";
  v->FILENAME = list.NewVersionFileName();
  EXPECT_EQ(v->FILENAME.size(), 12u);
  EXPECT_EQ(v->FILENAME.substr(8), ".DV2");
  list.SaveVersionList();
  TListVerze other;
  // Saving leaves the list file locked by the first list, so a second one can read it only with
  // LockFile off.
  EXPECT_THROW(other.LoadVersionList(list.FileName), EFileLocked);
  TListVerze back;
  back.LockFile = false;
  back.LoadVersionList(list.FileName);
  ASSERT_EQ(back.Count(), 1);
  EXPECT_EQ(back.Get(0)->NAME, "první");
  // Loading must move the ID counter past the versions read, or a new one would repeat an ID.
  EXPECT_EQ(back.AddNew()->ID, 2);
  // a Windows-1250 list never misreads a name; one that needs UTF-8 keeps every character too
  for (const char* name : {"LŮŽKO", "鳥"}) {
    list.AddNew()->NAME = name;
    list.SaveVersionList();
    TListVerze again;
    again.LockFile = false;
    again.LoadVersionList(list.FileName);
    EXPECT_EQ(again.Get(again.Count() - 1)->NAME, name);
    // On the second pass both names share one file, so the earlier one must survive the change of
    // encoding.
    EXPECT_EQ(again.Get(1)->NAME, "LŮŽKO");
  }
  // every name but one is taken: the new name is that one
  for (int i = 0; i < 3; ++i) std::ofstream(dir.File(list.NewVersionFileName()));
  const std::string name = list.NewVersionFileName();
  EXPECT_FALSE(std::filesystem::exists(dir.File(name)));
}

}  // namespace
}  // namespace dravelin
