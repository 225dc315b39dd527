/*
 * Makes the widgets and layouts that the editors share. The Named functions create single
 * controls, the Make functions return rows whose layout the caller must still place, and the
 * Arrange functions install the finished layout on a dialog, which then owns the widgets in it.
 */
#include "gui/editors/editor_parts.h"

#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace dravelin::gui {

QLineEdit* NamedEdit(const char* name) {
  auto* edit = new QLineEdit;
  edit->setObjectName(name);
  return edit;
}

QCheckBox* NamedCheck(const QString& caption, const char* name) {
  auto* box = new QCheckBox(caption);
  box->setObjectName(name);
  return box;
}

QPushButton* NamedButton(const QString& caption, const char* name) {
  auto* button = new QPushButton(caption);
  button->setObjectName(name);
  button->setAutoDefault(false);  // focus alone never makes it the default: Enter keeps meaning OK
  return button;
}

SizeRow MakeSizeRow(QLineEdit* length, QLineEdit* decimals) {
  SizeRow row{new QHBoxLayout, new QLabel(QObject::tr("&Length:")),
              new QLabel(QObject::tr("D&ecimals:"))};
  // The buddy is what makes the caption's mnemonic move the focus to the edit.
  row.length_label->setBuddy(length);
  row.decimals_label->setBuddy(decimals);
  length->setMaximumWidth(80);
  decimals->setMaximumWidth(80);
  row.layout->addWidget(row.length_label);
  row.layout->addWidget(length);
  row.layout->addSpacing(12);
  row.layout->addWidget(row.decimals_label);
  row.layout->addWidget(decimals);
  // The stretch takes the spare width, so the two edits stay together at the left.
  row.layout->addStretch();
  return row;
}

OkCancelRow MakeOkCancelRow(const char* cancel_name) {
  OkCancelRow row{new QHBoxLayout, NamedButton(QObject::tr("OK"), "b_ok"),
                  NamedButton(QObject::tr("Cancel"), cancel_name)};
  // NamedButton switched autoDefault off for both buttons, so the default has to be given to OK
  // explicitly.
  row.ok->setDefault(true);
  row.layout->addStretch();
  row.layout->addWidget(row.ok);
  row.layout->addWidget(row.cancel);
  return row;
}

void ArrangeEditor(QDialog& dialog, QLayout* names, QGroupBox* constraints,
                   QPlainTextEdit* description, QScrollArea* properties, QLayout* buttons) {
  auto* description_label = new QLabel(QObject::tr("&Description:"));
  description_label->setBuddy(description);
  auto* properties_label = new QLabel(QObject::tr("User-defined p&roperties:"));
  properties_label->setBuddy(properties);
  // Constructed on the dialog, the grid becomes its layout, so the dialog must not have one
  // already.
  auto* layout = new QGridLayout(&dialog);
  layout->addLayout(names, 0, 0);
  layout->addWidget(constraints, 0, 1);
  layout->addWidget(description_label, 1, 0);
  layout->addWidget(properties_label, 1, 1);
  layout->addWidget(description, 2, 0);
  layout->addWidget(properties, 2, 1);
  // The buttons span both columns, so their row reaches the dialog's right edge.
  layout->addLayout(buttons, 3, 0, 1, 2);
  // Spare width is shared 3 to 2 between the columns; spare height goes only to row 2, the
  // description and the properties, because no other row has a stretch.
  layout->setColumnStretch(0, 3);
  layout->setColumnStretch(1, 2);
  layout->setRowStretch(2, 1);
}

void ArrangeListEditor(QDialog& dialog, QWidget* grid, std::initializer_list<QWidget*> side,
                       QLayout* buttons) {
  auto* column = new QVBoxLayout;
  for (QWidget* widget : side)
    if (widget)
      column->addWidget(widget);
    else
      column->addSpacing(12);
  // Keeps the side buttons packed at the top when the grid is taller than they are.
  column->addStretch();
  auto* top = new QHBoxLayout;
  top->addWidget(grid, 1);
  top->addLayout(column);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addLayout(top, 1);
  layout->addLayout(buttons);
}

}  // namespace dravelin::gui
