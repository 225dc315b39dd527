// The desktop program's main window: the menus, a tab for each open diagram, the model tree in a
// dock, the zoom in the status bar. Several models can be open at once.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <memory>
#include <optional>

#include "gui/model_outline.h"
#include "gui/workspace.h"
#include "render/diagram_picture.h"

class QLabel;
class QMenu;
class QPlainTextEdit;
class QTabWidget;

namespace dravelin::gui {

class DiagramView;
class FragmentTransfer;
class GalleryDock;
class ModelTree;
class PrintWindow;
class PropertiesWindow;
class ScriptView;
class TreeWindow;

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  // The models, the program's clipboard and the gallery behind the window.
  Workspace& workspace() { return workspace_; }

  // Opens the model file and shows its main submodel; a file that cannot be read is reported
  // through the core's message boxes and false answered.
  bool openFile(const QString& path);
  // The diagram's tab, made when it is not open yet, made current.
  DiagramView* showDiagram(TProjekt* project, const render::DiagramChoice& which);
  // The diagram of the current tab, or nullptr (a script window's tab).
  DiagramView* currentDiagram() const;
  // A new empty model on the platform of that type set ID, its main submodel shown.
  void newModel(int32_t platform);
  // Checks the current model and shows the report in a script window (read only).
  void checkModel();
  // Generates the current model's script with its own generation settings (the check first,
  // asking whether to go on when it finds errors) and shows it in a script window. Answers the
  // window, or nullptr when the run failed or was not wanted (reported through the core's
  // message boxes).
  ScriptView* generateScript();
  // Opens the generation dialog on the current model; a run that writes its script stores its
  // settings in the model as one step of its history.
  void openGenerationDialog();

  // Writes the current diagram as a picture file, its format by the extension (.png, .svg at
  // the view's zoom; .pdf as the printed diagram's pages); a failure is reported through the
  // core's message boxes and false answered.
  bool exportDiagram(const QString& path);

  // Converts a copy of the current model to the options' platform and opens it as a new,
  // untitled model, its main submodel shown, the report in a script window when asked for (or
  // when types had no counterpart). The model's own platform is refused with kSamePlatform;
  // refusals and failures are reported through the core's message boxes and false answered.
  bool convertModel(const ConversionOptions& options);

  // Copies the entities and free texts selected in the current diagram to the program's and
  // the system clipboard; false when none is selected.
  bool copySelection();
  // Copies the selection, then deletes it from the model as Delete does (asking first).
  bool cutSelection();
  // Pastes the system clipboard's fragment (another program's copy), else the program's own,
  // into the current diagram at the pixel (the view's centre when none is given), as one step
  // of Undo. False when there is nothing to paste or it could not be (reported).
  bool pasteFragment(std::optional<QPoint> at_pixel = std::nullopt);

  // Reads the gallery from the user's gallery file, or from file (saved back there), and lists
  // it in the gallery window.
  void loadGallery(const QString& file = {});
  // A new gallery item of the entities and free texts selected in the current diagram, named
  // so; the gallery file is saved. A blank or taken name, or nothing selected, is reported;
  // false then.
  bool addSelectionToGallery(const QString& name);
  // Deletes the gallery item and saves the gallery file.
  void deleteGalleryItem(int32_t item);
  // The SQL-object editor on the current model; what it stored is one step of Undo.
  void editSqlObjects();
  // The submodel list of the current model; OK is one step of Undo, the tabs of deleted
  // submodels close and new ones open.
  void editSubmodels();
  // The gallery item's editor; OK saves the gallery file.
  void editGalleryItem(int32_t item);

