// The row every editor form is built of: a caption whose mnemonic focuses the field, the field,
// and optionally a button beside it.
#pragma once

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace dravelin::gui {

inline void AddFieldRow(QFormLayout& form, const QString& caption, QWidget* field,
                        QWidget* beside = nullptr) {
  auto* label = new QLabel(caption);
  label->setBuddy(field);
  if (!beside) {
    form.addRow(label, field);
    return;
  }
  auto* row = new QHBoxLayout;
  row->addWidget(field, 1);
  row->addWidget(beside);
  form.addRow(label, row);
}

}  // namespace dravelin::gui
