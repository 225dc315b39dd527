// TImpGrid: the string grid every editor shows its lists in. Row 0 carries the column captions,
// column 0 the row captions (or numbers); each data row can carry the object it shows.
#pragma once

#include <QList>
#include <QStringList>
#include <QTableWidget>

namespace dravelin {
class TBase;
}

namespace dravelin::gui {

class TImpGrid : public QTableWidget {
  Q_OBJECT

 public:
  explicit TImpGrid(QWidget* parent = nullptr);

  // Captions of row 0, one per column; sets the column count.
  void setHeaderCol(const QStringList& captions);
  // Captions of column 0, one per row from row 1.
  void setHeaderRow(const QStringList& captions);
  // Column widths in pixels, one per column from column 0.
  void setColWidth(const QList<int>& widths);
  // Sets the data row count (at least one), keeping row 0 for the captions.
  void setDataRows(int rows);
  // The text of a cell (row 0 is the caption row); writing makes the cell when needed and does
  // nothing outside the grid.
  void setCell(int row, int column, const QString& text);
  QString cell(int row, int column) const;
  // The object shown in a row, or nullptr (an empty row).
  void setRowObject(int row, TBase* object);
  TBase* rowObject(int row) const;
  // The object of the current data row, or nullptr.
  TBase* currentObject() const;

 signals:
  // A data cell was double-clicked (row from 1).
  void cellActivated(int row, int column);

 private:
  QStringList header_col_;
};

}  // namespace dravelin::gui
