// The SQL-object editor, the submodel list and editor and the gallery item editor on the example
// model, driven by their widgets' names: storing and reverting nodes, refused moves, quick
// editing, adding, deleting and moving SQL objects; submodels added, deleted and refused with
// their placements, Cancel writing nothing; gallery items edited into the gallery file; and the
// main window's commands with their diagram tabs and Undo.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <Qsci/qsciscintilla.h>
#include <functional>

#include "core/files/galerie.h"
#include "core/files/gallery_items.h"
#include "core/model/trigger.h"
#include "core/platform/dialogs.h"
#include "core/project/projekt.h"
#include "example_model.h"
#include "gui/diagram_view.h"
#include "gui/editors/galer_polozka.h"
#include "gui/editors/imp_grid.h"
#include "gui/editors/submodely.h"
#include "gui/editors/submodely_edit.h"
#include "gui/editors/triggery_edit.h"
#include "gui/main_window.h"
#include "screenshot.h"

using dravelin::DialogResult;
using dravelin::TextLines;
using dravelin::TProjekt;
using dravelin::TSubmodel;
using dravelin::TTrigger;
using namespace dravelin::gui;

namespace {

// Three tests compare the recorded messages with this text, so it has to match the dialogs'
// wording exactly, including the space before the question mark.
const char* const kDiscard = "Zrušit provedené změny ?";

// Runs the step on the next modal dialog of class T once it is shown; *ran tells it did.
template <class T>
void OnNextDialog(std::function<void(T&)> step, bool* ran = nullptr) {
  // The zero timer fires once an event loop runs, which happens inside the modal dialog that the
  // next call opens. So arm this before the call that opens the dialog. The lambda copies the step
  // but only the pointer ran, so the flag must still exist when the timer fires.
  QTimer::singleShot(0, [step, ran] {
    // If no modal dialog is up, or it is of another class, the cast gives null and the step is
    // skipped silently. Only *ran, or a later check of the step's effects, shows that.
    auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
    if (ran) *ran = dialog != nullptr;
    if (dialog) step(*dialog);
  });
}

// Searches all levels for the exact label and returns the first match. A missing label ends the
// whole test program through qFatal, so callers use the result without a null check.
QTreeWidgetItem* ItemLabelled(QTreeWidget* tree, const QString& label) {
  const auto found = tree->findItems(label, Qt::MatchExactly | Qt::MatchRecursive);
  if (found.isEmpty()) qFatal("no tree node %s", qPrintable(label));
  return found.first();
}

// Labels of the direct children only, in the order shown, so comparing the list checks the order
// as well as the content.
QStringList Children(const QTreeWidgetItem* item) {
  QStringList labels;
  for (int i = 0; i < item->childCount(); ++i) labels << item->child(i)->text(0);
  return labels;
}

// Compares names exactly, with case and blanks, and returns null when none matches. Tests use the
// null to show that a submodel was not written or is gone.
const TSubmodel* SubmodelNamed(const TProjekt& p, const std::string& name) {
  for (const TSubmodel& s : p.Submodels)
    if (s.NAME.str() == name) return &s;
  return nullptr;
}

// Collects the entity IDs placed in one submodel, skipping placements of other object types. They
// are sorted so that a comparison does not depend on the order in which placements were stored.
std::vector<int32_t> PlacedEntities(const TProjekt& p, int32_t submodel) {
  std::vector<int32_t> ids;
  for (const dravelin::Tsubmod_item& item : p.SubmodelItems)
    if (item.IDSUBMODEL == submodel && item.TYPEOBJ == dravelin::kPlacedEntity)
      ids.push_back(item.IDPARENT);
  std::sort(ids.begin(), ids.end());
  return ids;
}

// Checks exactly the named entities in the submodel editor's list.
void CheckEntities(Tf_submodely_edit& editor, const QStringList& names) {
  auto* list = Child<QListWidget>(editor, "cmb1");
  // Clearing all checks first makes the result exactly the given names, whatever the editor had
  // checked on opening.
  Child<QPushButton>(editor, "sb_unselect")->click();
  for (const QString& name : names)
    list->findItems(name, Qt::MatchExactly).first()->setCheckState(Qt::Checked);
}

// The search starts at row 1 because row 0 is the grid's heading. If the name is not found, the
// current cell stays where it was.
void SelectRow(Tf_submodely& dialog, const QString& name) {
  auto* grid = Child<TImpGrid>(dialog, "grid");
  for (int r = 1; r < grid->rowCount(); ++r)
    if (grid->cell(r, 0) == name) grid->setCurrentCell(r, 0);
}

}  // namespace

