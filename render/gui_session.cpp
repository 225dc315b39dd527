// The process's QGuiApplication for headless drawing.
#include "render/gui_session.h"

#include <QGuiApplication>

namespace dravelin::render {

void EnsureGuiApplication() {
  if (QGuiApplication::instance()) return;
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "dravelin";
  static char* argv[] = {name, nullptr};
  static QGuiApplication application(argc, argv);
}

}  // namespace dravelin::render
