#include "gui/main_window.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>

#include "core/platform/dialogs.h"
#include "core/project/projekt.h"
#include "gui/diagram_view.h"
#include "gui/entity_dialog.h"
#include "gui/fragment_transfer.h"
#include "gui/gallery_dock.h"
#include "gui/model_tree.h"

namespace dravelin::gui {

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent),
      tabs_(new QTabWidget(this)),
      tree_(new ModelTree(this)),
      zoom_label_(new QLabel(this)) {
  setObjectName("mainWindow");
  setWindowTitle(QApplication::applicationDisplayName());
  tabs_->setObjectName("diagramTabs");
  tabs_->setDocumentMode(true);
  tabs_->setTabsClosable(true);
  tabs_->setMovable(true);
  setCentralWidget(tabs_);
  connect(tabs_, &QTabWidget::tabCloseRequested, this,
          [this](int index) { delete tabs_->widget(index); });
  connect(tabs_, &QTabWidget::currentChanged, this, [this] {
    if (DiagramView* diagram = currentDiagram()) last_diagram_ = diagram;
    ShowZoom();
    ShowTool();
    ShowHistory();
  });

  auto* dock = new QDockWidget(tr("Model"), this);
  dock->setObjectName("modelTreeDock");
  dock->setWidget(tree_);
  addDockWidget(Qt::LeftDockWidgetArea, dock);
  resizeDocks({dock}, {220}, Qt::Horizontal);
  connect(tree_, &ModelTree::diagramRequested, this, &MainWindow::showDiagram);

  zoom_label_->setObjectName("zoomLabel");
  zoom_label_->setMinimumWidth(zoom_label_->fontMetrics().horizontalAdvance("400 %") + 8);
  zoom_label_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  statusBar()->addPermanentWidget(zoom_label_);
  CreateMenus();
  if (workspace_.PlatformsMissing())
    CurrentDialogs().Show(DialogKind::Warning,
                          "The definition file with the platforms could not be read; models "
                          "open without their types.",
                          DialogButtons::Ok);
  resize(1200, 800);
}

MainWindow::~MainWindow() = default;

void MainWindow::CreateMenus() {
  QMenu* file = menuBar()->addMenu(tr("&File"));
  file->addAction(tr("&New…"), QKeySequence::New, this, &MainWindow::ChoosePlatformAndCreate);
  file->addAction(tr("&Open…"), QKeySequence::Open, this, &MainWindow::ChooseAndOpen);
  file->addAction(tr("&Save"), QKeySequence::Save, this, &MainWindow::saveCurrentModel);
  file->addAction(tr("Save &As…"), QKeySequence::SaveAs, this, [this] {
    if (!CurrentProject()) return;
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Save Model As"), QString::fromStdString(CurrentProject()->FileName),
        tr("XML model (*.dmx);;Binary model (*.dm2)"));
    if (!path.isEmpty()) saveCurrentModelAs(path);
  });
  file->addAction(tr("&Export Diagram…"), QKeySequence(Qt::CTRL | Qt::Key_E), this, [this] {
    if (!currentDiagram()) return;
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Export Diagram"), QString(),
        tr("PNG image (*.png);;SVG drawing (*.svg);;PDF pages (*.pdf)"));
    if (!path.isEmpty()) exportDiagram(path);
  });
  file->addAction(tr("&Close Model"), QKeySequence::Close, this, &MainWindow::closeCurrentModel);
  file->addSeparator();
  file->addAction(tr("&Quit"), QKeySequence::Quit, this, &QWidget::close);

  QMenu* edit = menuBar()->addMenu(tr("&Edit"));
  undo_ = edit->addAction(tr("&Undo"), QKeySequence::Undo, this, [this] { StepHistory(true); });
  undo_->setObjectName("undo");
  redo_ = edit->addAction(tr("&Redo"), QKeySequence::Redo, this, [this] { StepHistory(false); });
  redo_->setObjectName("redo");
  CreateClipboardCommands(*edit);

  QMenu* view = menuBar()->addMenu(tr("&View"));
  const auto on_diagram = [this](void (DiagramView::*step)()) {
    return [this, step] {
      if (DiagramView* diagram = currentDiagram()) (diagram->*step)();
    };
  };
  view->addAction(tr("Zoom &In"), QKeySequence::ZoomIn, this, on_diagram(&DiagramView::zoomIn));
  view->addAction(tr("Zoom &Out"), QKeySequence::ZoomOut, this,
                  on_diagram(&DiagramView::zoomOut));
  view->addAction(tr("&Actual Size"), QKeySequence(Qt::CTRL | Qt::Key_0), this, [this] {
    if (DiagramView* diagram = currentDiagram()) diagram->setZoom(100);
  });
  view->addAction(tr("Zoom to &Fit"), QKeySequence(Qt::CTRL | Qt::Key_9), this,
                  on_diagram(&DiagramView::zoomToFit));
  view->addSeparator();
  view->addAction(gallery_->toggleViewAction());

  QMenu* model = menuBar()->addMenu(tr("&Model"));
  model->addAction(tr("&Check"), QKeySequence(Qt::Key_F9), this, &MainWindow::checkModel);
  model->addAction(tr("&Generate SQL Script"), QKeySequence(Qt::CTRL | Qt::Key_G), this,
                   &MainWindow::generateScript);
  model->addAction(tr("Con&vert to Platform…"), this, &MainWindow::ChooseAndConvert)
      ->setObjectName("convertModel");

  QMenu* diagram_menu = menuBar()->addMenu(tr("&Diagram"));
  QToolBar* toolbar = addToolBar(tr("Diagram tools"));
  toolbar->setObjectName("diagramTools");
  toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  tools_ = new QActionGroup(this);
  const std::pair<DiagramTool, QString> tools[] = {
      {DiagramTool::Pointer, tr("Pointer")},
      {DiagramTool::Entity, tr("Entity")},
      {DiagramTool::IdentifyingRelationship, tr("Identifying")},
      {DiagramTool::NonIdentifyingRelationship, tr("Non-identifying")},
      {DiagramTool::RelationshipWithoutMigration, tr("No migration")},
  };
  for (const auto& [tool, name] : tools) {
    QAction* action = tools_->addAction(name);
    action->setCheckable(true);
    action->setData(static_cast<int>(tool));
    action->setObjectName(QString("tool%1").arg(static_cast<int>(tool)));
    connect(action, &QAction::triggered, this, [this, tool = tool] {
      if (DiagramView* diagram = currentDiagram()) diagram->setTool(tool);
    });
    diagram_menu->addAction(action);
    toolbar->addAction(action);
  }
  tools_->actions().first()->setShortcut(Qt::Key_Escape);
  diagram_menu->addSeparator();
  QAction* remove = diagram_menu->addAction(tr("&Delete"), QKeySequence::Delete, this, [this] {
    if (DiagramView* diagram = currentDiagram()) diagram->deleteSelection();
  });
  remove->setObjectName("deleteSelection");

  QMenu* help = menuBar()->addMenu(tr("&Help"));
  help->addAction(tr("&About"), this, [this] {
    QMessageBox::about(this, tr("About %1").arg(QApplication::applicationDisplayName()),
                       tr("%1 %2\nDatabase design: models, diagrams and SQL scripts.")
                           .arg(QApplication::applicationDisplayName(),
                                QApplication::applicationVersion()));
  });
}

