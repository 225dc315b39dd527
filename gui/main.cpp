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
  QApplication::setWindowIcon(QIcon::fromTheme("dravelin", QIcon(":/desktop/dravelin.svg")));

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
