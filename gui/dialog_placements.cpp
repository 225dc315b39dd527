#include "gui/dialog_placements.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>

#include "gui/workspace.h"

namespace dravelin::gui {

namespace {

constexpr char kRestored[] = "dravelinPlacementRestored";

// The program's own dialogs, known by their object names; Qt's message boxes and file
// choosers place themselves.
QDialog* OwnDialog(QObject* watched) {
  auto* dialog = qobject_cast<QDialog*>(watched);
  if (!dialog || !dialog->isWindow() || dialog->objectName().isEmpty()) return nullptr;
  if (QByteArray(dialog->metaObject()->className()).startsWith('Q')) return nullptr;
  return dialog;
}

std::string KeyOf(const QDialog& dialog) {
  return "Dialog." + dialog.objectName().toStdString();
}

}  // namespace

DialogPlacements::DialogPlacements(Workspace& workspace, QObject* parent)
    : QObject(parent), workspace_(workspace) {
  qApp->installEventFilter(this);
}

DialogPlacements::~DialogPlacements() {
  qApp->removeEventFilter(this);
}

bool DialogPlacements::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Show && event->type() != QEvent::Hide) return false;
  QDialog* dialog = OwnDialog(watched);
  if (!dialog) return false;
  if (event->type() == QEvent::Show) {
    // once per dialog: a dialog shown again keeps where the user has it now
    if (dialog->property(kRestored).toBool()) return false;
    dialog->setProperty(kRestored, true);
    const QByteArray geometry = QByteArray::fromBase64(
        QByteArray::fromStdString(workspace_.ReadDesktopValue(KeyOf(*dialog))));
    if (!geometry.isEmpty()) dialog->restoreGeometry(geometry);
  } else {
    workspace_.WriteDesktopValue(KeyOf(*dialog), dialog->saveGeometry().toBase64().toStdString());
  }
  return false;
}

}  // namespace dravelin::gui
