// The entity editor on the example model, driven by its widgets' names: what it shows, OK and
// Cancel with the question, the checks collected into one box, quick add by keyboard, the
// attribute editor opened from the grid, and the editor opened from the diagram with its undo.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "core/platform/dialogs.h"
#include "core/project/projekt.h"
#include "example_model.h"
#include "gui/diagram_view.h"
#include "gui/editors/atribut_edit.h"
#include "gui/editors/entita_edit.h"
#include "gui/editors/imp_grid.h"
#include "gui/main_window.h"
#include "gui/workspace.h"
#include "screenshot.h"

using dravelin::DialogResult;
using dravelin::ScopedDialogs;
using dravelin::ScriptedDialogs;
using dravelin::TAtribut;
using dravelin::TEntita;
using dravelin::TProjekt;
using namespace dravelin::gui;

namespace {

// Item rectangles are in viewport coordinates, so the events go to the viewport and not to the
// grid. The cell must have an item, since its rectangle gives the spot to click.
void DoubleClickCell(TImpGrid* grid, int row, int column) {
  const QRect cell = grid->visualItemRect(grid->item(row, column));
  // the view takes a double-click only on the cell its button went down on
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

}  // namespace

class EntityEditorTest : public QObject {
  Q_OBJECT

 private slots:
  // A new model per test, with its own message script. Its members are destroyed in reverse order,
  // so the workspace closes while the scripted dialogs are still installed.
  void init() { m_ = std::make_unique<ExampleModel>(); }
  void cleanup() { m_.reset(); }

  void showsTheEntityItsPartsAndRelatives() {
    const TEntita* address = &EntityNamed(m_->project, "customer_address");
    Tf_entita_view dialog(m_->project, address->ID);
    QCOMPARE(Child<QLineEdit>(dialog, "e_entita")->text(), QString("customer_address"));
    QCOMPARE(Child<QLineEdit>(dialog, "e_tabulka")->text(),
             QString::fromStdString(address->PHNAME.str()));
    QCOMPARE(Child<QCheckBox>(dialog, "ch_generovat")->isChecked(), address->LGENER);
    auto* grid = Child<TImpGrid>(dialog, "g_atrib");
    int own = 0, foreign_marked = 0;
    // Each comparison adds 0 or 1, which counts the attributes the entity owns in the model; the
    // grid must show that many rows and one for the captions.
    for (const TAtribut& a : m_->project.Attributes) own += a.IDENT == address->ID;
    QCOMPARE(grid->rowCount(), own + 1);
    // Starts at 1, as row 0 holds the captions and no attribute.
    for (int r = 1; r < grid->rowCount(); ++r) {
      auto* a = static_cast<TAtribut*>(grid->rowObject(r));
      // The name column shows what RoleOrName() gives, which need not be the bare NAME.
      QCOMPARE(grid->cell(r, kColName), QString::fromStdString(a->RoleOrName()));
      QCOMPARE(grid->cell(r, kColNotNull), a->NOTNULL ? QString("Not Null") : QString());
      // Counts a row when it is a foreign key and also carries an icon in the key column, so a
      // foreign key without its icon lowers the count.
      foreign_marked += a->IsForeignKey() && !grid->item(r, kColKey)->icon().isNull();
    }
    QVERIFY(foreign_marked >= 2);
    auto* tree = Child<QTreeWidget>(dialog, "TreeView1");
    QTreeWidgetItem* root = tree->topLevelItem(0);
    QCOMPARE(root->text(0), QString("Relace"));
    QCOMPARE(root->child(0)->text(0), QString("Parents"));
    QStringList parents;
    // Below the root, child 0 holds the parents; child 1 is merely checked to be open.
    for (int i = 0; i < root->child(0)->childCount(); ++i)
      parents << root->child(0)->child(i)->text(0);
    QCOMPARE(parents, (QStringList{"country", "customer"}));
    QVERIFY(root->child(0)->isExpanded() && root->child(1)->isExpanded());
  }

