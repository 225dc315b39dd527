// dravelin-gui: the desktop program. Model files named on the command line are opened.
#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>

#include "core/platform/dialogs.h"
#include "core/platform/pump.h"
#include "gui/main_window.h"
#include "gui/message_dialogs.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("dravelin");
  QApplication::setApplicationDisplayName("Dravelin");
  QApplication::setApplicationVersion(DRAVELIN_VERSION);
  QApplication::setDesktopFileName("dravelin");
  // the icon drawn at each size, so it needs no image plugin for SVG
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128, 256})
    icon.addFile(QString(":/desktop/icons/dravelin-%1.png").arg(size), QSize(size, size));
  QApplication::setWindowIcon(QIcon::fromTheme("dravelin", icon));

  QCommandLineParser options;
  options.setApplicationDescription("Database design: models, diagrams and SQL scripts.");
  options.addHelpOption();
  options.addVersionOption();
  options.addPositionalArgument("models", "model files to open (.dmx or .dm2)", "[models...]");
  options.process(app);

  dravelin::gui::MessageDialogs dialogs;
  dravelin::ScopedDialogs scope(dialogs);
  // long runs (a script's generation) let the window repaint and take a Stop between their steps
  dravelin::SetMessagePump([] { QCoreApplication::processEvents(); });
  dravelin::gui::MainWindow window;
  window.loadGallery();
  window.show();
  for (const QString& path : options.positionalArguments()) window.openFile(path);
  return QApplication::exec();
}
