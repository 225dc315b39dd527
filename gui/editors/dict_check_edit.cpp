/*
 * Builds two Qt dialogs for the check dictionary: a list of all items and an editor for one of
 * them. The list dialog gives its base class the project's list, the column headings, a function
 * that creates the item editor and one that fills a grid row. In the item editor, LoadControls and
 * StoreControls carry values between the three edits and the session's working item.
 */
#include "gui/editors/dict_check_edit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/model/check_dict.h"
#include "core/project/projekt.h"
#include "gui/editors/editor_parts.h"
#include "gui/editors/field_row.h"
#include "gui/editors/imp_grid.h"
#include "gui/qt_text.h"

namespace dravelin::gui {

Tf_dictCheck_edit::Tf_dictCheck_edit(TNewList& target, TListCleared& source, QWidget* parent)
    : TForm_predek_edit(target, source, 0, parent) {
  // Called from this constructor and not from the base, since a virtual call made during base
  // construction would not reach the LoadControls of this class.
  BuildControls();
}

Tf_dictCheck_edit::Tf_dictCheck_edit(TNewList& target, TListCleared& source, TBase& object,
                                     QWidget* parent)
    : TForm_predek_edit(target, source, 0, object, parent) {
  BuildControls();
}

void Tf_dictCheck_edit::BuildControls() {
  setObjectName("Tf_dictCheck_edit");
  setWindowTitle(tr("Check"));
  e_nazev_ = NamedEdit("e_nazev");
  // The same limit as the name field, so the user cannot type characters that storing would cut
  // off.
  e_nazev_->setMaxLength(50);
  e_hodnota_ = NamedEdit("e_hodnota");
  e_poznamka_ = NamedEdit("e_poznamka");
  auto* fields = new QFormLayout;
  AddFieldRow(*fields, tr("&Name:"), e_nazev_);
  AddFieldRow(*fields, tr("&Value:"), e_hodnota_);
  AddFieldRow(*fields, tr("N&ote:"), e_poznamka_);
  const OkCancelRow buttons = MakeOkCancelRow();
  QPushButton *ok = buttons.ok, *cancel = buttons.cancel;
  // The doubled ampersand shows as one; the single one before A makes the access key.
  auto* next = NamedButton(tr("&Apply && New"), "BitBtn1");
  // Inserted at position 0 with a stretch at 1, the button stays at the left edge and whatever the
  // row already held moves to the right.
  buttons.layout->insertWidget(0, next);
  buttons.layout->insertStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addStretch();
  layout->addLayout(buttons.layout);
  e_hodnota_->setMinimumWidth(320);
  connect(ok, &QPushButton::clicked, this, &Tf_dictCheck_edit::Ok);
  connect(cancel, &QPushButton::clicked, this, &Tf_dictCheck_edit::reject);
  connect(next, &QPushButton::clicked, this, &Tf_dictCheck_edit::ApplyAndNew);
  SetTabOrder({e_nazev_, e_hodnota_, e_poznamka_, next, ok, cancel});
  // Comes last because LoadControls writes into the edits, which must exist by then.
  Load();
}

void Tf_dictCheck_edit::LoadControls() {
  // The cast is not checked at run time, here or in StoreControls. The dialog must therefore be
  // opened only on lists whose items are TCheckDict.
  const auto& item = static_cast<const TCheckDict&>(session().Working());
  e_nazev_->setText(Q(item.NAME.str()));
  e_hodnota_->setText(Q(item.Value));
  e_poznamka_->setText(Q(item.Note));
  // Focus returns to the name on each load, so typing starts in the first field.
  e_nazev_->setFocus();
}

void Tf_dictCheck_edit::StoreControls() {
  auto& item = static_cast<TCheckDict&>(session().Working());
  item.NAME = S(e_nazev_->text());  // Name50 keeps 50 characters
  item.Value = S(e_hodnota_->text());
  item.Note = S(e_poznamka_->text());
}

Tf_dictCheck::Tf_dictCheck(TProjekt& project, QWidget* parent)
    : TForm_predek_EditList(
          project.CheckDicts, {QString(), tr("Name"), tr("Value"), tr("ID")},
          [](TNewList& target, TListCleared& source, TBase* object,
             QWidget* owner) -> std::unique_ptr<TForm_predek_edit> {
            // An existing object selects the editing constructor; a null pointer means a new item
            // is wanted.
            if (object) return std::make_unique<Tf_dictCheck_edit>(target, source, *object, owner);
            return std::make_unique<Tf_dictCheck_edit>(target, source, owner);
          },
          [](TImpGrid& grid, int row, const TBase& object) {
            const auto& item = static_cast<const TCheckDict&>(object);
            // Cells 1 to 3 must follow the order of the headings given above. Column 0 has an
            // empty heading and is not filled here.
            grid.setCell(row, 1, Q(item.NAME.str()));
            grid.setCell(row, 2, Q(item.Value));
            grid.setCell(row, 3, QString::number(item.ID));
          },
          parent) {
  setObjectName("Tf_dictCheck");
  setWindowTitle(tr("Check dictionary"));
  TImpGrid& grid = GetGrid();
  grid.setObjectName("Grid");
  // One width for each of the four headings, including the untitled first column.
  grid.setColWidth({40, 160, 240, 50});
  auto* add = NamedButton(tr("&Add..."), "b_add");
  auto* edit = NamedButton(tr("&Edit..."), "b_edit");
  auto* remove = NamedButton(tr("&Delete"), "b_delete");
  const OkCancelRow buttons = MakeOkCancelRow();
  QPushButton *ok = buttons.ok, *cancel = buttons.cancel;
  ArrangeListEditor(*this, &grid, {add, edit, remove}, buttons.layout);
  resize(600, 360);
  connect(add, &QPushButton::clicked, this, &Tf_dictCheck::AddItem);
  connect(edit, &QPushButton::clicked, this, &Tf_dictCheck::EditItem);
  connect(remove, &QPushButton::clicked, this, &Tf_dictCheck::DeleteItem);
  connect(ok, &QPushButton::clicked, this, &Tf_dictCheck::Ok);
  connect(cancel, &QPushButton::clicked, this, &Tf_dictCheck::reject);
  SetTabOrder({&grid, add, edit, remove, ok, cancel});
  // Starts on the name column of the first data row, as rows are counted from 1 below the
  // headings.
  grid.setCurrentCell(1, 1);
}

}  // namespace dravelin::gui