  void okWritesTheFieldsAndCancelAsksFirst() {
    // A pointer into the model that stays valid over both dialogs below: the first must leave the
    // entity alone, the second must change it.
    const TEntita* carrier = &EntityNamed(m_->project, "carrier");
    {
      Tf_entita_view dialog(m_->project, carrier->ID);
      dialog.show();
      Child<QLineEdit>(dialog, "e_entita")->setText("haulier");
      // No keeps the dialog and the edit; Yes drops it
      m_->dialogs.Answer(DialogResult::No);
      Child<QPushButton>(dialog, "b_cancel")->click();
      QCOMPARE(m_->dialogs.messages(), (std::vector<std::string>{"Zrušit provedené změny ?"}));
      QCOMPARE(Child<QLineEdit>(dialog, "e_entita")->text(), QString("haulier"));
      m_->dialogs.Answer(DialogResult::Yes);
      // Escape takes the same way as the Cancel button, so it asks a second time.
      QTest::keyClick(&dialog, Qt::Key_Escape);
      QCOMPARE(m_->dialogs.messages().size(), size_t{2});
      QVERIFY(!dialog.Accepted);
      QCOMPARE(carrier->NAME.str(), std::string("carrier"));
      QVERIFY(!m_->project.Modified);
    }
    // The second dialog starts from the untouched model, so the name has to be typed again.
    Tf_entita_view dialog(m_->project, carrier->ID);
    Child<QLineEdit>(dialog, "e_entita")->setText("haulier");
    // The button derives the table name from the name now in the field, not from the one stored in
    // the model.
    Child<QPushButton>(dialog, "b_tab")->click();
    QCOMPARE(Child<QLineEdit>(dialog, "e_tabulka")->text(),
             QString::fromStdString(m_->project.MakeTableName("haulier")));
    // The line break splits the note into two entries of DESCR.
    Child<QPlainTextEdit>(dialog, "m_poznamka")->setPlainText("Who ships\nthe orders");
    Child<QCheckBox>(dialog, "ch_generovat")->setChecked(false);
    Child<QPushButton>(dialog, "b_ok")->click();
    QVERIFY(dialog.Accepted && dialog.Changed);
    QCOMPARE(carrier->NAME.str(), std::string("haulier"));
    QCOMPARE(carrier->PHNAME.str(), m_->project.MakeTableName("haulier"));
    QCOMPARE(carrier->DESCR, (dravelin::TextLines{"Who ships", "the orders"}));
    QVERIFY(!carrier->LGENER);
    QVERIFY(m_->project.Modified);
  }

  void cancelWithoutEditsClosesQuietly() {
    // Opening and filling the dialog must not look like an edit, or Cancel would ask.
    Tf_entita_view dialog(m_->project, EntityNamed(m_->project, "country").ID);
    Child<QPushButton>(dialog, "b_cancel")->click();
    QVERIFY(m_->dialogs.shown().empty());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
  }

  void severalFailuresShareOneBoxAndTheDialogStays() {
    const TEntita* country = &EntityNamed(m_->project, "country");
    Tf_entita_view dialog(m_->project, country->ID);
    dialog.show();
    for (int i = 0; i < 2; ++i) {
      // Key clicks add to the text already there, so the second pass relies on the first quick add
      // having emptied the field; otherwise it would read "remarkremark" and no duplicate would
      // arise.
      QTest::keyClicks(Child<QLineEdit>(dialog, "e_atrname"), "remark");
      // Enter must reach the quick add here; if it meant OK, the first pass would already close
      // the dialog.
      QTest::keyClick(Child<QLineEdit>(dialog, "e_atrname"), Qt::Key_Return);  // quick add by Enter
    }
    Child<QLineEdit>(dialog, "e_entita")->setText(" ");
    Child<QLineEdit>(dialog, "e_tabulka")->setText("");
    Child<QPushButton>(dialog, "b_ok")->click();
    QCOMPARE(m_->dialogs.shown().size(), size_t{1});
    // Four failures in a fixed order: the attributes' names, their columns, then the entity and
    // its table. The column name is worked out from the stored table name, because both attributes
    // were added before the table field was emptied.
    QCOMPARE(m_->dialogs.shown()[0].message,
             std::string("Duplicitní název atributu \"remark\"\n"
                         "Duplicitní název sloupce \"") +
                 m_->project.MakeColumnName("remark", country->PHNAME.str()) +
                 "\" v atributu \"remark\"\nNázev entity je prázdný\nNázev tabulky je prázdný");
    // Visibility means something here because the dialog was shown at the start of the test.
    QVERIFY(dialog.isVisible() && !dialog.Accepted);
    QCOMPARE(country->NAME.str(), std::string("country"));
    // with the name field empty again, Enter means OK
    QVERIFY(Child<QPushButton>(dialog, "b_ok")->isDefault());
  }

  void quickAddOnlyStillAsksOnCancel() {
    Tf_entita_view dialog(m_->project, EntityNamed(m_->project, "country").ID);
    auto* add = Child<QPushButton>(dialog, "b_speed_add");
    QVERIFY(!add->isEnabled());
    Child<QLineEdit>(dialog, "e_atrname")->setText("iso_numeric");
    // Text in the field both enables the button and makes it the default, which is how Enter comes
    // to add.
    QVERIFY(add->isEnabled() && add->isDefault());
    add->click();
    // The field is empty again, just as when the dialog opened, so the question on Cancel has to
    // come from the attribute added to the copy.
    QCOMPARE(Child<QLineEdit>(dialog, "e_atrname")->text(), QString());
    m_->dialogs.Answer(DialogResult::Yes);
    dialog.reject();
    QCOMPARE(m_->dialogs.messages(), (std::vector<std::string>{"Zrušit provedené změny ?"}));
  }

