// The dictionary editors on the example model: the domain list with its duplicate check, delete
// rules and dictionary file, the domain editor's type choice with remembered sizes and its
// checks, the usage list, and the check dictionary; driven by the widgets' names.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "core/model/atribut.h"
#include "core/model/check_dict.h"
#include "core/model/dict_item.h"
#include "core/model/typ.h"
#include "core/platform/dialogs.h"
#include "core/project/dict_question.h"
#include "core/project/projekt.h"
#include "example_model.h"
#include "gui/editors/dict_check_edit.h"
#include "gui/editors/dict_edit.h"
#include "gui/editors/dict_item_form.h"
#include "gui/editors/entita_edit.h"
#include "gui/editors/dictionary_form.h"
#include "gui/editors/imp_grid.h"
#include "gui/editors/slov_edit.h"
#include "gui/file_chooser.h"
#include "gui/main_window.h"
#include "gui/diagram_view.h"
#include "screenshot.h"
#include "tests/support/temp_dir.h"

using dravelin::DialogResult;
using dravelin::TAtribut;
using dravelin::TDict_item;
using dravelin::TProjekt;
using dravelin::TTyp;
using namespace dravelin::gui;

namespace {

// Runs check on the modal dialog the next step opens, then lets the step run.
void WithModal(const std::function<void(QWidget&)>& check, const std::function<void()>& step) {
  // The timer is queued before step() runs, so it fires inside the event loop that the modal
  // dialog starts. step() returns only when that dialog has closed, so check has to end by closing
  // it. The lambda holds its own copy of check, and a step that opens no modal dialog ends the run
  // through qFatal.
  QTimer::singleShot(0, [check] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) qFatal("no modal dialog");
    check(*modal);
  });
  step();
}

// Gives a reference into the project's own dictionary, so a write through it changes the model
// directly. The match is exact in case and blanks, the first hit wins, and a missing name aborts
// the run.
TDict_item& DomainNamed(TProjekt& p, const std::string& name) {
  for (TDict_item& d : p.Dictionary)
    if (d.NAME.str() == name) return d;
  qFatal("no domain %s", name.c_str());
}

// Counts by the domain reference alone; an attribute that also has a type of its own is counted
// too, while DictItemUsers leaves such an attribute out.
int UsersOf(const TProjekt& p, int32_t domain) {
  int n = 0;
  for (const TAtribut& a : p.Attributes) n += a.IDDICT == domain;
  return n;
}

// The first type of the platform other than the one of that ID.
const TTyp& OtherType(const TProjekt& p, int32_t id, bool with_length) {
  // with_length has to match exactly: false finds only types without a length. Callers that have
  // no type to exclude pass 0 as the ID.
  for (const TTyp& t : *p.Types)
    if (t.ID != id && t.LLENGTH == with_length) return t;
  qFatal("no other type");
}

}  // namespace

// Qt Test runs each private slot as a test, with init before and cleanup after it, so every test
// starts from its own example model and scripted dialog answers. Most tests drive a form or dialog
// on that model, then compare the dialog's working items with the project to see when a change
// passes from one to the other.
class DictionaryEditorTest : public QObject {
  Q_OBJECT

 private slots:
  // The two variables decide which fields the domain editor enables: with check at 1 and default
  // at 0, the type change test expects e_check enabled and e_default disabled.
  void init() {
    m_ = std::make_unique<ExampleModel>();
    m_->project.VarList.SetText("lAtrCheckSupp", "1");
    m_->project.VarList.SetText("lAtrDefaultSupp", "0");
  }
  // The file choosers set by a test capture its local variables by reference, so the chooser is
  // reset here before another test could call it.
  void cleanup() {
    SetFileChooser({});
    m_.reset();
  }

