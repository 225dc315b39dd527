// The editor framework: failed checks collected into one box, the question before edits are
// dropped, one object on a working copy (OK, Cancel, apply-and-new) and a list of objects on
// marked copies, shown in a TImpGrid and applied to the model only on OK.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "core/model/dict_item.h"
#include "core/platform/dialogs.h"
#include "core/project/projekt.h"
#include "gui/editors/form_rules.h"
#include "gui/editors/imp_grid.h"
#include "gui/editors/predek.h"

using dravelin::DialogButtons;
using dravelin::DialogKind;
using dravelin::DialogResult;
using dravelin::ScopedDialogs;
using dravelin::ScriptedDialogs;
using dravelin::TBase;
using dravelin::TDict_item;
using dravelin::TListCleared;
using dravelin::TNewList;
using dravelin::TProjekt;
using namespace dravelin::gui;

namespace {

// A small single-object editor over the name of a domain, as a concrete editor would be built.
class NameEditor : public TForm_predek_edit {
  Q_OBJECT

 public:
  using TForm_predek_edit::TForm_predek_edit;
  // A child of the editor, so Qt deletes it with the dialog; it is public because the tests type
  // into it and read it directly.
  QLineEdit* name = new QLineEdit(this);

 protected:
  // Reads the session's working copy, not the model's object, so what the user sees and what
  // StoreControls() writes belong to the same copy.
  void LoadControls() override {
    name->setText(QString::fromStdString(session().Working().NAME.str()));
  }
  // Writes to the working copy alone. The object in the model keeps its old name until the
  // framework applies the copy.
  void StoreControls() override { session().Working().NAME = name->text().toStdString(); }
  // The two checks are independent, with no early return, so one pass reports everything. " "
  // fails both (blank once trimmed, and it holds a space), "bad name" fails just the second, and
  // an empty text just the first.
  void Validate(ValidationMessages& messages) override {
    if (name->text().trimmed().isEmpty()) messages.Add("Název je prázdný");
    if (name->text().contains(' ')) messages.Add("Název obsahuje mezeru");
  }
};

// The factory handed to TForm_predek_EditList. A null object asks for an editor of a new object,
// any other pointer for an editor of that existing one.
std::unique_ptr<NameEditor> MakeEditor(TNewList& target, TListCleared& source, TBase* object,
                                       QWidget* parent) {
  auto editor = object ? std::make_unique<NameEditor>(target, source, 0, *object, parent)
                       : std::make_unique<NameEditor>(target, source, 0, parent);
  // Load() has to wait until construction is over: during the base constructor the name field does
  // not exist yet, and a virtual call would not reach NameEditor's overrides.
  editor->Load();
  return editor;
}

// Fills column 1, under the "Name" caption; column 0 has an empty caption and is left alone. The
// row is the grid's own, where row 0 holds the captions and the first object sits in row 1.
void NameRow(TImpGrid& grid, int row, const TBase& object) {
  grid.setCell(row, 1, QString::fromStdString(object.NAME.str()));
}

}  // namespace

