/*
 * Routes each request for a file name to an installed function or, if there is none, to Qt's
 * standard dialogs.
 */
#include "gui/file_chooser.h"

#include <QFileDialog>

namespace dravelin::gui {

namespace {

FileChooser& Installed() {
  // Created on first use and empty, which tests as false in ChooseFile until SetFileChooser fills
  // it.
  static FileChooser chooser;
  return chooser;
}

}  // namespace

QString ChooseFile(QWidget* parent, FileChoice choice, const QString& title, const QString& start,
                   const QString& filter) {
  if (Installed()) return Installed()(parent, choice, title, start, filter);
  return choice == FileChoice::Open ? QFileDialog::getOpenFileName(parent, title, start, filter)
                                    : QFileDialog::getSaveFileName(parent, title, start, filter);
}

void SetFileChooser(FileChooser chooser) { Installed() = std::move(chooser); }

}  // namespace dravelin::gui
