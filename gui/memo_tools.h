// The file, print and font commands of the program's SQL editors, for every window that shows one.
#pragma once

#include <QString>

class QWidget;
class QsciScintilla;

namespace dravelin::gui {

// Replaces the editor's text with the file's (UTF-8); a file that cannot be read is reported
// through the core's message boxes, the text kept and false answered.
bool LoadMemoFile(QsciScintilla& memo, const QString& path);
// The print dialog (a PDF file named after the title when no printer is installed); OK prints
// the editor's text.
void PrintMemo(QWidget* owner, QsciScintilla& memo, const QString& title);
// The font dialog preset with the editor's font; OK gives the editor the chosen font.
void ChooseMemoFont(QWidget* owner, QsciScintilla& memo);

}  // namespace dravelin::gui
