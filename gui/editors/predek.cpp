/*
 * Takes an editor from its controls to the model: the controls go into a working copy, the checks
 * run on it, and only then does the session commit. The list editor hands its working list to the
 * item editor as the target, so an accepted item reaches the model list only through the list
 * editor's own Ok. Cancelling goes through reject, which clears Accepted but leaves Changed alone.
 */
#include "gui/editors/predek.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/platform/dialogs.h"
#include "core/platform/text.h"
#include "core/project/projekt.h"
#include "gui/editors/imp_grid.h"

namespace dravelin::gui {

TForm_predek::TForm_predek(QWidget* parent) : QDialog(parent) {}

void TForm_predek::SetTabOrder(std::initializer_list<QWidget*> widgets) {
  QWidget* previous = nullptr;
  for (QWidget* widget : widgets) {
    if (previous) QWidget::setTabOrder(previous, widget);
    previous = widget;
  }
}

void TForm_predek::reject() {
  StoreOnCancel();
  if (!MayDiscardEdits(EditsEmpty(), ConfirmCancel)) return;
  Accepted = false;
  Discarded();
  QDialog::reject();
}

TForm_predek_edit::TForm_predek_edit(TNewList& target, TListCleared& source, int32_t owner,
                                     QWidget* parent)
    : TForm_predek(parent), session_(target, source, owner) {}

TForm_predek_edit::TForm_predek_edit(TNewList& target, TListCleared& source, int32_t owner,
                                     TBase& edited, QWidget* parent)
    : TForm_predek(parent), session_(target, source, owner, edited) {}

// False when CanStore refuses, before any control is written, or when a check fails: ShowIfAny
// answers true when there was nothing to show.
bool TForm_predek_edit::StoreAndCheck() {
  if (!CanStore()) return false;
  StoreControls();
  ValidationMessages messages;
  Validate(messages);
  return messages.ShowIfAny();
}

// Changed stays set from here on: an apply-and-new followed by Cancel ends with Accepted false and
// Changed true, so a caller has to look at both.
void TForm_predek_edit::Commit() {
  session_.Commit();
  Changed = true;
  if (TProjekt* project = session_.ModelProject()) project->SetModified(true);
}

void TForm_predek_edit::Ok() {
  if (!StoreAndCheck()) return;
  Accepted = true;
  Commit();
  accept();
}

void TForm_predek_edit::ApplyAndNew() {
  if (!StoreAndCheck()) return;
  Commit();
  // The handler runs before StartNew moves the session on to a new object; LoadControls comes last
  // so that it shows that new one.
  if (OnApply) OnApply(*this);
  session_.StartNew();
  LoadControls();
}

TForm_predek_EditList::TForm_predek_EditList(
    TListCleared& model_list, const QStringList& columns, ItemEditorFactory item_editor,
    std::function<void(TImpGrid&, int, const TBase&)> draw_row, QWidget* parent)
    : TForm_predek(parent),
      model_list_(model_list),
      session_(model_list),
      item_editor_(std::move(item_editor)),
      draw_row_(std::move(draw_row)),
      grid_(new TImpGrid(this)) {
  grid_->setObjectName("sg1");
  grid_->setHeaderCol(columns);
  connect(grid_, &TImpGrid::cellActivated, this, [this] { EditItem(); });
  Refresh();
}

void TForm_predek_EditList::Refresh() {
  const std::vector<TBase*> live = session_.LiveObjects();
  // GridRowCount includes the caption row. One data row stays even with no live object, which is
  // why EditItem and DeleteItem ask LiveObjects as well as the current row.
  grid_->setDataRows(session_.GridRowCount() - 1);
  int n = 1;
  for (TBase* object : live) {
    grid_->setCell(n, 0, QString::number(n));
    grid_->setRowObject(n, object);
    draw_row_(*grid_, n, *object);
    ++n;
  }
}

void TForm_predek_EditList::RunItemEditor(TBase* object) {
  std::unique_ptr<TForm_predek_edit> editor =
      item_editor_(session_.WorkList(), model_list_, object, this);
  editor->OnApply = [this](TForm_predek_edit&) { Refresh(); };
  editor->exec();
  // Joined with the earlier value, so cancelling a second item editor does not forget what the
  // first one changed.
  Changed = Changed || editor->Changed;
  Refresh();
}

void TForm_predek_EditList::AddItem() {
  RunItemEditor(nullptr);
}

void TForm_predek_EditList::EditItem() {
  if (TBase* object = grid_->currentObject(); object && !session_.LiveObjects().empty())
    RunItemEditor(object);
}

void TForm_predek_EditList::DeleteItem() {
  TBase* object = grid_->currentObject();
  if (!object || session_.LiveObjects().empty()) return;
  if (Ask(FormatMsg("Opravdu smazat %s ?", {object->NAME.str()}), DialogButtons::YesNoCancel) !=
      DialogResult::Yes)
    return;
  BeforeDelete(*object);
  session_.MarkDeleted(*object);
  Refresh();
}

bool TForm_predek_EditList::EditsEmpty() const {
  if (Changed) return false;
  // DeleteItem does not set Changed, so a deletion has to be found in the items' edit states.
  for (const TBase* item : session_.WorkList().items())
    if (item->EditState != kUnchanged) return false;
  return true;
}

void TForm_predek_EditList::Ok() {
  session_.Commit();
  Accepted = true;
  Changed = true;
  if (TProjekt* project = model_list_.project()) project->SetModified(true);
  accept();
}

}  // namespace dravelin::gui
