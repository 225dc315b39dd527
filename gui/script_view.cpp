#include "gui/script_view.h"

#include <Qsci/qscilexersql.h>

#include <QFontDatabase>
#include <QSaveFile>

#include "core/platform/dialogs.h"

namespace dravelin::gui {

ScriptView::ScriptView(const QString& text, bool read_only, QWidget* parent)
    : QsciScintilla(parent) {
  setObjectName("scriptEditor");
  const QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  auto* lexer = new QsciLexerSQL(this);
  lexer->setDefaultFont(font);
  lexer->setFont(font);
  setLexer(lexer);
  setUtf8(true);
  setMarginType(0, QsciScintilla::NumberMargin);
  setMarginWidth(0, QFontMetrics(font).horizontalAdvance("000000"));
  setMarginLineNumbers(0, true);
  setFolding(QsciScintilla::BoxedTreeFoldStyle);
  setBraceMatching(QsciScintilla::SloppyBraceMatch);
  setCaretLineVisible(true);
  // the current line only a shade off the background, as the palette gives it
  setCaretLineBackgroundColor(palette().color(QPalette::AlternateBase));
  setText(text);
  setReadOnly(read_only);
  setModified(false);
}

bool ScriptView::findText(const QString& text) {
  return findFirst(text, false, false, false, true);
}

bool ScriptView::saveTo(const QString& path) {
  QSaveFile file(path);
  if (file.open(QIODevice::WriteOnly)) {
    file.write(text().toUtf8());
    if (file.commit()) {
      setModified(false);
      return true;
    }
  }
  CurrentDialogs().Show(DialogKind::Error,
                        path.toStdString() + ": " + file.errorString().toStdString(),
                        DialogButtons::Ok);
  return false;
}

}  // namespace dravelin::gui
