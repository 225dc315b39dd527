// A window on a script or a report: the editor component with SQL colouring (keywords, strings,
// comments), line numbers and find; Save As writes the text to a file.
#pragma once

#include <Qsci/qsciscintilla.h>

namespace dravelin::gui {

class ScriptView : public QsciScintilla {
  Q_OBJECT

 public:
  // Shows the text; read_only for a report the user only reads.
  ScriptView(const QString& text, bool read_only, QWidget* parent = nullptr);

  // Finds the text from the cursor on (wrapping), letter case ignored; selects it and answers
  // true, or false when it is not there.
  bool findText(const QString& text);
  // Writes the text to the file (UTF-8); a failure is reported through the core's message boxes
  // and false answered.
  bool saveTo(const QString& path);
};

}  // namespace dravelin::gui
