// Tf_triggery_edit: the SQL-object editor. A tree of every free SQL text of the project (the
// entities' own triggers, the project's triggers, procedures and views, the scripts before and
// after) beside an SQL editor; OK and Cancel of the tool bar store or revert the selected node
// straight in the model.
#pragma once

#include <QTreeWidget>

#include "gui/editors/predek.h"
#include "gui/editors/sql_objects.h"

class QAction;
class QCheckBox;
class QMenu;
class QStackedWidget;
class QToolButton;
class QsciScintilla;

namespace dravelin::gui {

class Tf_triggery_edit : public TForm_predek {
  Q_OBJECT

 public:
  // The editor on the project; Changed tells the caller afterwards that the model was written.
  explicit Tf_triggery_edit(TProjekt& project, QWidget* parent = nullptr);

  bool EditPending() const { return pending_; }
  bool EditorShown() const { return editor_shown_; }
  // The node of a tree item (a group for none).
  static SqlNode NodeOf(const QTreeWidgetItem* item);
  // The tree item of the node, or nullptr.
  QTreeWidgetItem* ItemOf(const SqlNode& node) const;

 protected:
  // Closing with an edit not stored asks first.
  bool EditsEmpty() const override { return !pending_; }

 private:
  void BuildControls();
  void FillTree();
  void SelectionMoved(QTreeWidgetItem* current, QTreeWidgetItem* previous);
  void LoadNode(QTreeWidgetItem* item);
  void StoreNode(QTreeWidgetItem* item);
  // EditPending with the buttons and the pending mark of the item (the selected one by default).
  void SetPending(bool pending, QTreeWidgetItem* item = nullptr);
  void ShowEditor(bool shown);
  void ShowImage(QTreeWidgetItem* item);
  void ShowHistory();
  void ShowContextMenu(const QPoint& at);
  void AddObject();
  void DeleteObject();
  void MoveObject(bool up);
  void Edited();

  SqlObjects objects_;
  QTreeWidget* TreeView1_;
  QsciScintilla* memo1_;
  QStackedWidget* editor_place_;
  QCheckBox* ch_enabled_;
  QToolButton *sb_ok_, *sb_cancel_, *sb_up_, *sb_down_, *sb_load_, *sb_save_, *sb_print_,
      *sb_font_, *sb_undo_, *sb_redo_;
  QAction* Rychleditace1_;
  QAction* Pidat1_;
  QAction* Zruit1_;
  QMenu* add_menu_;
  QMenu* delete_menu_;
  bool pending_ = false;
  bool loading_ = false;
  bool editor_shown_ = true;
};

}  // namespace dravelin::gui
