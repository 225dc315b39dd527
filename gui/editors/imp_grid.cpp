/*
 * Keeps captions and data in one table: captions sit in ordinary cells of row 0, data starts at
 * row 1, and the object behind a row travels in its column 0 cell. Callers set the captions first,
 * as these make the columns, then size the rows with setDataRows, which blanks them, and then
 * write texts and objects. The grid stores the object pointers without owning them.
 */
#include "gui/editors/imp_grid.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <cmath>

namespace dravelin::gui {

namespace {
constexpr int kObjectRole = Qt::UserRole + 1;
}

TImpGrid::TImpGrid(QWidget* parent) : QTableWidget(parent) {
  // row 0 and column 0 are the grid's own fixed cells, so Qt's headers stay hidden
  horizontalHeader()->hide();
  verticalHeader()->hide();
  horizontalHeader()->setStretchLastSection(true);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setTabKeyNavigation(false);  // Tab leaves the grid for the next control
  // A font 15 pixels high gives 1.2 * 15 = 18, plus 4, so rows of 22 pixels.
  verticalHeader()->setDefaultSectionSize(
      static_cast<int>(std::lround(1.2 * QFontMetrics(font()).height())) + 4);
  setRowCount(2);
  connect(this, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
    if (row > 0) emit cellActivated(row, column);
  });
}

void TImpGrid::setHeaderCol(const QStringList& captions) {
  header_col_ = captions;
  setColumnCount(static_cast<int>(captions.size()));
  for (int c = 0; c < captions.size(); ++c) {
    setCell(0, c, captions[c]);
    item(0, c)->setFlags(Qt::ItemIsEnabled);
    item(0, c)->setBackground(palette().button());
  }
}

void TImpGrid::setHeaderRow(const QStringList& captions) {
  setDataRows(static_cast<int>(captions.size()));
  for (int r = 0; r < captions.size(); ++r) setCell(r + 1, 0, captions[r]);
}

void TImpGrid::setColWidth(const QList<int>& widths) {
  for (int c = 0; c < widths.size() && c < columnCount(); ++c) setColumnWidth(c, widths[c]);
}

void TImpGrid::setDataRows(int rows) {
  // Asking for 0 rows still leaves row 1, blank and without an object, so rowObject answers
  // nullptr for it.
  setRowCount(std::max(1, rows) + 1);
  for (int r = 1; r < rowCount(); ++r)
    for (int c = 0; c < columnCount(); ++c) setCell(r, c, {});
  for (int r = 1; r < rowCount(); ++r) setRowObject(r, nullptr);
  // Writes the captions again and resets the column count to their number, so columns set up any
  // other way do not survive this call.
  setHeaderCol(header_col_);
}

void TImpGrid::setCell(int row, int column, const QString& text) {
  if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return;
  QTableWidgetItem* cell = item(row, column);
  if (!cell) {
    cell = new QTableWidgetItem;
    setItem(row, column, cell);
  }
  cell->setText(text);
}

QString TImpGrid::cell(int row, int column) const {
  const QTableWidgetItem* cell = item(row, column);
  return cell ? cell->text() : QString();
}

void TImpGrid::setRowObject(int row, TBase* object) {
  // Writing the text back over itself creates the cell if it is missing.
  setCell(row, 0, cell(row, 0));
  if (item(row, 0))  // a grid without columns has no cell to carry it
    item(row, 0)->setData(kObjectRole, QVariant::fromValue(static_cast<void*>(object)));
}

TBase* TImpGrid::rowObject(int row) const {
  // Row 0 and the -1 Qt gives when nothing is current both answer nullptr.
  const QTableWidgetItem* cell = row > 0 ? item(row, 0) : nullptr;
  return cell ? static_cast<TBase*>(cell->data(kObjectRole).value<void*>()) : nullptr;
}

TBase* TImpGrid::currentObject() const {
  return rowObject(currentRow());
}

}  // namespace dravelin::gui
