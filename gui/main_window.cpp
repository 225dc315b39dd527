/*
 * Ties the open models to their views: diagram tabs in the middle, model lists, properties and log
 * around them, and menus that act on the current diagram or its model. Commands find their target
 * when triggered, through currentDiagram() or CurrentProject(), and do nothing if there is none.
 * An edit ends in ModelChanged(), which informs the workspace, rebuilds the model's other diagrams
 * and refreshes titles and trees; Undo and Redo instead point the diagrams at another project
 * object. Models belong to the workspace and diagrams merely refer to them, so a model's diagrams
 * must be gone before it is closed.
 */
#include "gui/main_window.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <QTime>
#include <QToolBar>

#include "core/platform/dialogs.h"
#include "core/project/projekt.h"
#include "gui/diagram_view.h"
#include "gui/dialog_placements.h"
#include "gui/editors/entita_edit.h"
#include "gui/editors/relace_edit.h"
#include "gui/fragment_transfer.h"
#include "gui/gallery_dock.h"
#include "gui/model_tree.h"
#include "gui/print_window.h"
#include "gui/properties_window.h"
#include "gui/sql_lexer.h"
#include "gui/tree_window.h"

namespace dravelin::gui {

// Builds the docks, then the menus, then restores the placement. No tab may be added before
// CreateMenus() has run, because the tab handler uses the actions made there.
MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent),
      tabs_(new QTabWidget(this)),
      tree_(new ModelTree(this)),
      outline_(new TreeWindow(this)),
      properties_(new PropertiesWindow(this)),
      zoom_label_(new QLabel(this)),
      log_(new QPlainTextEdit(this)) {
  setObjectName("mainWindow");
  setWindowTitle(QApplication::applicationDisplayName());
  tabs_->setObjectName("diagramTabs");
  tabs_->setDocumentMode(true);
  tabs_->setTabsClosable(true);
  tabs_->setMovable(true);
  setCentralWidget(tabs_);
  // Deleting the page also takes its tab away. Only the view goes; the model stays open in the
  // workspace and can be shown again from the tree.
  connect(tabs_, &QTabWidget::tabCloseRequested, this,
          [this](int index) { delete tabs_->widget(index); });
  // Brings everything that depends on the current tab up to date. When the new tab is no diagram,
  // last_diagram_ keeps its value so that the model commands still have a target. The outline is
  // refilled only when the model differs, so switching between two diagrams of one model leaves it
  // alone.
  connect(tabs_, &QTabWidget::currentChanged, this, [this] {
    if (DiagramView* diagram = currentDiagram()) last_diagram_ = diagram;
    ShowZoom();
    ShowTool();
    ShowHistory();
    if (outline_->project() != CurrentProject()) outline_->showProject(CurrentProject());
    ShowProperties();
  });

  auto* dock = new QDockWidget(tr("Model"), this);
  // QMainWindow's saveState() and restoreState() identify docks and toolbars by object name, so
  // changing such a name loses the place saved for it.
  dock->setObjectName("modelTreeDock");
  dock->setWidget(tree_);
  addDockWidget(Qt::LeftDockWidgetArea, dock);
  resizeDocks({dock}, {260}, Qt::Horizontal);
  connect(tree_, &ModelTree::diagramRequested, this, &MainWindow::showDiagram);
  auto* outline_dock = new QDockWidget(tr("Model tree"), this);
  outline_dock->setObjectName("modelOutlineDock");
  outline_dock->setWidget(outline_);
  // Puts the outline below the model list in the same area; the next line shares the height
  // between them at about 160 to 600.
  splitDockWidget(dock, outline_dock, Qt::Vertical);
  resizeDocks({dock, outline_dock}, {160, 600}, Qt::Vertical);
  connect(outline_, &TreeWindow::editRequested, this, &MainWindow::EditFromTree);
  // No source view is named here, since the change came from the outline, so the model's diagrams
  // are all rebuilt.
  connect(outline_, &TreeWindow::modelChanged, this,
          [this](TProjekt* project) { ModelChanged(*project); });

  auto* properties_dock = new QDockWidget(tr("Properties"), this);
  properties_dock->setObjectName("propertiesDock");
  properties_dock->setWidget(properties_);
  addDockWidget(Qt::RightDockWidgetArea, properties_dock);
  resizeDocks({properties_dock}, {240}, Qt::Horizontal);
  connect(properties_, &PropertiesWindow::editRequested, this, &MainWindow::EditFromTree);

  log_->setObjectName("logView");
  log_->setReadOnly(true);
  // Keeps the latest 1000 messages; older ones are dropped.
  log_->setMaximumBlockCount(1000);
  auto* log_dock = new QDockWidget(tr("Log"), this);
  log_dock->setObjectName("logDock");
  log_dock->setWidget(log_);
  addDockWidget(Qt::BottomDockWidgetArea, log_dock);
  resizeDocks({log_dock}, {90}, Qt::Vertical);

  zoom_label_->setObjectName("zoomLabel");
  // Reserves room for a wide value, so the status bar does not shift as the zoom changes.
  zoom_label_->setMinimumWidth(zoom_label_->fontMetrics().horizontalAdvance("400 %") + 8);
  zoom_label_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  statusBar()->addPermanentWidget(zoom_label_);
  SetHighlightColours(HighlightColoursOf(workspace_.settings()));
  CreateMenus();
  if (workspace_.PlatformsMissing())
    CurrentDialogs().Show(DialogKind::Warning,
                          "The definition file with the platforms could not be read; models "
                          "open without their types.",
                          DialogButtons::Ok);
  // A default size. It comes before RestorePlacement() so that it cannot override a size set
  // there.
  resize(1200, 800);
  RestorePlacement();
  new DialogPlacements(workspace_, this);
}

