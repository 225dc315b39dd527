// The main window on the example model: diagrams opened from the tree, models closed, files
// that cannot be read, the diagram view's zoom, moving an entity with the pointer, saving and
// the question about unsaved changes.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidgetItemIterator>
#include <array>
#include <fstream>
#include <vector>

#include "core/model/data_flow.h"
#include "core/platform/dialogs.h"
#include "core/project/projekt.h"
#include "gui/diagram_view.h"
#include "gui/main_window.h"
#include "gui/model_tree.h"
#include "gui/print_window.h"
#include "gui/workspace.h"
#include "screenshot.h"

using dravelin::DialogResult;
using dravelin::ScopedDialogs;
using dravelin::ScriptedDialogs;
using dravelin::gui::DiagramView;
using dravelin::gui::MainWindow;
using dravelin::gui::ModelTree;
using dravelin::gui::PrintWindow;

namespace {

const QString kExample = DRAVELIN_SOURCE_DATA_DIR "/examples/orders.dmx";

QTreeWidgetItem* FindItem(QTreeWidget* tree, const QString& text) {
  for (QTreeWidgetItemIterator it(tree); *it; ++it)
    if ((*it)->text(0) == text) return *it;
  return nullptr;
}

// How many pixels of the picture differ from its top-left pixel.
int InkedPixels(const QImage& image) {
  int inked = 0;
  const QRgb background = image.pixel(0, 0);
  for (int y = 0; y < image.height(); y += 2)
    for (int x = 0; x < image.width(); x += 2) inked += image.pixel(x, y) != background;
  return inked;
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { scope_ = std::make_unique<ScopedDialogs>(dialogs_); }
  void cleanup() {
    scope_.reset();
    dialogs_ = ScriptedDialogs();
  }

  void opensDiagramsFromTheTree() {
    MainWindow window;
    window.show();
    QVERIFY(window.openFile(kExample));
    auto* tabs = window.findChild<QTabWidget*>("diagramTabs");
    auto* tree = window.findChild<ModelTree*>("modelTree");
    QVERIFY(tabs && tree);
    QCOMPARE(tabs->count(), 1);
    DiagramView* main = window.currentDiagram();
    QVERIFY(main && main->valid());
    QCOMPARE(main->choice().submodel, 0);
    Screenshot(&window, "main-window");

    // every submodel of the model is listed and opens in a tab of its own, once: the main one
    // is open already
    const auto& submodels = main->project().Submodels;
    QVERIFY(submodels.Count() > 1);
    const auto submodel_item = [&](int i) {
      return FindItem(tree, QString::fromStdString(submodels.Get(i)->NAME.str()));
    };
    QVERIFY(submodel_item(0) && submodel_item(1));
    emit tree->itemActivated(submodel_item(0), 0);
    QCOMPARE(tabs->count(), 1);
    QTreeWidgetItem* item = submodel_item(1);
    emit tree->itemActivated(item, 0);
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(window.currentDiagram()->choice().submodel, submodels.Get(1)->ID);
    emit tree->itemActivated(item, 0);
    QCOMPARE(tabs->count(), 2);
    emit tree->itemActivated(FindItem(tree, "Data-flow diagram"), 0);
    QCOMPARE(tabs->count(), 3);
    QVERIFY(window.currentDiagram()->choice().dfd_level.has_value());

    // a second model beside the first; closing one closes its tabs and its tree only
    QVERIFY(window.openFile(DRAVELIN_SOURCE_DATA_DIR "/examples/orders.dm2"));
    QCOMPARE(tabs->count(), 4);
    QCOMPARE(tree->topLevelItemCount(), 2);
    tabs->setCurrentIndex(0);
    window.closeCurrentModel();
    QCOMPARE(tabs->count(), 1);
    QCOMPARE(tree->topLevelItemCount(), 1);
    QCOMPARE(tree->topLevelItem(0)->text(0), QString("orders.dm2"));
    QVERIFY(dialogs_.shown().empty());
  }

  // The files opened lately and the window's size outlive the program, in the user's settings;
  // each opening is logged.
  void remembersRecentFilesAndItsPlacement() {
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    {
      MainWindow window;
      window.show();
      QVERIFY(window.openFile(kExample));
      QVERIFY(window.openFile(DRAVELIN_SOURCE_DATA_DIR "/examples/orders.dm2"));
      const QString log = window.findChild<QPlainTextEdit*>("logView")->toPlainText();
      QCOMPARE(log.count("Opened "), 2);
      QVERIFY(log.contains("orders.dm2: 21 entities"));
      window.resize(1000, 640);
      QVERIFY(window.close());
    }
    MainWindow again;
    QCOMPARE(again.size(), QSize(1000, 640));
    auto* recent = again.findChild<QMenu*>("recentFiles");
    emit recent->aboutToShow();
    const QList<QAction*> items = recent->actions();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items[0]->text(), QString("&1 orders.dm2"));  // the most recent first
    QCOMPARE(items[1]->toolTip(), QFileInfo(kExample).absoluteFilePath());
    items[1]->trigger();
    QVERIFY(again.currentDiagram());
    QCOMPARE(QString::fromStdString(again.currentDiagram()->project().FileName),
             QFileInfo(kExample).absoluteFilePath());
    QVERIFY(dialogs_.shown().empty());
  }

