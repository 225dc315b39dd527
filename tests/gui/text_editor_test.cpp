// The text window: SQL colouring at its edges, find with its options, undo and redo enabled as
// the editor allows, editing with OK and Cancel, its file buttons, printing, and an external
// editor started with the file as its one argument.
#include <Qsci/qsciprinter.h>
#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "core/platform/dialogs.h"
#include "gui/file_chooser.h"
#include "gui/find_dialog.h"
#include "gui/sql_lexer.h"
#include "gui/text_editor.h"
#include "screenshot.h"

using dravelin::gui::FindOptions;
using dravelin::gui::SqlStyle;
using dravelin::gui::TextEditor;

namespace {

// The style of every byte of the editor's text, one letter each: d default, k keyword, s string,
// c comment; line ends as they are.
QString Styles(QsciScintilla* memo) {
  // Scintilla styles text on demand, and most editors here are never shown, so the whole text (0
  // to -1, its end) is styled before any style is read.
  memo->SendScintilla(QsciScintilla::SCI_COLOURISE, 0, -1);
  // Scintilla positions count bytes, so the loop runs over the UTF-8 form; a letter such as ž
  // would give two style letters.
  const QByteArray bytes = memo->text().toUtf8();
  QString styles;
  for (int i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n') {
      styles += '\n';
      continue;
    }
    // A style outside these four adds no letter, so the result comes out too short and the
    // comparison fails.
    switch (static_cast<SqlStyle>(memo->SendScintilla(QsciScintilla::SCI_GETSTYLEAT, i))) {
      case SqlStyle::Default:
        styles += 'd';
        break;
      case SqlStyle::Keyword:
        styles += 'k';
        break;
      case SqlStyle::String:
        styles += 's';
        break;
      case SqlStyle::Comment:
        styles += 'c';
        break;
    }
  }
  return styles;
}

// Gives null when the window has no tool button of that name; the callers use the result without a
// check.
QToolButton* ButtonOf(QWidget* window, const char* name) {
  return window->findChild<QToolButton*>(name);
}

}  // namespace

