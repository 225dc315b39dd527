/*
 * Shows an entity as two name fields and a table of attributes, and turns the widgets back into an
 * EntityEdit when needed. The widgets hold the working state: AddRow spreads an AttributeRow over
 * a table row, RowAt gathers it again, and edit() joins the rows with the ids in removed_. The
 * project is only read until accept() has found no problem in that copy and applies it. Cancel
 * therefore has nothing to undo.
 */
#include "gui/entity_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/platform/dialogs.h"
#include "core/model/typ.h"
#include "core/project/projekt.h"

namespace dravelin::gui {

namespace {

// The table's columns in display order; kColumns is their count and has to stay last.
enum Column { kName, kType, kLength, kPrimaryKey, kNotNull, kColumns };
// Both roles sit on the name item of a row and carry what the table doesn't show: the attribute's
// ID and whether it is a foreign-key copy.
constexpr int kIdRole = Qt::UserRole;
constexpr int kForeignRole = Qt::UserRole + 1;

QString Text(const std::string& text) { return QString::fromStdString(text); }

// A check box centred in its cell.
QWidget* CheckCell(bool checked, bool enabled) {
  auto* cell = new QWidget;
  auto* box = new QCheckBox(cell);
  box->setChecked(checked);
  box->setEnabled(enabled);
  auto* layout = new QHBoxLayout(cell);
  layout->addWidget(box);
  layout->setAlignment(Qt::AlignCenter);
  layout->setContentsMargins(0, 0, 0, 0);
  return cell;
}

// The cell must hold a widget made by CheckCell; the box is looked up as a child because the cell
// widget itself is only its container.
bool Checked(const QTableWidget* table, int row, int column) {
  const auto* box = table->cellWidget(row, column)->findChild<QCheckBox*>();
  return box && box->isChecked();
}

}  // namespace

// The name fields are initialised from original_, so it must stay declared before them in the
// class. The entity must exist in the project.
EntityDialog::EntityDialog(TProjekt& project, int32_t entity, QWidget* parent)
    : QDialog(parent),
      project_(project),
      original_(EntityEdit::Of(project, entity)),
      name_(new QLineEdit(Text(original_.name))),
      table_(new QLineEdit(Text(original_.table_name))),
      attributes_(new QTableWidget(0, kColumns)) {
  setObjectName("entityDialog");
  setWindowTitle(tr("Entity %1").arg(Text(original_.name)));
  name_->setObjectName("entityName");
  table_->setObjectName("tableName");
  attributes_->setObjectName("attributes");
  attributes_->setHorizontalHeaderLabels(
      {tr("Attribute"), tr("Type"), tr("Length"), tr("Primary key"), tr("NOT NULL")});
  QHeaderView* header = attributes_->horizontalHeader();
  header->setSectionResizeMode(kName, QHeaderView::Stretch);
  header->setSectionResizeMode(kPrimaryKey, QHeaderView::ResizeToContents);
  header->setSectionResizeMode(kNotNull, QHeaderView::ResizeToContents);
  attributes_->setColumnWidth(kType, 170);
  attributes_->setColumnWidth(kLength, 90);
  attributes_->verticalHeader()->hide();
  attributes_->setSelectionBehavior(QAbstractItemView::SelectRows);
  for (const AttributeRow& row : original_.rows) AddRow(row);

  auto* add = new QPushButton(tr("&Add attribute"));
  add->setObjectName("addAttribute");
  connect(add, &QPushButton::clicked, this, [this] {
    // The new name is chosen against the table as it stands now, including rows added or renamed
    // since the dialog opened.
    AddRow(edit().NewRow(project_));
    attributes_->setCurrentCell(attributes_->rowCount() - 1, kName);
    attributes_->editItem(attributes_->item(attributes_->rowCount() - 1, kName));
  });
  auto* remove = new QPushButton(tr("&Remove attribute"));
  remove->setObjectName("removeAttribute");
  connect(remove, &QPushButton::clicked, this, [this] {
    const int row = attributes_->currentRow();
    // Without a current row there is nothing to remove, and foreign-key copies belong to their
    // relationship.
    if (row < 0 || attributes_->item(row, kName)->data(kForeignRole).toBool()) return;
    // The ID is read before removeRow destroys the item. A row added in this dialog has ID 0 and
    // is unknown to the model, so dropping the row is enough.
    if (const int32_t id = attributes_->item(row, kName)->data(kIdRole).toInt()) removed_.push_back(id);
    attributes_->removeRow(row);
  });

  auto* form = new QFormLayout;
  form->addRow(tr("&Name:"), name_);
  form->addRow(tr("&Table name:"), table_);
  auto* buttons_row = new QHBoxLayout;
  buttons_row->addWidget(add);
  buttons_row->addWidget(remove);
  buttons_row->addStretch();
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &EntityDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &EntityDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(attributes_, 1);
  layout->addLayout(buttons_row);
  layout->addWidget(buttons);
  resize(720, 440);
}

// Appends the row at the end of the table. Every column must get its item or widget here, since
// RowAt reads them all without checking for null.
void EntityDialog::AddRow(const AttributeRow& row) {
  const int r = attributes_->rowCount();
  attributes_->insertRow(r);
  auto* name = new QTableWidgetItem(Text(row.name));
  name->setData(kIdRole, row.id);
  name->setData(kForeignRole, row.foreign_key);
  if (row.foreign_key) {
    name->setFlags(name->flags() & ~Qt::ItemIsEditable);
    name->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
    name->setToolTip(tr("A foreign key: its relationship carries it here"));
  }
  attributes_->setItem(r, kName, name);
  auto* type = new QComboBox;
  if (project_.Types)
    for (const auto& t : *project_.Types) type->addItem(Text(t.PHNAME), static_cast<int>(t.ID));
  // The combo box is searched by type ID, not by position. An ID that isn't in the list selects
  // nothing, and RowAt then reads the type as 0.
  type->setCurrentIndex(type->findData(row.type));
  type->setEnabled(!row.foreign_key);
  attributes_->setCellWidget(r, kType, type);
  auto* length = new QSpinBox;
  // The spin box clamps what it is given: a length of -1 would show, and be read back, as 0. The
  // upper limit is 1073741824.
  length->setRange(0, 1 << 30);
  length->setValue(row.length);
  length->setEnabled(!row.foreign_key);
  attributes_->setCellWidget(r, kLength, length);
  attributes_->setCellWidget(r, kPrimaryKey, CheckCell(row.primary_key, !row.foreign_key));
  attributes_->setCellWidget(r, kNotNull, CheckCell(row.not_null, !row.foreign_key));
}

// The inverse of AddRow. The casts rely on the widget kinds that AddRow puts into these columns.
AttributeRow EntityDialog::RowAt(int r) const {
  AttributeRow row;
  const QTableWidgetItem* name = attributes_->item(r, kName);
  row.id = name->data(kIdRole).toInt();
  row.foreign_key = name->data(kForeignRole).toBool();
  row.name = name->text().toStdString();
  const auto* type = static_cast<QComboBox*>(attributes_->cellWidget(r, kType));
  row.type = type->currentData().toInt();
  row.length = static_cast<QSpinBox*>(attributes_->cellWidget(r, kLength))->value();
  row.primary_key = Checked(attributes_, r, kPrimaryKey);
  row.not_null = Checked(attributes_, r, kNotNull);
  return row;
}

// Only the entity's ID comes from original_; the names and rows are read from the widgets, in
// table order.
EntityEdit EntityDialog::edit() const {
  EntityEdit copy;
  copy.entity = original_.entity;
  copy.name = name_->text().toStdString();
  copy.table_name = table_->text().toStdString();
  copy.removed = removed_;
  for (int r = 0; r < attributes_->rowCount(); ++r) copy.rows.push_back(RowAt(r));
  return copy;
}

void EntityDialog::accept() {
  const EntityEdit copy = edit();
  // The check comes before any write, because Apply expects a copy without problems. Returning
  // without calling QDialog::accept keeps the dialog open with the user's input.
  if (const std::string problem = copy.Problem(); !problem.empty()) {
    CurrentDialogs().Show(DialogKind::Error, problem, DialogButtons::Ok);
    return;
  }
  copy.Apply(project_);
  QDialog::accept();
}

}  // namespace dravelin::gui
