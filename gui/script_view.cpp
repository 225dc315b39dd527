/*
 * An SQL editor that counts as modified only after edits made since its text was set or last
 * saved.
 */
#include "gui/script_view.h"

#include "gui/sql_lexer.h"
#include "gui/text_editor.h"

namespace dravelin::gui {

ScriptView::ScriptView(const QString& text, bool read_only, QWidget* parent)
    : QsciScintilla(parent) {
  setObjectName("scriptEditor");
  SetUpSqlEditor(*this);
  setText(text);
  setReadOnly(read_only);
  // Comes after setText(), so the text handed in counts as unchanged.
  setModified(false);
}

bool ScriptView::findText(const QString& text) {
  return findFirst(text, false, false, false, true);
}

bool ScriptView::saveTo(const QString& path) {
  // A failed save leaves the text marked as modified.
  if (!SaveText(path, text())) return false;
  setModified(false);
  return true;
}

}  // namespace dravelin::gui
