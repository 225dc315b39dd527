/*
 * Shows the selected object's properties in a read-only table of two columns. showSelection()
 * keeps the project and the reference, then rebuilds title, rows and button from PropertiesOf();
 * the button sends the kept pair on with editRequested. The project is not owned, so the window
 * must be given another one, or nullptr, before that project goes away.
 */
#include "gui/properties_window.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "gui/qt_text.h"
#include "gui/selection_properties.h"

namespace dravelin::gui {

PropertiesWindow::PropertiesWindow(QWidget* parent)
    : QWidget(parent),
      title_(new QLabel(this)),
      table_(new QTableWidget(0, 2, this)),
      edit_(new QPushButton(tr("&Edit…"), this)) {
  setObjectName("properties");
  title_->setObjectName("propertiesTitle");
  QFont bold = title_->font();
  bold.setBold(true);
  title_->setFont(bold);
  table_->setObjectName("propertiesGrid");
  table_->setHorizontalHeaderLabels({tr("Property"), tr("Value")});
  table_->verticalHeader()->hide();
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionMode(QAbstractItemView::NoSelection);
  table_->setWordWrap(false);
  edit_->setObjectName("propertiesEdit");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addWidget(title_);
  layout->addWidget(table_, 1);
  layout->addWidget(edit_, 0, Qt::AlignRight);
  connect(edit_, &QPushButton::clicked, this, [this] {
    if (project_) emit editRequested(project_, ref_);
  });
  // Comes last because it fills the widgets made above; the window starts with "No model open" and
  // the button disabled.
  showSelection(nullptr, {}, 0);
}

void PropertiesWindow::showSelection(TProjekt* project, OutlineRef ref, size_t selected) {
  project_ = project;
  ref_ = ref;
  const SelectionProperties shown = project ? PropertiesOf(*project, ref, selected)
                                            : SelectionProperties{"No model open", {}, false};
  title_->setText(Q(shown.title));
  // Surplus rows are dropped with their items; in the rows that stay, setItem() deletes the old
  // item and takes ownership of the new one.
  table_->setRowCount(static_cast<int>(shown.rows.size()));
  for (int r = 0; r < table_->rowCount(); ++r) {
    const auto& [name, value] = shown.rows[static_cast<size_t>(r)];
    table_->setItem(r, 0, new QTableWidgetItem(Q(name)));
    auto* shown_value = new QTableWidgetItem(Q(value));
    shown_value->setToolTip(shown_value->text());  // the whole value where the column cuts it
    table_->setItem(r, 1, shown_value);
  }
  // Done after the filling, since the width follows the names now in the column.
  table_->resizeColumnToContents(0);
  edit_->setEnabled(shown.editable);
}

}  // namespace dravelin::gui
