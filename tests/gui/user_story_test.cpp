// A designer's first session, end to end through the main window: a new PostgreSQL model, three
// entities with attributes, two relationships, the check, the script, saved, closed and opened
// again — the same model and the same script.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "core/generator/generation_run.h"
#include "core/platform/dialogs.h"
#include "core/project/projekt.h"
#include "gui/diagram_view.h"
#include "gui/editors/entita_edit.h"
#include "gui/editors/imp_grid.h"
#include "gui/main_window.h"
#include "gui/script_view.h"
#include "screenshot.h"

using dravelin::TProjekt;
using dravelin::gui::DiagramView;
using dravelin::gui::MainWindow;

namespace {

constexpr int32_t kPostgresql = 30;

struct Attribute {
  QString name;
  bool primary_key;
};

// Answers the entity editor that is about to open: the entity's name, its table named after it,
// and its attributes quick-added, the key ones marked by a double-click on their key cell.
void FillEntityEditor(const QString& name, const std::vector<Attribute>& attributes) {
  QTimer::singleShot(0, [=] {
    auto* dialog = qobject_cast<dravelin::gui::Tf_entita_view*>(QApplication::activeModalWidget());
    if (!dialog) return;
    dialog->findChild<QLineEdit*>("e_entita")->setText(name);
    dialog->findChild<QPushButton*>("b_tab")->click();
    auto* grid = dialog->findChild<dravelin::gui::TImpGrid*>("g_atrib");
    for (const Attribute& a : attributes) {
      QTest::keyClicks(dialog->findChild<QLineEdit*>("e_atrname"), a.name);
      dialog->findChild<QPushButton*>("b_speed_add")->click();
      if (!a.primary_key) continue;
      const QRect cell = grid->visualItemRect(grid->item(grid->rowCount() - 1, 1));
      QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
      QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }
    dialog->findChild<QPushButton*>("b_ok")->click();
  });
}

// What the model says, line by line and sorted (the file form keeps the lists in its own order):
// every entity's attributes with their keys, every relationship with its kind.
QStringList Facts(const TProjekt& project) {
  QStringList facts;
  const auto entity = [&](int32_t id) {
    const auto* e = project.Entities.FindById(id);
    return e ? QString::fromStdString(e->NAME.str()) : QString("?");
  };
  for (const auto& a : project.Attributes)
    facts << QString("%1.%2 type %3%4%5")
                 .arg(entity(a.IDENT), QString::fromStdString(a.NAME.str()))
                 .arg(a.IDTYPE)
                 .arg(a.PK ? " pk" : "", a.IsForeignKey() ? " fk " + entity(a.IDFKENT) : "");
  for (const auto& r : project.Relations)
    facts << QString("%1 -> %2 kind %3").arg(entity(r.IDENTFROM), entity(r.IDENTTO)).arg(r.TYPEREL);
  facts.sort();
  return facts;
}

int Count(const QString& text, const QString& part) { return text.count(part, Qt::CaseInsensitive); }

}  // namespace

class UserStoryTest : public QObject {
  Q_OBJECT

 private slots:
  void newModelToScriptAndBack() {
    dravelin::ScriptedDialogs dialogs;
    dravelin::ScopedDialogs scope(dialogs);
    QTemporaryDir dir;
    const QString file = dir.filePath("library.dmx");
    MainWindow window;
    window.resize(1000, 800);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    window.newModel(kPostgresql);
    DiagramView* view = window.currentDiagram();
    QVERIFY(view && view->valid());
    TProjekt& project = view->project();
    QCOMPARE(project.IDSERVER, kPostgresql);

    // three entities placed with the entity tool, each named and given attributes in its dialog
    window.findChild<QAction*>("tool1")->trigger();
    const QPoint places[] = {{80, 80}, {80, 380}, {480, 380}};
    for (const QPoint& at : places) {
      QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at);
      QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at);
    }
    window.findChild<QAction*>("tool0")->trigger();
    QCOMPARE(project.Entities.Count(), 3);
    const std::vector<std::pair<QString, std::vector<Attribute>>> entities = {
        {"author", {{"author_id", true}, {"full_name", false}}},
        {"book", {{"book_id", true}, {"title", false}}},
        {"loan", {{"loan_no", true}, {"lent_on", false}}},
    };
    std::vector<int32_t> ids;
    for (size_t i = 0; i < entities.size(); ++i) {
      ids.push_back(window.currentDiagram()->project().Entities.Get(static_cast<int>(i))->ID);
      FillEntityEditor(entities[i].first, entities[i].second);
      window.editEntity(ids.back());
    }

    // author → book (non-identifying), book → loan (identifying): the keys migrate at once
    const auto centre = [&](int32_t entity) {
      const auto* shape = window.currentDiagram()->entityShape(entity);
      return window.currentDiagram()->pixelOf(
          {shape->X + shape->Width / 2, shape->Y + shape->Height / 2});
    };
    const auto connect = [&](const char* tool, int32_t parent, int32_t child) {
      window.findChild<QAction*>(tool)->trigger();
      QWidget* surface = window.currentDiagram()->viewport();
      QTest::mousePress(surface, Qt::LeftButton, {}, centre(parent));
      QTest::mouseMove(surface, centre(child));
      QTest::mouseRelease(surface, Qt::LeftButton, {}, centre(child));
    };
    connect("tool3", ids[0], ids[1]);
    connect("tool2", ids[1], ids[2]);
    TProjekt& made = window.currentDiagram()->project();
    QCOMPARE(made.Relations.Count(), 2);
    Screenshot(&window, "user-story");

    // the check finds nothing to stop the script; the generation switches are the generation
    // dialog's to set, the model's own are used here
    window.checkModel();
    QVERIFY(qobject_cast<dravelin::gui::ScriptView*>(
        window.findChild<QTabWidget*>("diagramTabs")->currentWidget()));
    made.LTABLESGENER = made.LPKGENER = made.LFKASCONSTRAINTGENER = made.LDRIGENER = true;
    for (const dravelin::RunAction& action : dravelin::RunActions())
      made.*(action.project_switch) = true;  // declared keys rather than triggers
    window.showDiagram(&made, {});
    auto* script = window.generateScript();
    QVERIFY(script);
    const QString sql = script->text();
    QCOMPARE(Count(sql, "CREATE TABLE"), 3);
    QCOMPARE(Count(sql, "FOREIGN KEY"), 2);
    QVERIFY(sql.contains("author_id"));

    // saved, closed, opened again: the same model, the same script
    window.showDiagram(&made, {});
    QVERIFY(window.saveCurrentModelAs(file));
    const QStringList saved = Facts(made);
    QCOMPARE(saved.size(), 6 + 2 + 2);  // attributes, the two migrated keys, relationships
    QVERIFY(window.closeCurrentModel());
    QVERIFY(window.openFile(file));
    TProjekt& reopened = window.currentDiagram()->project();
    QCOMPARE(Facts(reopened), saved);
    auto* again = window.generateScript();
    QVERIFY(again);
    QCOMPARE(again->text(), sql);
    QVERIFY(dialogs.shown().empty());
  }
};

QTEST_MAIN(UserStoryTest)
#include "user_story_test.moc"
