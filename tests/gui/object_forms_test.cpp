// The decisions of the SQL-object, submodel and gallery item editors, driven without a window on
// the example model: when the tree may move on, the node pictures, what a node loads and stores,
// new, deleted and moved SQL objects, the submodel list's copies and checks, and the placements
// the submodel editor makes.
#include <QTest>
#include <algorithm>

#include "core/files/galerie.h"
#include "core/model/atribut.h"
#include "core/model/trigger.h"
#include "core/platform/dialogs.h"
#include "core/project/projekt.h"
#include "core/project/submodel_ops.h"
#include "example_model.h"
#include "gui/editors/gallery_item_rules.h"
#include "gui/editors/sql_objects.h"
#include "gui/editors/submodel_session.h"

using dravelin::DialogResult;
using dravelin::TEntita;
using dravelin::TextLines;
using dravelin::TProjekt;
using dravelin::TSubmodel;
using dravelin::Tsubmod_item;
using dravelin::TTrigger;
using namespace dravelin::gui;

namespace {

// Returns a reference into the project's own list, so a test can change the object in place. The
// first exact name match wins. qFatal ends the run, which is why no return follows it.
TTrigger& ObjectNamed(TProjekt& p, const std::string& name) {
  for (TTrigger& t : p.Triggers)
    if (t.NAME.str() == name) return t;
  qFatal("no SQL object %s", name.c_str());
}

// Names of all kinds together, in list order, so that a comparison also shows whether a move
// disturbed another kind.
std::vector<std::string> ObjectNames(const TProjekt& p) {
  std::vector<std::string> names;
  for (const TTrigger& t : p.Triggers) names.push_back(t.NAME.str());
  return names;
}

// The index counts in the session's list, not the project's, and holds only until that list
// changes. The tests therefore look it up again before each use.
size_t IndexOfSubmodel(const SubmodelListSession& s, const std::string& name) {
  for (size_t i = 0; i < s.submodels().size(); ++i)
    if (s.submodels()[i]->NAME.str() == name) return i;
  qFatal("no submodel %s", name.c_str());
}

// Counts instead of merely finding, so a caller can tell one placement from a doubled one. The
// TYPEOBJ condition leaves out items of other kinds that carry the same IDPARENT.
int EntityPlacements(const Placements& list, int32_t submodel, int32_t entity) {
  return static_cast<int>(std::count_if(list.begin(), list.end(), [&](const auto& p) {
    return p->IDSUBMODEL == submodel && p->IDPARENT == entity &&
           p->TYPEOBJ == dravelin::kPlacedEntity;
  }));
}

}  // namespace

// Qt Test runs each private slot as a test of its own, with init() before it and cleanup() after
// it. The tests build their SqlObjects or sessions on the project in m_, so no edit reaches the
// next test.
class ObjectFormsTest : public QObject {
  Q_OBJECT

 private slots:
  // A new model also brings new scripted dialogs, which lets a test compare the whole list of
  // messages from its start.
  void init() { m_ = std::make_unique<ExampleModel>(); }
  void cleanup() { m_.reset(); }

  // Loading refuses whatever the other flags say. Otherwise a pending edit decides: with quick it
  // is stored first, without quick the step is refused with a beep. With nothing pending, quick
  // makes no difference.
  void theTreeMovesOnOnlyWithoutAPendingEdit() {
    const struct {
      bool loading, quick, pending;
      SelectionStep step;
    } cases[] = {
        {true, false, false, SelectionStep::Refuse},
        {true, true, true, SelectionStep::Refuse},
        {false, false, true, SelectionStep::RefuseAndBeep},
        {false, true, true, SelectionStep::StoreThenLoad},
        {false, false, false, SelectionStep::Load},
        {false, true, false, SelectionStep::Load},
    };
    for (const auto& c : cases)
      QCOMPARE(int(StepBeforeSelecting(c.loading, c.quick, c.pending)), int(c.step));
  }

