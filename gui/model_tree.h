// The dock's tree of the open models: per model its diagrams (the submodels, the main one
// first, and the data-flow diagram's top level), its entities and its relationships. A
// double-click or Enter on a diagram asks for its window.
#pragma once

#include <QTreeWidget>
#include <vector>

#include "render/diagram_picture.h"

namespace dravelin {
class TProjekt;
}

namespace dravelin::gui {

class ModelTree : public QTreeWidget {
  Q_OBJECT

 public:
  explicit ModelTree(QWidget* parent = nullptr);

  // Rebuilds the tree for these projects, keeping the expanded nodes of those still shown.
  void ShowProjects(const std::vector<TProjekt*>& projects);

 signals:
  void diagramRequested(dravelin::TProjekt* project, dravelin::render::DiagramChoice which);

 private:
  void OpenItem(QTreeWidgetItem* item);
  std::vector<TProjekt*> projects_;
};

}  // namespace dravelin::gui
