/*
 * Shows the domains held by a DictionaryForm in a grid and passes the user's actions on to it. Add
 * and EditCurrent run the item editor on one domain, Load appends a file's domains, and Refill
 * then redraws the grid from the form's list. Grid row n shows list item n - 1, and the actions
 * rely on that mapping. The project's dictionary is replaced only in Ok, once the names are found
 * to be unique.
 */
#include "gui/editors/dict_edit.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <algorithm>
#include <exception>

#include "core/platform/dialogs.h"
#include "core/platform/text.h"
#include "core/project/projekt.h"
#include "gui/editors/editor_parts.h"
#include "gui/editors/imp_grid.h"
#include "gui/editors/slov_edit.h"
#include "gui/file_chooser.h"
#include "gui/qt_text.h"

namespace dravelin::gui {

namespace {

// Only marked for translation here; tr(kFilter) looks it up when a file dialog opens. A translated
// constant would be fixed at program start, before a translator is installed.
const char* const kFilter = QT_TRANSLATE_NOOP("Tf_dict", "Dictionaries (*.dic);;All files (*)");

}  // namespace

Tf_dict::Tf_dict(TProjekt& project, bool restricted, QWidget* parent)
    : TForm_predek(parent), form_(project, restricted), grid_(new TImpGrid) {
  setObjectName("Tf_dict");
  setWindowTitle(tr("Dictionary"));
  ConfirmCancel = true;
  grid_->setObjectName("grid");
  grid_->setHeaderCol({QString(), tr("Name"), tr("Type")});
  grid_->setColWidth({40, 200, 160});

  auto* add = NamedButton(tr("&Add..."), "b_add");
  auto* edit = NamedButton(tr("&Edit..."), "b_edit");
  auto* remove = NamedButton(tr("&Delete"), "b_delete");
  auto* load = NamedButton(tr("&Load..."), "b_load");
  auto* save = NamedButton(tr("&Save..."), "b_save");
  const OkCancelRow buttons = MakeOkCancelRow("B_cancel");
  QPushButton *ok = buttons.ok, *cancel = buttons.cancel;
  // Adding and editing stay available in restricted mode.
  for (QPushButton* b : {remove, load, save}) b->setEnabled(!restricted);
  ArrangeListEditor(*this, grid_, {add, edit, remove, nullptr, load, save}, buttons.layout);
  resize(560, 380);

  connect(add, &QPushButton::clicked, this, &Tf_dict::Add);
  connect(edit, &QPushButton::clicked, this, &Tf_dict::EditCurrent);
  connect(grid_, &TImpGrid::cellActivated, this, &Tf_dict::EditCurrent);
  connect(remove, &QPushButton::clicked, this, &Tf_dict::DeleteCurrent);
  connect(load, &QPushButton::clicked, this, &Tf_dict::Load);
  connect(save, &QPushButton::clicked, this, &Tf_dict::Save);
  connect(ok, &QPushButton::clicked, this, &Tf_dict::Ok);
  connect(cancel, &QPushButton::clicked, this, &Tf_dict::reject);
  SetTabOrder({grid_, add, edit, remove, load, save, ok, cancel});
  Refill();
  grid_->setCurrentCell(1, 1);
}

void Tf_dict::Refill() {
  // Read before the row count changes, since shrinking the grid can move the current row.
  const int current = grid_->currentRow();
  const auto& items = form_.Items();
  grid_->setDataRows(form_.GridRowCount() - 1);
  for (size_t i = 0; i < items.size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    grid_->setCell(row, 0, QString::number(row));
    grid_->setCell(row, 1, Q(items[i]->NAME.str()));
    grid_->setCell(row, 2, Q(form_.TypeText(*items[i])));
    // The grid receives a plain pointer while the form keeps ownership, so every change to the
    // list must be followed by a refill or rows may point to deleted items.
    grid_->setRowObject(row, items[i].get());
  }
  // Keeps the selection near its old place: after deleting the last of five items, row 5 becomes
  // row 4. std::clamp needs an upper bound of at least 1, so the grid must keep one data row even
  // for an empty list.
  grid_->setCurrentCell(std::clamp(current, 1, grid_->rowCount() - 1), 1);
}

// Row 1 gives index 0. Without a current row the result is negative, and EditCurrent then depends
// on Item answering null.
int Tf_dict::CurrentIndex() const {
  return grid_->currentRow() - 1;
}

// The item is declared before the editor because the editor works on it by reference. If the
// editor is not accepted, the unique_ptr deletes it; otherwise ownership passes to the form.
void Tf_dict::Add() {
  std::unique_ptr<TDict_item> item = form_.NewItem();
  Tf_slov_edit editor(form_.project(), *item, this);
  editor.exec();
  if (!editor.Accepted) return;  // the new item goes
  form_.Added(std::move(item), editor.Changed);
  Refill();
  grid_->setCurrentCell(static_cast<int>(form_.Items().size()), 1);
}

void Tf_dict::EditCurrent() {
  TDict_item* item = form_.Item(CurrentIndex());
  if (!item) return;
  Tf_slov_edit editor(form_.project(), *item, this);
  editor.exec();
  if (!editor.Accepted) return;
  form_.Edited(editor.Changed);
  Refill();
}

void Tf_dict::DeleteCurrent() {
  if (form_.Delete(CurrentIndex())) Refill();
}

void Tf_dict::Save() {
  // Tested again although the button is disabled, because the method is public and can be called
  // without it.
  if (form_.Restricted()) return;
  QString path = ChooseFile(this, FileChoice::Save, tr("Save Dictionary"), QString(), tr(kFilter));
  if (path.isEmpty()) return;
  // A name without an extension gets one: "domains" becomes "domains.dic", while "domains.txt"
  // stays.
  if (QFileInfo(path).suffix().isEmpty()) path += ".dic";
  try {
    form_.Save(S(path));
  } catch (const std::exception& error) {
    ShowError(error.what());
  }
}

void Tf_dict::Load() {
  if (form_.Restricted()) return;
  const QString path =
      ChooseFile(this, FileChoice::Open, tr("Load Dictionary"), QString(), tr(kFilter));
  if (path.isEmpty()) return;
  try {
    const DictImport loaded = form_.Load(S(path));
    // At most one message appears; a missing platform takes precedence over the count of unknown
    // types.
    if (loaded.platform_missing)
      ShowInformation("Platforma slovníku není nainstalována, položky dostaly výchozí typ");
    else if (loaded.unknown_types > 0)
      ShowInformation(FormatMsg("Položky s neznámým typem dostaly výchozí typ: %s",
                                {std::to_string(loaded.unknown_types)}));
  } catch (const std::exception& error) {
    ShowError(error.what());
  }
  // Stands outside the try block, so the grid matches the form's list after a failure as well.
  Refill();
}

void Tf_dict::Ok() {
  if (const std::string error = form_.Duplicates(); !error.empty()) {
    ShowError(error);
    return;
  }
  form_.Apply();
  // Set before the dialog closes, because the caller reads these flags once exec returns.
  Accepted = Changed = true;
  accept();
}

}  // namespace dravelin::gui