// Qt Test runs the private slots as tests, with init before each and cleanup after it. Each test
// therefore starts on a new example model, and edits made by one do not reach the next.
class ObjectEditorsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { m_ = std::make_unique<ExampleModel>(); }
  void cleanup() { m_.reset(); }

  // Walks one dialog through its states in order: nothing pending, a refused move, a stored edit,
  // a reverted name, then quick editing. Each part relies on the pending edit of the part before
  // having been stored or dropped.
  void sqlObjectsAreStoredNodeByNode() {
    TProjekt& p = m_->project;
    Tf_triggery_edit dialog(p);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* tree = Child<QTreeWidget>(dialog, "TreeView1");
    auto* memo = Child<QsciScintilla>(dialog, "memo1");
    auto* ok = Child<QToolButton>(dialog, "sb_ok");
    auto* revert = Child<QToolButton>(dialog, "sb_cancel");
    QStringList roots;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) roots << tree->topLevelItem(i)->text(0);
    // The order matters to the rest of the test, which reaches the procedures as top-level item 2
    // and the views as item 3.
    QCOMPARE(roots, (QStringList{"Uživatelské triggery", "Triggery", "Procedury", "Pohledy",
                                 "Before", "After"}));
    QCOMPARE(Children(tree->topLevelItem(3)), (QStringList{"v_order_summary", "v_stock_level"}));
    QVERIFY(!ok->isEnabled() && !revert->isEnabled());

    // a view's text, stored by OK
    TTrigger& view = *p.Triggers.FindByNameAndType("v_order_summary", dravelin::kView);
    QTreeWidgetItem* view_item = ItemLabelled(tree, "v_order_summary");
    tree->setCurrentItem(view_item);
    QVERIFY(memo->isVisible());
    QCOMPARE(memo->text().toStdString(), dravelin::JoinLines(view.VALUE, "\n"));
    QVERIFY(Child<QCheckBox>(dialog, "ch_enabled")->isEnabled());
    memo->setText("CREATE VIEW %VIEWNAME% AS\nSELECT 1 FROM rdb$database");
    QVERIFY(dialog.EditPending() && ok->isEnabled() && revert->isEnabled());
    // without quick editing the edit has to be stored or reverted first
    tree->setCurrentItem(ItemLabelled(tree, "Before"));
    // With an edit pending the tree puts the selection back on the view. Collapsing its parent,
    // which would hide the edited node, is undone in the same way.
    QCOMPARE(tree->currentItem(), view_item);
    tree->collapseItem(tree->topLevelItem(3));
    QVERIFY(tree->topLevelItem(3)->isExpanded());
    // Typing and the refused moves leave the project alone; only OK writes to it.
    QVERIFY(!p.Modified);
    ok->click();
    // The memo's text is split at its line break into two stored lines. The reference taken before
    // the edit sees them, so the object is changed in place.
    QCOMPARE(view.VALUE, (TextLines{"CREATE VIEW %VIEWNAME% AS", "SELECT 1 FROM rdb$database"}));
    QVERIFY(p.Modified && dialog.Changed && !dialog.EditPending());

    // a renamed node goes back to its name when reverted
    view_item->setText(0, "v_orders");
    // Changing the label in the tree counts as a pending edit just as typing in the memo does.
    QVERIFY(dialog.EditPending());
    revert->click();
    QCOMPARE(view_item->text(0), QString("v_order_summary"));
    QVERIFY(!dialog.EditPending());

    // the script before the tables, stored by moving on with quick editing
    QTreeWidgetItem* before = ItemLabelled(tree, "Before");
    p.SCRIPTBEFORE.clear();
    // This move is let through although quick editing is still off, because the revert left
    // nothing pending.
    tree->setCurrentItem(before);
    memo->setText("-- first of all");
    Child<QToolButton>(dialog, "sb_quick")->click();
    QVERIFY(dialog.findChild<QAction*>("Rychleditace1")->isChecked());
    // The same kind of move that was refused above now succeeds and stores the memo under the node
    // being left, before the memo is loaded with the script after the tables.
    tree->setCurrentItem(ItemLabelled(tree, "After"));
    QCOMPARE(p.SCRIPTBEFORE, (TextLines{"-- first of all"}));
    QCOMPARE(memo->text().toStdString(), dravelin::JoinLines(p.SCRIPTAFTER, "\n"));

    // a group root hides the editor
    tree->setCurrentItem(tree->topLevelItem(2));
    QVERIFY(!memo->isVisible() && !Child<QToolButton>(dialog, "sb_load")->isEnabled());

    // closing with an edit not stored asks first
    tree->setCurrentItem(view_item);
    memo->append("\n-- more");
    Screenshot(&dialog, "sql-objects-editor");
    // The answer has to be set before the key press, because the question is put while the key is
    // being handled.
    m_->dialogs.Answer(DialogResult::No);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
    // The list holds this one question, so the refused move, the revert and the quick store before
    // it asked nothing.
    QCOMPARE(m_->dialogs.messages(), (std::vector<std::string>{kDiscard}));
  }

  // Follows each change in both the tree and the project's Triggers, since the dialog has to keep
  // the two in step.
  void sqlObjectsAreAddedDeletedAndMoved() {
    TProjekt& p = m_->project;
    Tf_triggery_edit dialog(p);
    dialog.show();
    auto* tree = Child<QTreeWidget>(dialog, "TreeView1");
    auto* add = dialog.findChild<QAction*>("Pidat1");
    auto* remove = dialog.findChild<QAction*>("Zruit1");
    QTreeWidgetItem* procedures = tree->topLevelItem(2);
    tree->setCurrentItem(procedures);
    add->trigger();
    // A new object is appended, so it is the last one in Triggers. The reference is not used after
    // the deletion below; the name is copied out while the object still exists.
    const TTrigger& made = *p.Triggers.Get(p.Triggers.Count() - 1);
    // The default name is built from the new object's ID, so an ID of 12 would give Procedure12.
    const QString name = QString("Procedure%1").arg(made.ID);
    QCOMPARE(Children(procedures), (QStringList{"close_order", name}));
    QCOMPARE(int(made.TRIGTYPE), int(dravelin::kProcedure));

    tree->setCurrentItem(procedures->child(1));
    m_->dialogs.Answer(DialogResult::No);
    remove->trigger();
    // Answering No leaves both nodes: close_order and the new procedure.
    QCOMPARE(procedures->childCount(), 2);
    m_->dialogs.Answer(DialogResult::Yes);
    remove->trigger();
    QCOMPARE(Children(procedures), (QStringList{"close_order"}));
    QVERIFY(!p.Triggers.FindByNameAndType(name.toStdString(), dravelin::kProcedure));
    QCOMPARE(m_->dialogs.messages().back(), "Opravdu zrušit " + name.toStdString() + " ?");

    tree->setCurrentItem(ItemLabelled(tree, "v_stock_level"));
    Child<QToolButton>(dialog, "sb_up")->click();
    QCOMPARE(Children(tree->topLevelItem(3)), (QStringList{"v_stock_level", "v_order_summary"}));
    QCOMPARE(tree->currentItem()->text(0), QString("v_stock_level"));
    // The views are read back in project order, passing over other kinds of object, to show that
    // the move reordered the stored objects and not just the tree.
    std::vector<std::string> views;
    for (const TTrigger& t : p.Triggers)
      if (t.TRIGTYPE == dravelin::kView) views.push_back(t.NAME.str());
    QCOMPARE(views, (std::vector<std::string>{"v_stock_level", "v_order_summary"}));
    QVERIFY(dialog.Changed && p.Modified);
  }

  void aSubmodelIsAddedWithItsEntities() {
    TProjekt& p = m_->project;
    Tf_submodely dialog(p);
    dialog.show();
    // Without this flag, an editor that never opened would skip the whole step and its checks
    // unnoticed.
    bool edited = false;
    OnNextDialog<Tf_submodely_edit>(
        [](Tf_submodely_edit& editor) {
          Child<QLineEdit>(editor, "e_nazev")->setText("Shipping");
          CheckEntities(editor, {"carrier", "country"});
          Child<QCheckBox>(editor, "ch_grid_show")->setChecked(true);
          Screenshot(&editor, "submodel-editor");
          Child<QPushButton>(editor, "b_ok")->click();
        },
        &edited);
    // The click returns only after the step has closed the modal editor, so the grid can be
    // checked straight away.
    Child<QPushButton>(dialog, "b_add")->click();
    QVERIFY(edited);
    auto* grid = Child<TImpGrid>(dialog, "grid");
    QCOMPARE(grid->cell(grid->rowCount() - 1, 0), QString("Shipping"));
    QVERIFY(!SubmodelNamed(p, "Shipping"));  // only the list's copy so far
    Screenshot(&dialog, "submodel-list");
    Child<QPushButton>(dialog, "b_ok")->click();
    QVERIFY(dialog.Accepted && p.Modified);
    const TSubmodel* shipping = SubmodelNamed(p, "Shipping");
    QVERIFY(shipping && shipping->LGRID);
    // Sorted by ID because PlacedEntities returns its IDs sorted, while the names here are in
    // alphabetical order.
    std::vector<int32_t> expected{EntityNamed(p, "carrier").ID, EntityNamed(p, "country").ID};
    std::sort(expected.begin(), expected.end());
    QCOMPARE(PlacedEntities(p, shipping->ID), expected);
  }

  void cancelWritesNothing() {
    TProjekt& p = m_->project;
    // Taken before anything is deleted, to show after Cancel that both the submodels and their
    // placements are untouched.
    const int submodels = p.Submodels.Count(), placements = p.SubmodelItems.Count();
    Tf_submodely dialog(p);
    dialog.show();
    SelectRow(dialog, "Sales");
    m_->dialogs.Answer(DialogResult::Yes);
    Child<QPushButton>(dialog, "b_delete")->click();
    // The grid has a heading row plus one row per submodel, so after one deletion its row count
    // equals the old number of submodels: 3 submodels make 4 rows, then 3.
    QCOMPARE(Child<TImpGrid>(dialog, "grid")->rowCount(), submodels);  // one row fewer
    // The first Yes confirmed the deletion in the list; this one agrees to drop the changes when
    // Cancel asks.
    m_->dialogs.Answer(DialogResult::Yes);
    Child<QPushButton>(dialog, "b_cancel")->click();
    QCOMPARE(m_->dialogs.messages(),
             (std::vector<std::string>{"Smazat subpohled Sales", kDiscard}));
    QVERIFY(!dialog.Accepted && !dialog.isVisible());
    QVERIFY(SubmodelNamed(p, "Sales"));
    QCOMPARE(p.Submodels.Count(), submodels);
    QCOMPARE(p.SubmodelItems.Count(), placements);
    QVERIFY(!p.Modified);
  }

  void refusalsKeepTheDialogsOpen() {
    TProjekt& p = m_->project;
    Tf_submodely dialog(p);
    dialog.show();
    SelectRow(dialog, "Hlavni model");
    Child<QPushButton>(dialog, "b_delete")->click();
    QCOMPARE(m_->dialogs.messages().back(), std::string("Hlavní pohled nemohu smazat"));
    // The heading plus every submodel: the refused deletion removed no row.
    QCOMPARE(Child<TImpGrid>(dialog, "grid")->rowCount(), p.Submodels.Count() + 1);

    // a blank name is refused by the editor, a repeated one by the list
    OnNextDialog<Tf_submodely_edit>([this](Tf_submodely_edit& editor) {
      // Blanks alone count as an empty name, and the editor stays open so that the name can be
      // corrected in the same step.
      Child<QLineEdit>(editor, "e_nazev")->setText("  ");
      Child<QPushButton>(editor, "b_ok")->click();
      QVERIFY(editor.isVisible());
      QCOMPARE(m_->dialogs.messages().back(), std::string("Název submodelu je prázdný"));
      // This repeats the existing Sales, as differences in case and surrounding blanks do not make
      // a name distinct. The editor lets it through, and the clash is reported only when the
      // list's own OK is pressed.
      Child<QLineEdit>(editor, "e_nazev")->setText(" sales ");
      QTest::keyClick(Child<QLineEdit>(editor, "e_nazev"), Qt::Key_Return);  // Enter is OK
    });
    Child<QPushButton>(dialog, "b_add")->click();
    Child<QPushButton>(dialog, "b_ok")->click();
    QVERIFY(dialog.isVisible() && !dialog.Accepted);
    QCOMPARE(m_->dialogs.messages().back(),
             std::string("V seznamu submodelů jsou duplicitní názvy"));
    QVERIFY(!SubmodelNamed(p, " sales ") && !p.Modified);
  }

  void theMainSubmodelKeepsItsNameAndEntities() {
    TProjekt& p = m_->project;
    dravelin::gui::Placements placements;
    // The main submodel is the one with ID 0.
    TSubmodel& main = *p.Submodels.FindById(0);
    Tf_submodely_edit editor(p, placements, main);
    QVERIFY(!Child<QLineEdit>(editor, "e_nazev")->isEnabled());
    auto* tabs = Child<QTabWidget>(editor, "PageControl1");
    QCOMPARE(tabs->count(), 1);
    // The entity page is taken out of the tab widget but still exists, so Child finds it while
    // indexOf gives -1.
    QCOMPARE(tabs->indexOf(Child<QWidget>(editor, "TabSheet1")), -1);
    // a changed option is asked about on Escape; Yes drops it
    Child<QCheckBox>(editor, "ch_shadowed")->setChecked(!main.LSHADOW);
    m_->dialogs.Answer(DialogResult::Yes);
    editor.show();
    Screenshot(&editor, "submodel-display");
    QTest::keyClick(&editor, Qt::Key_Escape);
    QCOMPARE(m_->dialogs.messages(), (std::vector<std::string>{kDiscard}));
    QVERIFY(!editor.Accepted);
  }

  // Opens two editors in turn on the same item, the first cancelled and the second accepted, and
  // reads the results through the one reference.
  void theGalleryItemEditorWritesTheItem() {
    dravelin::TGalerie gallery;
    const dravelin::TEntita& customer = EntityNamed(m_->project, "customer");
    dravelin::TGalerPolozka& item =
        dravelin::AddGalleryItem(gallery, "Customers", "Ann", {"old"}, m_->project,
                                 {EntityNamed(m_->project, "country").ID, customer.ID});
    {
      // The block destroys the cancelled editor before the second one is opened on the same item.
      Tf_galer_polozka dialog(item, m_->workspace.TypeSets());
      Child<QLineEdit>(dialog, "e_nazev")->setText("changed");
      Child<QPushButton>(dialog, "b_cancel")->click();
      QCOMPARE(item.NAME.str(), std::string("Customers"));
      // Unlike the submodel and SQL-object editors, this one drops a changed name on Cancel
      // without asking.
      QVERIFY(m_->dialogs.shown().empty());
    }
    Tf_galer_polozka dialog(item, m_->workspace.TypeSets());
    dialog.show();
    auto* tree = Child<QTreeWidget>(dialog, "tree");
    QCOMPARE(tree->topLevelItemCount(), 2);
    int attributes = 0;
    // Each comparison adds 1 or 0, which counts the attributes belonging to customer. The tree
    // must show one child for each.
    for (const dravelin::TAtribut& a : m_->project.Attributes) attributes += a.IDENT == customer.ID;
    QCOMPARE(ItemLabelled(tree, "customer")->childCount(), attributes);
    QVERIFY(!ItemLabelled(tree, "customer")->child(0)->icon(0).isNull());
    auto* platform = Child<QLineEdit>(dialog, "e_databaze");
    QVERIFY(platform->isReadOnly());
    QCOMPARE(platform->text().toStdString(), m_->project.TypeSet->NAME.str());
    Screenshot(&dialog, "gallery-item-editor");
    Child<QLineEdit>(dialog, "e_nazev")->setText("Customers and countries");
    Child<QLineEdit>(dialog, "e_autor")->setText("Bob");
    Child<QPlainTextEdit>(dialog, "m_poznamka")->setPlainText("Who buys\nand where");
    Child<QPushButton>(dialog, "b_ok")->click();
    QVERIFY(dialog.Accepted);
    QCOMPARE(item.NAME.str(), std::string("Customers and countries"));
    QCOMPARE(item.AUTHOR, std::string("Bob"));
    QCOMPARE(item.DESCR, (TextLines{"Who buys", "and where"}));
  }

  void theMainWindowOpensTheEditors() {
    QTemporaryDir dir;
    // The directory is new and empty, so the file does not exist until the window saves the
    // gallery. It is removed with the directory at the end of the test.
    const QString gallery_file = dir.filePath("Dravelin.DG2");
    MainWindow window;
    window.resize(1100, 700);
    window.show();
    window.loadGallery(gallery_file);
    QVERIFY(window.openFile(kExample));
    TProjekt& p = window.currentDiagram()->project();
    auto* tabs = window.findChild<QTabWidget*>("diagramTabs");
    const int32_t sales = SubmodelNamed(p, "Sales")->ID;
    // Opens Sales in a second tab beside the one openFile made, so that deleting the submodel
    // later has a tab to close.
    window.showDiagram(&p, {sales, std::nullopt});
    QCOMPARE(tabs->count(), 2);

    // the gallery item's edits reach the gallery file
    dravelin::AddGalleryItem(window.workspace().Gallery(), "Countries", "", {}, p,
                             {EntityNamed(p, "country").ID});
    OnNextDialog<Tf_galer_polozka>([](Tf_galer_polozka& editor) {
      Child<QLineEdit>(editor, "e_autor")->setText("Eve");
      Child<QPushButton>(editor, "b_ok")->click();
    });
    window.editGalleryItem(window.workspace().Gallery().Get(0)->ID);
    {
      // Reading into a separate gallery object shows that the edit reached the disk and not just
      // the window's copy.
      dravelin::TGalerie read;
      read.LoadGallery(gallery_file.toStdString());
      QCOMPARE(read.Count(), 1);
      QCOMPARE(read.Get(0)->AUTHOR, std::string("Eve"));
    }

    // one submodel deleted and one added: the one's tab closes, the other's opens
    OnNextDialog<Tf_submodely>([](Tf_submodely& list) {
      // Armed inside the outer step so that its timer fires in the loop AddSubmodel starts. Armed
      // earlier, it could find the list as the active dialog and be skipped.
      OnNextDialog<Tf_submodely_edit>([](Tf_submodely_edit& editor) {
        Child<QLineEdit>(editor, "e_nazev")->setText("Shipping");
        CheckEntities(editor, {"carrier", "shipment"});
        Child<QPushButton>(editor, "b_ok")->click();
      });
      list.AddSubmodel();
      SelectRow(list, "Sales");
      list.DeleteSubmodel();
      list.Ok();
    });
    m_->dialogs.Answer(DialogResult::Yes);  // delete Sales
    window.findChild<QAction*>("editSubmodels")->trigger();
    // The project is fetched from the window again after the command, so the checks do not depend
    // on p still being the current one.
    TProjekt& changed = window.currentDiagram()->project();
    QVERIFY(!SubmodelNamed(changed, "Sales"));
    const TSubmodel* shipping = SubmodelNamed(changed, "Shipping");
    QVERIFY(shipping);
    // Still two: the tab of Sales closed and one for Shipping opened, which is now the current
    // tab.
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(window.currentDiagram()->choice().submodel, int32_t(shipping->ID));
    QCOMPARE(PlacedEntities(changed, shipping->ID).size(), size_t{2});
    QVERIFY(window.findChild<QAction*>("undo")->isEnabled());

    // the SQL-object editor's stored texts are one step of Undo as well
    OnNextDialog<Tf_triggery_edit>([](Tf_triggery_edit& editor) {
      auto* tree = Child<QTreeWidget>(editor, "TreeView1");
      tree->setCurrentItem(ItemLabelled(tree, "After"));
      Child<QsciScintilla>(editor, "memo1")->setText("-- the end");
      // Stored before closing, so no edit is pending when the close button is pressed.
      Child<QToolButton>(editor, "sb_ok")->click();
      Child<QPushButton>(editor, "b_close")->click();
    });
    window.editSqlObjects();
    QCOMPARE(window.currentDiagram()->project().SCRIPTAFTER, (TextLines{"-- the end"}));
    auto* undo = window.findChild<QAction*>("undo");
    // Takes back only the script; the submodel changes are a separate, earlier step.
    undo->trigger();
    QVERIFY(window.currentDiagram()->project().SCRIPTAFTER != TextLines{"-- the end"});
    // undoing the submodels closes the tab of the one that is gone again
    undo->trigger();
    QVERIFY(SubmodelNamed(window.currentDiagram()->project(), "Sales"));
    // One step brings Sales back and removes Shipping. The tab of Shipping closes, but the one
    // Sales had is not reopened, which leaves only the first.
    QCOMPARE(tabs->count(), 1);
  }

 private:
  // Holds the model, and with it the recorded messages and preset answers, which also serve the
  // dialogs opened from the main window.
  std::unique_ptr<ExampleModel> m_;
};

// Supplies main with a QApplication and runs the slots. The moc file has to be included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(ObjectEditorsTest)
#include "object_editors_test.moc"
