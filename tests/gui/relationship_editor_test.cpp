// The relationship editor on the example model, driven by its widgets' names: what it shows, a
// changed kind and parent key that reach the child through the key migration after OK, the key
// grid and picture that follow the kind at once, both refusals in one box, Cancel, and the
// referential-action page of platforms without referential integrity.
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "core/model/atribut.h"
#include "core/model/entita.h"
#include "core/platform/dialogs.h"
#include "core/project/projekt.h"
#include "example_model.h"
#include "gui/editors/imp_grid.h"
#include "gui/editors/relace_edit.h"
#include "gui/editors/relationship_preview.h"
#include "gui/diagram_view.h"
#include "gui/main_window.h"
#include "screenshot.h"

using dravelin::DialogResult;
using dravelin::TAtribut;
using dravelin::TProjekt;
using dravelin::TRelace;
using namespace dravelin::gui;

namespace {

// The reference points into p.Relations, so a test that changes it changes the project itself. The
// first relationship of that name wins, and a name not found ends the whole test program through
// qFatal, which is why no caller checks the result.
TRelace& RelationshipNamed(TProjekt& p, const std::string& name) {
  for (TRelace& r : p.Relations)
    if (r.NAME.str() == name) return r;
  qFatal("no relationship %s", name.c_str());
}

// The index counts the group's buttons in the order findChildren returns them. For r_typ that is 0
// identifying, 1 non-identifying and 2 no migration; at() asserts on an index outside the list.
QRadioButton* Radio(QWidget& dialog, const char* group, int index) {
  return Child<QGroupBox>(dialog, group)->findChildren<QRadioButton*>().at(index);
}

// The child's copies by the relationship: NAME and key flag, in list order.
std::vector<std::pair<std::string, bool>> Copies(const TProjekt& p, const TRelace& r) {
  // The pairs are copies of the values, so a result taken before an edit can still be compared
  // once the migration has changed the attributes.
  std::vector<std::pair<std::string, bool>> out;
  for (const TAtribut& a : p.Attributes)
    if (a.IDFKREL == r.ID) out.emplace_back(a.NAME.str(), static_cast<bool>(a.PK));
  return out;
}

// The key grid's rows (columns 1 and 2), and its row count.
std::vector<std::pair<QString, QString>> GridRows(TImpGrid* grid) {
  std::vector<std::pair<QString, QString>> rows;
  // Row 0 is the header. A row with nothing in column 1 is left out, so a grid emptied down to one
  // blank row gives an empty list.
  for (int r = 1; r < grid->rowCount(); ++r)
    if (!grid->cell(r, 1).isEmpty()) rows.emplace_back(grid->cell(r, 1), grid->cell(r, 2));
  return rows;
}

}  // namespace

// The tests run on the project of a fresh ExampleModel, except for the main window test, which
// opens the example file and works on the window's own project.
class RelationshipEditorTest : public QObject {
  Q_OBJECT

 private slots:
  // QtTest calls init before each test function and cleanup after it, also when the test failed,
  // so no edit or queued dialog answer reaches the next one.
  void init() { m_ = std::make_unique<ExampleModel>(); }
  void cleanup() { m_.reset(); }

  void changedKindAndKeyReachTheChildAfterOk() {
    m_->project.VarList.SetText("lDRISupp", "1");
    TRelace& r = RelationshipNamed(m_->project, "product_stock");
    const auto identifying_copies = Copies(m_->project, r);
    // The starting point matters: the first copy has to be in the child's key now, or the false
    // flag expected after the migration would prove nothing.
    QVERIFY(!identifying_copies.empty() && identifying_copies[0].second);
    Tf_relace_edit dialog(m_->project, r);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(Child<QLineEdit>(dialog, "e_name")->text(), QString("product_stock"));
    QVERIFY(Radio(dialog, "r_typ", 0)->isChecked());
    auto* key = Child<QComboBox>(dialog, "cb_pkparent");
    QCOMPARE(key->currentText(), QString("Primary key"));
    auto* grid = Child<TImpGrid>(dialog, "sg1");
    const auto rows = GridRows(grid);
    // Comparing the sizes first keeps the index into identifying_copies below within range.
    QCOMPARE(rows.size(), identifying_copies.size());
    for (size_t i = 0; i < rows.size(); ++i)
      QCOMPARE(rows[i].second.toStdString(), identifying_copies[i].first);
    QVERIFY(Child<QTabWidget>(dialog, "tabs")->isTabVisible(1));
    Screenshot(&dialog, "relationship-editor");

    // The grid has to follow the new parent key before OK is pressed; this alternate key has the
    // single column sku.
    key->setCurrentText("ak_product_sku");
    QCOMPARE(GridRows(grid), (std::vector<std::pair<QString, QString>>{{"sku", "sku"}}));
    Radio(dialog, "r_typ", 1)->click();
    QCOMPARE(Child<RelationshipPreview>(dialog, "Mvpanel1")->picture().kind, 1);
    // List positions are not the stored codes: position 2 is stored as 3, as the check after OK
    // shows.
    Child<QComboBox>(dialog, "c_parent_delete")->setCurrentIndex(2);
    QTest::keyClick(Child<QLineEdit>(dialog, "e_name"), Qt::Key_Return);  // Enter is OK
    QVERIFY(dialog.Accepted && !dialog.isVisible());
    QCOMPARE(r.INTEGPARDELETE, uint8_t{3});  // CASCADE
    QCOMPARE(Copies(m_->project, r), identifying_copies);  // the caller migrates
    // OK alone left the old copies in place. The migration replaces them with the one column of
    // the chosen key, and sku comes out with a false key flag because the kind is now
    // non-identifying.
    MigrateAfterRelationshipEdit(m_->project, r);
    QCOMPARE(Copies(m_->project, r), (std::vector<std::pair<std::string, bool>>{{"sku", false}}));
    QVERIFY(m_->project.Modified);
  }

