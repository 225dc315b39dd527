// What the editor tests share: the example model opened in a workspace of its own, with every
// message box answered from a script, and look-ups of its entities and of a dialog's widgets.
#pragma once

#include <QWidget>
#include <string>

#include "core/platform/dialogs.h"
#include "core/project/projekt.h"
#include "gui/workspace.h"

inline const char* const kExample = DRAVELIN_SOURCE_DATA_DIR "/examples/orders.dmx";

struct ExampleModel {
  dravelin::ScriptedDialogs dialogs;
  dravelin::ScopedDialogs scope{dialogs};
  dravelin::gui::Workspace workspace;
  dravelin::TProjekt& project{workspace.Open(kExample)};
};

// The entity of that name; fails the test program when there is none.
inline const dravelin::TEntita& EntityNamed(const dravelin::TProjekt& p, const std::string& name) {
  for (const dravelin::TEntita& e : p.Entities)
    if (e.NAME.str() == name) return e;
  qFatal("no entity %s", name.c_str());
}

// The dialog's widget of that object name; fails the test program when there is none.
template <class T>
T* Child(QWidget& dialog, const char* name) {
  T* widget = dialog.findChild<T*>(name);
  if (!widget) qFatal("no widget %s", name);
  return widget;
}