  // A dialog opens again at the size the user left it, in this window and the next.
  void dialogsKeepTheirPlacement() {
    const QSize chosen(713, 517);
    dravelin::gui::Workspace().WriteDesktopValue("Dialog.Tf_tisk", "");  // from an earlier run
    {
      MainWindow window;
      window.show();
      QVERIFY(window.openFile(kExample));
      PrintWindow* print = window.printDiagram();
      QVERIFY(print && print->isVisible());
      QVERIFY(print->size() != chosen);
      print->resize(chosen);
      print->close();
      print = window.printDiagram();
      QCOMPARE(print->size(), chosen);
      print->close();
    }
    MainWindow window;
    window.show();
    QVERIFY(window.openFile(kExample));
    PrintWindow* print = window.printDiagram();
    QCOMPARE(print->size(), chosen);
    print->close();
  }

  void reportsAFileThatCannotBeRead() {
    QTemporaryDir dir;
    const QString damaged = dir.filePath("damaged.dmx");
    std::ofstream(damaged.toStdString()) << "<?xml version=\"1.0\"?><DATAMODEL><ENTITY";
    MainWindow window;
    for (const QString& path : {damaged, dir.filePath("missing.dm2")}) {
      QVERIFY(!window.openFile(path));
    }
    QCOMPARE(dialogs_.shown().size(), size_t{2});
    QVERIFY(dialogs_.messages()[0].starts_with("damaged.dmx: "));
    QCOMPARE(window.findChild<QTabWidget*>("diagramTabs")->count(), 0);
    QCOMPARE(window.findChild<ModelTree*>("modelTree")->topLevelItemCount(), 0);
  }

  void zoomsAboutTheCentreAndFits() {
    MainWindow window;
    window.resize(900, 700);
    window.show();
    QVERIFY(window.openFile(kExample));
    DiagramView* view = window.currentDiagram();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(InkedPixels(view->viewport()->grab().toImage()) > 100);

    view->setZoom(100);
    view->zoomIn();
    QCOMPARE(view->zoom(), 125);
    view->zoomOut();
    view->zoomOut();
    QCOMPARE(view->zoom(), 75);
    view->setZoom(1000);
    QCOMPARE(view->zoom(), DiagramView::kMaxZoom);
    view->setZoom(1);
    QCOMPARE(view->zoom(), DiagramView::kMinZoom);

    // the point at the centre stays there: scrolled to the middle, zoomed in twice as far
    view->setZoom(100);
    view->horizontalScrollBar()->setValue(400);
    view->verticalScrollBar()->setValue(300);
    const double half_w = view->viewport()->width() / 2.0,
                 half_h = view->viewport()->height() / 2.0;
    view->setZoom(200);
    QCOMPARE(view->horizontalScrollBar()->value(), qRound(2 * (400 + half_w) - half_w));
    QCOMPARE(view->verticalScrollBar()->value(), qRound(2 * (300 + half_h) - half_h));
    Screenshot(&window, "diagram-200");

    // fitting shows every object inside the view
    view->zoomToFit();
    QVERIFY(view->zoom() >= DiagramView::kMinZoom && view->zoom() < 100);
    const QImage fitted = view->viewport()->grab().toImage();
    QVERIFY(InkedPixels(fitted) > 100);
    Screenshot(&window, "diagram-fit");
    for (const int percent : {50, 150}) {
      view->setZoom(percent);
      view->horizontalScrollBar()->setValue(0);
      view->verticalScrollBar()->setValue(0);
      Screenshot(&window, qPrintable(QString("diagram-%1").arg(percent)));
    }
    QVERIFY(dialogs_.shown().empty());
  }

