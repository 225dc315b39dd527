/*
 * A dialog for reading or editing text, and the functions that run it. ViewFile(), ViewText() and
 * EditTextModal() each build a TextEditor, fill it and wait in exec(); only the last one takes the
 * text back, and only after OK. The toolbar works on the one editor component, memo_, whose
 * changes refresh the undo and redo buttons. ViewScriptFile() chooses between this window and
 * another program, and SaveText() is the common way to write text to a file.
 */
#include "gui/text_editor.h"

#include <Qsci/qsciprinter.h>
#include <Qsci/qsciscintilla.h>

#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QProcess>
#include <QSaveFile>
#include <QShortcut>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "core/platform/dialogs.h"
#include "gui/file_chooser.h"
#include "gui/memo_tools.h"
#include "gui/sql_lexer.h"

namespace dravelin::gui {

namespace {

QToolButton* Button(QWidget* parent, const char* name, const QString& caption,
                    const QString& tip) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setText(caption);
  button->setToolTip(tip);
  button->setAutoRaise(true);
  return button;
}

const QString kTextFiles = QObject::tr("SQL scripts (*.sql);;Text files (*.txt);;All files (*)");

}  // namespace

TextEditor::TextEditor(bool editing, QWidget* parent)
    : QDialog(parent), memo_(new QsciScintilla(this)) {
  setObjectName("Tf_texteditor");
  setWindowTitle(editing ? tr("Edit Text") : tr("Text"));
  memo_->setObjectName("Memo1");
  SetUpSqlEditor(*memo_);

  // the button named sb_save reads a file into the window and sb_load writes the window's text
  QToolButton* open = Button(this, "sb_save", tr("Open…"), tr("Replace the text by a file's"));
  QToolButton* save = Button(this, "sb_load", tr("Save As…"), tr("Write the text to a file"));
  QToolButton* print = Button(this, "sb_print", tr("Print…"), tr("Print the text"));
  QToolButton* font = Button(this, "sb_font", tr("Font…"), tr("Choose the text's font"));
  QToolButton* find = Button(this, "sb_find", tr("Find…"), tr("Find text (Ctrl+F)"));
  undo_ = Button(this, "sb_undo", tr("Undo"), tr("Undo the last change"));
  redo_ = Button(this, "sb_redo", tr("Redo"), tr("Redo the change undone"));
  QToolButton* close = Button(this, "sb_close", tr("Close"), tr("Close the window"));
  QToolButton* ok = Button(this, "sb_ok", tr("OK"), tr("Keep the edited text"));
  QToolButton* cancel = Button(this, "sb_cancel", tr("Cancel"), tr("Give the edits up"));
  // All three buttons exist in both modes; a window for reading shows Close, one for editing OK
  // and Cancel.
  close->setVisible(!editing);
  ok->setVisible(editing);
  cancel->setVisible(editing);

  auto* bar = new QHBoxLayout;
  for (QToolButton* b : {open, save, print, font, find, undo_, redo_}) bar->addWidget(b);
  bar->addStretch();
  for (QToolButton* b : {ok, cancel, close}) bar->addWidget(b);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addLayout(bar);
  layout->addWidget(memo_);

  connect(open, &QToolButton::clicked, this, [this] {
    const QString path = ChooseFile(this, FileChoice::Open, tr("Open"), {}, kTextFiles);
    // An empty path means no file was chosen, and the text stays as it is.
    if (!path.isEmpty()) loadFile(path);
  });
  connect(save, &QToolButton::clicked, this, [this] {
    const QString path = ChooseFile(this, FileChoice::Save, tr("Save As"), {}, kTextFiles);
    if (!path.isEmpty()) saveFile(path);
  });
  connect(print, &QToolButton::clicked, this, &TextEditor::Print);
  connect(font, &QToolButton::clicked, this, &TextEditor::ChooseFont);
  connect(find, &QToolButton::clicked, this, &TextEditor::ShowFind);
  // A shortcut of the whole window, so it also works while the text has the focus.
  auto* find_key = new QShortcut(QKeySequence::Find, this);
  find_key->setObjectName("a_findtext");
  connect(find_key, &QShortcut::activated, this, &TextEditor::ShowFind);
  connect(undo_, &QToolButton::clicked, memo_, &QsciScintilla::undo);
  connect(redo_, &QToolButton::clicked, memo_, &QsciScintilla::redo);
  // Undo and redo change the text too, so this one signal keeps both buttons right after typing
  // and after their own clicks.
  connect(memo_, &QsciScintilla::textChanged, this, &TextEditor::ShowHistory);
  connect(close, &QToolButton::clicked, this, &QDialog::reject);
  connect(ok, &QToolButton::clicked, this, [this] {
    // Set before accept() ends the exec() that the caller is waiting in.
    result_ = true;
    accept();
  });
  connect(cancel, &QToolButton::clicked, this, [this] {
    result_ = false;
    reject();
  });
  // No textChanged has come yet, so the buttons' first state is set by hand.
  ShowHistory();
  resize(800, 600);
}

