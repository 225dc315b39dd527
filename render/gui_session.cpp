// The process's QGuiApplication for headless drawing.
#include "render/gui_session.h"

#include <QGuiApplication>
#include <iostream>

namespace dravelin::render {

namespace {

// Qt's own notes (about its runtime folder, fonts and the like) are not a headless program's
// output; only its errors reach stderr.
void ErrorsOnly(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg)
    std::cerr << "Qt: " << message.toStdString() << '\n';
}

}  // namespace

void EnsureGuiApplication() {
  if (QGuiApplication::instance()) return;
  qInstallMessageHandler(ErrorsOnly);
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "dravelin";
  static char* argv[] = {name, nullptr};
  static QGuiApplication application(argc, argv);
}

}  // namespace dravelin::render
