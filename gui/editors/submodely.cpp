/*
 * Shows the session's working submodels in a grid and lets the user add, edit, delete and confirm
 * them. Adding and editing open the submodel editor on the working copies, deletion is left to the
 * session, and after each of these the grid is filled again from the session's list. Ok is the one
 * place here that commits the session.
 */
#include "gui/editors/submodely.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/platform/dialogs.h"
#include "core/project/submodel_ops.h"
#include "gui/editors/editor_parts.h"
#include "gui/editors/imp_grid.h"
#include "gui/editors/submodely_edit.h"
#include "gui/qt_text.h"

namespace dravelin::gui {

Tf_submodely::Tf_submodely(TProjekt& project, QWidget* parent)
    : TForm_predek(parent), session_(project), grid_(new TImpGrid) {
  setObjectName("Tf_submodely");
  setWindowTitle(tr("Submodels"));
  grid_->setObjectName("grid");
  grid_->setHeaderCol({tr("Submodel")});
  auto* b_add = NamedButton(tr("&Add..."), "b_add");
  auto* b_edit = NamedButton(tr("&Edit..."), "b_edit");
  auto* b_delete = NamedButton(tr("&Delete"), "b_delete");
  auto* b_ok = new QPushButton(tr("OK"));
  b_ok->setObjectName("b_ok");
  b_ok->setDefault(true);
  auto* b_cancel = NamedButton(tr("Cancel"), "b_cancel");
  auto* side = new QVBoxLayout;
  side->addWidget(b_add);
  side->addWidget(b_edit);
  side->addWidget(b_delete);
  side->addStretch();
  side->addWidget(b_ok);
  side->addWidget(b_cancel);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(grid_, 1);
  layout->addLayout(side);
  SetTabOrder({grid_, b_add, b_edit, b_delete, b_ok, b_cancel});
  resize(440, 320);

  connect(b_add, &QPushButton::clicked, this, &Tf_submodely::AddSubmodel);
  connect(b_edit, &QPushButton::clicked, this, &Tf_submodely::EditSubmodel);
  connect(grid_, &TImpGrid::cellActivated, this, &Tf_submodely::EditSubmodel);
  connect(b_delete, &QPushButton::clicked, this, &Tf_submodely::DeleteSubmodel);
  connect(b_ok, &QPushButton::clicked, this, &Tf_submodely::Ok);
  connect(b_cancel, &QPushButton::clicked, this, &Tf_submodely::reject);
  Refresh();
  grid_->setCurrentCell(1, 0);
}

void Tf_submodely::Refresh() {
  const auto& submodels = session_.submodels();
  // Read before the row count changes. After the last of four submodels is deleted, row 4 is
  // clamped to 3, so the selection stays at the end of the list.
  const int row = grid_->currentRow();
  grid_->setDataRows(static_cast<int>(submodels.size()));
  for (size_t i = 0; i < submodels.size(); ++i) {
    grid_->setCell(static_cast<int>(i) + 1, 0, Q(submodels[i]->NAME.str()));
    // The session owns the submodel and the row keeps a bare pointer, so the grid must be refilled
    // after a change of the list.
    grid_->setRowObject(static_cast<int>(i) + 1, submodels[i].get());
  }
  grid_->setCurrentCell(std::clamp(row, 1, grid_->rowCount() - 1), 0);
}

int Tf_submodely::CurrentIndex() const {
  // Row 0 is the header, so row 3 gives index 2. The header row and "no current row" (-1) both
  // come out negative and return -1.
  const int index = grid_->currentRow() - 1;
  return index >= 0 && index < static_cast<int>(session_.submodels().size()) ? index : -1;
}

void Tf_submodely::AddSubmodel() {
  std::unique_ptr<TSubmodel> submodel = NewSubmodel(session_.project());
  // The editor holds a reference to the new submodel, which stays owned here until it is accepted;
  // otherwise it is destroyed on return.
  Tf_submodely_edit editor(session_.project(), session_.placements(), *submodel, this);
  editor.exec();
  Changed = Changed || editor.Changed;
  if (editor.Accepted) session_.Append(std::move(submodel));
  Refresh();
}

void Tf_submodely::EditSubmodel() {
  const int index = CurrentIndex();
  if (index < 0) return;
  Tf_submodely_edit editor(session_.project(), session_.placements(), *session_.submodels()[index],
                           this);
  editor.exec();
  Changed = Changed || editor.Changed;
  Refresh();
}

void Tf_submodely::DeleteSubmodel() {
  const int index = CurrentIndex();
  if (index >= 0 && session_.Delete(static_cast<size_t>(index))) Changed = true;
  Refresh();
}

void Tf_submodely::Ok() {
  // Checked before Commit, which empties the session; after a fault the dialog stays open with its
  // edits.
  if (const std::string fault = session_.DuplicateNameFault(); !fault.empty()) {
    ShowError(fault);
    return;
  }
  session_.Commit();
  Accepted = true;
  Changed = true;
  accept();
}

}  // namespace dravelin::gui