  void nodePicturesFollowTheTextAndTheFlag() {
    SqlObjects objects(m_->project);
    TTrigger& view = ObjectNamed(m_->project, "v_order_summary");
    // The script belongs to the project as a whole and is addressed with id 0, while an object
    // node carries the object's ID.
    const SqlNode before{SqlNode::ScriptBefore, 0}, object{SqlNode::Object, view.ID};
    // Lines holding only spaces, tabs or carriage returns count as blank, and one line with other
    // text makes the node filled. The enabled flag changes the object's picture alone: with {"x"}
    // and false the script stays kImageFilled while the object becomes kImageDisabledFilled.
    const struct {
      TextLines text;
      bool enabled;
      int before_image, object_image;
    } cases[] = {
        {{}, true, kImageBlank, kImageBlank},
        {{" ", "\t\r", ""}, true, kImageBlank, kImageBlank},
        {{"", "  select 1"}, true, kImageFilled, kImageFilled},
        {{}, false, kImageBlank, kImageDisabledBlank},
        {{"x"}, false, kImageFilled, kImageDisabledFilled},
    };
    // Both places get the same text, so any difference between the two pictures comes from the
    // flag. SqlObjects was built before these changes and must read the model afresh at each call.
    for (const auto& c : cases) {
      m_->project.SCRIPTBEFORE = c.text;
      view.VALUE = c.text;
      view.ENABLED = c.enabled;
      QCOMPARE(objects.ImageOf(before), c.before_image);
      QCOMPARE(objects.ImageOf(object), c.object_image);
    }
    // A group root has no picture, which is reported as -1.
    QCOMPARE(objects.ImageOf({SqlNode::Group, kRootViews}), -1);
  }

  void theTreeListsEveryTextInItsPlace() {
    SqlObjects objects(m_->project);
    const auto entities = objects.EntityNodes();
    QCOMPARE(entities.size(), size_t(m_->project.Entities.Count()));
    // The order ignores case, so the names are compared in upper case. Names that are equal this
    // way may stand in either order.
    QVERIFY(std::is_sorted(entities.begin(), entities.end(), [](const auto& a, const auto& b) {
      return dravelin::UpperCase(a.second) < dravelin::UpperCase(b.second);
    }));
    const auto views = objects.ObjectNodes(dravelin::kView);
    // Checked before the elements are read: a failed QCOMPARE leaves the test, so views[0] and
    // views[1] are not touched in a shorter list.
    QCOMPARE(views.size(), size_t{2});
    QCOMPARE(views[0].second, std::string("v_order_summary"));
    QCOMPARE(views[1].second, std::string("v_stock_level"));
    QCOMPARE(objects.ObjectNodes(dravelin::kProcedure).front().second, std::string("close_order"));
  }

  void aNodeLoadsAndStoresItsOwnText() {
    SqlObjects objects(m_->project);
    // The helper hands out a const entity, but the project holding it is not const, so writing
    // through the cast is allowed.
    TEntita& customer = const_cast<TEntita&>(EntityNamed(m_->project, "customer"));
    TTrigger& procedure = ObjectNamed(m_->project, "close_order");
    // Ten characters more than the 50 a name keeps, to show the cut after storing.
    const std::string long_name(60, 'p');
    // Pairs each kind of node with the field it must read and write, so that one loop can check
    // all four.
    const struct {
      SqlNode node;
      TextLines* place;
    } cases[] = {
        {{SqlNode::ScriptBefore, 0}, &m_->project.SCRIPTBEFORE},
        {{SqlNode::ScriptAfter, 0}, &m_->project.SCRIPTAFTER},
        {{SqlNode::Entity, customer.ID}, &customer.TRIGGERUSER},
        {{SqlNode::Object, procedure.ID}, &procedure.VALUE},
    };
    for (const auto& c : cases) {
      // Cleared on each pass; otherwise the flag left by the previous Store would make the last
      // check of the loop pass by itself.
      m_->project.SetModified(false);
      const SqlNodeContent loaded = objects.Load(c.node);
      QCOMPARE(loaded.text, *c.place);
      QVERIFY(loaded.editor_shown);
      QCOMPARE(loaded.enabled_editable, c.node.kind == SqlNode::Object);
      // All four nodes receive the false flag and the long name, but only an object has an enabled
      // box to edit. The effect of both is checked on the procedure after the loop.
      objects.Store(c.node, {"-- stored", "select 1"}, false, long_name);
      QCOMPARE(*c.place, (TextLines{"-- stored", "select 1"}));
      QVERIFY(m_->project.Modified);
    }
    QVERIFY(!procedure.ENABLED);
    QCOMPARE(procedure.NAME.str(), std::string(50, 'p'));
    // a group root shows no editor and stores nothing
    const SqlNodeContent group = objects.Load({SqlNode::Group, kRootTriggers});
    QVERIFY(!group.editor_shown && !group.enabled && !group.enabled_editable);
    // The loop above left the project modified, so the flag is cleared before showing that storing
    // to a group does not set it.
    m_->project.SetModified(false);
    objects.Store({SqlNode::Group, kRootTriggers}, {"x"}, true, "x");
    QVERIFY(!m_->project.Modified);
  }

