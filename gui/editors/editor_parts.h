// The pieces the object editors' windows are built of: named fields and buttons, the row of
// length and decimals, the OK and Cancel row, and the common arrangement of names, constraints,
// description and user-defined properties.
#pragma once

#include <QString>
#include <initializer_list>

class QCheckBox;
class QDialog;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QWidget;

namespace dravelin::gui {

// A line edit, a check box and a push button with their object names; the button never becomes
// the default by focus, so Enter keeps meaning OK.
QLineEdit* NamedEdit(const char* name);
QCheckBox* NamedCheck(const QString& caption, const char* name);
QPushButton* NamedButton(const QString& caption, const char* name);

// Length and decimals side by side, each after its caption (whose mnemonic focuses it).
struct SizeRow {
  QHBoxLayout* layout;
  QLabel* length_label;
  QLabel* decimals_label;
};
SizeRow MakeSizeRow(QLineEdit* length, QLineEdit* decimals);

// OK (the default button, "b_ok") and Cancel (object name cancel_name) at the right.
struct OkCancelRow {
  QHBoxLayout* layout;
  QPushButton* ok;
  QPushButton* cancel;
};
OkCancelRow MakeOkCancelRow(const char* cancel_name = "b_cancel");

// The editor's arrangement: the name fields beside the constraints, the description beside the
// user-defined properties (both growing), the buttons below.
void ArrangeEditor(QDialog& dialog, QLayout* names, QGroupBox* constraints,
                   QPlainTextEdit* description, QScrollArea* properties, QLayout* buttons);

// A list editor's arrangement: the grid with its buttons in a column at its right (nullptr leaves
// a gap), the buttons row below.
void ArrangeListEditor(QDialog& dialog, QWidget* grid, std::initializer_list<QWidget*> side,
                       QLayout* buttons);

}  // namespace dravelin::gui