MainWindow::~MainWindow() = default;

// Also creates the actions that ShowHistory() and ShowTool() update later: undo_, redo_,
// show_grid_, snap_ and the group tools_. Handlers look the diagram up when they run, because the
// current tab changes long after the menus are built.
void MainWindow::CreateMenus() {
  QMenu* file = menuBar()->addMenu(tr("&File"));
  file->addAction(tr("&New…"), QKeySequence::New, this, &MainWindow::ChoosePlatformAndCreate);
  file->addAction(tr("&Open…"), QKeySequence::Open, this, &MainWindow::ChooseAndOpen);
  QMenu* recent = file->addMenu(tr("Open &Recent"));
  recent->setObjectName("recentFiles");
  // Filled anew each time it opens, so files opened since the last time appear.
  connect(recent, &QMenu::aboutToShow, this, [this, recent] { FillRecentMenu(*recent); });
  file->addAction(tr("&Save"), QKeySequence::Save, this, &MainWindow::saveCurrentModel);
  file->addAction(tr("Save &As…"), QKeySequence::SaveAs, this, [this] {
    // Tested before the chooser opens, since the next line reads the project's file name.
    if (!CurrentProject()) return;
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Save Model As"), QString::fromStdString(CurrentProject()->FileName),
        tr("XML model (*.dmx);;Binary model (*.dm2)"));
    if (!path.isEmpty()) saveCurrentModelAs(path);
  });
  // The path goes to exportDiagram() unchanged; without a diagram the chooser is not even opened.
  file->addAction(tr("&Export Diagram…"), QKeySequence(Qt::CTRL | Qt::Key_E), this, [this] {
    if (!currentDiagram()) return;
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Export Diagram"), QString(),
        tr("PNG image (*.png);;SVG drawing (*.svg);;PDF pages (*.pdf)"));
    if (!path.isEmpty()) exportDiagram(path);
  });
  file->addAction(tr("&Print…"), QKeySequence::Print, this, &MainWindow::printDiagram);
  file->addAction(tr("Print Pre&view"), this, &MainWindow::printDiagram);
  file->addAction(tr("&Close Model"), QKeySequence::Close, this, &MainWindow::closeCurrentModel);
  file->addSeparator();
  file->addAction(tr("&Quit"), QKeySequence::Quit, this, &QWidget::close);

  QMenu* edit = menuBar()->addMenu(tr("&Edit"));
  undo_ = edit->addAction(tr("&Undo"), QKeySequence::Undo, this, [this] { StepHistory(true); });
  undo_->setObjectName("undo");
  redo_ = edit->addAction(tr("&Redo"), QKeySequence::Redo, this, [this] { StepHistory(false); });
  redo_->setObjectName("redo");
  CreateClipboardCommands(*edit);
  edit->addSeparator();
  edit->addAction(tr("Select &All"), QKeySequence::SelectAll, this, [this] {
    if (DiagramView* diagram = currentDiagram()) diagram->selectAll();
  });
  edit->addAction(tr("&Find Entity…"), QKeySequence::Find, this, &MainWindow::FindEntity);
  edit->addAction(tr("Re&name…"), QKeySequence(Qt::Key_F2), this, &MainWindow::RenameSelection);

  QMenu* view = menuBar()->addMenu(tr("&View"));
  // Makes a handler out of a DiagramView method without arguments. It captures the method, not a
  // diagram, so the step applies to whichever diagram is current when the command is used, and is
  // skipped when there is none.
  const auto on_diagram = [this](void (DiagramView::*step)()) {
    return [this, step] {
      if (DiagramView* diagram = currentDiagram()) (diagram->*step)();
    };
  };
  view->addAction(tr("Zoom &In"), QKeySequence::ZoomIn, this, on_diagram(&DiagramView::zoomIn));
  view->addAction(tr("Zoom &Out"), QKeySequence::ZoomOut, this, on_diagram(&DiagramView::zoomOut));
  view->addAction(tr("&Actual Size"), QKeySequence(Qt::CTRL | Qt::Key_0), this, [this] {
    if (DiagramView* diagram = currentDiagram()) diagram->setZoom(100);
  });
  view->addAction(tr("Zoom to &Fit"), QKeySequence(Qt::CTRL | Qt::Key_9), this,
                  on_diagram(&DiagramView::zoomToFit));
  view->addAction(tr("Zoom to &Selection"), QKeySequence(Qt::CTRL | Qt::Key_8), this,
                  on_diagram(&DiagramView::zoomToSelection));
  view->addSeparator();
  // The slot gets the new check state. It runs on the user's trigger and not on setChecked(), so
  // ShowTool() can update the mark without changing the diagram.
  show_grid_ = view->addAction(tr("Show &Grid"), this, [this](bool on) {
    if (DiagramView* diagram = currentDiagram()) diagram->setGridShown(on);
  });
  show_grid_->setObjectName("showGrid");
  show_grid_->setCheckable(true);
  snap_ = view->addAction(tr("S&nap to Grid"), this, [this](bool on) {
    if (DiagramView* diagram = currentDiagram()) diagram->setSnapToGrid(on);
  });
  snap_->setObjectName("snapToGrid");
  snap_->setCheckable(true);
  view->addSeparator();
  // gallery_ is dereferenced here, so the dock must exist by this point. Its own toggle action
  // keeps the check mark right even when the dock is closed by its title bar.
  view->addAction(gallery_->toggleViewAction());

  QMenu* model = menuBar()->addMenu(tr("&Model"));
  CreateObjectCommands(*model);
  model->addAction(tr("&Check"), QKeySequence(Qt::Key_F9), this, &MainWindow::checkModel);
  model->addAction(tr("&Generate SQL…"), QKeySequence(Qt::CTRL | Qt::Key_G), this,
                   &MainWindow::openGenerationDialog);
  model->addAction(tr("Generate SQL into a &Window"),
                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G), this,
                   &MainWindow::generateScript);
  model->addAction(tr("Con&vert to Platform…"), this, &MainWindow::ChooseAndConvert)
      ->setObjectName("convertModel");
  model->addSeparator();
  model->addAction(tr("&Dictionary…"), this, &MainWindow::editDictionary)
      ->setObjectName("editDictionary");
  model->addAction(tr("Check Dic&tionary…"), this, &MainWindow::editCheckDictionary)
      ->setObjectName("editCheckDictionary");

  QMenu* diagram_menu = menuBar()->addMenu(tr("&Diagram"));
  QToolBar* toolbar = addToolBar(tr("Diagram tools"));
  toolbar->setObjectName("diagramTools");
  toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  // An action group is exclusive by default, so choosing one tool unchecks the previous one.
  tools_ = new QActionGroup(this);
  // Pointer must stay first: the Escape shortcut below is given to the first action of the group.
  const std::pair<DiagramTool, QString> tools[] = {
      {DiagramTool::Pointer, tr("Pointer")},
      {DiagramTool::Entity, tr("Entity")},
      {DiagramTool::IdentifyingRelationship, tr("Identifying")},
      {DiagramTool::NonIdentifyingRelationship, tr("Non-identifying")},
      {DiagramTool::RelationshipWithoutMigration, tr("No migration")},
      {DiagramTool::Inheritance, tr("Inheritance")},
      {DiagramTool::Stamp, tr("Stamp")},
      {DiagramTool::FreeText, tr("Text")},
      {DiagramTool::Process, tr("Process")},
      {DiagramTool::Terminator, tr("Terminator")},
      {DiagramTool::DataStore, tr("Data store")},
      {DiagramTool::DataFlow, tr("Data flow")},
  };
  for (const auto& [tool, name] : tools) {
    QAction* action = tools_->addAction(name);
    action->setCheckable(true);
    // ShowTool() reads the tool back from this number to decide whether the action is checked and
    // visible.
    action->setData(static_cast<int>(tool));
    action->setObjectName(QString("tool%1").arg(static_cast<int>(tool)));
    // The capture is written tool = tool because C++17 does not let a lambda capture a structured
    // binding by its plain name.
    connect(action, &QAction::triggered, this, [this, tool = tool] {
      if (DiagramView* diagram = currentDiagram()) diagram->setTool(tool);
    });
    // Menu and toolbar share one action, so its check mark, visibility and shortcut cannot differ
    // between them.
    diagram_menu->addAction(action);
    toolbar->addAction(action);
  }
  // Escape thus leaves any drawing tool and returns to the pointer.
  tools_->actions().first()->setShortcut(Qt::Key_Escape);
  diagram_menu->addSeparator();
  QAction* remove = diagram_menu->addAction(tr("&Delete"), QKeySequence::Delete, this, [this] {
    if (DiagramView* diagram = currentDiagram()) diagram->deleteSelection();
  });
  remove->setObjectName("deleteSelection");
  QMenu* align = diagram_menu->addMenu(tr("&Align"));
  const std::pair<DiagramView::Alignment, QString> alignments[] = {
      {DiagramView::Alignment::Left, tr("&Left Edges")},
      {DiagramView::Alignment::Right, tr("&Right Edges")},
      {DiagramView::Alignment::Top, tr("&Top Edges")},
      {DiagramView::Alignment::Bottom, tr("&Bottom Edges")},
      {DiagramView::Alignment::CentreAcross, tr("Centres &Across")},
      {DiagramView::Alignment::CentreDown, tr("Centres &Down")},
  };
  for (const auto& [how, name] : alignments)
    align->addAction(name, this, [this, how = how] {
      if (DiagramView* diagram = currentDiagram()) diagram->align(how);
    });
  // Serves both layout commands. A log line is written only when layoutDiagram() reports true, so
  // a layout that did nothing leaves no trace in the log.
  const auto lay_out = [this](bool only_selection) {
    if (DiagramView* diagram = currentDiagram(); diagram && diagram->layoutDiagram(only_selection))
      log(tr(only_selection ? "Laid out the selection of %1." : "Laid out %1.")
              .arg(TitleOf(diagram->project(), diagram->choice())));
  };
  diagram_menu
      ->addAction(tr("&Lay Out Automatically"), QKeySequence(Qt::CTRL | Qt::Key_L), this,
                  [lay_out] { lay_out(false); })
      ->setObjectName("layoutDiagram");
  diagram_menu
      ->addAction(tr("Lay Out &Selection"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L), this,
                  [lay_out] { lay_out(true); })
      ->setObjectName("layoutSelection");

  QMenu* help = menuBar()->addMenu(tr("&Help"));
  help->addAction(tr("&About"), this, [this] {
    QMessageBox::about(
        this, tr("About %1").arg(QApplication::applicationDisplayName()),
        tr("%1 %2\nDatabase design: models, diagrams and SQL scripts.")
            .arg(QApplication::applicationDisplayName(), QApplication::applicationVersion()));
  });
}