  void noMigrationEmptiesTheGridAtOnce() {
    TRelace& r = RelationshipNamed(m_->project, "address_country");
    Tf_relace_edit dialog(m_->project, r);
    auto* grid = Child<TImpGrid>(dialog, "sg1");
    const auto rows = GridRows(grid);
    QVERIFY(!rows.empty());
    Radio(dialog, "r_typ", 2)->click();
    // An emptied grid keeps two rows, the header and one blank row.
    QCOMPARE(grid->rowCount(), 2);
    QVERIFY(GridRows(grid).empty() && grid->cell(1, 0).isEmpty());
    QCOMPARE(Child<RelationshipPreview>(dialog, "Mvpanel1")->picture().kind, 2);
    // Both migrating kinds show the same columns, so a switch to identifying has to bring back the
    // rows read at the start.
    Radio(dialog, "r_typ", 0)->click();
    QCOMPARE(GridRows(grid), rows);
    Radio(dialog, "r_parc1", 1)->click();
    QCOMPARE(Child<RelationshipPreview>(dialog, "Mvpanel1")->picture().parent_partial, 1);
  }

  void bothRefusalsInOneBoxThenEscapeAsks() {
    TProjekt& p = m_->project;
    const int32_t country = EntityNamed(p, "country").ID;
    const int32_t carrier = EntityNamed(p, "carrier").ID;
    // an identifying path from country back to itself beside the edited self relationship
    p.Relations.AddRelation(country, carrier)->TYPEREL = dravelin::kIdentifying;
    p.Relations.AddRelation(carrier, country)->TYPEREL = dravelin::kIdentifying;
    TRelace* self = p.Relations.AddRelation(country, country);
    // The stored kind is one that OK would accept, so the refusals come only from the click on
    // r_typ below. The same value is expected again after the edits are dropped.
    self->TYPEREL = dravelin::kNonIdentifying;
    Tf_relace_edit dialog(p, *self);
    dialog.show();
    Radio(dialog, "r_typ", 0)->click();
    Child<QPushButton>(dialog, "b_ok")->click();
    // The list holds exactly one entry: both refusals arrive as two lines of a single message.
    QCOMPARE(m_->dialogs.messages(),
             (std::vector<std::string>{"Self relace nemůže být identifikační\nRekurzivní relace"}));
    QVERIFY(dialog.isVisible());
    // The answer is queued before the key press because the question is asked and answered inside
    // keyClick. No keeps the window open with the edited kind still selected.
    m_->dialogs.Answer(DialogResult::No);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(m_->dialogs.messages().back(), std::string("Zrušit provedené změny ?"));
    QVERIFY(dialog.isVisible() && Radio(dialog, "r_typ", 0)->isChecked());
    // Yes closes the window without accepting, and the relationship keeps the kind it had before
    // the dialog.
    m_->dialogs.Answer(DialogResult::Yes);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible() && !dialog.Accepted);
    QCOMPARE(static_cast<int>(self->TYPEREL), int{dravelin::kNonIdentifying});
    QVERIFY(!p.Modified);
  }

  void cancelWithoutEditsAsksNothing() {
    Tf_relace_edit dialog(m_->project, RelationshipNamed(m_->project, "order_state"));
    dialog.show();
    Child<QPushButton>(dialog, "b_cancel")->click();
    QVERIFY(m_->dialogs.shown().empty());
    QVERIFY(!dialog.isVisible());
  }

  // The main window's editor: OK migrates the keys into the child, and Undo takes all of it back.
  void theMainWindowMigratesAfterOkAsOneStep() {
    MainWindow window;
    QVERIFY(window.openFile(kExample));
    TProjekt& p = window.currentDiagram()->project();
    TRelace& r = RelationshipNamed(p, "address_country");
    // The relationship is looked up again by this ID after the edit and after Undo, so the checks
    // read the project the window holds at that moment, not the earlier references.
    const int32_t id = r.ID;
    const auto before = Copies(p, r);
    QVERIFY(!before.empty() && !before[0].second);
    // editRelationship blocks while its dialog is open, so the clicks are queued first and run
    // from the dialog's own event loop. Without an active editor nothing is clicked, and the kind
    // check below fails.
    QTimer::singleShot(0, this, [] {
      auto* editor = qobject_cast<Tf_relace_edit*>(QApplication::activeModalWidget());
      if (!editor) return;
      Radio(*editor, "r_typ", 0)->click();
      Child<QPushButton>(*editor, "b_ok")->click();
    });
    window.editRelationship(id);
    const TProjekt& edited = window.currentDiagram()->project();
    const TRelace& now = *edited.Relations.FindById(id);
    QCOMPARE(static_cast<int>(now.TYPEREL), int{dravelin::kIdentifying});
    QVERIFY(!Copies(edited, now).empty() && Copies(edited, now)[0].second);
    // One trigger has to bring back the copies with their names and their key flags, which were
    // false before the edit.
    window.findChild<QAction*>("undo")->trigger();
    const TProjekt& undone = window.currentDiagram()->project();
    QCOMPARE(Copies(undone, *undone.Relations.FindById(id)), before);
  }

  void everyCaptionHasItsOwnMnemonic() {
    Tf_relace_edit dialog(m_->project, RelationshipNamed(m_->project, "order_state"));
    QStringList captions;
    // A label without a buddy has no control for its mnemonic to reach, so it is not collected.
    for (QLabel* label : dialog.findChildren<QLabel*>())
      if (label->buddy()) captions << label->text();
    for (QAbstractButton* button : dialog.findChildren<QRadioButton*>()) captions << button->text();
    auto* tabs = Child<QTabWidget>(dialog, "tabs");
    for (int i = 0; i < tabs->count(); ++i) captions << tabs->tabText(i);
    QMap<QChar, QString> taken;
    for (const QString& caption : captions) {
      const qsizetype at = caption.indexOf('&');
      QVERIFY2(at >= 0 && at + 1 < caption.size(), qPrintable(caption));
      // Mnemonics ignore case, so the letters are compared in lower case: "&Name" and "Ca&ncel"
      // would both give n and fail, with both captions in the message.
      const QChar key = caption[at + 1].toLower();
      QVERIFY2(!taken.contains(key), qPrintable(caption + " / " + taken.value(key)));
      taken[key] = caption;
    }
  }

  void withoutIntegritySupportTheActionsStayAsStored() {
    m_->project.VarList.SetText("lDRISupp", "0");
    m_->project.VarList.SetText("lTriggerSupp", "0");
    TRelace& r = RelationshipNamed(m_->project, "supplier_country");
    // Code 1 sits at position 3 of the parent's list, while the child's list has no entry for it
    // and shows -1.
    r.INTEGPARUPDATE = 1;
    r.INTEGCHINSERT = 1;  // offered to no child list
    Tf_relace_edit dialog(m_->project, r);
    QVERIFY(!Child<QTabWidget>(dialog, "tabs")->isTabVisible(1));
    QCOMPARE(Child<QComboBox>(dialog, "c_parent_update")->currentIndex(), 3);
    QCOMPARE(Child<QComboBox>(dialog, "c_child_insert")->currentIndex(), -1);
    // OK stores the lists although their page is hidden: position 3 turns back into code 1, and a
    // list with nothing selected leaves the stored code alone.
    Child<QPushButton>(dialog, "b_ok")->click();
    QVERIFY(dialog.Accepted);
    QCOMPARE(r.INTEGPARUPDATE, uint8_t{1});
    QCOMPARE(r.INTEGCHINSERT, uint8_t{1});
  }

 private:
  std::unique_ptr<ExampleModel> m_;
};

// QTEST_MAIN creates the QApplication that widgets need. The moc file is included after it because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(RelationshipEditorTest)
#include "relationship_editor_test.moc"
