// Fonts and images need a QGuiApplication; a display does not. The command-line program and the
// tests make one on the offscreen platform unless the environment chose another.
#pragma once

namespace dravelin::render {

// Creates the process's QGuiApplication when there is none yet; it lives until the program ends.
// Qt's messages below errors are then dropped.
void EnsureGuiApplication();

}  // namespace dravelin::render