void MainWindow::ChooseAndOpen() {
  const QStringList paths = QFileDialog::getOpenFileNames(
      this, tr("Open Model"), QString(), tr("Models (*.dmx *.dm2);;All files (*)"));
  for (const QString& path : paths) openFile(path);
}

bool MainWindow::openFile(const QString& path) {
  TProjekt* project = nullptr;
  try {
    project = &workspace_.Open(path.toStdString());
  } catch (const std::exception& e) {
    CurrentDialogs().Show(DialogKind::Error,
                          QFileInfo(path).fileName().toStdString() + ": " + e.what(),
                          DialogButtons::Ok);
    return false;
  }
  RefreshTree();
  showDiagram(project, {});
  return true;
}

QString MainWindow::TitleOf(const TProjekt& project, const render::DiagramChoice& which) const {
  const QString file = QString::fromStdString(DisplayName(project));
  QString diagram = tr("Data-flow diagram");
  if (!which.dfd_level) {
    const auto* submodel = project.Submodels.FindById(which.submodel);
    diagram = submodel ? QString::fromStdString(submodel->NAME.str()) : tr("Main submodel");
  }
  return (project.Modified ? "*" : "") + file + " – " + diagram;
}

DiagramView* MainWindow::showDiagram(TProjekt* project,
                                     const render::DiagramChoice& which) {
  for (int i = 0; i < tabs_->count(); ++i) {
    auto* open = qobject_cast<DiagramView*>(tabs_->widget(i));
    if (open && &open->project() == project && open->choice().submodel == which.submodel &&
        open->choice().dfd_level == which.dfd_level) {
      tabs_->setCurrentIndex(i);
      return open;
    }
  }
  auto* diagram = new DiagramView(*project, which);
  connect(diagram, &DiagramView::zoomChanged, this, &MainWindow::ShowZoom);
  connect(diagram, &DiagramView::modelChanged, this, [this, diagram] { ModelChanged(diagram); });
  connect(diagram, &DiagramView::toolChanged, this, &MainWindow::ShowTool);
  connect(diagram, &DiagramView::entityEditRequested, this, &MainWindow::editEntity);
  connect(diagram, &DiagramView::galleryItemDropped, this,
          [this, diagram](int32_t item, QPoint pixel) { DropGalleryItem(diagram, item, pixel); });
  tabs_->setCurrentIndex(tabs_->addTab(diagram, TitleOf(*project, which)));
  diagram->setFocus();
  return diagram;
}

DiagramView* MainWindow::currentDiagram() const {
  return qobject_cast<DiagramView*>(tabs_->currentWidget());
}

