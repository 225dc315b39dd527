// The text window: a generated script, a check report or a model object's text in the SQL editor,
// either viewed (Close only) or edited (OK and Cancel), with reading and writing files, printing,
// the font, find, undo and redo. The functions below open it the ways the program needs.
#pragma once

#include <QDialog>

#include "core/platform/text.h"
#include "gui/find_dialog.h"

class QsciPrinter;
class QToolButton;
class QsciScintilla;

namespace dravelin::gui {

class TextEditor : public QDialog {
  Q_OBJECT

 public:
  // A window in viewing mode (editing false) or editing mode.
  explicit TextEditor(bool editing, QWidget* parent = nullptr);

  QsciScintilla* memo() const { return memo_; }
  void setLines(const TextLines& lines);
  TextLines lines() const;
  // True when the window was closed with OK.
  bool result() const { return result_; }

  // Replaces the text with the file's (UTF-8); a file that cannot be read is reported through
  // the core's message boxes, the text kept and false answered.
  bool loadFile(const QString& path);
  // Writes the text to the file (UTF-8, replacing it only once written whole); a failure is
  // reported through the core's message boxes and false answered.
  bool saveFile(const QString& path);
  // Prints the text on the printer.
  void printTo(QsciPrinter& printer);
  // Searches from the selection in the direction with the options, selects the match and moves
  // the focus to the text; false when there is none. An empty text does nothing.
  bool findText(const QString& text, const FindOptions& options);

 private:
  void ShowHistory();
  void Print();
  void ChooseFont();
  void ShowFind();

  QsciScintilla* memo_;
  QToolButton* undo_;
  QToolButton* redo_;
  FindDialog* find_ = nullptr;
  bool result_ = false;
};

// Shows the file in a viewing window, modally; a file that cannot be read is reported.
void ViewFile(QWidget* owner, const QString& path);
// Shows the lines in a viewing window, modally.
void ViewText(QWidget* owner, const TextLines& lines, const QString& title = {});
// Edits the lines in an editing window, modally: OK puts the text into the lines and answers
// true; Cancel or closing leaves them as they were and answers false.
bool EditTextModal(QWidget* owner, TextLines& lines);
// Opens a script file by the "edit" setting: 0 ViewFile; 1 the program of the "extedit" setting,
// started directly (no shell) with the file as its one argument; 2 the desktop's own opener.
// A program that does not start is reported through the core's message boxes; false then.
bool ViewScriptFile(QWidget* owner, const QString& path, int edit, const QString& extedit);

// Writes the text to the file as UTF-8, replacing the file only once written whole; a failure is
// reported through the core's message boxes and false answered.
bool SaveText(const QString& path, const QString& text);

}  // namespace dravelin::gui