// Puts the local time before the message, as in "14:05:09  Saved orders.dmx."
void MainWindow::log(const QString& line) {
  log_->appendPlainText(QTime::currentTime().toString("HH:mm:ss") + "  " + line);
}

void MainWindow::FindEntity() {
  DiagramView* diagram = currentDiagram();
  if (!diagram) return;
  bool ok = false;
  const QString text = QInputDialog::getText(this, tr("Find Entity"), tr("Name contains:"),
                                             QLineEdit::Normal, last_search_, &ok);
  // Cancel and an empty text both end here, so neither replaces the remembered search.
  if (!ok || text.isEmpty()) return;
  // Kept before the search is made, so a text without a match is offered again and can be
  // corrected.
  last_search_ = text;
  if (!diagram->findEntity(text))
    statusBar()->showMessage(tr("No entity of this diagram is named like \"%1\".").arg(text), 5000);
}

// Works on a single selected entity or relationship. For any other selection object stays null and
// the command ends without a message.
void MainWindow::RenameSelection() {
  DiagramView* diagram = currentDiagram();
  if (!diagram) return;
  const auto [kind, id] = diagram->singleSelection();
  const TBase* object = nullptr;
  if (kind == kKindEntity) object = diagram->project().Entities.FindById(id);
  if (kind == kKindRelationLine) object = diagram->project().Relations.FindById(id);
  if (!object) return;
  // A dialog object instead of the static getText(), because the length limit has to be set on its
  // line edit.
  QInputDialog ask(this);
  ask.setWindowTitle(tr("Rename"));
  ask.setLabelText(kind == kKindEntity ? tr("Entity name:") : tr("Relationship name:"));
  ask.setTextValue(QString::fromStdString(object->NAME.str()));
  if (auto* line = ask.findChild<QLineEdit*>()) line->setMaxLength(50);  // names hold 50
  // The diagram does the renaming itself; this method changes nothing in the model.
  if (ask.exec() == QDialog::Accepted) diagram->renameSelection(ask.textValue());
}

