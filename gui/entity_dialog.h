// The entity dialog: the entity's name and table name and its attributes in a table (name, type,
// length, primary key, NOT NULL), edited on a working copy that OK writes into the model.
// Foreign-key copies are shown greyed; their relationships own them.
#pragma once

#include <QDialog>

#include "gui/entity_edit.h"

class QLineEdit;
class QTableWidget;

namespace dravelin::gui {

class EntityDialog : public QDialog {
  Q_OBJECT

 public:
  EntityDialog(TProjekt& project, int32_t entity, QWidget* parent = nullptr);

  // The working copy as the widgets hold it now.
  EntityEdit edit() const;
  // Checks the copy and writes it into the model, closing the dialog; a problem is reported
  // through the core's message boxes and the dialog stays.
  void accept() override;

 private:
  void AddRow(const AttributeRow& row);
  AttributeRow RowAt(int row) const;

  TProjekt& project_;
  EntityEdit original_;
  std::vector<int32_t> removed_;
  QLineEdit* name_;
  QLineEdit* table_;
  QTableWidget* attributes_;
};

}  // namespace dravelin::gui
