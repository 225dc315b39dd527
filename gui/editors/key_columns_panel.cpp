/*
 * Joins two grids, four buttons and a summary line for picking a key's columns from an entity's
 * attributes. The panel keeps no column list of its own: clicks become hook calls that change the
 * caller's columns, and Refresh then reads texts and summary back through the hooks. The attribute
 * grid is filled once, in the constructor, while the columns grid stays blank until the first
 * Refresh. Hooks count rows from 0 and the grids from 1, hence the shifts by one.
 */
#include "gui/editors/key_columns_panel.h"
#include "gui/editors/editor_parts.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/editors/imp_grid.h"
#include "gui/qt_text.h"

namespace dravelin::gui {

namespace {

TImpGrid* Grid(const char* name, const QStringList& captions) {
  auto* grid = new TImpGrid;
  grid->setObjectName(name);
  // Setting the captions makes the columns, without which later widths and cell texts would have
  // no place to go.
  grid->setHeaderCol(captions);
  grid->setMinimumWidth(200);
  return grid;
}

}  // namespace

KeyColumnsPanel::KeyColumnsPanel(const WorkingList<TAtribut>& attributes,
                                 const char* attribute_grid, const char* column_grid,
                                 const QStringList& attribute_captions,
                                 const QStringList& column_captions, Hooks hooks, QWidget* parent)
    : QWidget(parent), hooks_(std::move(hooks)) {
  attributes_ = Grid(attribute_grid, attribute_captions);
  columns_ = Grid(column_grid, column_captions);
  // a mark beside the attribute's name; the column's name beside its order
  attributes_->setColumnWidth(0, 40);
  columns_->setColumnWidth(0, 150);
  add_ = NamedButton(tr("&Add >"), "SpeedButton1");
  remove_ = NamedButton(tr("< &Remove"), "SpeedButton2");
  up_ = NamedButton(tr("&Up"), "b_up");
  down_ = NamedButton(tr("Do&wn"), "b_down");
  buttons_ = new QWidget;
  buttons_->setObjectName("Panel5");
  auto* column = new QVBoxLayout(buttons_);
  column->setContentsMargins(0, 0, 0, 0);
  column->addStretch();
  for (QPushButton* b : {add_, remove_, up_, down_}) column->addWidget(b);
  column->addStretch();
  summary_ = new QLineEdit;
  summary_->setObjectName("e_vyraz");
  summary_->setReadOnly(true);

  auto* attributes_label = new QLabel(tr("Attri&butes:"));
  attributes_label->setBuddy(attributes_);
  auto* columns_label = new QLabel(tr("C&olumns:"));
  columns_label->setBuddy(columns_);
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(attributes_label, 0, 0);
  layout->addWidget(columns_label, 0, 2);
  layout->addWidget(attributes_, 1, 0);
  layout->addWidget(buttons_, 1, 1);
  layout->addWidget(columns_, 1, 2);
  layout->addWidget(summary_, 2, 0, 1, 3);
  layout->setColumnStretch(0, 1);
  layout->setColumnStretch(2, 1);

  attributes_->setDataRows(static_cast<int>(attributes.size()));
  for (size_t i = 0; i < attributes.size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    // The grid keeps a bare pointer to the attribute, so the list's attributes must live as long
    // as the panel is in use.
    attributes_->setRowObject(row, attributes[i].get());
    const std::vector<std::string> cells = hooks_.attribute_cells(*attributes[i]);
    for (size_t c = 0; c < cells.size(); ++c)
      attributes_->setCell(row, static_cast<int>(c), Q(cells[c]));
  }
  if (!attributes.empty()) attributes_->setCurrentCell(1, 0);

  connect(add_, &QPushButton::clicked, this, &KeyColumnsPanel::Add);
  connect(attributes_, &TImpGrid::cellActivated, this, &KeyColumnsPanel::Add);
  const auto remove = [this] {
    // Grid row 3 is row 2 of the list. After its removal Refresh gets 3 - 2 = 1, the column above;
    // for grid row 1 it gets -1, which Refresh raises to 0.
    hooks_.remove(columns_->currentRow() - 1);
    Refresh(columns_->currentRow() - 2);
  };
  connect(remove_, &QPushButton::clicked, this, remove);
  connect(columns_, &TImpGrid::cellActivated, this, [this, remove](int row, int column) {
    if (column == 1 && hooks_.toggle) {
      hooks_.toggle(row - 1);
      Refresh(row - 1);
    } else {
      remove();
    }
  });
  connect(up_, &QPushButton::clicked, this, [this] { Move(-1); });
  connect(down_, &QPushButton::clicked, this, [this] { Move(+1); });
}

void KeyColumnsPanel::ChainTabs(const std::vector<QWidget*>& before,
                                const std::vector<QWidget*>& after) const {
  std::vector<QWidget*> chain = before;
  chain.insert(chain.end(), {attributes_, add_, remove_, up_, down_, columns_, summary_});
  chain.insert(chain.end(), after.begin(), after.end());
  for (size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void KeyColumnsPanel::Refresh(int current) {
  const std::vector<std::vector<std::string>> rows = hooks_.column_rows();
  columns_->setDataRows(static_cast<int>(rows.size()));
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < rows[r].size(); ++c)
      columns_->setCell(static_cast<int>(r) + 1, static_cast<int>(c), Q(rows[r][c]));
  const int last = static_cast<int>(rows.size()) - 1;
  // std::clamp needs its low bound not above its high one, so an empty list skips it. With 3
  // columns, current 5 becomes 2 and selects grid row 3.
  if (last >= 0) columns_->setCurrentCell(std::clamp(current, 0, last) + 1, 0);
  summary_->setText(Q(hooks_.joined()));
}

void KeyColumnsPanel::Add() {
  // The blank row of an empty attribute grid carries no object, so add gets nullptr; KeyColumns
  // refuses that and duplicates, and then the selection stays put. A new column lands last, hence
  // size - 1.
  if (hooks_.add(static_cast<const TAtribut*>(attributes_->currentObject())))
    Refresh(static_cast<int>(hooks_.column_rows().size()) - 1);
}

void KeyColumnsPanel::Move(int step) {
  // The hook answers where the column is now, so the selection follows it: grid row 2 moved up is
  // list row 1 going to 0, then grid row 1. At either end the same row comes back.
  Refresh(hooks_.move(columns_->currentRow() - 1, step));
}

}  // namespace dravelin::gui