void MainWindow::ChooseAndOpen() {
  const QStringList paths = QFileDialog::getOpenFileNames(
      this, tr("Open Model"), QString(), tr("Models (*.dmx *.dm2);;All files (*)"));
  // A cancelled chooser gives an empty list. Files are opened one by one, and one that fails does
  // not keep the rest from opening.
  for (const QString& path : paths) openFile(path);
}

// Returns false after showing the error if the file cannot be opened. In that case neither the
// recent files nor the trees are touched.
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
  // The absolute path keeps the entry usable when the program is later started in another folder.
  workspace_.RememberFile(QFileInfo(path).absoluteFilePath().toStdString());
  log(tr("Opened %1: %2 entities, %3 relationships.")
          .arg(QFileInfo(path).absoluteFilePath())
          .arg(project->Entities.Count())
          .arg(project->Relations.Count()));
  RefreshTree();
  // RefreshTree() has listed the new model, but the outline still follows the old tab. Adding and
  // selecting the new tab raises currentChanged, which moves the outline and the properties to
  // this model.
  showDiagram(project, {});
  return true;
}

// A modified model named "shop" gives "*shop – Main submodel". A set dfd_level takes precedence
// over the submodel, and a submodel ID that is not found falls back to the main submodel's title.
QString MainWindow::TitleOf(const TProjekt& project, const render::DiagramChoice& which) const {
  const QString file = QString::fromStdString(DisplayName(project));
  QString diagram = tr("Data-flow diagram");
  if (!which.dfd_level) {
    const auto* submodel = project.Submodels.FindById(which.submodel);
    diagram = submodel ? QString::fromStdString(submodel->NAME.str()) : tr("Main submodel");
  }
  return (project.Modified ? "*" : "") + file + " – " + diagram;
}

