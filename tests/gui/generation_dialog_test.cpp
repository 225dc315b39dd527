// The generation dialog on the example model: what the platform allows, the tables a submodel
// chooses, the script it writes (the same bytes as the command line's run), the check's question,
// a run stopped from its own log, and the settings stored only after a run that wrote its script.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QAbstractButton>
#include <Qsci/qsciscintilla.h>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "core/generator/generation_run.h"
#include "core/model/user_edit.h"
#include "core/model/variables.h"
#include "core/platform/dialogs.h"
#include "core/platform/pump.h"
#include "core/platforms/template.h"
#include "core/project/projekt.h"
#include "gui/generation_dialog.h"
#include "gui/text_editor.h"
#include "gui/workspace.h"
#include "screenshot.h"

using dravelin::DialogResult;
using dravelin::ScopedDialogs;
using dravelin::ScriptedDialogs;
using dravelin::TProjekt;
using dravelin::gui::GenerationDialog;
using dravelin::gui::GenerationForm;
using Outcome = dravelin::gui::GenerationForm::Outcome;

namespace {

const std::string kExample = DRAVELIN_SOURCE_DATA_DIR "/examples/orders.dmx";

// Every option switch and every referential action of the project on.
void SwitchEverythingOn(TProjekt& project) {
  for (const dravelin::RunSwitch& s : dravelin::RunSwitches()) project.*(s.project_switch) = true;
  for (const dravelin::RunAction& a : dravelin::RunActions()) project.*(a.project_switch) = true;
}

QString Checked(const QListWidget* list) {
  QString marks;
  for (int i = 0; i < list->count(); ++i)
    marks += list->item(i)->checkState() == Qt::Checked ? '1' : '0';
  return marks;
}

QByteArray Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class GenerationDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    scope_ = std::make_unique<ScopedDialogs>(dialogs_);
    workspace_ = std::make_unique<dravelin::gui::Workspace>();
    project_ = &workspace_->Open(kExample);
    project_->SCRIPTFILENAME = dir_.filePath("out.sql").toStdString();
  }
  void cleanup() {
    workspace_.reset();
    scope_.reset();
    dialogs_ = ScriptedDialogs();
    QFile::remove(dir_.filePath("out.sql"));
  }

  // What the platform lacks is cleared and disabled whatever the model stored; the alternate
  // keys box keeps its mark; an action the platform cannot declare shows "by trigger".
  void platformDecidesWhatCanBeChosen_data() {
    QTest::addColumn<QString>("flag");
    QTest::addColumn<QStringList>("cleared");
    QTest::addColumn<QStringList>("disabledButKept");
    QTest::newRow("views") << "lViewsSupp" << QStringList{"ch_views", "ch_dropviews"}
                           << QStringList{};
    QTest::newRow("triggers") << "lTriggerSupp" << QStringList{"ch_triggers", "ch_droptrigger"}
                              << QStringList{};
    QTest::newRow("domains") << "lDomainSupp"
                             << QStringList{"ch_domain", "ch_dropdomain", "ch_DictAsDomain"}
                             << QStringList{};
    QTest::newRow("users to roles") << "lPermissUserToRoleSupp" << QStringList{"ch_UserToRole"}
                                    << QStringList{};
    QTest::newRow("alternate keys") << "lAlterKeySupp" << QStringList{}
                                    << QStringList{"ch_alterkeys"};
    QTest::newRow("delete cascade") << "lDriParDelCascadeSupp" << QStringList{}
                                    << QStringList{"cb_pardelcasc"};
  }
  void platformDecidesWhatCanBeChosen() {
    QFETCH(QString, flag);
    QFETCH(QStringList, cleared);
    QFETCH(QStringList, disabledButKept);
    SwitchEverythingOn(*project_);
    // the model's own variables come before the platform's: every capability on but the one
    QStringList flags{"lAlterKeySupp"};
    for (const dravelin::RunSwitch& s : dravelin::RunSwitches()) flags << s.capability;
    for (const dravelin::RunAction& a : dravelin::RunActions()) flags << a.capability;
    for (const QString& f : flags)
      if (!f.isEmpty()) project_->VARIABLES.push_back(f.toStdString() + (f == flag ? " 0" : " 1"));
    project_->RefreshVars();
    GenerationDialog dialog(*project_, {});
    for (const dravelin::gui::OptionBox& b : dravelin::gui::OptionBoxes()) {
      auto* box = dialog.findChild<QCheckBox*>(b.name);
      QVERIFY2(box, b.name);
      const bool off = cleared.contains(b.name);
      const bool kept = disabledButKept.contains(b.name);
      QVERIFY2(box->isChecked() == !off, b.name);
      QVERIFY2(box->isEnabled() == !(off || kept), b.name);
    }
    for (const char* name : dravelin::gui::ActionCombos()) {
      auto* combo = dialog.findChild<QComboBox*>(name);
      QVERIFY2(combo, name);
      const bool off = disabledButKept.contains(name);
      QVERIFY2(combo->isEnabled() == !off, name);
      QCOMPARE(combo->currentIndex(), off ? 1 : 0);
    }
    if (flag == "lViewsSupp") Screenshot(&dialog, "generation-dialog");
  }

  void primaryKeysOnlyWithTables() {
    project_->LTABLESGENER = project_->LPKGENER = true;
    GenerationDialog dialog(*project_, {});
    auto* tables = dialog.findChild<QCheckBox*>("ch_table");
    auto* keys = dialog.findChild<QCheckBox*>("ch_pk");
    QVERIFY(keys->isEnabled());
    tables->click();
    QVERIFY(!tables->isChecked());
    QVERIFY(!keys->isEnabled());
    QVERIFY(keys->isChecked());
    tables->click();
    QVERIFY(keys->isEnabled());
  }

  // A submodel checks its entities; "Bez submodelu" brings the entities' own marks back, and so
  // do the clear and invert buttons work on the marks shown.
  void submodelChoosesTables() {
    for (int i = 0; i < project_->Entities.Count(); ++i)
      project_->Entities.Get(i)->LGENER = i % 2 == 0;
    GenerationDialog dialog(*project_, {});
    auto* list = dialog.findChild<QListWidget*>("clb_ent");
    auto* submodels = dialog.findChild<QComboBox*>("cmb_submodels");
    QCOMPARE(submodels->itemText(0), QString("Bez submodelu"));
    QCOMPARE(list->count(), project_->Entities.Count());
    QString own;
    for (int i = 0; i < project_->Entities.Count(); ++i) own += i % 2 == 0 ? '1' : '0';
    QCOMPARE(Checked(list), own);

    QVERIFY(submodels->count() > 2);
    const int32_t submodel = submodels->itemData(2).toInt();
    const std::vector<int32_t> placed = dravelin::TablesOfSubmodel(*project_, submodel);
    QVERIFY(!placed.empty());
    QString expected;
    for (const auto& e : project_->Entities)
      expected += std::find(placed.begin(), placed.end(), e.ID) != placed.end() ? '1' : '0';
    QVERIFY(expected != own);
    submodels->setCurrentIndex(2);
    emit submodels->activated(2);
    QCOMPARE(Checked(list), expected);

    submodels->setCurrentIndex(0);
    emit submodels->activated(0);
    QCOMPARE(Checked(list), own);
    dialog.findChild<QToolButton*>("sb_invertselect")->click();
    QString inverted = own;
    for (QChar& c : inverted) c = c == '1' ? '0' : '1';
    QCOMPARE(Checked(list), inverted);
    dialog.findChild<QToolButton*>("sb_deleteselect")->click();
    QCOMPARE(Checked(list), QString(list->count(), '0'));
    QVERIFY(dialog.form().settings().tables.empty());
  }

  // The dialog's run writes what the command line's run writes for the same model and options,
  // byte for byte, and stores its choices in the model, marked modified.
  void writesTheCommandLinesScript() {
    SwitchEverythingOn(*project_);
    for (auto& e : project_->Entities) e.LGENER = true;
    project_->UPPERMODE = 0;
    project_->Modified = false;
    dravelin::RunSettings reference = dravelin::SettingsFromProject(*project_);
    reference.upper_mode = 1;
    std::string expected;
    {
      dravelin::Tgenerator generator(*project_);
      expected = dravelin::GenerateScript(*project_, generator, reference);
    }
    QVERIFY(expected.size() > 1000);

    GenerationDialog dialog(*project_, {});
    dialog.findChild<QCheckBox*>("ch_kontrola")->setChecked(false);
    auto* upper = dialog.findChild<QComboBox*>("cb_upper");
    upper->setCurrentIndex(1);
    emit upper->activated(1);
    QSignalSpy stored(&dialog, &GenerationDialog::settingsStored);
    dialog.findChild<QPushButton*>("b_gener")->click();
    QCOMPARE(stored.count(), 1);
    QCOMPARE(Read(dir_.filePath("out.sql")), QByteArray::fromStdString(expected));
    QVERIFY(dialog.findChild<QLabel*>("Label1")->text().contains(":"));
    QCOMPARE(project_->UPPERMODE, 1);
    QVERIFY(project_->Modified);
    QVERIFY(dialogs_.shown().empty());
  }

  // The project's user-defined properties: edited in the panel, or as text (where a removed line
  // removes nothing), and kept in the model's variables once the script is written.
  void userDefinedPropertiesOfTheProject() {
    dravelin::TUserEdit* owner = project_->UserEdits.AddNew();
    owner->NAME = "Owner";
    owner->CAPTION = "Owner";
    owner->LEVEL = dravelin::kPropertyOfProject;
    owner->DEFAULT = "nobody";
    dravelin::TUserEdit* audited = project_->UserEdits.AddNew();
    audited->NAME = "Audited";
    audited->CAPTION = "Audited";
    audited->TYPE = 1;
    audited->LEVEL = dravelin::kPropertyOfProject;
    audited->DEFAULT = "0";
    GenerationDialog dialog(*project_, {});
    dialog.findChild<QCheckBox*>("ch_kontrola")->setChecked(false);
    auto* field = dialog.findChild<QLineEdit*>("uv_Owner");
    auto* check = dialog.findChild<QCheckBox*>("uv_Audited");
    QVERIFY(field && check);
    QCOMPARE(field->text(), QString("nobody"));
    QVERIFY(!check->isChecked());
    check->setChecked(true);
    field->setText("dba");

    QString shown;
    QTimer::singleShot(0, [&] {
      auto* editor = qobject_cast<dravelin::gui::TextEditor*>(QApplication::activeModalWidget());
      if (!editor) return;
      shown = editor->memo()->text();
      editor->memo()->setText("Owner admin\nRegion north\n");
      editor->findChild<QAbstractButton*>("sb_ok")->click();
    });
    dialog.findChild<QPushButton*>("b_uvtext")->click();
    QVERIFY2(shown.contains("dba"), qPrintable(shown));  // what the panel held went into the text
    field = dialog.findChild<QLineEdit*>("uv_Owner");  // the panel is filled again
    QCOMPARE(field->text(), QString("admin"));
    QVERIFY(dialog.findChild<QCheckBox*>("uv_Audited")->isChecked());

    dialog.findChild<QPushButton*>("b_gener")->click();
    dravelin::TListVars stored;
    stored.LoadLines(project_->VARIABLES);
    QCOMPARE(stored.GetText("Owner").value_or(""), std::string("admin"));
    QCOMPARE(stored.GetText("Region").value_or(""), std::string("north"));
    QVERIFY(stored.GetBool("Audited"));
  }

  // Errors found by the check: the report, then the question; No writes nothing and stores
  // nothing.
  void checkErrorsAnsweredNo() {
    project_->LVALIDERD = true;
    project_->Entities.Get(1)->NAME = project_->Entities.Get(0)->NAME.str();
    project_->LTABLESGENER = true;
    project_->UPPERMODE = 0;
    project_->Modified = false;
    GenerationDialog dialog(*project_, {});
    auto* upper = dialog.findChild<QComboBox*>("cb_upper");
    upper->setCurrentIndex(2);
    emit upper->activated(2);
    bool report_shown = false;
    QTimer::singleShot(0, [&] {
      // the report comes first, in the text viewer
      QWidget* viewer = QApplication::activeModalWidget();
      report_shown = viewer && viewer->objectName() == "Tf_texteditor";
      if (viewer) viewer->close();
    });
    dialogs_.Answer(DialogResult::No);
    QCOMPARE(dialog.generate(), Outcome::Declined);
    QVERIFY(report_shown);
    QCOMPARE(dialogs_.messages(),
             std::vector<std::string>{"V projektu jsou chyby. Přesto generovat ?"});
    QVERIFY(!QFile::exists(dir_.filePath("out.sql")));
    QCOMPARE(project_->UPPERMODE, 0);
    QVERIFY(!project_->Modified);
  }

  // Stop pressed while the log shows a message: the next macro asks, Yes ends the run with no
  // file and the model's settings as they were.
  void stopDuringTheRun() {
    dravelin::TTemplate* start = project_->AddTemplate();
    start->LEVEL = dravelin::kLevelProject;
    start->NAME = "createdatabase";
    start->VALUE = {"%SHOWMESSAGE('first step')%", "@TEMPLATE(createtables)"};
    project_->UPPERMODE = 0;
    project_->Modified = false;
    dravelin::SetMessagePump([] { QCoreApplication::processEvents(); });
    GenerationDialog dialog(*project_, {});
    dialog.show();
    auto* stop = dialog.findChild<QPushButton*>("b_stop");
    QVERIFY(!stop->isEnabled());
    bool enabled_while_running = false;
    QTimer::singleShot(0, [&] {
      enabled_while_running = stop->isEnabled() &&
                              !dialog.findChild<QPushButton*>("b_gener")->isEnabled();
      stop->click();
    });
    dialogs_.Answer(DialogResult::Yes);
    auto* upper = dialog.findChild<QComboBox*>("cb_upper");
    upper->setCurrentIndex(1);
    emit upper->activated(1);
    dialog.findChild<QCheckBox*>("ch_kontrola")->setChecked(false);
    const Outcome outcome = dialog.generate();
    dravelin::SetMessagePump({});
    QCOMPARE(outcome, Outcome::Stopped);
    QVERIFY(enabled_while_running);
    QCOMPARE(dialogs_.messages(), std::vector<std::string>{"Přerušit generování scriptu ?"});
    QVERIFY(dialog.findChild<QPlainTextEdit*>("Memo1")->toPlainText().contains("first step"));
    QVERIFY(!QFile::exists(dir_.filePath("out.sql")));
    QVERIFY(!stop->isEnabled());
    QCOMPARE(project_->UPPERMODE, 0);
    QVERIFY(!project_->Modified);
  }

 private:
  ScriptedDialogs dialogs_;
  std::unique_ptr<ScopedDialogs> scope_;
  std::unique_ptr<dravelin::gui::Workspace> workspace_;
  TProjekt* project_ = nullptr;
  QTemporaryDir dir_;
};

QTEST_MAIN(GenerationDialogTest)
#include "generation_dialog_test.moc"