  // Boxes are measured in diagram units, so no zoom changes one and no line is routed again.
  void zoomingKeepsEveryBoxAndSoEveryRoute() {
    MainWindow window;
    window.resize(900, 700);
    window.show();
    QVERIFY(window.openFile(kExample));
    DiagramView* view = window.currentDiagram();
    const auto boxes = [&] {
      std::vector<std::array<int32_t, 4>> out;
      for (const dravelin::TEntita& entity : view->project().Entities)
        if (const auto* shape = view->entityShape(entity.ID))
          out.push_back({shape->X, shape->Y, shape->Width, shape->Height});
      return out;
    };
    view->setZoom(100);
    const auto at_100 = boxes();
    QVERIFY(at_100.size() > 5);
    for (int32_t zoom : {10, 25, 33, 67, 150, 250, 400}) {
      view->setZoom(zoom);
      view->viewport()->repaint();
      QVERIFY2(boxes() == at_100, qPrintable(QString("zoom %1").arg(zoom)));
    }
  }

  // Panning with the middle button and with Space held, selecting everything and zooming to
  // the selection, the submodel's grid options (undone like any change), the automatic layout.
  void pansSelectsAndLaysOutTheDiagram() {
    MainWindow window;
    window.resize(900, 700);
    window.show();
    QVERIFY(window.openFile(kExample));
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    DiagramView* view = window.currentDiagram();
    view->setZoom(200);
    QScrollBar* h = view->horizontalScrollBar();
    QScrollBar* v = view->verticalScrollBar();
    h->setValue(300);
    v->setValue(300);
    const auto drag = [&](Qt::MouseButton button, QPoint from, QPoint to) {
      QTest::mousePress(view->viewport(), button, {}, from);
      QMouseEvent move(QEvent::MouseMove, to, view->viewport()->mapToGlobal(to), Qt::NoButton,
                       button, {});
      QApplication::sendEvent(view->viewport(), &move);
      QTest::mouseRelease(view->viewport(), button, {}, to);
    };
    drag(Qt::MiddleButton, {400, 300}, {350, 260});
    QCOMPARE(h->value(), 350);
    QCOMPARE(v->value(), 340);
    QTest::keyPress(view, Qt::Key_Space);
    drag(Qt::LeftButton, {400, 300}, {420, 330});
    QTest::keyRelease(view, Qt::Key_Space);
    QCOMPARE(h->value(), 330);
    QCOMPARE(v->value(), 310);
    QCOMPARE(view->selectionCount(), size_t{0});  // the drag panned, it selected nothing

    view->selectAll();
    const size_t shapes = view->selectionCount();
    QVERIFY(shapes >
            static_cast<size_t>(view->project().Entities.Count()));  // lines, stamps and texts too
    view->zoomToFit();
    const int fitted = view->zoom();
    // one entity selected fills the view (a click beside everything clears the selection first)
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(view->selectionCount(), size_t{0});
    const auto* shape = view->entityShape(view->project().Entities.Get(0)->ID);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->pixelOf(shape->Center()));
    QCOMPARE(view->selectionCount(), size_t{1});
    view->zoomToSelection();
    QVERIFY(view->zoom() > fitted);
    const QRect box(view->pixelOf({shape->X, shape->Y}),
                    view->pixelOf({shape->X + shape->Width, shape->Y + shape->Height}));
    QVERIFY(view->viewport()->rect().contains(box));
    QVERIFY(box.width() > view->viewport()->width() / 2 ||
            box.height() > view->viewport()->height() / 2);

