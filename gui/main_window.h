// The desktop program's main window: the menus, a tab for each open diagram, the model tree in a
// dock, the zoom in the status bar. Several models can be open at once.
#pragma once

#include <QMainWindow>
#include <QStringList>

#include "gui/workspace.h"
#include "render/diagram_picture.h"

class QLabel;
class QTabWidget;

namespace dravelin::gui {

class DiagramView;
class ModelTree;

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(QWidget* parent = nullptr);

  // Opens the model file and shows its main submodel; a file that cannot be read is reported
  // through the core's message boxes and false answered.
  bool openFile(const QString& path);
  // The diagram's tab, made when it is not open yet, made current.
  DiagramView* showDiagram(const TProjekt* project, const render::DiagramChoice& which);
  // The diagram of the current tab, or nullptr.
  DiagramView* currentDiagram() const;
  // Closes the model of the current tab with all its diagram tabs.
  void closeCurrentModel();

 private:
  void CreateMenus();
  void ChooseAndOpen();
  void RefreshTree();
  void ShowZoom();
  QString TitleOf(const TProjekt& project, const render::DiagramChoice& which) const;

  Workspace workspace_;
  QTabWidget* tabs_;
  ModelTree* tree_;
  QLabel* zoom_label_;
};

}  // namespace dravelin::gui
