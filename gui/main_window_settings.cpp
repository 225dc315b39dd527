// What the main window keeps in the user's settings: the recent files and its placement.
#include <QByteArray>
#include <QFileInfo>
#include <QMenu>

#include "gui/main_window.h"

namespace dravelin::gui {

void MainWindow::FillRecentMenu(QMenu& menu) {
  menu.clear();
  int number = 0;
  for (const std::string& file : workspace_.RecentFiles()) {
    const QString path = QString::fromStdString(file);
    // "&1 name" gives each item its number as the mnemonic
    QAction* action =
        menu.addAction(QString("&%1 %2").arg(++number).arg(QFileInfo(path).fileName()), this,
                       [this, path] { openFile(path); });
    action->setToolTip(path);
    action->setStatusTip(path);
  }
  if (number == 0) menu.addAction(tr("No recent files"))->setEnabled(false);
}

namespace {
constexpr const char* kGeometry = "MainWindowGeometry";
constexpr const char* kState = "MainWindowState";
}  // namespace

void MainWindow::RestorePlacement() {
  const auto read = [this](const char* name) {
    return QByteArray::fromBase64(QByteArray::fromStdString(workspace_.ReadDesktopValue(name)));
  };
  if (const QByteArray geometry = read(kGeometry); !geometry.isEmpty()) restoreGeometry(geometry);
  if (const QByteArray state = read(kState); !state.isEmpty()) restoreState(state);
}

void MainWindow::SavePlacement() {
  workspace_.WriteDesktopValue(kGeometry, saveGeometry().toBase64().toStdString());
  workspace_.WriteDesktopValue(kState, saveState().toBase64().toStdString());
}

}  // namespace dravelin::gui