// Keeps at most one tab for a combination of project, submodel and level: an existing tab is
// brought forward, otherwise a new view is made. The project must not be null and has to outlive
// the view, which works on it by reference.
DiagramView* MainWindow::showDiagram(TProjekt* project, const render::DiagramChoice& which) {
  for (int i = 0; i < tabs_->count(); ++i) {
    // Tabs can hold other widgets than diagrams; for those the cast gives null and the loop passes
    // on.
    auto* open = qobject_cast<DiagramView*>(tabs_->widget(i));
    if (open && &open->project() == project && open->choice().submodel == which.submodel &&
        open->choice().dfd_level == which.dfd_level) {
      tabs_->setCurrentIndex(i);
      return open;
    }
  }
  auto* diagram = new DiagramView(*project, which);
  connect(diagram, &DiagramView::zoomChanged, this, &MainWindow::ShowZoom);
  // The view names itself as the source, so ModelChanged() rebuilds the model's other diagrams but
  // not the one being edited.
  connect(diagram, &DiagramView::modelChanged, this,
          [this, diagram] { ModelChanged(diagram->project(), diagram); });
  connect(diagram, &DiagramView::toolChanged, this, &MainWindow::ShowTool);
  connect(diagram, &DiagramView::entityEditRequested, this, &MainWindow::editEntity);
  // A selection can also change in a diagram that is not in front; the properties follow the
  // current one.
  connect(diagram, &DiagramView::selectionChanged, this, [this, diagram] {
    if (diagram == currentDiagram()) ShowProperties();
  });
  connect(diagram, &DiagramView::relationshipEditRequested, this, &MainWindow::editRelationship);
  connect(diagram, &DiagramView::galleryItemDropped, this,
          [this, diagram](int32_t item, QPoint pixel) { DropGalleryItem(diagram, item, pixel); });
  // The tab widget takes ownership of the view. The connections are made beforehand, so nothing
  // the view emits from here on is missed.
  tabs_->setCurrentIndex(tabs_->addTab(diagram, TitleOf(*project, which)));
  diagram->setFocus();
  return diagram;
}

