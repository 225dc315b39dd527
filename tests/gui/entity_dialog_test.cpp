// The entity dialog and its working copy on the example model: what OK writes into the model
// (names, types, keys that migrate to the children, removed and new attributes), what it refuses,
// and the dialog opened by a double-click on the diagram.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "core/platform/dialogs.h"
#include "core/project/projekt.h"
#include "gui/diagram_view.h"
#include "gui/entity_dialog.h"
#include "gui/entity_edit.h"
#include "gui/main_window.h"
#include "gui/workspace.h"
#include "screenshot.h"

using dravelin::DialogResult;
using dravelin::ScopedDialogs;
using dravelin::ScriptedDialogs;
using dravelin::TAtribut;
using dravelin::TEntita;
using dravelin::TProjekt;
using dravelin::gui::EntityDialog;
using dravelin::gui::EntityEdit;

namespace {

// The macro must expand to a string literal, since the path is joined by the compiler.
const char* const kExample = DRAVELIN_SOURCE_DATA_DIR "/examples/orders.dmx";

// Returns a pointer into the project, or null when no entity has the name. The tests keep such a
// pointer across a write and read the new values through it.
const TEntita* EntityNamed(const TProjekt& p, const std::string& name) {
  for (const TEntita& e : p.Entities)
    if (e.NAME.str() == name) return &e;
  return nullptr;
}

// An attribute's name may occur in several entities, so the owner's id in IDENT has to match as
// well.
const TAtribut* AttributeNamed(const TProjekt& p, int32_t entity, const std::string& name) {
  for (const TAtribut& a : p.Attributes)
    if (a.IDENT == entity && a.NAME.str() == name) return &a;
  return nullptr;
}

}  // namespace