  void newObjectsAreNamedByTheirKindAndIdentifier() {
    SqlObjects objects(m_->project);
    const struct {
      SqlRoot group;
      uint8_t kind;
      const char* prefix;
    } cases[] = {{kRootTriggers, dravelin::kUserTrigger, "Trigger"},
                 {kRootProcedures, dravelin::kProcedure, "Procedure"},
                 {kRootViews, dravelin::kView, "View"}};
    for (const auto& c : cases) {
      const SqlNode node = objects.Add(c.group);
      const TTrigger* made = objects.ObjectOf(node);
      QVERIFY(made);
      QCOMPARE(int(made->TRIGTYPE), int(c.kind));
      // The name is the prefix followed directly by the new ID: a view with ID 12 would be
      // "View12".
      QCOMPARE(made->NAME.str(), c.prefix + std::to_string(made->ID));
      QVERIFY(objects.ObjectNodes(c.kind).back().first == node);  // at the end of its group
      // The plain blank picture, not the disabled one, shows that a new object starts enabled and
      // without text.
      QCOMPARE(objects.ImageOf(node), int(kImageBlank));
    }
    QVERIFY(m_->project.Modified);
  }

  void movingKeepsTheOrderOfTheOtherKinds() {
    TProjekt& p = m_->project;
    // Emptied first, so that the order compared below consists of the five objects added here.
    p.Triggers.Clear();
    for (const auto& [name, kind] : std::vector<std::pair<std::string, uint8_t>>{
             {"P1", dravelin::kProcedure},
             {"P2", dravelin::kProcedure},
             {"P3", dravelin::kProcedure},
             {"V1", dravelin::kView},
             {"V2", dravelin::kView}}) {
      TTrigger* t = p.Triggers.AddNew();
      t->NAME = name;
      t->TRIGTYPE = kind;
    }
    SqlObjects objects(p);
    // The node holds the ID and not a position, so it still names P1 after each move.
    const SqlNode p1{SqlNode::Object, ObjectNamed(p, "P1").ID};
    // Move takes true for up and false for down. It returns the node of the neighbour passed, or
    // an empty node when there is none of the same kind on that side.
    QVERIFY(objects.Move(p1, true) == SqlNode{});  // nothing before it
    // From P1 P2 P3 the first step gives P2 P1 P3 and the second P2 P3 P1. The third finds only V1
    // below and changes nothing.
    QCOMPARE(objects.Move(p1, false).id, int32_t(ObjectNamed(p, "P2").ID));
    QCOMPARE(objects.Move(p1, false).id, int32_t(ObjectNamed(p, "P3").ID));
    QVERIFY(objects.Move(p1, false) == SqlNode{});  // the views are not its kind
    QCOMPARE(ObjectNames(p), (std::vector<std::string>{"P2", "P3", "P1", "V1", "V2"}));
    QVERIFY(objects.Move({SqlNode::Object, ObjectNamed(p, "V1").ID}, true) == SqlNode{});
    QCOMPARE(objects.Move({SqlNode::Object, ObjectNamed(p, "V2").ID}, true).id,
             int32_t(ObjectNamed(p, "V1").ID));
    QCOMPARE(ObjectNames(p), (std::vector<std::string>{"P2", "P3", "P1", "V2", "V1"}));
    // The ID must travel with the object; a move that exchanged contents but left the IDs in place
    // would find another name here.
    QCOMPARE(p.Triggers.FindById(p1.id)->NAME.str(), std::string("P1"));
  }