  // Each duplicate row clashes in one field only, so the verdict can come from nothing else: "
  // D_MONEY " meets d_money once case and outer blanks are ignored, while its physical name
  // x_money is new.
  void duplicateNamesKeepTheDictionaryOpen_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("physical");
    QTest::addColumn<bool>("duplicate");
    QTest::newRow("distinct") << "d_new" << "d_new" << false;
    QTest::newRow("name in other case and blanks") << " D_MONEY " << "x_money" << true;
    QTest::newRow("physical name") << "d_new" << "d_Code" << true;
    QTest::newRow("blank physical names") << "d_new" << " " << true;
  }
  void duplicateNamesKeepTheDictionaryOpen() {
    QFETCH(QString, name);
    QFETCH(QString, physical);
    QFETCH(bool, duplicate);
    // A blank physical name is a duplicate only if another item has a blank one too, so d_flag is
    // given an empty one first. The row's " " then has to count as equal to "".
    if (physical.trimmed().isEmpty()) DomainNamed(m_->project, "d_flag").PHNAME = "";
    DictionaryForm form(m_->project, false);
    // The new item belongs to the caller until Added takes it over by move, so its names are
    // filled in before that call.
    std::unique_ptr<TDict_item> item = form.NewItem();
    item->NAME = name.toStdString();
    item->PHNAME = physical.toStdString();
    form.Added(std::move(item), true);
    QCOMPARE(form.Duplicates(), std::string(duplicate ? kDuplicateDictNames : ""));
  }

  void theItemEditorRemembersSizesPerTypeAndChecksOk() {
    TProjekt& p = m_->project;
    TDict_item fresh;
    DictItemForm form(p, fresh);
    const TTyp& standard = *p.Types->FindById(p.TypeSet->DEFAULTTYPEID);
    QCOMPARE(form.Working().IDTYPE, standard.ID);  // a new item takes the platform's default
    QCOMPARE(form.Working().LENGTH, standard.DEFAULTLENGTH);

    DictItemControls c = form.LoadControls();
    const TTyp& a = OtherType(p, 0, true);
    const TTyp& b = OtherType(p, a.ID, true);
    // Finds a type's position in the form's list by address, not by ID, so it relies on the form
    // listing the platform's own type objects. A type that is not listed gives -1.
    auto line = [&](const TTyp& t) {
      for (size_t i = 0; i < form.Types().size(); ++i)
        if (form.Types()[i] == &t) return static_cast<int>(i);
      return -1;
    };
    // Sizes are remembered per type: a starts at its default, 20 is typed, b shows its own
    // default, and going back to a brings 20 again. The typed text in c is picked up by the next
    // ChooseType, with no store in between.
    form.ChooseType(line(a), c);
    QCOMPARE(c.length, std::to_string(a.DEFAULTLENGTH));
    c.length = "20";
    form.ChooseType(line(b), c);
    QCOMPARE(c.length, std::to_string(b.DEFAULTLENGTH));  // not chosen before: its default
    form.ChooseType(line(a), c);
    QCOMPARE(c.length, std::string("20"));

    // StoreControls fails as a whole on text that is no number, so neither the blank name nor the
    // length gets through. A length of MAXLENGTH + 1 is a number and is stored; it is Validate
    // that objects, with two messages, the blank name first.
    c.name = " ";
    c.length = "12x";
    QCOMPARE(form.StoreControls(c), std::string("'12x' is not a valid integer value"));
    QCOMPARE(form.Working().LENGTH, standard.DEFAULTLENGTH);  // nothing stored
    c.length = std::to_string(a.MAXLENGTH + 1);
    QCOMPARE(form.StoreControls(c), std::string());
    const std::vector<std::string> messages = form.Validate().messages();
    QCOMPARE(messages.size(), size_t{2});
    QCOMPARE(messages[0], std::string("Název je prázdný"));
  }

  void aChangedDomainTypeReachesItsAttributesAfterOk() {
    TProjekt& p = m_->project;
    TDict_item& name = DomainNamed(p, "d_name");
    const int32_t id = name.ID;
    // A type without a length is chosen on purpose: the editor is expected to hide e_length once
    // it is selected.
    const TTyp& other = OtherType(p, name.IDTYPE, false);
    const TAtribut* user = nullptr;
    for (const TAtribut& a : p.Attributes)
      if (a.IDDICT == id) user = &a;
    QVERIFY(user);

    Tf_dict dialog(p, false);
    dialog.show();
    TImpGrid& grid = *Child<TImpGrid>(dialog, "grid");
    // Grid row 0 is the header, so row 3 is item 2 of the form and, as the order is kept, item 2
    // of the model's dictionary.
    QCOMPARE(grid.rowCount(), p.Dictionary.Count() + 1);
    grid.setCurrentCell(3, 1);
    QCOMPARE(grid.cell(3, 1), QString("d_name"));
    WithModal(
        [&](QWidget& editor) {
          Screenshot(&editor, "dictionary-item-editor");
          auto* types = Child<QComboBox>(editor, "C_type");
          types->setCurrentIndex(types->findText(QString::fromStdString(other.NAME.str())));
          QVERIFY(Child<QLineEdit>(editor, "e_length")->isHidden());
          QVERIFY(Child<QLineEdit>(editor, "e_check")->isEnabled());
          QVERIFY(!Child<QLineEdit>(editor, "e_default")->isEnabled());
          QTest::keyClick(Child<QLineEdit>(editor, "e_name"), Qt::Key_Return);  // Enter is OK
        },
        [&] { Child<QPushButton>(dialog, "b_edit")->click(); });
    QCOMPARE(grid.cell(3, 2), QString::fromStdString(p.DictItemTypeText(*dialog.form().Item(2))));
    QCOMPARE(dialog.form().Item(2)->IDTYPE, other.ID);
    QCOMPARE(p.Dictionary.FindById(id)->IDTYPE, name.IDTYPE);  // the model waits for OK
    Screenshot(&dialog, "dictionary-editor");
    Child<QPushButton>(dialog, "b_ok")->click();
    QVERIFY(dialog.Accepted && p.Modified);
    QCOMPARE(p.Dictionary.FindById(id)->IDTYPE, other.ID);
    // The attribute refers to the domain by ID, and EffectiveColumn resolves its type through it,
    // so the new type shows up without an edit of the attribute itself.
    QCOMPARE(p.EffectiveColumn(user->ID).type_name, other.NAME.str());
    QCOMPARE(p.Dictionary.Get(2)->ID, id);  // the order and identifiers stay
  }

  void deletingAskedOnlyForUsedItems() {
    TProjekt& p = m_->project;
    const int count = p.Dictionary.Count();
    TDict_item& used = DomainNamed(p, "d_money");
    // Kept as plain values, so the checks after the deletion do not read through a reference into
    // the dictionary being edited.
    const int32_t id = used.ID, type = used.IDTYPE;
    const int users = UsersOf(p, id);
    QVERIFY(users > 0);
    {
      DictionaryForm form(p, false);
      m_->dialogs.Answer(DialogResult::No);
      // Delete takes an index from 0, so 1 is d_money here. In the dialog below, d_id is grid row
      // 1, and once it is gone d_money moves up into that row.
      QVERIFY(!form.Delete(1));
      QCOMPARE(m_->dialogs.messages().back(), dravelin::DictItemInUseQuestion("d_money"));
      QCOMPARE(UsersOf(p, id), users);
      QVERIFY(!form.Changed && !p.Modified);
    }
    QCOMPARE(UsersOf(p, DomainNamed(p, "d_id").ID), 0);
    Tf_dict dialog(p, false);
    dialog.show();
    TImpGrid& grid = *Child<TImpGrid>(dialog, "grid");
    grid.setCurrentCell(1, 1);
    Child<QPushButton>(dialog, "b_delete")->click();  // d_id: unused, gone without a question
    // The one dialog counted is the refused question from the block above; deleting d_id has added
    // none.
    QCOMPARE(m_->dialogs.shown().size(), size_t{1});
    QCOMPARE(grid.cell(1, 1), QString("d_money"));
    // Removing an unused item changes only the dialog's own list. The model is touched at once
    // only when users have to be converted, as in the next deletion.
    QVERIFY(!dialog.form().ModelTouched());
    m_->dialogs.Answer(DialogResult::Yes);
    Child<QPushButton>(dialog, "b_delete")->click();
    QCOMPARE(dialog.form().Items().size(), size_t(count - 2));
    // the users took the domain's type at once, and keep it whatever the dialog does
    QCOMPARE(UsersOf(p, id), 0);
    int converted = 0;
    // A former user of d_money now holds the domain's type, length 12 and 2 decimals itself.
    // Attributes that had these values already match too, so the count may exceed users, hence the
    // >= below.
    for (const TAtribut& a : p.Attributes)
      converted += a.IDTYPE == type && a.LENGTH == 12 && a.DECIMAL == 2;
    QVERIFY(converted >= users);
    QVERIFY(p.Modified && dialog.form().ModelTouched());

    // With unsaved changes both Escape and the Cancel button ask first: No keeps the dialog open,
    // Yes closes it.
    m_->dialogs.Answer(DialogResult::No);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(m_->dialogs.messages().back(), std::string(kDiscardChanges));
    QVERIFY(dialog.isVisible());
    m_->dialogs.Answer(DialogResult::Yes);
    Child<QPushButton>(dialog, "B_cancel")->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(p.Dictionary.Count(), count);  // the item is back, its users stay converted
    QCOMPARE(UsersOf(p, id), 0);
  }

  void restrictedOffersNoDeleteLoadOrSave() {
    Tf_dict dialog(m_->project, true);
    for (const char* name : {"b_delete", "b_load", "b_save"})
      QVERIFY2(!Child<QPushButton>(dialog, name)->isEnabled(), name);
    for (const char* name : {"b_add", "b_edit", "b_ok", "B_cancel"})
      QVERIFY2(Child<QPushButton>(dialog, name)->isEnabled(), name);
    // The form itself refuses, not just the disabled button. Item 0 is d_id, which has no users,
    // so the refusal cannot come from the question about used items.
    QVERIFY(!dialog.form().Delete(0));
  }

  void savedDictionaryLoadsWithFreshIdentifiers() {
    TProjekt& p = m_->project;
    dravelin::testing::TempDir dir;
    const QString path = QString::fromStdString(dir.File("domains"));
    // Stands in for the file dialog and returns a name without extension, which leaves it to Save
    // to add one.
    SetFileChooser([&](QWidget*, FileChoice, const QString&, const QString&, const QString&) {
      return path;
    });
    {
      Tf_dict dialog(p, false);
      Child<QPushButton>(dialog, "b_save")->click();
      Child<QPushButton>(dialog, "B_cancel")->click();
    }
    SetFileChooser([&](QWidget*, FileChoice, const QString&, const QString&, const QString&) {
      return path + ".dic";  // Save gave the name the dictionary files' extension
    });
    Tf_dict dialog(p, false);
    Child<QPushButton>(dialog, "b_load")->click();
    const int count = p.Dictionary.Count();
    const auto& items = dialog.form().Items();
    // Loading appends to the items already there, even under equal names, so with count originals
    // the loaded twin of item i is at count + i.
    QCOMPARE(items.size(), size_t(2 * count));
    for (int i = 0; i < count; ++i) {
      const TDict_item& original = *items[i];
      const TDict_item& loaded = *items[count + i];
      QCOMPARE(loaded.NAME.str(), original.NAME.str());
      QCOMPARE(loaded.IDTYPE, original.IDTYPE);  // the same platform keeps the types
      QCOMPARE(loaded.LENGTH, original.LENGTH);
      QVERIFY(loaded.ID > items[count - 1]->ID);
    }
    QVERIFY(m_->dialogs.shown().empty());
    Child<QPushButton>(dialog, "B_cancel")->click();  // loading alone asks nothing
    QVERIFY(m_->dialogs.shown().empty());
    QCOMPARE(p.Dictionary.Count(), count);

    // a damaged file is reported and adds nothing
    QFile damaged(path + ".dic");
    // Truncating the same file removes the saved dictionary completely, and the chooser set above
    // still returns this path. The new text has no SERVERID, which the reported message has to
    // mention.
    QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write("<DICTLIST><DICT><NAME>a</NAME></DICT></DICTLIST>");
    damaged.close();
    Tf_dict again(p, false);
    Child<QPushButton>(again, "b_load")->click();
    QCOMPARE(again.form().Items().size(), size_t(count));
    QCOMPARE(m_->dialogs.shown().size(), size_t{1});
    QVERIFY(m_->dialogs.messages()[0].find("SERVERID") != std::string::npos);
  }

  void theUsageListShowsTheDomainsAttributes() {
    TProjekt& p = m_->project;
    TDict_item& email = DomainNamed(p, "d_email");
    // four entities have an email column of the domain; one that has a type of its own as well
    // is no user
    TAtribut* own_type = nullptr;
    // The loop has no break, so own_type ends up as the last user in model order. The check on
    // expected.back() below depends on that.
    for (TAtribut& a : p.Attributes)
      if (a.IDDICT == email.ID) own_type = &a;
    own_type->IDTYPE = p.TypeSet->DEFAULTTYPEID;
    own_type->ROLENAME = "contact";
    const auto rows = DictItemUsers(p, email.ID);
    QCOMPARE(rows.size(), size_t{3});
    for (const auto& [entity, attribute] : rows) {
      QCOMPARE(attribute, std::string("email"));
      QVERIFY(entity != p.Entities.FindById(own_type->IDENT)->NAME.str());
    }
    // An IDTYPE of 0 hands the type back to the domain, so the attribute counts as a user again
    // and is listed under its role name.
    own_type->IDTYPE = 0;
    const auto expected = DictItemUsers(p, email.ID);
    QCOMPARE(expected.back().second, std::string("contact"));  // the role name when it has one

    Tf_slov_edit editor(p, email);
    WithModal(
        [&](QWidget& usage) {
          QCOMPARE(usage.windowTitle(), QString("d_email - Použito v"));
          TImpGrid& grid = *Child<TImpGrid>(usage, "gr1");
          // One header row plus one row per user, so four users give 5 rows; the minimum of 2
          // keeps a row below the header when there are no users.
          QCOMPARE(grid.rowCount(), std::max<int>(2, int(expected.size()) + 1));
          QCOMPARE(grid.cell(1, 1), QString::fromStdString(expected[0].first));
          QCOMPARE(grid.cell(1, 2), QString::fromStdString(expected[0].second));
          Screenshot(&usage, "dictionary-usage");
          Child<QPushButton>(usage, "b_ok")->click();
        },
        [&] { Child<QPushButton>(editor, "b_pouzito_v")->click(); });
  }

  void theItemEditorReportsAndCancels() {
    TDict_item& code = DomainNamed(m_->project, "d_code");
    Tf_slov_edit editor(m_->project, code);
    editor.show();
    Child<QLineEdit>(editor, "e_name")->setText("");
    Child<QLineEdit>(editor, "e_length")->setText("abc");
    Child<QPushButton>(editor, "b_ok")->click();
    QCOMPARE(m_->dialogs.messages().back(), std::string("'abc' is not a valid integer value"));
    QTest::keyClick(&editor, Qt::Key_Escape);  // Cancel too waits for a number
    QVERIFY(editor.isVisible());
    // Once the length can be read, Escape gets as far as the discard question. Answering Yes
    // closes the editor, and since the edits were made on a working copy, the domain keeps its
    // name.
    Child<QLineEdit>(editor, "e_length")->setText("20");
    m_->dialogs.Answer(DialogResult::Yes);
    QTest::keyClick(&editor, Qt::Key_Escape);
    QCOMPARE(m_->dialogs.messages().back(), std::string(kDiscardChanges));
    QVERIFY(!editor.isVisible() && !editor.Accepted && !editor.Changed);
    QCOMPARE(code.NAME.str(), std::string("d_code"));
  }

  void theCheckDictionaryEditsTheModelsList() {
    TProjekt& p = m_->project;
    const int count = p.CheckDicts.Count();
    Tf_dictCheck dialog(p);
    dialog.show();
    // One opening of the editor adds two items: BitBtn1 stores the first and leaves the editor
    // open for the next, and b_ok stores the second and closes it. They appear in grid rows count
    // + 1 and count + 2, below the header and the existing items.
    WithModal(
        [&](QWidget& editor) {
          Child<QLineEdit>(editor, "e_nazev")->setText("positive");
          Child<QLineEdit>(editor, "e_hodnota")->setText("VALUE > 0");
          Child<QLineEdit>(editor, "e_poznamka")->setText("amounts");
          Screenshot(&editor, "check-dictionary-item");
          Child<QPushButton>(editor, "BitBtn1")->click();
          Child<QLineEdit>(editor, "e_nazev")->setText("short");
          Child<QLineEdit>(editor, "e_hodnota")->setText("CHAR_LENGTH(VALUE) < 10");
          Child<QPushButton>(editor, "b_ok")->click();
        },
        [&] { Child<QPushButton>(dialog, "b_add")->click(); });
    TImpGrid& grid = *Child<TImpGrid>(dialog, "Grid");
    QCOMPARE(grid.cell(count + 1, 1), QString("positive"));
    QCOMPARE(grid.cell(count + 2, 2), QString("CHAR_LENGTH(VALUE) < 10"));
    QCOMPARE(p.CheckDicts.Count(), count);  // the model waits for OK
    Screenshot(&dialog, "check-dictionary");
    Child<QPushButton>(dialog, "b_ok")->click();
    QCOMPARE(p.CheckDicts.Count(), count + 2);
    // Get counts from 0, so index count is the first added item, shown in grid row count + 1.
    const dravelin::TCheckDict& added = *p.CheckDicts.Get(count);
    QCOMPARE(added.Value, std::string("VALUE > 0"));
    QCOMPARE(added.Note, std::string("amounts"));
    QCOMPARE(grid.cell(count + 1, 3), QString::number(added.ID));
    QVERIFY(p.Modified);
  }

  void theAttributeEditorOpensTheDictionaryRestricted() {
    Tf_entita_view entity(m_->project, EntityNamed(m_->project, "carrier").ID);
    Child<TImpGrid>(entity, "g_atrib")->setCurrentCell(1, 1);
    // The result is kept in a flag and verified after both dialogs have closed, so the clicks that
    // close them run whatever its value is.
    bool restricted = false;
    WithModal(
        [&](QWidget& attribute) {
          // The dictionary opens on top of the attribute editor, so the inner timer is set only
          // once that editor is running. The dialogs close in reverse order, and as the attribute
          // editor is cancelled, entity.Changed can come only from the dictionary's OK.
          WithModal(
              [&](QWidget& dictionary) {
                restricted = !Child<QPushButton>(dictionary, "b_delete")->isEnabled() &&
                             !Child<QPushButton>(dictionary, "b_load")->isEnabled();
                Child<QPushButton>(dictionary, "b_ok")->click();
              },
              [&] { Child<QToolButton>(attribute, "sb_dict")->click(); });
          Child<QPushButton>(attribute, "b_cancel")->click();
        },
        [&] { Child<QPushButton>(entity, "b_edit_atr")->click(); });
    QVERIFY(restricted);
    QVERIFY(entity.Changed && !entity.Accepted);  // the dictionary's OK changed the model
  }

  void theModelMenuOpensTheDictionaryAndOkIsOneUndoStep() {
    m_.reset();  // the window opens the example itself
    MainWindow window;
    window.show();
    QVERIFY(window.openFile(kExample));
    const int count = window.currentDiagram()->project().Dictionary.Count();
    WithModal(
        [&](QWidget& dialog) {
          QCOMPARE(dialog.objectName(), QString("Tf_dict"));
          Child<TImpGrid>(dialog, "grid")->setCurrentCell(1, 1);  // d_id, which nothing uses
          Child<QPushButton>(dialog, "b_delete")->click();
          Child<QPushButton>(dialog, "b_ok")->click();
        },
        [&] { window.findChild<QAction*>("editDictionary")->trigger(); });
    // The project is fetched from the window again after each step, so the test does not rely on
    // the same object surviving an undo; only the plain count is carried over.
    QCOMPARE(window.currentDiagram()->project().Dictionary.Count(), count - 1);
    window.findChild<QAction*>("undo")->trigger();
    QCOMPARE(window.currentDiagram()->project().Dictionary.Count(), count);
    QVERIFY(window.findChild<QAction*>("editCheckDictionary"));

    // a domain's row of the model tree opens its editor on the model's domain
    const int32_t code = DomainNamed(window.currentDiagram()->project(), "d_code").ID;
    WithModal(
        [&](QWidget& editor) {
          Child<QLineEdit>(editor, "e_name")->setText("d_key");
          Child<QPushButton>(editor, "b_ok")->click();
        },
        [&] { window.editDictItem(code); });
    TProjekt& p = window.currentDiagram()->project();
    QCOMPARE(p.Dictionary.FindById(code)->NAME.str(), std::string("d_key"));
    QVERIFY(p.Modified);
    window.findChild<QAction*>("undo")->trigger();
    QCOMPARE(window.currentDiagram()->project().Dictionary.FindById(code)->NAME.str(),
             std::string("d_code"));
  }

 private:
  // Held by pointer so that cleanup can destroy the model after each test, and a test that opens
  // its own window can drop it earlier.
  std::unique_ptr<ExampleModel> m_;
};

// Creates the QApplication that widgets need before the tests run. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(DictionaryEditorTest)
#include "dictionary_editor_test.moc"