// Null when there is no tab or when the current tab is no diagram, so callers have to test it.
DiagramView* MainWindow::currentDiagram() const {
  return qobject_cast<DiagramView*>(tabs_->currentWidget());
}

void MainWindow::editEntity(int32_t entity) {
  TProjekt* project = CurrentProject();
  // IDs are looked up in the current model, and one that no longer exists there is ignored.
  if (!project || !project->Entities.FindById(entity)) return;
  Tf_entita_view dialog(*project, entity, this);
  dialog.exec();
  // OK has migrated the keys, taken the snapshots and marked the model modified; the
  // dictionary it opened may have changed the model without OK
  if (dialog.Accepted || dialog.Changed) ModelChanged(*project);
}

// Expects an ID of the current model. The dialog works on the relationship object itself, and what
// depends on it is updated afterwards.
void MainWindow::editRelationship(int32_t relationship) {
  TProjekt* project = CurrentProject();
  TRelace* edited = project ? project->Relations.FindById(relationship) : nullptr;
  if (!edited) return;
  Tf_relace_edit dialog(*project, *edited, this);
  dialog.exec();
  // Without OK neither the migration nor the refresh takes place.
  if (!dialog.Accepted) return;
  // Before ModelChanged(), so that the workspace and the rebuilt diagrams see the model after the
  // migration.
  MigrateAfterRelationshipEdit(*project, *edited);
  ModelChanged(*project);
}

// Sends a request from the outline or the properties to the editor for its kind of object.
void MainWindow::EditFromTree(TProjekt* project, OutlineRef ref) {
  // The editors get a bare ID and look it up in the current model. An ID from another model could
  // match an unrelated object there, so such a request is dropped.
  if (project != CurrentProject()) return;
  if (ref.kind == OutlineKind::Entity) {
    editEntity(ref.id);
  } else if (ref.kind == OutlineKind::Attribute) {
    // An attribute has no editor of its own here; its entity's editor opens, found through IDENT.
    if (const TAtribut* attribute = project->Attributes.FindById(ref.id))
      editEntity(attribute->IDENT);
  } else if (ref.kind == OutlineKind::DictItem) {
    editDictItem(ref.id);
  } else if (ref.kind == OutlineKind::Relationship) {
    editRelationship(ref.id);
  }
  // indexes have no editor
}