// The slots ending in _data fill a table, and the slot of the same name without that ending runs
// once per row.
class TextEditorTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { scope_ = std::make_unique<dravelin::ScopedDialogs>(dialogs_); }
  void cleanup() {
    // The scope goes before the object it refers to is replaced. The new ScriptedDialogs drops
    // recorded boxes and unused answers, and the empty chooser removes the lambda of
    // filesAndPrinting, which refers to locals that are gone by then.
    scope_.reset();
    dialogs_ = dravelin::ScriptedDialogs();
    dravelin::gui::SetFileChooser({});
  }

  void colours_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("styles");
    // select gives six k, the blank, a and blank three d, and "-- b from" nine c: a keyword inside
    // the comment is not coloured, but the one on the next line is.
    QTest::newRow("line comment mid-line") << "select a -- b from\nfrom"
                                           << "kkkkkkddd" + QString(9, 'c') + "\nkkkk";
    // The quotes belong to the string, so 'create' counts eight and "table" seven; double quotes
    // colour like single ones.
    QTest::newRow("keyword in a string") << "x 'create' \"table\" t"
                                         << "dd" + QString(8, 's') + "d" + QString(7, 's') + "dd";
    QTest::newRow("string ends at its line") << "'on\nend" << "sss\nkkk";
    QTest::newRow("comment over lines") << "/* drop\nend */ end"
                                        << "ccccccc\nccccccdkkk";
    // Whichever opens first wins: the dashes stay string, and the quote inside the block comment
    // starts no string, so on is a keyword again.
    QTest::newRow("comment marks in a string") << "'--' /*'*/ on"
                                               << "ssssdcccccdkk";
    // The first 15 bytes are "tables is_null " with its closing blank. The other 12 are "primary
    // key", where the two blanks between the words take the keyword style too.
    QTest::newRow("words, not parts of words") << "tables is_null primary  key"
                                               << QString(15, 'd') + QString(12, 'k');
  }
  void colours() {
    QFETCH(QString, text);
    QFETCH(QString, styles);
    TextEditor editor(false);
    editor.memo()->setText(text);
    QCOMPARE(Styles(editor.memo()), styles);
  }

  // A comment opened by an edit colours the lines below it; closing it gives them back.
  void editsRestyleTheLinesBelow() {
    TextEditor editor(false);
    editor.memo()->setText("select\nfrom\nwhere");
    QCOMPARE(Styles(editor.memo()), QString("kkkkkk\nkkkk\nkkkkk"));
    editor.memo()->insertAt("/*", 0, 0);
    QCOMPARE(Styles(editor.memo()), QString("cccccccc\ncccc\nccccc"));
    editor.memo()->insertAt("*/", 1, 4);
    QCOMPARE(Styles(editor.memo()), QString("cccccccc\ncccccc\nkkkkk"));
  }

  void find_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<bool>("wholeWord");
    QTest::addColumn<int>("column");  // where the match starts; -1 none
    // the text: "Name names name NAME", the cursor after "names"
    QTest::newRow("forward") << "name" << true << false << false << 11;
    // With case matched, the search passes name at 11 and stops at NAME at 16.
    QTest::newRow("match case") << "NAME" << true << true << false << 16;
    // Going backward, names at 5 is not a whole word, so the match is Name at 0; the next row
    // drops that option and stops at 5.
    QTest::newRow("whole word backward") << "name" << false << false << true << 0;
    QTest::newRow("backward") << "name" << false << false << false << 5;
    QTest::newRow("missing") << "column" << true << false << false << -1;
  }
  void find() {
    QFETCH(QString, text);
    QFETCH(bool, forward);
    QFETCH(bool, matchCase);
    QFETCH(bool, wholeWord);
    QFETCH(int, column);
    TextEditor editor(false);
    editor.memo()->setText("Name names name NAME");
    editor.memo()->setCursorPosition(0, 10);
    // The three flags are set by position and are all bool, so a changed order of the fields in
    // FindOptions would still compile and mix them up.
    const FindOptions options{forward, matchCase, wholeWord};
    QCOMPARE(editor.findText(text, options), column >= 0);
    int from_line = 0, from = -1, to_line = 0, to = 0;
    editor.memo()->getSelection(&from_line, &from, &to_line, &to);
    if (column >= 0) QCOMPARE(from, column);
  }

  // The find dialog drives the search; an empty text moves nothing.
  void findDialog() {
    TextEditor editor(false);
    editor.show();
    editor.memo()->setText("one two one");
    editor.memo()->setCursorPosition(0, 0);
    ButtonOf(&editor, "sb_find")->click();
    auto* dialog = editor.findChild<dravelin::gui::FindDialog*>("FindDialog1");
    QVERIFY(dialog && dialog->isVisible());
    auto* next = dialog->findChild<QPushButton*>("findNext");
    // The search field is still empty here, so this click must leave the editor without a
    // selection.
    next->click();
    QVERIFY(!editor.memo()->hasSelectedText());
    dialog->findChild<QLineEdit*>("findText")->setText("one");
    // The first click finds the one at column 0 and the second goes on from there to the one at
    // column 8.
    next->click();
    next->click();
    int l1 = 0, from = 0, l2 = 0, to = 0;
    editor.memo()->getSelection(&l1, &from, &l2, &to);
    QCOMPARE(from, 8);
    Screenshot(&editor, "text-editor-find");
  }

  void undoAndRedoAsTheEditorAllows() {
    TextEditor editor(true);
    // Loading text must not count as an edit: undo stays disabled here, and the undo further down
    // stops at this text, not at an empty editor.
    editor.setLines({"create table t"});
    QToolButton* undo = ButtonOf(&editor, "sb_undo");
    QToolButton* redo = ButtonOf(&editor, "sb_redo");
    QVERIFY(!undo->isEnabled() && !redo->isEnabled());
    editor.memo()->insertAt("x", 0, 0);
    QVERIFY(undo->isEnabled() && !redo->isEnabled());
    undo->click();
    QCOMPARE(editor.memo()->text(), QString("create table t"));
    QVERIFY(!undo->isEnabled() && redo->isEnabled());
    redo->click();
    QVERIFY(undo->isEnabled() && !redo->isEnabled());
  }

  void editTextModal_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("OK") << "sb_ok" << true;
    QTest::newRow("Cancel") << "sb_cancel" << false;
  }
  void editTextModal() {
    QFETCH(QString, button);
    QFETCH(bool, accepted);
    dravelin::TextLines lines{"first", "second"};
    // Set inside the callback and checked after the call: a failing QVERIFY in the lambda would
    // only leave the lambda, with the modal window still open.
    bool modes_right = false;
    // EditTextModal blocks until the window closes, so the button press is queued beforehand. The
    // captured locals outlive it for the same reason.
    QTimer::singleShot(0, [&] {
      auto* editor = qobject_cast<TextEditor*>(QApplication::activeModalWidget());
      if (!editor) return;
      modes_right = ButtonOf(editor, "sb_ok")->isVisible() &&
                    ButtonOf(editor, "sb_cancel")->isVisible() &&
                    !ButtonOf(editor, "sb_close")->isVisible();
      editor->memo()->setText("changed\ntext");
      Screenshot(editor, "text-editor");
      ButtonOf(editor, button.toUtf8().constData())->click();
    });
    QCOMPARE(dravelin::gui::EditTextModal(nullptr, lines), accepted);
    QVERIFY(modes_right);
    const dravelin::TextLines expected =
        accepted ? dravelin::TextLines{"changed", "text"} : dravelin::TextLines{"first", "second"};
    QCOMPARE(lines, expected);
  }

  // sb_save reads a file into the window, sb_load writes the window's text; a cancelled choice
  // does nothing; printing to a PDF file puts the text on a page.
  void filesAndPrinting() {
    QTemporaryDir dir;
    const QString in = dir.filePath("in.sql"), out = dir.filePath("out.sql");
    {
      // The block closes the file, so its content is on disk before the window reads it.
      QFile file(in);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("drop table \xc5\xbe\xc3\xa1k;\n");
    }
    QString answer;
    // The chooser returns whatever answer holds at the moment of the click, so each step sets
    // answer first and then presses a button.
    dravelin::gui::SetFileChooser([&](QWidget*, dravelin::gui::FileChoice, const QString&,
                                      const QString&, const QString&) { return answer; });
    TextEditor editor(false);
    // The window is never shown, so isVisible would be false for both buttons; isVisibleTo tells
    // whether they would appear with it.
    QVERIFY(ButtonOf(&editor, "sb_close")->isVisibleTo(&editor));
    QVERIFY(!ButtonOf(&editor, "sb_ok")->isVisibleTo(&editor));
    editor.memo()->setText("kept");
    ButtonOf(&editor, "sb_save")->click();
    QCOMPARE(editor.memo()->text(), QString("kept"));
    answer = in;
    ButtonOf(&editor, "sb_save")->click();
    QCOMPARE(editor.memo()->text(), QString::fromUtf8("drop table žák;\n"));
    answer = out;
    ButtonOf(&editor, "sb_load")->click();
    QFile written(out);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), QByteArray("drop table \xc5\xbe\xc3\xa1k;\n"));

    answer = dir.filePath("missing.sql");
    // The failed load brings up a box, so its answer has to be waiting. The count of one also
    // shows that the steps above opened none.
    dialogs_.Answer(dravelin::DialogResult::Ok);
    QVERIFY(!editor.loadFile(answer));
    QCOMPARE(dialogs_.shown().size(), size_t{1});

    QsciPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("text.pdf"));
    editor.printTo(printer);
    QVERIFY(QFile(dir.filePath("text.pdf")).size() > 500);
  }

  // The external editor gets the file name as one argument, blanks and shell characters and all.
  void externalEditorGetsOneArgument() {
    QTemporaryDir dir;
    const QString program = dir.filePath("editor.sh");
    const QString record = dir.filePath("args.txt");
    {
      QFile file(program);
      QVERIFY(file.open(QIODevice::WriteOnly));
      // The script records the number of its arguments, a bar and the first argument. Only %1 is
      // filled in by arg(); the %s marks stay for the shell's printf.
      file.write(QString("#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '%1'\n").arg(record).toUtf8());
      file.setPermissions(file.permissions() | QFile::ExeOwner);
    }
    // If the name were split at its blanks, the recorded count would not be 1 and the first
    // argument would be cut short.
    const QString script = dir.filePath("my script; touch hacked.sql");
    QVERIFY(dravelin::gui::ViewScriptFile(nullptr, script, 1, program));
    // The editor runs as a separate process, so the test waits for it. The size is checked too
    // because the shell creates the file empty before printf writes to it.
    QTRY_VERIFY(QFile::exists(record) && QFile(record).size() > 0);
    QFile file(record);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(file.readAll()), "1|" + script);
    QVERIFY(!QFile::exists(dir.filePath("hacked.sql")));
  }

 private:
  dravelin::ScriptedDialogs dialogs_;
  // Declared after dialogs_ so that it is destroyed first, while the object it was built on still
  // exists.
  std::unique_ptr<dravelin::ScopedDialogs> scope_;
};

QTEST_MAIN(TextEditorTest)
#include "text_editor_test.moc"
