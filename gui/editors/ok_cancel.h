// The OK and Cancel buttons at the bottom right of an editor: OK (b_ok) is the default button,
// Cancel (b_cancel) never takes Enter.
#pragma once

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>

namespace dravelin::gui {

inline QHBoxLayout* OkCancelRow(QPushButton*& ok, QPushButton*& cancel) {
  ok = new QPushButton(QCoreApplication::translate("Editors", "OK"));
  ok->setObjectName("b_ok");
  ok->setDefault(true);
  cancel = new QPushButton(QCoreApplication::translate("Editors", "Cancel"));
  cancel->setObjectName("b_cancel");
  cancel->setAutoDefault(false);
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(ok);
  row->addWidget(cancel);
  return row;
}

}  // namespace dravelin::gui