// Each test starts from a fresh project with two domains, d_code at index 0 and d_name at index 1,
// and with an empty script of answers. The counts and indexes in the tests build on these two.
class EditorFrameworkTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    // Drops the answers and the recorded boxes of the test before, so each test can count its
    // boxes from zero.
    dialogs_ = ScriptedDialogs();
    scope_ = std::make_unique<ScopedDialogs>(dialogs_);
    project_ = std::make_unique<TProjekt>();
    project_->Dictionary.AddDictItem("d_code", 0, 0, 0);
    project_->Dictionary.AddDictItem("d_name", 0, 0, 0);
  }
  // The old scope must be gone before init() runs again: there make_unique builds the new scope
  // before the assignment destroys the old one, so the two lifetimes would overlap instead of
  // following each other.
  void cleanup() { scope_.reset(); }

  void failedChecksShareOneErrorBox() {
    ValidationMessages messages;
    // True means there is nothing to complain about and the caller may go on; no box is shown
    // then.
    QVERIFY(messages.ShowIfAny());
    QVERIFY(dialogs_.shown().empty());
    messages.Add("Název entity je prázdný");
    messages.Add("Název tabulky je prázdný");
    QVERIFY(!messages.ShowIfAny());
    QCOMPARE(dialogs_.shown().size(), size_t{1});
    QCOMPARE(dialogs_.shown()[0].kind, DialogKind::Error);
    QCOMPARE(dialogs_.shown()[0].message,
             std::string("Název entity je prázdný\nNázev tabulky je prázdný"));
  }

  // The question comes up in one combination, edits present and confirmation wanted. Edits with
  // confirmation off are dropped without a word, and with nothing to lose the setting does not
  // matter.
  void discardAsksOnlyWhenSomethingWouldBeLost() {
    struct Case {
      bool empty, confirm;
      std::vector<DialogResult> answers;
      bool closes;
      size_t questions;
    } cases[] = {
        {true, true, {}, true, 0},
        {false, false, {}, true, 0},
        {false, true, {DialogResult::Yes}, true, 1},
        {false, true, {DialogResult::No}, false, 1},
    };
    for (const Case& c : cases) {
      // These hide the fixture's dialogs for one pass, so neither answers nor recorded boxes leak
      // from one case into the next.
      ScriptedDialogs dialogs;
      ScopedDialogs scope(dialogs);
      for (DialogResult a : c.answers) dialogs.Answer(a);
      QCOMPARE(MayDiscardEdits(c.empty, c.confirm), c.closes);
      QCOMPARE(dialogs.shown().size(), c.questions);
      // The count was compared just above, and a failed QCOMPARE leaves the test, so the first box
      // exists whenever a question was expected.
      if (c.questions) {
        QCOMPARE(dialogs.shown()[0].message, std::string("Zrušit provedené změny ?"));
        QCOMPARE(dialogs.shown()[0].buttons, DialogButtons::YesNo);
      }
    }
  }

  void singleEditorWritesBackOnlyOnOk() {
    // Points at the model's own object, so the checks below see whether an edit has reached the
    // model while the editor works on its copy.
    TDict_item* item = project_->Dictionary.Get(0);
    NameEditor editor(project_->Dictionary, project_->Dictionary, 0, *item);
    editor.Load();
    QCOMPARE(editor.name->text(), QString("d_code"));
    // Mode 1 is an editor of an existing object; the editor built without one reports 2.
    QCOMPARE(editor.GetMode(), uint8_t{1});

    // two failures, one box, the dialog stays and the model keeps its value
    editor.name->setText(" ");
    editor.Ok();
    editor.name->setText("bad name");
    editor.Ok();
    QCOMPARE(dialogs_.messages(),
             (std::vector<std::string>{"Název je prázdný\nNázev obsahuje mezeru",
                                       "Název obsahuje mezeru"}));
    QVERIFY(!editor.Accepted);
    QCOMPARE(item->NAME.str(), std::string("d_code"));

    // Cancel with an edit asks; No keeps the edit in the control
    dialogs_.Answer(DialogResult::No);
    editor.reject();
    QCOMPARE(editor.name->text(), QString("bad name"));
    QCOMPARE(dialogs_.messages().back(), std::string("Zrušit provedené změny ?"));

    editor.name->setText("d_key");
    editor.Ok();
    QVERIFY(editor.Accepted && editor.Changed);
    QCOMPARE(item->NAME.str(), std::string("d_key"));
    QVERIFY(project_->Modified);
  }

  void cancelWithoutEditsAsksNothing() {
    NameEditor editor(project_->Dictionary, project_->Dictionary, 0, *project_->Dictionary.Get(1));
    // Filling the controls must not count as an edit, or the reject() that follows would ask.
    editor.Load();
    editor.reject();
    QVERIFY(dialogs_.shown().empty());
    // result() returns a plain int and QCOMPARE wants both sides of one type, hence the cast.
    QCOMPARE(editor.result(), int(QDialog::Rejected));
  }

  void applyAndNewAddsAndStartsAFreshObject() {
    NameEditor editor(project_->Dictionary, project_->Dictionary, 0);
    editor.Load();
    QCOMPARE(editor.GetMode(), uint8_t{2});
    int applied = 0;
    editor.OnApply = [&](TForm_predek_edit&) { ++applied; };
    editor.name->setText("d_first");
    editor.ApplyAndNew();
    editor.name->setText("d_second");
    editor.ApplyAndNew();
    QCOMPARE(applied, 2);
    // Two domains from init() and two applied ones; the new ones stand at indexes 2 and 3.
    QCOMPARE(project_->Dictionary.Count(), 4);
    QCOMPARE(project_->Dictionary.Get(3)->NAME.str(), std::string("d_second"));
    // Different ids show that the second apply added an object of its own instead of writing over
    // the first.
    QVERIFY(project_->Dictionary.Get(2)->ID != project_->Dictionary.Get(3)->ID);
    QCOMPARE(editor.GetMode(), uint8_t{2});
    // The third object is already waiting, still blank, and is not in the model because nobody has
    // applied it.
    QCOMPARE(editor.session().Working().NAME.str(), std::string());
  }

  void listEditorKeepsTheModelUntilOk_data() {
    QTest::addColumn<bool>("accept");
    QTest::newRow("cancel") << false;
    QTest::newRow("ok") << true;
  }

  void listEditorKeepsTheModelUntilOk() {
    QFETCH(bool, accept);
    {
      TForm_predek_EditList list(project_->Dictionary, {"", "Name"}, MakeEditor, NameRow, nullptr);
      TImpGrid& grid = list.GetGrid();
      QCOMPARE(grid.rowCount(), 3);
      QCOMPARE(grid.cell(2, 1), QString("d_name"));

      // apply-and-new in the item editor: the working list and the grid grow at once
      int rows_seen = 0;
      // AddItem() blocks in the item editor's own event loop, so the steps inside it are queued
      // beforehand and run once that loop turns. A failed QVERIFY leaves just the lambda;
      // rows_seen then stays 0 and the check after AddItem() catches it.
      QTimer::singleShot(0, this, [&] {
        auto* editor = qobject_cast<NameEditor*>(QApplication::activeModalWidget());
        QVERIFY(editor);
        editor->name->setText("d_amount");
        editor->ApplyAndNew();
        rows_seen = grid.rowCount();
        editor->name->setText("d_note");
        editor->Ok();
      });
      list.AddItem();
      // Caption row, two domains and d_amount make 4 while the editor is still open; its OK adds
      // d_note as the fifth row, index 4.
      QCOMPARE(rows_seen, 4);
      QCOMPARE(grid.rowCount(), 5);
      QCOMPARE(grid.cell(4, 1), QString("d_note"));

      // deleting marks the copy: it leaves the grid, not the model
      grid.setCurrentCell(1, 1);
      // The answer has to be queued before DeleteItem(), which asks at once.
      dialogs_.Answer(DialogResult::Yes);
      list.DeleteItem();
      QCOMPARE(dialogs_.messages().back(), std::string("Opravdu smazat d_code ?"));
      QCOMPARE(grid.rowCount(), 4);
      // The rows close up: d_name moves from row 2 to row 1.
      QCOMPARE(grid.cell(1, 1), QString("d_name"));
      QCOMPARE(project_->Dictionary.Count(), 2);

      if (accept) {
        list.Ok();
        QVERIFY(list.Accepted && project_->Modified);
        QStringList names;
        for (const TDict_item& d : project_->Dictionary)
          names << QString::fromStdString(d.NAME.str());
        // The deletion and both additions arrive together, with the new domains after the old one.
        QCOMPARE(names, (QStringList{"d_name", "d_amount", "d_note"}));
      } else {
        dialogs_.Answer(DialogResult::Yes);
        list.reject();
        QCOMPARE(dialogs_.messages().back(), std::string("Zrušit provedené změny ?"));
        QCOMPARE(project_->Dictionary.Count(), 2);
        QVERIFY(!project_->Modified);
      }
    }
  }

  void gridCaptionsWidthsAndEmptyRow() {
    TImpGrid grid;
    grid.setHeaderCol({"", "Name", "Type"});
    grid.setColWidth({20, 150, 90});
    grid.setHeaderRow({"1", "2", "3"});
    QCOMPARE(grid.columnCount(), 3);
    // The caption row comes on top of the three row captions, so "3" is found in row 3.
    QCOMPARE(grid.rowCount(), 4);
    QCOMPARE(grid.cell(0, 1), QString("Name"));
    QCOMPARE(grid.cell(3, 0), QString("3"));
    QCOMPARE(grid.columnWidth(1), 150);
    grid.setDataRows(0);  // an empty list still shows one empty row
    QCOMPARE(grid.rowCount(), 2);
    // The empty row stands for no object, so whoever asks for a row's object must be ready for
    // null.
    QCOMPARE(grid.rowObject(1), nullptr);
    QCOMPARE(grid.cell(0, 2), QString("Type"));
  }

 private:
  // Declared before the scope that uses it, and therefore destroyed after it.
  ScriptedDialogs dialogs_;
  std::unique_ptr<ScopedDialogs> scope_;
  std::unique_ptr<TProjekt> project_;
};

QTEST_MAIN(EditorFrameworkTest)
#include "editor_framework_test.moc"