  void deletingAsksFirst() {
    SqlObjects objects(m_->project);
    const SqlNode view{SqlNode::Object, ObjectNamed(m_->project, "v_stock_level").ID};
    // No and Cancel have the same result: the object stays, and Delete returns false.
    for (const DialogResult answer : {DialogResult::No, DialogResult::Cancel}) {
      m_->dialogs.Answer(answer);
      QVERIFY(!objects.Delete(view));
      QVERIFY(objects.ObjectOf(view));
    }
    m_->dialogs.Answer(DialogResult::Yes);
    QVERIFY(objects.Delete(view));
    QVERIFY(!objects.ObjectOf(view));
    // One question for each of the three answers given: No, Cancel and Yes.
    QCOMPARE(m_->dialogs.messages(),
             std::vector<std::string>(3, "Opravdu zrušit v_stock_level ?"));
    QVERIFY(m_->dialogs.shown()[0].buttons == dravelin::DialogButtons::YesNoCancel);
  }

  void theSubmodelListRefusesTheMainOneAndAsksForOthers() {
    SubmodelListSession list(m_->project);
    const size_t count = list.submodels().size();
    const size_t placements = list.placements().size();
    // The main submodel is refused with a message whose only button is Cancel, so no answer is
    // prepared for it.
    list.Delete(IndexOfSubmodel(list, "Hlavni model"));
    QCOMPARE(m_->dialogs.shown().back().message, std::string("Hlavní pohled nemohu smazat"));
    QVERIFY(m_->dialogs.shown().back().buttons == dravelin::DialogButtons::Cancel);
    m_->dialogs.Answer(DialogResult::No);
    QVERIFY(!list.Delete(IndexOfSubmodel(list, "Sales")));
    QCOMPARE(m_->dialogs.shown().back().message, std::string("Smazat subpohled Sales"));
    QCOMPARE(list.submodels().size(), count);
    // Copied while the list still has the submodel, because the checks after the deletion need its
    // ID.
    const int32_t sales = list.submodels()[IndexOfSubmodel(list, "Sales")]->ID;
    const int sales_placements = m_->project.SubmodelItems.CountOwned(sales);
    // With no placements to begin with, the counts compared after the deletion would agree even if
    // none were removed.
    QVERIFY(sales_placements > 0);
    m_->dialogs.Answer(DialogResult::Yes);
    QVERIFY(list.Delete(IndexOfSubmodel(list, "Sales")));
    QCOMPARE(list.submodels().size(), count - 1);
    QCOMPARE(list.placements().size(), placements - sales_placements);
    // the project keeps everything until the list is confirmed
    QVERIFY(m_->project.Submodels.FindById(sales));
    QCOMPARE(m_->project.SubmodelItems.CountOwned(sales), sales_placements);
    QVERIFY(!m_->project.Modified);
    // Until this call the deletions exist only in the session's lists; it carries over both
    // submodels and placements and marks the project modified.
    list.Commit();
    QVERIFY(!m_->project.Submodels.FindById(sales));
    QCOMPARE(m_->project.SubmodelItems.CountOwned(sales), 0);
    QCOMPARE(m_->project.SubmodelItems.Count(), int(placements - sales_placements));
    QVERIFY(m_->project.Modified);
  }