// Both Print and Print Preview lead here. Returns null without a diagram.
PrintWindow* MainWindow::printDiagram() {
  const DiagramView* diagram = currentDiagram();
  if (!diagram) return nullptr;
  auto* window =
      new PrintWindow(diagram->project(), diagram->choice(), workspace_.PrintColor(), this);
  // open() returns at once, so the window outlives this method and has to delete itself. The
  // returned pointer is valid only until the window is closed.
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->open();
  return window;
}

// Null when neither the current tab nor the remembered one gives a diagram.
TProjekt* MainWindow::CurrentProject() const {
  // a script window's tab leaves the model commands on the diagram shown last
  const DiagramView* current = currentDiagram() ? currentDiagram() : last_diagram_.data();
  return current ? &current->project() : nullptr;
}

// Returns true only when the model was really closed. The order matters: settle the changes,
// delete the diagrams, then let the workspace close the model they refer to.
bool MainWindow::closeCurrentModel() {
  TProjekt* project = CurrentProject();
  if (!project || !ResolveChanges(*project)) return false;
  // Backwards, because deleting a page moves the later tabs down by one. Going forwards, removing
  // tab 1 would make tab 2 the new tab 1 and the loop would skip it.
  for (int i = tabs_->count() - 1; i >= 0; --i) {
    auto* diagram = qobject_cast<DiagramView*>(tabs_->widget(i));
    if (diagram && &diagram->project() == project) delete diagram;
  }
  workspace_.Close(*project);
  RefreshTree();
  return true;
}

// Success and failure are told by the result, and an error has already been shown when it is
// false. Callers that close something afterwards must check it.
bool MainWindow::Save(TProjekt& project, const std::string& path) {
  try {
    project.Save(path);
  } catch (const std::exception& e) {
    CurrentDialogs().Show(
        DialogKind::Error,
        QFileInfo(QString::fromStdString(path)).fileName().toStdString() + ": " + e.what(),
        DialogButtons::Ok);
    return false;
  }
  // Reached only after a successful write, so a failed one never counts as saved.
  workspace_.Saved(project);
  log(tr("Saved %1.").arg(QString::fromStdString(path)));
  RefreshTree();
  // The star in a title is built from Modified, so the titles are written again after a save.
  RefreshTitles();
  return true;
}

// Asks for a name only when the model has none yet. A cancelled chooser gives an empty string,
// which callers must treat as "do not save".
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

// True means the caller may go on and drop the model: it had no changes, they were saved, or the
// user gave them up.
bool MainWindow::ResolveChanges(TProjekt& project) {
  if (!project.Modified) return true;
  const std::string name = DisplayName(project);
  switch (CurrentDialogs().Show(DialogKind::Confirmation,
                                "The model " + name + " has changes. Save them?",
                                DialogButtons::YesNoCancel)) {
    case DialogResult::Yes: {
      const std::string file = FileToSave(project);
      // After Yes, a cancelled file chooser or a failed save counts as Cancel, so the model is not
      // dropped with its changes unsaved.
      return !file.empty() && Save(project, file);
    }
    // Modified stays set; the model is neither saved nor altered here.
    case DialogResult::No:
      return true;
    default:
      return false;
  }
}

// Asks about the modified models in turn and stops at the first refusal. Models saved before it
// remain saved, and none is closed.
void MainWindow::closeEvent(QCloseEvent* event) {
  for (TProjekt* project : workspace_.Projects())
    if (!ResolveChanges(*project)) {
      event->ignore();
      return;
    }
  // Placement and gallery are saved only once no model holds the window open, so a cancelled close
  // writes neither.
  SavePlacement();
  workspace_.SaveGallery();
  event->accept();
}

