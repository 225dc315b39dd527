// The attribute editor on the example model, driven by its widgets' names: what it shows for an
// attribute of the entity's own, a foreign-key copy and a domain, OK and Cancel, the checks
// collected into one box, the key that ticks NOT NULL and the column name made by the rule.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "core/model/dict_item.h"
#include "core/platform/dialogs.h"
#include "core/project/projekt.h"
#include "example_model.h"
#include "gui/editors/atribut_edit.h"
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

// The first attribute of the model that fits.
TAtribut& First(TProjekt& project, const std::function<bool(const TAtribut&)>& pred) {
  for (TAtribut& a : project.Attributes)
    if (pred(a)) return a;
  // qFatal ends the program, so no reference has to be returned here.
  qFatal("no such attribute");
}

}  // namespace

// Qt Test runs each private slot as a test, with init before it and cleanup after it. Each test
// thus gets its own ExampleModel, and edits made by one are not seen by the next.
class AttributeEditorTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    m_ = std::make_unique<ExampleModel>();
    // Both variables are switched on so that a key demands NOT NULL; the checks on ch_notnull
    // count on it.
    m_->project.VarList.SetText("lPkNotNull", "1");
    m_->project.VarList.SetText("lAtrNotNullSupp", "1");
  }
  void cleanup() { m_.reset(); }

  void okWritesTheControlsIntoTheAttribute() {
    // An attribute outside the key, without parent or domain, starts with its name open for
    // editing and the key box free to be ticked.
    TAtribut& a = First(m_->project,
                        [](const TAtribut& x) { return !x.IsForeignKey() && !x.PK && !x.IDDICT; });
    Tf_atribut_edit dialog(m_->project, a, "t");
    QCOMPARE(Child<QLineEdit>(dialog, "e_nazev")->text(), QString::fromStdString(a.NAME.str()));
    QVERIFY(!Child<QLineEdit>(dialog, "E_rolename")->isEnabled());
    // The dialog is not shown in this test, so isVisible would be false for every control;
    // isHidden tells whether the label itself was hidden.
    QVERIFY(Child<QLabel>(dialog, "l_parent")->isHidden());
    Child<QLineEdit>(dialog, "e_nazev")->setText("remark text");
    // The button works from the text in the name field, since the attribute still holds its old
    // name until OK.
    Child<QToolButton>(dialog, "b_colname")->click();
    QCOMPARE(Child<QLineEdit>(dialog, "e_colname")->text(),
             QString::fromStdString(m_->project.MakeColumnName("remark text", "t")));
    Child<QCheckBox>(dialog, "ch_key")->setChecked(true);
    QVERIFY(Child<QCheckBox>(dialog, "ch_notnull")->isChecked());  // keys are NOT NULL here
    Child<QLineEdit>(dialog, "e_def")->setText("-- remark");
    Child<QPushButton>(dialog, "b_ok")->click();
    QVERIFY(dialog.Accepted && dialog.Changed);
    QCOMPARE(a.NAME.str(), std::string("remark text"));
    QCOMPARE(a.COLNAME.str(), m_->project.MakeColumnName("remark text", "t"));
    QVERIFY(a.PK && a.NOTNULL);
    QCOMPARE(a.DEF, std::string("-- remark"));
    QVERIFY(!m_->project.Modified);  // the entity editor, which opened it, marks the model
  }

  void failuresShareOneBoxAndCancelAsks() {
    TAtribut& a =
        First(m_->project, [](const TAtribut& x) { return !x.IsForeignKey() && !x.IDDICT; });
    const std::string name = a.NAME.str();
    Tf_atribut_edit dialog(m_->project, a, "t");
    // Shown this time, because the test asks whether the dialog stays open.
    dialog.show();
    Child<QLineEdit>(dialog, "e_nazev")->setText("");
    Child<QLineEdit>(dialog, "e_colname")->setText(" ");
    Child<QCheckBox>(dialog, "ch_key")->setChecked(true);
    // Ticking the key also ticks NOT NULL, so the box has to be cleared afterwards to produce the
    // third failure.
    Child<QCheckBox>(dialog, "ch_notnull")->setChecked(false);
    QTest::keyClick(Child<QLineEdit>(dialog, "e_colname"), Qt::Key_Return);  // Enter is OK
    // The list holds a single message with three lines, so the checks do not stop at the first
    // failure.
    QCOMPARE(m_->dialogs.messages(),
             (std::vector<std::string>{"Název atributu je prázdný\nNázev sloupce je prázdný\n"
                                       "Klíčový atribut musí být NOT NULL"}));
    QVERIFY(dialog.isVisible());
    // With No the dialog stays open and keeps the edited text; with Yes it closes and the
    // attribute keeps its former name.
    m_->dialogs.Answer(DialogResult::No);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(m_->dialogs.messages().back(), std::string("Zrušit provedené změny ?"));
    QVERIFY(dialog.isVisible());
    QCOMPARE(Child<QLineEdit>(dialog, "e_colname")->text(), QString(" "));
    m_->dialogs.Answer(DialogResult::Yes);
    Child<QPushButton>(dialog, "b_cancel")->click();
    QVERIFY(!dialog.isVisible() && !dialog.Accepted);
    QCOMPARE(a.NAME.str(), name);
  }

  void cancelWithoutEditsAsksNothing() {
    TAtribut& a = First(m_->project, [](const TAtribut& x) { return x.IsForeignKey(); });
    Tf_atribut_edit dialog(m_->project, a, "t");
    Child<QPushButton>(dialog, "b_cancel")->click();
    // No answer is queued either, as closing an unchanged dialog has nothing to confirm.
    QVERIFY(m_->dialogs.shown().empty());
  }

  void aForeignKeyCopyOffersOnlyWhatIsItsOwn() {
    m_->project.SYNCHRONIZATION = 0;
    TAtribut& a = First(m_->project, [](const TAtribut& x) { return x.IsForeignKey() && x.PK; });
    Tf_atribut_edit dialog(m_->project, a, "t");
    // These values come from the parent's key column, so the copy shows them locked.
    for (const char* name : {"e_nazev", "e_length", "e_decim", "e_default", "e_check",
                             "e_constraintCheck", "e_def", "e_def2"})
      QVERIFY2(!Child<QWidget>(dialog, name)->isEnabled(), name);
    for (const char* name : {"c_typ", "ch_key", "ch_notnull"})
      QVERIFY2(!Child<QWidget>(dialog, name)->isEnabled(), name);
    // The role name and the column name belong to the copy itself and stay editable.
    QVERIFY(Child<QLineEdit>(dialog, "E_rolename")->isEnabled());
    QVERIFY(Child<QLineEdit>(dialog, "e_colname")->isEnabled());
    // IDFKENT leads from the copy to the entity its key came from, whose name the label shows.
    const TEntita* parent = m_->project.Entities.FindById(a.IDFKENT);
    QCOMPARE(Child<QLabel>(dialog, "l_parent")->text(),
             QString::fromStdString("Parent - " + parent->NAME.str()));
    QVERIFY(!Child<QLabel>(dialog, "l_parent")->isHidden());
  }

  void choosingADomainShowsItsValuesReadOnly() {
    TAtribut& a =
        First(m_->project, [](const TAtribut& x) { return !x.IsForeignKey() && !x.IDDICT; });
    dravelin::TDict_item* domain = m_->project.Dictionary.Get(0);
    domain->DEFAULT.assign(1, '0');  // a literal here trips a false -Wrestrict warning of g++ 12
    Tf_atribut_edit dialog(m_->project, a, "t");
    dialog.show();
    auto* types = Child<QComboBox>(dialog, "c_typ");
    // The list is searched by the domain's name; findText gives -1 when there is no such line,
    // which the next check catches.
    const int line = types->findText(QString::fromStdString(domain->NAME.str()));
    QVERIFY(line >= 0);
    QVERIFY(!types->itemIcon(line).isNull());  // domains carry a picture
    // Changing the index triggers the same update as a user's choice, and the domain's default and
    // type text appear in locked controls.
    types->setCurrentIndex(line);
    QVERIFY(!Child<QLineEdit>(dialog, "e_length")->isVisible());
    QVERIFY(!Child<QLineEdit>(dialog, "e_default")->isEnabled());
    QCOMPARE(Child<QLineEdit>(dialog, "e_default")->text(), QString("0"));
    QCOMPARE(Child<QLabel>(dialog, "Label5")->text(),
             QString::fromStdString(m_->project.DictItemTypeText(*domain)));
    Screenshot(&dialog, "attribute-editor");
    Child<QPushButton>(dialog, "b_ok")->click();
    // An attribute refers either to a domain or to a type, so OK stores the domain's id and sets
    // the type to 0.
    QCOMPARE(a.IDDICT, domain->ID);
    QCOMPARE(a.IDTYPE, 0);
  }

 private:
  // Held by pointer so that init can build a new model for each test and cleanup can drop it.
  std::unique_ptr<ExampleModel> m_;
};

// The class with Q_OBJECT is defined in a source file, so its generated moc code has to be
// included below the class.
QTEST_MAIN(AttributeEditorTest)
#include "attribute_editor_test.moc"
