// The file dialogs of the program's windows behind one replaceable function, so window tests can
// answer them.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace dravelin::gui {

enum class FileChoice { Open, Save };

// Asks for a file to open or to save (title, starting file, filter); empty when cancelled.
using FileChooser = std::function<QString(QWidget* parent, FileChoice choice, const QString& title,
                                          const QString& start, const QString& filter)>;

// Shows the chooser installed, by default the standard file dialogs.
QString ChooseFile(QWidget* parent, FileChoice choice, const QString& title, const QString& start,
                   const QString& filter);
// Installs a chooser (an empty function restores the standard dialogs).
void SetFileChooser(FileChooser chooser);

}  // namespace dravelin::gui