  void repeatedSubmodelNamesAreFound() {
    // Names are compared without regard to surrounding spaces or case, accented Czech letters
    // included, so " detail " repeats "Detail" but "Details" does not.
    const struct {
      const char* first;
      const char* second;
      bool repeated;
    } cases[] = {{"Detail", " detail ", true},
                 {"Detail", "Details", false},
                 {"Čára", "čÁRA", true},
                 {"Hlavni model", "Hlavni model", true}};
    for (const auto& c : cases) {
      // A new session for each pair drops the submodels appended for the previous one, since they
      // are never committed.
      SubmodelListSession list(m_->project);
      for (const char* name : {c.first, c.second}) {
        std::unique_ptr<TSubmodel> made = dravelin::NewSubmodel(m_->project);
        made->NAME = name;
        list.Append(std::move(made));
      }
      QCOMPARE(list.DuplicateNameFault(),
               std::string(c.repeated ? "V seznamu submodelů jsou duplicitní názvy" : ""));
    }
  }

  void theEditorsChecksBecomePlacementsOfItsSubmodelOnly() {
    SubmodelListSession list(m_->project);
    // Refers to the session's copy of the submodel, which is what the editor's Commit changes.
    TSubmodel& sales = *list.submodels()[IndexOfSubmodel(list, "Sales")];
    const int32_t main_id = 0;
    SubmodelEditSession editor(m_->project, list.placements(), sales);
    // the checks say which entities the submodel shows
    const TEntita* shown = nullptr;
    const TEntita* hidden = nullptr;
    for (const EntityCheck& c : editor.Checks()) {
      // Checked must mean exactly one placement; none or a doubled one has to go with an unchecked
      // entity.
      QCOMPARE(c.checked, EntityPlacements(list.placements(), sales.ID, c.entity->ID) == 1);
      (c.checked ? shown : hidden) = c.entity;
    }
    QVERIFY(shown && hidden);
    const int main_placements_of_shown = EntityPlacements(list.placements(), main_id, shown->ID);
    // Counted before the edit, to show later that applying the entity checks leaves the submodel's
    // other kinds of placement alone.
    const size_t other_kinds = std::count_if(
        list.placements().begin(), list.placements().end(), [&](const auto& p) {
          return p->IDSUBMODEL == sales.ID && p->TYPEOBJ != dravelin::kPlacedEntity;
        });
    // Checks() gives access to the editor's own list, so the flips made here are what ApplyChecks
    // reads. One entity is removed and one added in the same pass.
    for (EntityCheck& c : editor.Checks())
      if (c.entity == shown || c.entity == hidden) c.checked = !c.checked;
    editor.Working().NAME = "Sales view";
    // Works on the editor's own copy; the session's placements and submodel change only at Commit.
    editor.ApplyChecks();
    // nothing outside the editor changed yet
    QCOMPARE(EntityPlacements(list.placements(), sales.ID, shown->ID), 1);
    QCOMPARE(sales.NAME.str(), std::string("Sales"));
    editor.Commit();
    QCOMPARE(sales.NAME.str(), std::string("Sales view"));
    QCOMPARE(EntityPlacements(list.placements(), sales.ID, shown->ID), 0);
    QCOMPARE(EntityPlacements(list.placements(), main_id, shown->ID), main_placements_of_shown);
    QCOMPARE(EntityPlacements(list.placements(), sales.ID, hidden->ID), 1);
    // The count of 1 verified just before ensures that the search finds something, so the iterator
    // can be dereferenced below.
    const auto added = std::find_if(list.placements().begin(), list.placements().end(),
                                    [&](const auto& p) { return p->IDPARENT == hidden->ID &&
                                                                p->IDSUBMODEL == sales.ID; });
    // A new placement starts from the entity's own position and colour.
    QCOMPARE((*added)->POS.x, hidden->POS.x);
    QCOMPARE((*added)->POS.y, hidden->POS.y);
    QCOMPARE((*added)->COLOR, hidden->COLOR);
    // The casts only give both sides of the comparison the same pointer type; the entity is not
    // changed.
    QCOMPARE((*added)->Placed, static_cast<dravelin::TBase*>(const_cast<TEntita*>(hidden)));
    QVERIFY(!m_->project.SubmodelItems.FindById((*added)->ID));  // only in the working list
    QCOMPARE(size_t(std::count_if(list.placements().begin(), list.placements().end(),
                                  [&](const auto& p) {
                                    return p->IDSUBMODEL == sales.ID &&
                                           p->TYPEOBJ != dravelin::kPlacedEntity;
                                  })),
             other_kinds);
    QVERIFY(!m_->project.Modified);
  }