    // two entities, the first clicked first, lined up by their left edges and then their
    // centres down: the boxes move and the model keeps where they went
    using Alignment = DiagramView::Alignment;
    view->zoomToFit();
    const auto& entities = view->project().Entities;
    const auto* first = view->entityShape(entities.Get(1)->ID);
    const auto* second = view->entityShape(entities.Get(4)->ID);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->pixelOf(first->Center()));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      view->pixelOf(second->Center()));
    QCOMPARE(view->selectionCount(), size_t{2});
    QVERIFY(view->align(Alignment::Left));
    QCOMPARE(second->X, first->X);
    QCOMPARE(entities.Get(4)->POS.x, entities.Get(1)->POS.x);
    QVERIFY(view->align(Alignment::CentreDown));
    QCOMPARE(second->Y + second->Height / 2, first->Y + first->Height / 2);
    QVERIFY(!view->align(Alignment::CentreDown));  // lined up already

    // the grid is the submodel's option: a change to the model that Undo takes back
    auto* show_grid = window.findChild<QAction*>("showGrid");
    auto* undo = window.findChild<QAction*>("undo");
    const bool had_grid = view->gridShown();
    QCOMPARE(show_grid->isChecked(), had_grid);
    show_grid->trigger();
    QCOMPARE(view->gridShown(), !had_grid);
    QCOMPARE(view->project().Submodels.FindById(0)->LGRID, !had_grid);
    QVERIFY(undo->isEnabled());
    undo->trigger();
    view = window.currentDiagram();
    QCOMPARE(view->gridShown(), had_grid);
    QCOMPARE(show_grid->isChecked(), had_grid);

    // the automatic layout places every box apart from every other
    window.findChild<QAction*>("layoutDiagram")->trigger();
    view = window.currentDiagram();
    std::vector<QRect> boxes;
    for (const dravelin::TEntita& entity : view->project().Entities)
      if (const auto* shape = view->entityShape(entity.ID))
        boxes.emplace_back(shape->X, shape->Y, shape->Width, shape->Height);
    for (size_t i = 0; i < boxes.size(); ++i)
      for (size_t j = i + 1; j < boxes.size(); ++j) QVERIFY(!boxes[i].intersects(boxes[j]));
    QVERIFY(view->project().Modified);
    QVERIFY(dialogs_.shown().empty());

    // the selection alone is laid out from the corner it takes, one step for Undo
    const auto corner = [&window] {
      QRect all;
      DiagramView* shown = window.currentDiagram();
      for (const dravelin::TEntita& entity : shown->project().Entities)
        if (const auto* shape = shown->entityShape(entity.ID))
          all |= QRect(shape->X, shape->Y, shape->Width, shape->Height);
      return all.topLeft();
    };
    const QPoint laid_out = corner();
    view->selectAll();
    window.findChild<QAction*>("layoutSelection")->trigger();
    QCOMPARE(corner(), laid_out);
    QVERIFY(dialogs_.shown().empty());
    QVERIFY(undo->isEnabled());
  }

  void movesAnEntityAndSavesWhereItWent() {
    QTemporaryDir dir;
    const QString copy = dir.filePath("orders.dmx");
    QVERIFY(QFile::copy(kExample, copy));
    int32_t entity = 0;
    dravelin::TPoint before;
    {
      MainWindow window;
      window.resize(1000, 800);
      window.show();
      QVERIFY(window.openFile(copy));
      QVERIFY(QTest::qWaitForWindowExposed(&window));
      DiagramView* view = window.currentDiagram();
      view->setZoom(200);
      view->horizontalScrollBar()->setValue(0);
      view->verticalScrollBar()->setValue(0);
      // the first entity of the main submodel, dragged by its middle 30 pixels right and 50 down
      const auto& entities = view->project().Entities;
      entity = entities.Get(0)->ID;
      before = entities.Get(0)->POS;
      const auto* shape = view->entityShape(entity);
      QVERIFY(shape);
      const QPoint grab =
          view->pixelOf({shape->X + shape->Width / 2, shape->Y + shape->Height / 2});
      QWidget* surface = view->viewport();
      QTest::mousePress(surface, Qt::LeftButton, {}, grab);
      QCOMPARE(view->selectionCount(), size_t{1});
      for (int step = 1; step <= 5; ++step)
        QTest::mouseMove(surface, grab + QPoint(6 * step, 10 * step));
      Screenshot(&window, "dragging");
      QTest::mouseRelease(surface, Qt::LeftButton, {}, grab + QPoint(30, 50));
      const dravelin::TPoint after = entities.FindById(entity)->POS;
      QCOMPARE(after.x - before.x, 15);  // 30 pixels at 200 %
      QCOMPARE(after.y - before.y, 25);
      QVERIFY(view->project().Modified);
      auto* tabs = window.findChild<QTabWidget*>("diagramTabs");
      QVERIFY(tabs->tabText(0).startsWith("*"));

      // closing asks; Cancel keeps the model open, Yes saves it
      dialogs_.Answer(DialogResult::Cancel);
      QVERIFY(!window.closeCurrentModel());
      QCOMPARE(tabs->count(), 1);
      dialogs_.Answer(DialogResult::Yes);
      QVERIFY(window.closeCurrentModel());
      QCOMPARE(tabs->count(), 0);
      QCOMPARE(dialogs_.shown().size(), size_t{2});
      QVERIFY(dialogs_.messages()[0].find("orders.dmx has changes") != std::string::npos);
    }
    MainWindow again;
    QVERIFY(again.openFile(copy));
    const dravelin::TPoint saved = again.currentDiagram()->project().Entities.FindById(entity)->POS;
    QCOMPARE(saved.x - before.x, 15);
    QCOMPARE(saved.y - before.y, 25);
    QVERIFY(!again.currentDiagram()->project().Modified);
  }

  // Finding an entity by part of its name (the next match each time, wrapping) and renaming
  // the single selected object, undone like any change.
  void findsAndRenamesEntities() {
    MainWindow window;
    window.resize(900, 700);
    window.show();
    QVERIFY(window.openFile(kExample));
    DiagramView* view = window.currentDiagram();
    const auto selected_name = [&] {
      const auto [kind, id] = view->singleSelection();
      return kind == dravelin::kKindEntity
                 ? QString::fromStdString(view->project().Entities.FindById(id)->NAME.str())
                 : QString();
    };
    // the properties window follows the selection and the model
    auto* title = window.findChild<QLabel*>("propertiesTitle");
    auto* grid = window.findChild<QTableWidget*>("propertiesGrid");
    auto* edit = window.findChild<QPushButton*>("propertiesEdit");
    const auto value_of = [grid](const QString& name) {
      for (int r = 0; r < grid->rowCount(); ++r)
        if (grid->item(r, 0)->text() == name) return grid->item(r, 1)->text();
      return QString();
    };
    QCOMPARE(title->text(), QString("Nothing selected"));
    QVERIFY(!edit->isEnabled());
    QVERIFY(view->findEntity("CUSTOMER"));
    QCOMPARE(selected_name(), QString("customer"));
    QCOMPARE(title->text(), QString("Entity customer"));
    QVERIFY(value_of("customer_id").contains("PK"));
    QVERIFY(edit->isEnabled());
    QVERIFY(view->findEntity("customer"));
    QCOMPARE(selected_name(), QString("person_customer"));
    QVERIFY(view->findEntity("customer"));
    QCOMPARE(selected_name(), QString("company_customer"));
    QVERIFY(view->findEntity("customer"));
    QCOMPARE(selected_name(), QString("customer_address"));
    QVERIFY(view->findEntity("customer"));
    QCOMPARE(selected_name(), QString("customer"));  // round again
    QVERIFY(!view->findEntity("no such table"));
    const auto [kind, id] = view->singleSelection();
    const QPoint at = view->pixelOf(view->entityShape(id)->Center());
    QVERIFY(view->viewport()->rect().contains(at));  // scrolled into sight

    QVERIFY(!view->renameSelection("  "));
    QVERIFY(view->renameSelection(" client "));
    QCOMPARE(view->project().Entities.FindById(id)->NAME.str(), std::string("client"));
    QCOMPARE(title->text(), QString("Entity client"));
    window.findChild<QAction*>("undo")->trigger();
    QCOMPARE(window.currentDiagram()->project().Entities.FindById(id)->NAME.str(),
             std::string("customer"));
    window.currentDiagram()->selectAll();
    QVERIFY(title->text().endsWith(" objects selected"));
    QCOMPARE(grid->rowCount(), 0);
    QVERIFY(dialogs_.shown().empty());
  }

  // The placing tools of a submodel (stamp, free text, entity), the inheritance tool, those of a
  // data-flow level (process, terminator, data store), the data-flow connector and its refusal,
  // and a moved symbol's position kept in the model.
  void placesSymbolsAndDrawsDataFlows() {
    MainWindow window;
    window.resize(1000, 800);
    window.show();
    window.newModel(80);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    DiagramView* view = window.currentDiagram();
    dravelin::TProjekt& project = view->project();
    using dravelin::gui::DiagramTool;
    const auto place = [&](DiagramTool tool, QPoint at) {
      window.findChild<QAction*>(QString("tool%1").arg(static_cast<int>(tool)))->trigger();
      QCOMPARE(view->tool(), tool);
      QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at);
      QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::ShiftModifier, at);
      QCOMPARE(view->tool(), DiagramTool::Pointer);  // Shift on release: the tool is done
    };
    place(DiagramTool::Stamp, {100, 100});
    place(DiagramTool::FreeText, {300, 100});
    QCOMPARE(project.Stamps.Count(), 1);
    QCOMPARE(project.FreeTexts.Count(), 1);
    QVERIFY(!window.findChild<QAction*>("tool8")->isVisible());  // no processes on a submodel

    // two entities joined by the inheritance tool: a symbol between them, the subtype's copies
    place(DiagramTool::Entity, {100, 300});
    place(DiagramTool::Entity, {500, 300});
    const auto& entities = project.Entities;
    QCOMPARE(entities.Count(), 2);
    auto* key = project.Attributes.AddNew();  // the super-type's key, for the copy to show
    key->IDENT = entities.Get(0)->ID;
    key->PK = true;
    view->rebuild();
    const auto centre = [&](int i) {
      return view->pixelOf(view->entityShape(entities.Get(i)->ID)->Center());
    };
    window.findChild<QAction*>("tool5")->trigger();
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, centre(0));
    QTest::mouseMove(view->viewport(), (centre(0) + centre(1)) / 2);
    QTest::mouseMove(view->viewport(), centre(1));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, centre(1));
    QCOMPARE(project.Inherits.Count(), 1);
    QCOMPARE(project.InheritRelations.Count(), 2);
    int inherited = 0;
    for (const auto& a : project.Attributes)
      inherited += a.IDENT == entities.Get(1)->ID && a.INHERIT;
    QCOMPARE(inherited, 1);
    // the symbol, between the two, deleted with its links once the user agrees
    const dravelin::TPoint node = project.Inherits.Get(0)->POS;
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->pixelOf({node.x + 15, node.y + 15}));
    dialogs_.Answer(DialogResult::Yes);
    QVERIFY(view->deleteSelection());
    QCOMPARE(project.Inherits.Count(), 0);
    QCOMPARE(project.InheritRelations.Count(), 0);
    QCOMPARE(
        dialogs_.messages().back(),
        std::string("Delete the inheritance from the model, with everything that depends on it?"));

    window.showDiagram(&project, {0, 0});
    view = window.currentDiagram();
    QVERIFY(view->choice().dfd_level.has_value());
    QVERIFY(!window.findChild<QAction*>("tool1")->isVisible());  // no entities on a level
    place(DiagramTool::Process, {100, 100});
    place(DiagramTool::Terminator, {400, 100});
    place(DiagramTool::DataStore, {400, 400});
    QCOMPARE(project.Processes.Count(), 1);
    QCOMPARE(project.Processes.Get(0)->NUMBERPROC, 1);
    QCOMPARE(project.Terminators.Count(), 1);
    QCOMPARE(project.DataStores.Count(), 1);

    const auto connect = [&](QPoint from, QPoint to) {
      window.findChild<QAction*>("tool15")->trigger();
      QTest::mousePress(view->viewport(), Qt::LeftButton, {}, from);
      QTest::mouseMove(view->viewport(), (from + to) / 2);
      QTest::mouseMove(view->viewport(), to);
      QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, to);
    };
    const auto inside = [&](const dravelin::TPoint& pos) {
      return view->pixelOf({pos.x + 15, pos.y + 15});
    };
    const QPoint process = inside(project.Processes.Get(0)->POS);
    const QPoint terminator = inside(project.Terminators.Get(0)->POS);
    const QPoint store = inside(project.DataStores.Get(0)->POS);
    const auto flows_here = [&] {
      int n = 0;
      for (const dravelin::TDataFlow& f : project.DataFlows) n += f.PROCESSPARENT == 0;
      return n;
    };
    connect(terminator, process);
    QCOMPARE(flows_here(), 1);
    // the process's decomposition gets the levelling copy, with a copy of the terminator
    QCOMPARE(project.DataFlows.Count(), 2);
    QCOMPARE(project.Terminators.Count(), 2);
    const dravelin::TDataFlow& flow = *project.DataFlows.Get(0);
    QCOMPARE(flow.FromKind, uint8_t{dravelin::kEndTerminator});
    QCOMPARE(flow.ToId, project.Processes.Get(0)->ID);
    connect(terminator, store);  // no process at either end
    QCOMPARE(flows_here(), 1);
    QCOMPARE(dialogs_.shown().size(), size_t{2});

    // a symbol moved by the pointer keeps its new place in the model
    const dravelin::TPoint before = project.Terminators.Get(0)->POS;
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, terminator);
    QTest::mouseMove(view->viewport(), terminator + QPoint(30, 40));
    QTest::mouseMove(view->viewport(), terminator + QPoint(60, 80));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, terminator + QPoint(60, 80));
    QVERIFY(project.Terminators.Get(0)->POS.x > before.x);
    QVERIFY(project.Terminators.Get(0)->POS.y > before.y);
  }

  void drawsEntitiesAndRelationshipsAndDeletesThem() {
    QTemporaryDir dir;
    const QString copy = dir.filePath("orders.dmx");
    QVERIFY(QFile::copy(kExample, copy));
    MainWindow window;
    window.resize(1000, 800);
    window.show();
    QVERIFY(window.openFile(copy));
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    DiagramView* view = window.currentDiagram();
    dravelin::TProjekt& project = view->project();
    const int entities = project.Entities.Count(), relations = project.Relations.Count();
    QWidget* surface = view->viewport();
    const auto click = [&](QPoint at) {
      QTest::mousePress(surface, Qt::LeftButton, {}, at);
      QTest::mouseRelease(surface, Qt::LeftButton, {}, at);
    };
    const auto centre = [&](int32_t entity) {
      const auto* shape = view->entityShape(entity);
      return shape ? view->pixelOf({shape->X + shape->Width / 2, shape->Y + shape->Height / 2})
                   : QPoint(-1, -1);
    };

    // the entity tool places a new entity where the click was, and stays for the next one
    view->setZoom(50);
    view->horizontalScrollBar()->setValue(0);
    view->verticalScrollBar()->setValue(0);
    window.findChild<QAction*>("tool1")->trigger();
    QCOMPARE(view->tool(), dravelin::gui::DiagramTool::Entity);
    const dravelin::DRect bounds = [&] {
      dravelin::DRect r{};
      for (const auto& e : project.Entities) r.right = std::max(r.right, e.POS.x);
      return r;
    }();
    // right of every entity, scrolled into sight
    view->horizontalScrollBar()->setValue(view->pixelOf({bounds.right + 400, 100}).x() - 200);
    const QPoint empty = view->pixelOf({bounds.right + 400, 100});
    QVERIFY(surface->rect().contains(empty));
    click(empty);
    QCOMPARE(project.Entities.Count(), entities + 1);
    QCOMPARE(view->tool(), dravelin::gui::DiagramTool::Entity);
    window.findChild<QAction*>("tool0")->trigger();
    QCOMPARE(view->tool(), dravelin::gui::DiagramTool::Pointer);
    const dravelin::TEntita& made = *project.Entities.Get(entities);
    QVERIFY(std::abs(made.POS.x - (bounds.right + 400)) <= 2);
    QVERIFY(view->entityShape(made.ID));
    QVERIFY(FindItem(window.findChild<ModelTree*>("modelTree"),
                     QString("Entities (%1)").arg(entities + 1)));

    // an identifying relationship drawn from the first entity to the new one migrates its key
    const dravelin::TEntita& parent = *project.Entities.Get(0);
    size_t parent_keys = 0;
    for (const auto& a : project.Attributes) parent_keys += a.IDENT == parent.ID && a.PK;
    QVERIFY(parent_keys > 0);
    window.findChild<QAction*>("tool2")->trigger();
    QTest::mousePress(surface, Qt::LeftButton, {}, centre(parent.ID));
    QTest::mouseMove(surface, (centre(parent.ID) + centre(made.ID)) / 2);
    QTest::mouseMove(surface, centre(made.ID));
    QTest::mouseRelease(surface, Qt::LeftButton, {}, centre(made.ID));
    QCOMPARE(project.Relations.Count(), relations + 1);
    size_t migrated = 0;
    for (const auto& a : project.Attributes)
      migrated += a.IDENT == made.ID && a.PK && a.IsForeignKey();
    QCOMPARE(migrated, parent_keys);
    Screenshot(&window, "new-relationship");

    // deleting the new entity asks, and takes its relationship along
    click(centre(made.ID));
    QCOMPARE(view->selectionCount(), size_t{1});
    dialogs_.Answer(DialogResult::No);
    QVERIFY(!view->deleteSelection());
    QCOMPARE(project.Entities.Count(), entities + 1);
    dialogs_.Answer(DialogResult::Yes);
    window.findChild<QAction*>("deleteSelection")->trigger();
    QCOMPARE(project.Entities.Count(), entities);
    QCOMPARE(project.Relations.Count(), relations);
    QCOMPARE(dialogs_.shown().size(), size_t{2});
    QVERIFY(project.Modified);

    // undo walks back through the deletion, the relationship and the new entity to the file's
    // state; redo comes forward again; the diagram follows the model each time
    QAction* undo = window.findChild<QAction*>("undo");
    QAction* redo = window.findChild<QAction*>("redo");
    const auto counts = [&] {
      const dravelin::TProjekt& now = window.currentDiagram()->project();
      return std::make_pair(now.Entities.Count(), now.Relations.Count());
    };
    undo->trigger();
    QCOMPARE(counts(), std::make_pair(entities + 1, relations + 1));
    const int32_t restored = window.currentDiagram()->project().Entities.Get(entities)->ID;
    QVERIFY(window.currentDiagram()->entityShape(restored));
    undo->trigger();
    QCOMPARE(counts(), std::make_pair(entities + 1, relations));
    undo->trigger();
    QCOMPARE(counts(), std::make_pair(entities, relations));
    QVERIFY(!window.currentDiagram()->project().Modified);
    QVERIFY(!undo->isEnabled());
    QVERIFY(!window.findChild<QTabWidget*>("diagramTabs")->tabText(0).startsWith("*"));
    redo->trigger();
    redo->trigger();
    QCOMPARE(counts(), std::make_pair(entities + 1, relations + 1));
    QVERIFY(window.currentDiagram()->project().Modified);
    redo->trigger();
    QCOMPARE(counts(), std::make_pair(entities, relations));
    QVERIFY(!redo->isEnabled());
  }

  void exportsTheDiagramInEachFormat() {
    QTemporaryDir dir;
    MainWindow window;
    QVERIFY(window.openFile(kExample));
    const std::pair<const char*, QByteArray> files[] = {
        {"main.png", "\x89PNG"}, {"main.svg", "<?xml"}, {"main.pdf", "%PDF"}};
    for (const auto& [name, start] : files) {
      QVERIFY(window.exportDiagram(dir.filePath(name)));
      QFile file(dir.filePath(name));
      QVERIFY(file.open(QIODevice::ReadOnly));
      QVERIFY2(file.readAll().startsWith(start), name);
    }
    QVERIFY(dialogs_.shown().empty());
    // a name without a picture's extension is refused, nothing written
    QVERIFY(!window.exportDiagram(dir.filePath("main.txt")));
    QCOMPARE(dialogs_.shown().size(), size_t{1});
    QVERIFY(!QFile::exists(dir.filePath("main.txt")));
  }

 private:
  ScriptedDialogs dialogs_;
  std::unique_ptr<ScopedDialogs> scope_;
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
