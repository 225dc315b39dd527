#include "gui/editors/dict_check_edit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/model/check_dict.h"
#include "core/project/projekt.h"
#include "gui/editors/field_row.h"
#include "gui/editors/imp_grid.h"
#include "gui/qt_text.h"

namespace dravelin::gui {

namespace {

QPushButton* Button(const QString& caption, const char* name) {
  auto* button = new QPushButton(caption);
  button->setObjectName(name);
  return button;
}

QLineEdit* Edit(const char* name) {
  auto* edit = new QLineEdit;
  edit->setObjectName(name);
  return edit;
}

}  // namespace

Tf_dictCheck_edit::Tf_dictCheck_edit(TNewList& target, TListCleared& source, QWidget* parent)
    : TForm_predek_edit(target, source, 0, parent) {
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
  e_nazev_ = Edit("e_nazev");
  e_nazev_->setMaxLength(50);
  e_hodnota_ = Edit("e_hodnota");
  e_poznamka_ = Edit("e_poznamka");
  auto* fields = new QFormLayout;
  AddFieldRow(*fields, tr("&Name:"), e_nazev_);
  AddFieldRow(*fields, tr("&Value:"), e_hodnota_);
  AddFieldRow(*fields, tr("N&ote:"), e_poznamka_);
  auto* ok = Button(tr("OK"), "b_ok");
  ok->setDefault(true);
  auto* cancel = Button(tr("Cancel"), "b_cancel");
  auto* next = Button(tr("Apply && &New"), "BitBtn1");
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(next);
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addStretch();
  layout->addLayout(buttons);
  e_hodnota_->setMinimumWidth(320);
  connect(ok, &QPushButton::clicked, this, &Tf_dictCheck_edit::Ok);
  connect(cancel, &QPushButton::clicked, this, &Tf_dictCheck_edit::reject);
  connect(next, &QPushButton::clicked, this, &Tf_dictCheck_edit::ApplyAndNew);
  SetTabOrder({e_nazev_, e_hodnota_, e_poznamka_, next, ok, cancel});
  Load();
}

void Tf_dictCheck_edit::LoadControls() {
  const auto& item = static_cast<const TCheckDict&>(session().Working());
  e_nazev_->setText(Q(item.NAME.str()));
  e_hodnota_->setText(Q(item.Value));
  e_poznamka_->setText(Q(item.Note));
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
            if (object) return std::make_unique<Tf_dictCheck_edit>(target, source, *object, owner);
            return std::make_unique<Tf_dictCheck_edit>(target, source, owner);
          },
          [](TImpGrid& grid, int row, const TBase& object) {
            const auto& item = static_cast<const TCheckDict&>(object);
            grid.setCell(row, 1, Q(item.NAME.str()));
            grid.setCell(row, 2, Q(item.Value));
            grid.setCell(row, 3, QString::number(item.ID));
          },
          parent) {
  setObjectName("Tf_dictCheck");
  setWindowTitle(tr("Check dictionary"));
  TImpGrid& grid = GetGrid();
  grid.setObjectName("Grid");
  grid.setColWidth({40, 160, 240, 50});
  auto* add = Button(tr("&Add..."), "b_add");
  auto* edit = Button(tr("&Edit..."), "b_edit");
  auto* remove = Button(tr("&Delete"), "b_delete");
  auto* ok = Button(tr("OK"), "b_ok");
  ok->setDefault(true);
  auto* cancel = Button(tr("Cancel"), "b_cancel");
  auto* side = new QVBoxLayout;
  for (QPushButton* b : {add, edit, remove}) side->addWidget(b);
  side->addStretch();
  auto* top = new QHBoxLayout;
  top->addWidget(&grid, 1);
  top->addLayout(side);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addLayout(buttons);
  resize(600, 360);
  connect(add, &QPushButton::clicked, this, &Tf_dictCheck::AddItem);
  connect(edit, &QPushButton::clicked, this, &Tf_dictCheck::EditItem);
  connect(remove, &QPushButton::clicked, this, &Tf_dictCheck::DeleteItem);
  connect(ok, &QPushButton::clicked, this, &Tf_dictCheck::Ok);
  connect(cancel, &QPushButton::clicked, this, &Tf_dictCheck::reject);
  SetTabOrder({&grid, add, edit, remove, ok, cancel});
  grid.setCurrentCell(1, 1);
}

}  // namespace dravelin::gui