  void aPreselectionDecidesTheChecks() {
    SubmodelListSession list(m_->project);
    // The test keeps this submodel itself and does not append it to the list.
    std::unique_ptr<TSubmodel> fresh = dravelin::NewSubmodel(m_->project);
    const int32_t country = EntityNamed(m_->project, "country").ID;
    const int32_t customer = EntityNamed(m_->project, "customer").ID;
    // The given identifiers decide the checks in place of existing placements. Their order does
    // not matter.
    SubmodelEditSession editor(m_->project, list.placements(), *fresh,
                               std::vector<int32_t>{customer, country});
    for (const EntityCheck& c : editor.Checks())
      QCOMPARE(c.checked, c.entity->ID == country || c.entity->ID == customer);
    editor.ApplyChecks();
    editor.Commit();
    QCOMPARE(m_->project.SubmodelItems.CountOwned(fresh->ID), 0);
    QCOMPARE(EntityPlacements(list.placements(), fresh->ID, country), 1);
    QCOMPARE(EntityPlacements(list.placements(), fresh->ID, customer), 1);
  }

  void aBlankSubmodelNameIsRefusedAndEditsAreSeen() {
    SubmodelListSession list(m_->project);
    TSubmodel& sales = *list.submodels()[IndexOfSubmodel(list, "Sales")];
    SubmodelEditSession editor(m_->project, list.placements(), sales);
    QVERIFY(!editor.IsMain());
    QCOMPARE(editor.NameFault(), std::string());
    // With the working copy unchanged, the result simply follows the argument.
    QVERIFY(!editor.HasEdits(false));
    QVERIFY(editor.HasEdits(true));
    // A name of spaces only counts as empty. It also differs from "Sales", so it is seen as an
    // edit even with a false argument.
    for (const char* blank : {"", "   "}) {
      editor.Working().NAME = blank;
      QCOMPARE(editor.NameFault(), std::string("Název submodelu je prázdný"));
      QVERIFY(editor.HasEdits(false));
    }
    // The name is put back first, leaving the grid flag as the only difference.
    editor.Working().NAME = "Sales";
    editor.Working().LGRID = !sales.LGRID;
    QVERIFY(editor.HasEdits(false));
  }

  void galleryPicturesAndFields() {
    dravelin::TAtribut a;
    // The pictures start at 2; a nonzero IDFKATR adds 1 and PK adds 2, so an attribute with both
    // gets 2 + 1 + 2 = 5.
    const struct {
      bool pk;
      int32_t fk;
      int image;
    } cases[] = {{false, 0, 2}, {false, 7, 3}, {true, 0, 4}, {true, 7, 5}};
    for (const auto& c : cases) {
      a.PK = c.pk;
      a.IDFKATR = c.fk;
      QCOMPARE(GalleryAttributeImage(a), c.image);
    }
    TEntita e;
    QCOMPARE(GalleryEntityImage(e), 0);
    e.DEPENDENT = true;
    QCOMPARE(GalleryEntityImage(e), 1);
    dravelin::TGalerPolozka item;
    // The 55 characters are cut to the 50 a name keeps, while author and description are stored as
    // given.
    StoreGalleryItem(item, std::string(55, 'n'), "Ann", {"one", "two"});
    QCOMPARE(item.NAME.str(), std::string(50, 'n'));
    QCOMPARE(item.AUTHOR, std::string("Ann"));
    QCOMPARE(item.DESCR, (TextLines{"one", "two"}));
  }

 private:
  // Sessions and SqlObjects are locals of a test and are gone by the time cleanup() destroys the
  // project they refer to.
  std::unique_ptr<ExampleModel> m_;
};

QTEST_MAIN(ObjectFormsTest)
#include "object_forms_test.moc"