// Each test opens the example for itself, in a workspace or a window, so no test sees the changes
// of another.
class EntityDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { scope_ = std::make_unique<ScopedDialogs>(dialogs_); }
  void cleanup() {
    // The scope goes first, so the script is not overwritten while it is still installed.
    scope_.reset();
    dialogs_ = ScriptedDialogs();
  }

  void writesTheCopyAndMigratesNewKeys() {
    dravelin::gui::Workspace workspace;
    TProjekt& p = workspace.Open(kExample);
    const TEntita* country = EntityNamed(p, "country");
    const TEntita* address = EntityNamed(p, "customer_address");
    QVERIFY(country && address);
    // A detached copy: the changes to edit below leave the project alone until Apply().
    EntityEdit edit = EntityEdit::Of(p, country->ID);
    QCOMPARE(edit.name, std::string("country"));
    QVERIFY(!edit.rows.empty());

    // a renamed attribute, a new key attribute and a removed non-key one
    edit.name = "nation";
    // Leaving the table name empty asks Apply() to make one; PHNAME is checked for it afterwards.
    edit.table_name = "";
    dravelin::gui::AttributeRow region = edit.NewRow(p);
    region.name = "region_code";
    region.primary_key = true;
    region.length = 3;
    // NewRow() just hands out a row; it joins the edit when it is pushed here.
    edit.rows.push_back(region);
    // Taken while the name can still be looked up. The id serves to find the row, to list the
    // removal and to check that the attribute is gone.
    const int32_t name_id = AttributeNamed(p, country->ID, "country_name")->ID;
    edit.rows.erase(std::find_if(edit.rows.begin(), edit.rows.end(),
                                 [&](const auto& r) { return r.id == name_id; }));
    // A removal has two halves: the row leaves the list and its id is recorded here.
    edit.removed.push_back(name_id);
    QVERIFY(edit.Problem().empty());
    edit.Apply(p);

    QCOMPARE(country->NAME.str(), std::string("nation"));
    QVERIFY(!country->PHNAME.str().empty());
    QVERIFY(!p.Attributes.FindById(name_id));
    const TAtribut* key = AttributeNamed(p, country->ID, "region_code");
    // The row was marked as key, with nothing said here about null, and the attribute must come
    // out NOTNULL too.
    QVERIFY(key && key->PK && key->NOTNULL && key->LENGTH == 3);
    QVERIFY(!key->COLNAME.str().empty());
    // the child got the new key column through its relationship
    bool migrated = false;
    // A migrated attribute belongs to the child (IDENT) and names the parent's key attribute it
    // came from in IDFKATR, so the pair identifies the copy whatever its name.
    for (const TAtribut& a : p.Attributes)
      migrated = migrated || (a.IDENT == address->ID && a.IDFKATR == key->ID);
    QVERIFY(migrated);
    QVERIFY(p.Modified);
  }

  void refusesBlankAndDuplicateNames() {
    dravelin::gui::Workspace workspace;
    TProjekt& p = workspace.Open(kExample);
    // Never changed itself: each case spoils a copy of its own, so the expected message is due to
    // that one change.
    const EntityEdit original = EntityEdit::Of(p, EntityNamed(p, "customer")->ID);
    // Blank counts as empty, and names are compared without the spaces around them: the third case
    // pads the first row's name on both sides, yet the message quotes it unpadded.
    const std::pair<std::function<void(EntityEdit&)>, std::string> cases[] = {
        {[](EntityEdit& e) { e.name = "  "; }, "The entity needs a name."},
        {[](EntityEdit& e) { e.rows[0].name = ""; }, "Every attribute needs a name."},
        {[](EntityEdit& e) { e.rows[1].name = " " + e.rows[0].name + " "; },
         "Two attributes are named " + original.rows[0].name + "."},
    };
    for (const auto& [change, problem] : cases) {
      EntityEdit edit = original;
      change(edit);
      QCOMPARE(edit.Problem(), problem);
    }
  }

  void dialogShowsForeignKeysGreyedAndChecksBeforeWriting() {
    dravelin::gui::Workspace workspace;
    TProjekt& p = workspace.Open(kExample);
    const TEntita* address = EntityNamed(p, "customer_address");
    EntityDialog dialog(p, address->ID);
    auto* table = dialog.findChild<QTableWidget*>("attributes");
    QVERIFY(table);
    int foreign = 0;
    // A foreign key gives itself away by its name cell, which lacks the editable flag.
    for (int r = 0; r < table->rowCount(); ++r)
      if (!(table->item(r, 0)->flags() & Qt::ItemIsEditable)) ++foreign;
    QVERIFY(foreign >= 2);  // customer_id and country_code
    // The old row count is also the index of the row about to be added: with n rows, 0 to n-1, the
    // new one is row n.
    const int rows = table->rowCount();
    dialog.findChild<QPushButton*>("addAttribute")->click();
    QCOMPARE(table->rowCount(), rows + 1);
    dialog.show();
    Screenshot(&dialog, "entity-dialog");

    // a duplicate name is refused with the dialog left open
    table->item(rows, 0)->setText(table->item(0, 0)->text().toUpper());
    // Queued for the message box that the refusal brings up.
    dialogs_.Answer(DialogResult::Ok);
    dialog.accept();
    QCOMPARE(dialogs_.shown().size(), size_t{1});
    QVERIFY(dialog.result() != QDialog::Accepted);
    // The same dialog is repaired and accepted, so a refusal must leave it usable.
    table->item(rows, 0)->setText("note_text");
    dialog.findChild<QLineEdit*>("entityName")->setText("postal_address");
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(address->NAME.str(), std::string("postal_address"));
    QVERIFY(AttributeNamed(p, address->ID, "note_text"));
  }

  void doubleClickOpensTheEditorAndOkCanBeUndone() {
    dravelin::gui::MainWindow window;
    window.resize(1000, 800);
    window.show();
    QVERIFY(window.openFile(kExample));
    // Mouse events and pixel positions need a window that is really on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    dravelin::gui::DiagramView* view = window.currentDiagram();
    // Scrolling to the origin comes before pixelOf(), because the click must land on the position
    // worked out for this scroll state.
    view->horizontalScrollBar()->setValue(0);
    view->verticalScrollBar()->setValue(0);
    // The id is kept, not the pointer, because the entity is looked up again after the undo.
    const int32_t country = EntityNamed(view->project(), "country")->ID;
    const auto* shape = view->entityShape(country);
    // Halfway across the shape and 5 units below its top edge.
    const QPoint at = view->pixelOf({shape->X + shape->Width / 2, shape->Y + 5});
    bool shown = false;
    // The double-click does not return until the modal dialog closes, so the typing is queued
    // first. If another widget or none is active, shown stays false and the test fails below.
    QTimer::singleShot(0, this, [&] {
      auto* dialog = qobject_cast<EntityDialog*>(QApplication::activeModalWidget());
      shown = dialog != nullptr;
      if (!dialog) return;
      dialog->findChild<QLineEdit*>("entityName")->setText("nation");
      dialog->accept();
    });
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    QVERIFY(shown);
    QCOMPARE(view->project().Entities.FindById(country)->NAME.str(), std::string("nation"));
    window.findChild<QAction*>("undo")->trigger();
    // The diagram and its project are fetched anew through the window, so the check does not rely
    // on what was held before the undo.
    QCOMPARE(window.currentDiagram()->project().Entities.FindById(country)->NAME.str(),
             std::string("country"));
  }

 private:
  // Outlives scope_, which is declared after it and so destroyed first.
  ScriptedDialogs dialogs_;
  std::unique_ptr<ScopedDialogs> scope_;
};

QTEST_MAIN(EntityDialogTest)
#include "entity_dialog_test.moc"