  void gridOpensTheAttributeEditorOnTheCopy() {
    const TEntita* carrier = &EntityNamed(m_->project, "carrier");
    Tf_entita_view dialog(m_->project, carrier->ID);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* grid = Child<TImpGrid>(dialog, "g_atrib");
    auto* first = static_cast<TAtribut*>(grid->rowObject(1));
    // The copy keeps the id of its original, so the id taken from the grid row finds the attribute
    // in the model.
    const int32_t id = first->ID;
    // Read before the edit, to prove afterwards that the model still has it.
    const std::string old_name = m_->project.Attributes.FindById(id)->NAME.str();
    bool opened = false;
    // The double-click blocks while the attribute editor is open, so its steps are queued first.
    // Without that editor, opened stays false and the test fails.
    QTimer::singleShot(0, this, [&] {
      auto* editor = qobject_cast<Tf_atribut_edit*>(QApplication::activeModalWidget());
      opened = editor != nullptr;
      if (!editor) return;
      Child<QLineEdit>(*editor, "e_nazev")->setText("carrier_no");
      Child<QPushButton>(*editor, "b_ok")->click();
    });
    DoubleClickCell(grid, 1, kColName);
    QVERIFY(opened);
    // Two levels of copies: OK in the attribute editor updates the entity's copy and the grid, and
    // the entity dialog's own OK carries it into the model.
    QCOMPARE(grid->cell(1, kColName), QString("carrier_no"));
    QCOMPARE(m_->project.Attributes.FindById(id)->NAME.str(), old_name);  // still only the copy
    Screenshot(&dialog, "entity-editor");
    Child<QPushButton>(dialog, "b_ok")->click();
    QCOMPARE(m_->project.Attributes.FindById(id)->NAME.str(), std::string("carrier_no"));
  }

  void aNewKeyReachesTheChildrenThroughTheDialog() {
    const TEntita* order = &EntityNamed(m_->project, "sales_order");
    Tf_entita_view dialog(m_->project, order->ID);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClicks(Child<QLineEdit>(dialog, "e_atrname"), "branch_no");
    Child<QPushButton>(dialog, "b_speed_add")->click();
    auto* grid = Child<TImpGrid>(dialog, "g_atrib");
    // The quick add appends, so the new attribute is the last row; with the captions in row 0,
    // that is the row count less one.
    const int row = grid->rowCount() - 1;
    // In the key column a double-click sets the key mark instead of opening the attribute editor,
    // so no steps are queued for a modal dialog.
    DoubleClickCell(grid, row, kColKey);
    auto* branch = static_cast<TAtribut*>(grid->rowObject(row));
    QVERIFY(branch->PK);
    // Saved before OK: the attribute enters the model under this id, and the children's copies
    // refer to it in IDFKATR.
    const int32_t id = branch->ID;
    Child<QPushButton>(dialog, "b_ok")->click();
    int copies = 0;
    for (const TAtribut& a : m_->project.Attributes) copies += a.IDFKATR == id;
    QCOMPARE(copies, 5);  // every child of the order
  }

  void doubleClickOnTheDiagramOpensTheEditorAndOkCanBeUndone() {
    // cleanup() resets the pointer again, which does nothing on an empty one.
    m_.reset();  // the window opens the example itself
    MainWindow window;
    window.resize(1000, 800);
    window.show();
    QVERIFY(window.openFile(kExample));
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    DiagramView* view = window.currentDiagram();
    view->horizontalScrollBar()->setValue(0);
    view->verticalScrollBar()->setValue(0);
    const int32_t country = EntityNamed(view->project(), "country").ID;
    const auto* shape = view->entityShape(country);
    // Worked out after both scroll bars are at 0, so the pixel matches what the view shows when
    // the click arrives.
    const QPoint at = view->pixelOf({shape->X + shape->Width / 2, shape->Y + 5});
    bool shown = false;
    QTimer::singleShot(0, this, [&] {
      auto* dialog = qobject_cast<Tf_entita_view*>(QApplication::activeModalWidget());
      shown = dialog != nullptr;
      if (!dialog) return;
      Child<QLineEdit>(*dialog, "e_entita")->setText("nation");
      Child<QPushButton>(*dialog, "b_ok")->click();
    });
    // Returns after the editor has closed, so the model can be checked at once.
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    QVERIFY(shown);
    QCOMPARE(view->project().Entities.FindById(country)->NAME.str(), std::string("nation"));
    window.findChild<QAction*>("undo")->trigger();
    // The undone state is read through the window and by id, without leaning on the view or the
    // entity held earlier.
    QCOMPARE(window.currentDiagram()->project().Entities.FindById(country)->NAME.str(),
             std::string("country"));
  }

 private:
  // Held by pointer so that a test can drop the model early, as the diagram test does.
  std::unique_ptr<ExampleModel> m_;
};

QTEST_MAIN(EntityEditorTest)
#include "entity_editor_test.moc"
