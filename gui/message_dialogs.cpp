/*
 * Turns the core's request for a message into a modal Qt message box, and the button pressed back
 * into the core's answer. Show maps the kind to an icon and the requested set to Qt's standard
 * buttons, waits in exec until the box closes, then translates the result. Nothing is kept between
 * calls.
 */
#include "gui/message_dialogs.h"

#include <QApplication>
#include <QMessageBox>

namespace dravelin::gui {

namespace {

QMessageBox::Icon IconOf(DialogKind kind) {
  switch (kind) {
    case DialogKind::Error:
      return QMessageBox::Critical;
    case DialogKind::Warning:
      return QMessageBox::Warning;
    case DialogKind::Confirmation:
      return QMessageBox::Question;
    case DialogKind::Information:
      break;
  }
  return QMessageBox::Information;
}

// DialogButtons::Cancel stands for Ok together with Cancel, not for Cancel alone. YesNoCancelAll
// adds Yes to All, which Show answers as All.
QMessageBox::StandardButtons ButtonsOf(DialogButtons buttons) {
  switch (buttons) {
    case DialogButtons::Ok:
      return QMessageBox::Ok;
    case DialogButtons::Cancel:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case DialogButtons::Yes:
      return QMessageBox::Yes;
    case DialogButtons::YesNo:
      return QMessageBox::Yes | QMessageBox::No;
    case DialogButtons::YesNoCancel:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case DialogButtons::YesNoCancelAll:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel | QMessageBox::YesToAll;
  }
  return QMessageBox::Ok;
}

}  // namespace

DialogResult MessageDialogs::Show(DialogKind kind, const std::string& message,
                                  DialogButtons buttons) {
  QMessageBox box(IconOf(kind), QApplication::applicationDisplayName(),
                  QString::fromStdString(message), ButtonsOf(buttons),
                  QApplication::activeWindow());
  switch (box.exec()) {
    case QMessageBox::Yes:
      return DialogResult::Yes;
    case QMessageBox::No:
      return DialogResult::No;
    case QMessageBox::Cancel:
      return DialogResult::Cancel;
    case QMessageBox::YesToAll:
      return DialogResult::All;
    default:
      break;
  }
  // Escape on a box without Cancel
  if (buttons == DialogButtons::YesNo) return DialogResult::No;
  // A press on Ok also arrives here, through the default case, so Ok is the answer for what is
  // left except the box with Yes alone.
  return buttons == DialogButtons::Yes ? DialogResult::Yes : DialogResult::Ok;
}

}  // namespace dravelin::gui
