// The dialogs every editor derives from: TForm_predek (the flags callers read afterwards and the
// close rule), TForm_predek_edit (one object on a working copy) and TForm_predek_EditList (a list
// of objects on marked copies, shown in a TImpGrid).
#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <memory>

#include "gui/editors/edit_session.h"
#include "gui/editors/form_rules.h"

class QPushButton;

namespace dravelin::gui {

class TImpGrid;

class TForm_predek : public QDialog {
  Q_OBJECT

 public:
  explicit TForm_predek(QWidget* parent = nullptr);

  bool Accepted = false;  // closed with OK
  bool Changed = false;   // the model changed through this dialog or one it opened
  // The application's confirm-cancel setting (on unless a caller turns it off).
  bool ConfirmCancel = true;

  // Cancel (the button, Escape or closing the window): the controls are stored first so the
  // comparison sees the user's edits; with edits that do not count as empty the user is asked
  // kDiscardChanges and No keeps the dialog open.
  void reject() override;

 protected:
  // Tab moves through the widgets in this order.
  static void SetTabOrder(std::initializer_list<QWidget*> widgets);
  // Writes the controls into the working copy; nothing here.
  virtual void StoreOnCancel() {}
  // True when closing without OK loses nothing; here: nothing was changed.
  virtual bool EditsEmpty() const { return !Changed; }
  // Called once the dialog closes without OK (working copies are dropped here).
  virtual void Discarded() {}
};

class TForm_predek_edit : public TForm_predek {
  Q_OBJECT

 public:
  // A new object of the source list for the owner; target receives it on acceptance.
  TForm_predek_edit(TNewList& target, TListCleared& source, int32_t owner,
                    QWidget* parent = nullptr);
  // The existing object.
  TForm_predek_edit(TNewList& target, TListCleared& source, int32_t owner, TBase& edited,
                    QWidget* parent = nullptr);

  EditSession& session() { return session_; }
  uint8_t GetMode() const { return session_.GetMode(); }
  // Called after apply-and-new wrote an object.
  std::function<void(TForm_predek_edit& sender)> OnApply;

  // Stores the controls and, when every check passes, accepts: the working copy is written back,
  // Changed is set and the project is marked modified. Failed checks show one error box.
  void Ok();
  // As Ok, then the dialog stays open on a fresh new object.
  void ApplyAndNew();
  // Fills the controls from the working copy; the concrete editor calls it once its controls exist.
  void Load() { LoadControls(); }

 protected:
  // Fill the controls from Working, write them into Working, add what fails to messages.
  virtual void LoadControls() = 0;
  virtual void StoreControls() = 0;
  virtual void Validate(ValidationMessages& messages) { (void)messages; }
  virtual bool CanStore() { return true; }

  void StoreOnCancel() override { StoreControls(); }
  bool EditsEmpty() const override { return session_.EditsEmpty(); }

 private:
  bool StoreAndCheck();
  void Commit();

  EditSession session_;
};

// Makes the single-object editor of a list editor: for a new object when object is nullptr.
using ItemEditorFactory = std::function<std::unique_ptr<TForm_predek_edit>(
    TNewList& target, TListCleared& source, TBase* object, QWidget* parent)>;

class TForm_predek_EditList : public TForm_predek {
  Q_OBJECT

 public:
  // Edits copies of the model list in a grid of those column captions (column 0 numbers the
  // rows); draw_row writes one object into a grid row from column 1.
  TForm_predek_EditList(TListCleared& model_list, const QStringList& columns,
                        ItemEditorFactory item_editor,
                        std::function<void(TImpGrid&, int row, const TBase&)> draw_row,
                        QWidget* parent);

  TImpGrid& GetGrid() const { return *grid_; }
  ListSession& session() { return session_; }
  const ListSession& session() const { return session_; }
  // The grid from the working list: one numbered row per live object (at least one row).
  void Refresh();
  // The item editor on a new object (its apply-and-new refreshes the grid) or on the current row.
  void AddItem();
  void EditItem();
  // Asks "Opravdu smazat %s ?" (Yes, No, Cancel) and on Yes marks the current row's object
  // deleted.
  void DeleteItem();
  // Applies the working list to the model list, marks the project modified and closes.
  void Ok();

 protected:
  // Runs before an object is marked deleted; nothing here.
  virtual void BeforeDelete(TBase& object) { (void)object; }
  // Nothing added, edited or marked deleted.
  bool EditsEmpty() const override;

 private:
  void RunItemEditor(TBase* object);

  TListCleared& model_list_;
  ListSession session_;
  ItemEditorFactory item_editor_;
  std::function<void(TImpGrid&, int, const TBase&)> draw_row_;
  TImpGrid* grid_;
};

}  // namespace dravelin::gui
