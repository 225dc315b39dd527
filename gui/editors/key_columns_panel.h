// The column picker the index and alternate-key editors share: the entity's attributes in one
// grid, the key's columns in another, the buttons between them (add, remove, up, down) and the
// columns' names joined below. What the buttons do is the caller's (see HooksFor).
#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "gui/editors/entity_form.h"

class QLineEdit;
class QPushButton;

namespace dravelin::gui {

class TImpGrid;

class KeyColumnsPanel : public QWidget {
 public:
  struct Hooks {
    std::function<std::vector<std::string>(const TAtribut&)> attribute_cells;
    std::function<std::vector<std::vector<std::string>>()> column_rows;
    std::function<std::string()> joined;
    std::function<bool(const TAtribut*)> add;    // whether a column was added
    std::function<void(int row)> remove;         // rows from 0
    std::function<int(int row, int step)> move;  // the row the column is at afterwards
    // A double-click on a column's second cell (unset: it removes, as on the first).
    std::function<void(int row)> toggle;
  };

  // The grids take those object names and captions (row 0); the attribute grid shows every
  // attribute of the list, from row 1 in list order.
  KeyColumnsPanel(const WorkingList<TAtribut>& attributes, const char* attribute_grid,
                  const char* column_grid, const QStringList& attribute_captions,
                  const QStringList& column_captions, Hooks hooks, QWidget* parent = nullptr);

  TImpGrid* attributeGrid() const { return attributes_; }
  TImpGrid* columnGrid() const { return columns_; }
  // Panel5: the buttons; e_vyraz: the joined names (read only).
  QWidget* buttons() const { return buttons_; }
  QLineEdit* summary() const { return summary_; }
  // Tab moves through before, the panel's own widgets, then after.
  void ChainTabs(const std::vector<QWidget*>& before, const std::vector<QWidget*>& after) const;
  // Refills the column grid and the joined names; current (from 0) becomes the current column.
  void Refresh(int current = -1);

 private:
  void Add();
  void Move(int step);

  Hooks hooks_;
  TImpGrid *attributes_, *columns_;
  QWidget* buttons_;
  QPushButton *add_, *remove_, *up_, *down_;
  QLineEdit* summary_;
};

// The hooks that add, remove, move and join through the key's private columns; the caller adds
// the cells of both grids and the toggle.
template <class Columns>
KeyColumnsPanel::Hooks HooksFor(Columns& columns) {
  KeyColumnsPanel::Hooks hooks;
  hooks.joined = [&columns] { return columns.Joined(); };
  hooks.add = [&columns](const TAtribut* a) { return columns.Add(a); };
  hooks.remove = [&columns](int row) { columns.Remove(row); };
  hooks.move = [&columns](int row, int step) { return columns.Move(row, step); };
  return hooks;
}

}  // namespace dravelin::gui