void TextEditor::setLines(const TextLines& lines) {
  memo_->setText(QString::fromStdString(JoinLines(lines, "\n")));
  // Undo must not go back past the text handed in. The buttons are refreshed afterwards because
  // emptying the history sends no textChanged.
  memo_->SendScintilla(QsciScintilla::SCI_EMPTYUNDOBUFFER);
  ShowHistory();
}

TextLines TextEditor::lines() const { return SplitLines(memo_->text().toStdString()); }

void TextEditor::ShowHistory() {
  undo_->setEnabled(memo_->isUndoAvailable());
  redo_->setEnabled(memo_->isRedoAvailable());
}

bool TextEditor::loadFile(const QString& path) { return LoadMemoFile(*memo_, path); }

bool TextEditor::saveFile(const QString& path) { return SaveText(path, memo_->text()); }

void TextEditor::printTo(QsciPrinter& printer) { printer.printRange(memo_); }

void TextEditor::Print() { PrintMemo(this, *memo_, windowTitle()); }

void TextEditor::ChooseFont() { ChooseMemoFont(this, *memo_); }

void TextEditor::ShowFind() {
  // Made at the first use and then kept, so findNext is connected once; a second connection would
  // search twice for each click.
  if (!find_) {
    find_ = new FindDialog(this);
    connect(find_, &FindDialog::findNext, this, &TextEditor::findText);
  }
  find_->show();
  find_->raise();
}

bool TextEditor::findText(const QString& text, const FindOptions& options) {
  if (text.isEmpty()) return false;
  memo_->setFocus();
  int line = 0, index = 0;
  // After a match the cursor stands at its end, and a backward search from there would find the
  // same match again. Starting at the selection's beginning avoids this: in "ab ab" with the
  // second "ab" selected, the search starts at 3 and finds the one at 0.
  if (memo_->hasSelectedText() && !options.forward) {
    int to_line = 0, to_index = 0;
    memo_->getSelection(&line, &index, &to_line, &to_index);
  } else {
    memo_->getCursorPosition(&line, &index);
  }
  // The text is taken literally, not as a regular expression, and the search does not wrap: it
  // returns false at the end of the text, or at its start when going backward.
  return memo_->findFirst(text, false, options.match_case, options.whole_word, false,
                          options.forward, line, index, true);
}

void ViewFile(QWidget* owner, const QString& path) {
  TextEditor editor(false, owner);
  editor.setWindowTitle(QFileInfo(path).fileName());
  // A file that cannot be loaded opens no window.
  if (!editor.loadFile(path)) return;
  // Keeps Undo from going back past the file's text to the empty window.
  editor.memo()->SendScintilla(QsciScintilla::SCI_EMPTYUNDOBUFFER);
  editor.exec();
}

void ViewText(QWidget* owner, const TextLines& lines, const QString& title) {
  TextEditor editor(false, owner);
  if (!title.isEmpty()) editor.setWindowTitle(title);
  editor.setLines(lines);
  editor.exec();
}

bool EditTextModal(QWidget* owner, TextLines& lines) {
  TextEditor editor(true, owner);
  editor.setLines(lines);
  editor.exec();
  // Without OK the caller's lines are left untouched.
  if (!editor.result()) return false;
  lines = editor.lines();
  return true;
}

bool ViewScriptFile(QWidget* owner, const QString& path, int edit, const QString& extedit) {
  // An edit of 1 starts the program named by extedit, 2 leaves the choice to the system, and any
  // other value uses the window here. The external program is not waited for, so true says only
  // that it was started.
  if (edit == 1) {
    // the program gets the file as one argument, whatever blanks or quotes its name holds
    if (QProcess::startDetached(extedit, {path})) return true;
    CurrentDialogs().Show(DialogKind::Error,
                          extedit.toStdString() + ": the program could not be started",
                          DialogButtons::Ok);
    return false;
  }
  if (edit == 2) {
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(path))) return true;
    CurrentDialogs().Show(DialogKind::Error, path.toStdString() + ": no program opens this file",
                          DialogButtons::Ok);
    return false;
  }
  ViewFile(owner, path);
  return true;
}

bool SaveText(const QString& path, const QString& text) {
  // QSaveFile writes to a temporary file that replaces the real one in commit(), so a failed save
  // leaves the old file as it was.
  QSaveFile file(path);
  if (file.open(QIODevice::WriteOnly)) {
    file.write(text.toUtf8());
    // The result of write() needs no test of its own, since commit() also fails after a failed
    // write. Both failures, opening and writing, end in the one message below.
    if (file.commit()) return true;
  }
  CurrentDialogs().Show(DialogKind::Error,
                        path.toStdString() + ": " + file.errorString().toStdString(),
                        DialogButtons::Ok);
  return false;
}

}  // namespace dravelin::gui
