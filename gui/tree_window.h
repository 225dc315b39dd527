// The model tree window (a dock beside the diagrams): the current model's contents as a tree
// with the selected object's details, and as six sortable lists on tabs. A double-click asks for
// the object's editor; the popup menu deletes the object under it, after asking.
#pragma once

#include <QSet>
#include <QWidget>
#include <array>

#include "gui/model_outline.h"

class QIcon;
class QMenu;
class QTabWidget;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace dravelin::gui {

// The picture of the outline's icons (entities, attributes, relationships); empty for None.
const QIcon& OutlinePicture(OutlineIcon icon);

class TreeWindow : public QWidget {
  Q_OBJECT

 public:
  explicit TreeWindow(QWidget* parent = nullptr);

  // Shows the project (nullptr: nothing), rebuilt from its current state; the expanded nodes and
  // the selected node stay as they were where they still exist (nodes are known by their object's
  // kind and ID, so this holds across Undo, which replaces the project).
  void showProject(TProjekt* project);
  TProjekt* project() const { return project_; }
  // Deletes the object (asking first, see DeleteOutlineObject); emits modelChanged when it did.
  void deleteObject(OutlineRef ref);

 signals:
  // A double-click on an object's node or row: its editor is wanted.
  void editRequested(dravelin::TProjekt* project, dravelin::gui::OutlineRef ref);
  // The window changed the model (a deletion): one step for Undo, the diagrams to redraw.
  void modelChanged(dravelin::TProjekt* project);

 private:
  QTableWidget* AddList(ListKind kind, const char* name, const QString& title);
  void FillTree();
  // Makes the children of an item expanded for the first time since the tree was filled.
  void MakeChildren(QTreeWidgetItem* item);
  void FillList(ListKind kind);
  // Lists are filled when their tab is shown.
  void FillCurrentList();
  void ShowDetails(QTreeWidgetItem* item);
  void ShowPopup(QWidget* source, const QPoint& at);
  OutlineRef RefAt(QWidget* source) const;

  TProjekt* project_ = nullptr;
  // what the tree shows; items not yet expanded refer to their nodes in it
  OutlineNode outline_;
  // the keys of the nodes expanded when the tree was last filled, opened again as they are made
  QSet<QString> expanded_;
  QTabWidget* tabs_;
  QTreeWidget* tree_;
  QTableWidget* details_;
  std::array<QTableWidget*, 6> lists_{};
  std::array<int, 6> sort_column_{1, 1, 1, 1, 1, 1};
  std::array<bool, 6> list_stale_{true, true, true, true, true, true};
  QMenu* popup_;
  QWidget* popup_source_ = nullptr;
};

}  // namespace dravelin::gui