void MainWindow::StepHistory(bool back) {
  TProjekt* project = CurrentProject();
  if (!project) return;
  // A history step can put another project object in the old one's place. This callback turns the
  // diagrams of the old object to the new one; diagrams of other models are left alone.
  const auto swap = [this](TProjekt& old, TProjekt& fresh) {
    for (int i = 0; i < tabs_->count(); ++i)
      if (auto* diagram = qobject_cast<DiagramView*>(tabs_->widget(i));
          diagram && &diagram->project() == &old)
        diagram->setProject(fresh);
  };
  // project may refer to a replaced object after this call and is not used again. The refreshes
  // below ask CurrentProject() anew, which goes through the diagrams already switched over.
  if (back ? workspace_.Undo(*project, swap) : workspace_.Redo(*project, swap)) {
    CloseMissingDiagrams();
    RefreshTitles();
    RefreshTree();
    ShowTool();
  }
}

void MainWindow::ShowHistory() {
  const TProjekt* project = CurrentProject();
  undo_->setEnabled(project && workspace_.CanUndo(*project));
  redo_->setEnabled(project && workspace_.CanRedo(*project));
}

// The common end of an edit. source is the view that made the change and is left as it is; the
// model's other diagrams are rebuilt.
void MainWindow::ModelChanged(TProjekt& project, DiagramView* source) {
  // Comes first, because RefreshTitles() also updates Undo and Redo, which ask the workspace what
  // it can step through.
  workspace_.Changed(project);
  for (int i = 0; i < tabs_->count(); ++i)
    if (auto* diagram = qobject_cast<DiagramView*>(tabs_->widget(i));
        diagram && diagram != source && &diagram->project() == &project)
      diagram->rebuild();
  RefreshTitles();
  RefreshTree();
}

// Sets the tool actions and both grid switches from the current diagram, since these settings
// belong to a diagram and not to the window. setChecked() emits no triggered signal, so nothing is
// sent back to the diagram.
void MainWindow::ShowTool() {
  const DiagramView* diagram = currentDiagram();
  // Without a diagram Pointer is the checked tool and, by the test below, the only visible one.
  const int tool = static_cast<int>(diagram ? diagram->tool() : DiagramTool::Pointer);
  for (QAction* action : tools_->actions()) {
    const auto its = static_cast<DiagramTool>(action->data().toInt());
    action->setChecked(action->data().toInt() == tool);
    // each kind of diagram shows its own tools
    action->setVisible(diagram ? diagram->takesTool(its) : its == DiagramTool::Pointer);
  }
  show_grid_->setChecked(diagram && diagram->gridShown());
  snap_->setChecked(diagram && diagram->snapsToGrid());
}

// Also updates Undo and Redo, so callers need no separate call of ShowHistory(). Tabs that are no
// diagrams keep their text.
void MainWindow::RefreshTitles() {
  ShowHistory();
  for (int i = 0; i < tabs_->count(); ++i)
    if (auto* diagram = qobject_cast<DiagramView*>(tabs_->widget(i)))
      tabs_->setTabText(i, TitleOf(diagram->project(), diagram->choice()));
}

void MainWindow::RefreshTree() {
  tree_->ShowProjects(workspace_.Projects());
  // Refilled even if the model is the same, because its contents may have changed; the tab handler
  // can skip that.
  outline_->showProject(CurrentProject());
  ShowProperties();
}

void MainWindow::ShowProperties() {
  const DiagramView* diagram = currentDiagram();
  // A tab without a diagram still shows its model, with nothing selected.
  if (!diagram) {
    properties_->showSelection(CurrentProject(), {}, 0);
    return;
  }
  const auto [kind, id] = diagram->singleSelection();
  // Only entities and relationship lines have properties here. For anything else the kind is None,
  // and the selection count passed below still tells how much is selected.
  const OutlineRef ref{kind == kKindEntity         ? OutlineKind::Entity
                       : kind == kKindRelationLine ? OutlineKind::Relationship
                                                   : OutlineKind::None,
                       id};
  properties_->showSelection(&diagram->project(), ref, diagram->selectionCount());
}

// Reads the current diagram rather than the sender, so a zoom change in a background tab cannot
// put a wrong value here. A zoom of 75 shows as "75 %", and without a diagram the label is empty.
void MainWindow::ShowZoom() {
  const DiagramView* diagram = currentDiagram();
  zoom_label_->setText(diagram ? tr("%1 %").arg(diagram->zoom()) : QString());
}

}  // namespace dravelin::gui