  // Opens the entity dialog of the current model; what OK writes shows at once and can be
  // undone.
  void editEntity(int32_t entity);
  // The dictionary editor, the check dictionary and one domain's editor of the current model;
  // what OK writes (or a deletion converted) shows at once and can be undone in one step.
  void editDictionary();
  void editCheckDictionary();
  void editDictItem(int32_t item);
  // Opens the relationship dialog of the current model; after OK the keys follow the
  // relationship, as one step that can be undone.
  void editRelationship(int32_t relationship);
  // Opens the print window (not modal) for the current diagram; nullptr without one.
  PrintWindow* printDiagram();
  // Closes the model of the current tab with all its diagram tabs, once its changes are saved or
  // given up (asked through the core's message boxes); false when the user cancelled.
  bool closeCurrentModel();
  // Saves the model of the current tab to its file, or to the file chosen (Save As). A save that
  // fails or is refused is reported; false then.
  bool saveCurrentModel();
  bool saveCurrentModelAs(const QString& path);
  // Adds a line, after the time of day, to the log dock.
  void log(const QString& line);

 protected:
  // Asks about every model with changes; the window stays open when the user cancels.
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateMenus();
  // The Edit menu's clipboard commands and the gallery window.
  void CreateClipboardCommands(QMenu& edit);
  // The Model menu's editors of triggers, procedures, views and submodels, and the gallery
  // item editor.
  void CreateObjectCommands(QMenu& model);
  // Closes the tabs of submodels their model no longer has (deleted, or undone).
  void CloseMissingDiagrams();
  // Pastes the gallery item into the diagram at the pixel.
  void DropGalleryItem(DiagramView* diagram, int32_t item, QPoint pixel);
  void RefreshGallery();
  void ChooseAndOpen();
  // Asks for a text and selects the next entity of the current diagram whose name holds it.
  void FindEntity();
  // Asks for the new name of the single selected entity or relationship.
  void RenameSelection();
  // The recent files as the menu's items, each opening its file; one disabled item when none.
  void FillRecentMenu(QMenu& menu);
  // The window's size, place, docks and toolbars as the user's settings keep them.
  void RestorePlacement();
  void SavePlacement();
  void ChoosePlatformAndCreate();
  // The conversion dialog on the current model.
  void ChooseAndConvert();
  // A tab with the text in a script window.
  ScriptView* ShowScript(const QString& title, const QString& text, bool read_only);
  // The file to save the model to: its own, or one the user chooses (empty when cancelled).
  std::string FileToSave(const TProjekt& project);
  // The model trees and the properties window show the models as they are now.
  void RefreshTree();
  void RefreshTitles();
  // The properties window shows the current diagram's selection.
  void ShowProperties();
  // After a change of the project (by the diagram source, or elsewhere when nullptr): one step
  // for Undo, the titles, the trees and the model's other diagrams.
  void ModelChanged(TProjekt& project, DiagramView* source = nullptr);
  // The model tree window's editors: an entity's (or an attribute's entity's) dialog, a domain's.
  void EditFromTree(TProjekt* project, OutlineRef ref);
  // The tool buttons show the current diagram's tool, the grid options its grid.
  void ShowTool();
  // Undo (back) or Redo on the model of the current tab.
  void StepHistory(bool back);
  // Undo and Redo enabled as the current model's history allows.
  void ShowHistory();
  void ShowZoom();
  bool Save(TProjekt& project, const std::string& path);
  // Saves the project's changes, gives them up or cancels, as the user answers; true unless
  // cancelled or the save failed.
  bool ResolveChanges(TProjekt& project);
  TProjekt* CurrentProject() const;
  QString TitleOf(const TProjekt& project, const render::DiagramChoice& which) const;

  Workspace workspace_;
  QTabWidget* tabs_;
  ModelTree* tree_;
  TreeWindow* outline_;
  PropertiesWindow* properties_;
  QLabel* zoom_label_;
  QPlainTextEdit* log_;
  class QActionGroup* tools_ = nullptr;
  QPointer<DiagramView> last_diagram_;  // the diagram whose tab was current last
  QAction* undo_ = nullptr;
  QAction* redo_ = nullptr;
  QAction* show_grid_ = nullptr;
  QAction* snap_ = nullptr;
  QString last_search_;
  std::unique_ptr<FragmentTransfer> transfer_;
  GalleryDock* gallery_ = nullptr;
};

}  // namespace dravelin::gui
