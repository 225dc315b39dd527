// The conversion dialog on the example model: the model's own platform refused, the copy on
// another platform opened as a new untitled model with its report, only what was unchecked left
// out of it, and the model converted from left as it was.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "core/platform/dialogs.h"
#include "core/platforms/typ_sady.h"
#include "core/project/projekt.h"
#include "gui/conversion_dialog.h"
#include "gui/diagram_view.h"
#include "gui/main_window.h"
#include "gui/script_view.h"
#include "screenshot.h"

using dravelin::ScopedDialogs;
using dravelin::ScriptedDialogs;
using dravelin::TProjekt;
using dravelin::gui::ConversionDialog;
using dravelin::gui::MainWindow;

namespace {

const QString kExample = DRAVELIN_SOURCE_DATA_DIR "/examples/orders.dmx";

int CountOfKind(const TProjekt& project, uint8_t kind) {
  int count = 0;
  for (const auto& t : project.Triggers) count += t.TRIGTYPE == kind;
  return count;
}

}  // namespace

class ConversionTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { scope_ = std::make_unique<ScopedDialogs>(dialogs_); }
  void cleanup() {
    scope_.reset();
    dialogs_ = ScriptedDialogs();
  }

  void refusesTheModelsOwnPlatform() {
    MainWindow window;
    QVERIFY(window.openFile(kExample));
    TProjekt& project = window.currentDiagram()->project();
    dravelin::ConversionOptions options;
    options.target = project.TypeSet;
    QVERIFY(!window.convertModel(options));
    QCOMPARE(dialogs_.messages().size(), size_t{1});
    QCOMPARE(dialogs_.messages()[0], std::string(dravelin::kSamePlatform));
    QCOMPARE(window.workspace().Projects().size(), size_t{1});
    QCOMPARE(window.findChild<QTabWidget*>("diagramTabs")->count(), 1);
  }

  void opensTheConvertedCopyWithoutItsViews() {
    MainWindow window;
    window.show();
    QVERIFY(window.openFile(kExample));
    TProjekt& source = window.currentDiagram()->project();
    const auto& type_sets = window.workspace().TypeSets();
    ConversionDialog dialog(
        type_sets, source.IDSERVER,
        [&](const dravelin::ConversionOptions& options) { return window.convertModel(options); },
        &window);
    QCOMPARE(dialog.objectName(), QString("Tf_prevod_sady"));

    // every shipped platform but the model's own, in the file's order, the first chosen
    auto* platforms = dialog.findChild<QComboBox*>("cb_platformy");
    QCOMPARE(platforms->count(), type_sets.Count() - 1);
    QCOMPARE(platforms->currentIndex(), 0);
    const QString own = QString::fromStdString(source.TypeSet->NAME.str());
    QCOMPARE(platforms->findText(own), -1);
    for (const char* name : {"ch_triggery", "ch_indexy", "ch_referencni", "ch_storageEnt",
                             "ch_StorageInd", "ch_procedures", "ch_triggersuser", "ch_views",
                             "ch_showreport"}) {
      auto* box = dialog.findChild<QCheckBox*>(name);
      QVERIFY2(box && box->isChecked(), name);
    }
    QCOMPARE(dialog.options().target->NAME.str(), platforms->currentText().toStdString());
    dialog.findChild<QCheckBox*>("ch_views")->setChecked(false);
    dialog.show();
    Screenshot(&dialog, "conversion-dialog");
    QVERIFY(CountOfKind(source, dravelin::kView) > 0);
    dialog.findChild<QPushButton*>("b_run")->click();
    QCOMPARE(dialog.result(), int{QDialog::Accepted});

    // the copy is a second model, untitled and modified, on the chosen platform
    const auto projects = window.workspace().Projects();
    QCOMPARE(projects.size(), size_t{2});
    TProjekt& copy = *projects[1];
    QCOMPARE(copy.IDSERVER, static_cast<int32_t>(dialog.options().target->ID));
    QVERIFY(copy.FileName.empty());
    QVERIFY(copy.Modified);
    QCOMPARE(copy.Entities.Count(), source.Entities.Count());
    for (const auto& a : copy.Attributes)
      if (!a.IDDICT) QVERIFY2(copy.Types->FindById(a.IDTYPE), a.NAME.str().c_str());
    for (const auto& d : copy.Dictionary) QVERIFY(copy.Types->FindById(d.IDTYPE));
    // only the views are gone
    QCOMPARE(CountOfKind(copy, dravelin::kView), 0);
    QCOMPARE(CountOfKind(copy, dravelin::kProcedure), CountOfKind(source, dravelin::kProcedure));
    QCOMPARE(CountOfKind(copy, dravelin::kUserTrigger),
             CountOfKind(source, dravelin::kUserTrigger));
    QVERIFY(CountOfKind(source, dravelin::kView) > 0);

    // its main submodel is shown, then the report in a read-only window
    auto* tabs = window.findChild<QTabWidget*>("diagramTabs");
    QCOMPARE(tabs->count(), 3);
    auto* diagram = qobject_cast<dravelin::gui::DiagramView*>(tabs->widget(1));
    QVERIFY(diagram && &diagram->project() == &copy);
    QVERIFY(tabs->tabText(1).startsWith("*untitled"));
    auto* report = qobject_cast<dravelin::gui::ScriptView*>(tabs->currentWidget());
    QVERIFY(report && report->isReadOnly());
    QVERIFY(report->text().contains("Převádím atributy"));
    Screenshot(&window, "conversion-report");
    QVERIFY(dialogs_.shown().empty());

    // the model commands now work on the copy (its diagram was shown last)
    QVERIFY(!source.Modified);
    QCOMPARE(source.IDSERVER, 80);
  }

 private:
  ScriptedDialogs dialogs_;
  std::unique_ptr<ScopedDialogs> scope_;
};

QTEST_MAIN(ConversionTest)
#include "conversion_test.moc"
