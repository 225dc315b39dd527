// The push buttons of the editor forms: named for the window tests, and never the default button
// by focus alone, so Enter keeps meaning OK.
#pragma once

#include <QHBoxLayout>
#include <QPushButton>

namespace dravelin::gui {

inline QPushButton* FormButton(const QString& caption, const char* name) {
  auto* button = new QPushButton(caption);
  button->setObjectName(name);
  button->setAutoDefault(false);
  return button;
}

// The right-aligned row of a dialog's b_ok (the default button: Enter) and b_cancel.
struct OkCancelRow {
  QPushButton* ok;
  QPushButton* cancel;
  QHBoxLayout* row;
};
inline OkCancelRow MakeOkCancelRow() {
  OkCancelRow made{FormButton(QObject::tr("OK"), "b_ok"),
                   FormButton(QObject::tr("Cancel"), "b_cancel"), new QHBoxLayout};
  made.ok->setDefault(true);
  made.row->addStretch();
  made.row->addWidget(made.ok);
  made.row->addWidget(made.cancel);
  return made;
}

}  // namespace dravelin::gui