void MainWindow::editEntity(int32_t entity) {
  DiagramView* diagram = currentDiagram();
  if (!diagram || !diagram->project().Entities.FindById(entity)) return;
  EntityDialog dialog(diagram->project(), entity, this);
  if (dialog.exec() != QDialog::Accepted) return;
  diagram->rebuild();
  ModelChanged(diagram);
}

TProjekt* MainWindow::CurrentProject() const {
  // a script window's tab leaves the model commands on the diagram shown last
  const DiagramView* current = currentDiagram() ? currentDiagram() : last_diagram_.data();
  return current ? &current->project() : nullptr;
}

bool MainWindow::closeCurrentModel() {
  TProjekt* project = CurrentProject();
  if (!project || !ResolveChanges(*project)) return false;
  for (int i = tabs_->count() - 1; i >= 0; --i) {
    auto* diagram = qobject_cast<DiagramView*>(tabs_->widget(i));
    if (diagram && &diagram->project() == project) delete diagram;
  }
  workspace_.Close(*project);
  RefreshTree();
  return true;
}

bool MainWindow::Save(TProjekt& project, const std::string& path) {
  try {
    project.Save(path);
  } catch (const std::exception& e) {
    CurrentDialogs().Show(DialogKind::Error,
                          QFileInfo(QString::fromStdString(path)).fileName().toStdString() +
                              ": " + e.what(),
                          DialogButtons::Ok);
    return false;
  }
  workspace_.Saved(project);
  RefreshTree();
  RefreshTitles();
  return true;
}

std::string MainWindow::FileToSave(const TProjekt& project) {
  if (!project.FileName.empty()) return project.FileName;
  return QFileDialog::getSaveFileName(this, tr("Save Model As"), QString(),
                                      tr("XML model (*.dmx);;Binary model (*.dm2)"))
      .toStdString();
}

bool MainWindow::saveCurrentModel() {
  TProjekt* project = CurrentProject();
  if (!project) return false;
  const std::string file = FileToSave(*project);
  return !file.empty() && Save(*project, file);
}

bool MainWindow::saveCurrentModelAs(const QString& path) {
  TProjekt* project = CurrentProject();
  return project && Save(*project, path.toStdString());
}

bool MainWindow::ResolveChanges(TProjekt& project) {
  if (!project.Modified) return true;
  const std::string name = DisplayName(project);
  switch (CurrentDialogs().Show(DialogKind::Confirmation,
                                "The model " + name + " has changes. Save them?",
                                DialogButtons::YesNoCancel)) {
    case DialogResult::Yes: {
      const std::string file = FileToSave(project);
      return !file.empty() && Save(project, file);
    }
    case DialogResult::No:
      return true;
    default:
      return false;
  }
}

void MainWindow::closeEvent(QCloseEvent* event) {
  for (TProjekt* project : workspace_.Projects())
    if (!ResolveChanges(*project)) {
      event->ignore();
      return;
    }
  workspace_.SaveGallery();
  event->accept();
}

void MainWindow::StepHistory(bool back) {
  TProjekt* project = CurrentProject();
  if (!project) return;
  const auto swap = [this](TProjekt& old, TProjekt& fresh) {
    for (int i = 0; i < tabs_->count(); ++i)
      if (auto* diagram = qobject_cast<DiagramView*>(tabs_->widget(i));
          diagram && &diagram->project() == &old)
        diagram->setProject(fresh);
  };
  if (back ? workspace_.Undo(*project, swap) : workspace_.Redo(*project, swap)) {
    RefreshTitles();
    RefreshTree();
  }
}

void MainWindow::ShowHistory() {
  const TProjekt* project = CurrentProject();
  undo_->setEnabled(project && workspace_.CanUndo(*project));
  redo_->setEnabled(project && workspace_.CanRedo(*project));
}

void MainWindow::ModelChanged(DiagramView* source) {
  workspace_.Changed(source->project());
  for (int i = 0; i < tabs_->count(); ++i)
    if (auto* diagram = qobject_cast<DiagramView*>(tabs_->widget(i));
        diagram && diagram != source && &diagram->project() == &source->project())
      diagram->rebuild();
  RefreshTitles();
  RefreshTree();
}

void MainWindow::ShowTool() {
  const DiagramView* diagram = currentDiagram();
  const int tool = static_cast<int>(diagram ? diagram->tool() : DiagramTool::Pointer);
  for (QAction* action : tools_->actions()) action->setChecked(action->data().toInt() == tool);
}

void MainWindow::RefreshTitles() {
  ShowHistory();
  for (int i = 0; i < tabs_->count(); ++i)
    if (auto* diagram = qobject_cast<DiagramView*>(tabs_->widget(i)))
      tabs_->setTabText(i, TitleOf(diagram->project(), diagram->choice()));
}

void MainWindow::RefreshTree() {
  tree_->ShowProjects(workspace_.Projects());
}

void MainWindow::ShowZoom() {
  const DiagramView* diagram = currentDiagram();
  zoom_label_->setText(diagram ? tr("%1 %").arg(diagram->zoom()) : QString());
}

}  // namespace dravelin::gui
