// Edit fields and check boxes made with the object names the tests and the editors' rules find
// them by.
#pragma once

#include <QCheckBox>
#include <QLineEdit>

namespace dravelin::gui {

inline QLineEdit* NamedEdit(const char* name) {
  auto* edit = new QLineEdit;
  edit->setObjectName(name);
  return edit;
}

inline QCheckBox* NamedCheck(const QString& caption, const char* name) {
  auto* box = new QCheckBox(caption);
  box->setObjectName(name);
  return box;
}

}  // namespace dravelin::gui
