// SQL colouring for the program's text windows: the keywords of the scripts, strings in double
// quotes or apostrophes (ending at the end of their line at the latest), "/* */" comments over
// any number of lines and "--" comments to the end of the line.
#pragma once

#include <Qsci/qscilexercustom.h>

#include <QColor>
#include <string_view>
#include <vector>

class QsciScintilla;

namespace dravelin {
class TGlobal;
}

namespace dravelin::gui {

// The colours of the "SyntaxHighlight" settings; on false shows every text plainly.
struct HighlightColours {
  bool on = true;
  QColor comment{0x00, 0x80, 0x00};
  QColor string{0x00, 0x00, 0xFF};
};
// The settings' colours (stored as 0x00BBGGRR).
HighlightColours HighlightColoursOf(const TGlobal& settings);
// The colours every SQL editor made from now on uses (the program sets them from its settings).
void SetHighlightColours(const HighlightColours& colours);
const HighlightColours& CurrentHighlightColours();

enum class SqlStyle { Default = 0, Keyword = 1, String = 2, Comment = 3 };

// A stretch of bytes of one style.
struct StyleRun {
  int start;
  int length;
  SqlStyle style;
};
// The styles of one line's bytes (UTF-8, its line end included): in_comment says whether a
// "/*" comment is open at its start and tells on return whether one is open at its end.
std::vector<StyleRun> StyleLine(std::string_view line, bool& in_comment);

class SqlLexer : public QsciLexerCustom {
  Q_OBJECT

 public:
  SqlLexer(const HighlightColours& colours, QObject* parent = nullptr);
  const char* language() const override { return "SQL"; }
  QString description(int style) const override;
  // Restyles whole lines from the one holding start; a line remembers whether a comment is open
  // at its end, so the next line starts from it.
  void styleText(int start, int end) override;

 private:
  bool on_;
};

// Gives the editor the program's SQL look: the lexer with the current colours, a fixed-pitch
// font, line numbers and a faint current line.
void SetUpSqlEditor(QsciScintilla& editor);

}  // namespace dravelin::gui
