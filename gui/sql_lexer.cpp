/*
 * Colours SQL in a QScintilla editor. StyleLine() cuts one line into runs of bytes, and
 * SqlLexer::styleText() feeds it line by line and passes the runs to the editor. Whether a comment
 * is still open travels between lines in the editor's line state. The colours sit in one shared
 * object that is read when SetUpSqlEditor() creates a lexer, so a later change does not reach
 * existing editors.
 */
#include "gui/sql_lexer.h"

#include <Qsci/qsciscintilla.h>

#include <QFontDatabase>
#include <array>
#include <cctype>

#include "core/files/glob.h"

namespace dravelin::gui {

namespace {

HighlightColours& Colours() {
  // Built at the first call, so it is ready whatever order other static objects are built in.
  static HighlightColours colours;
  return colours;
}

QColor FromBgr(int32_t bgr) {
  // Red is the lowest byte: 0x00FF0000 gives red 0, green 0 and blue 255.
  return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

// The keywords; a blank inside one stands for any run of blanks.
constexpr std::array<std::string_view, 40> kKeywords{
    "create", "alter",  "drop",   "database", "table",  "index",   "trigger", "Procedure",
    "primary key", "foreign key", "constraint", "default", "check", "go", "like", "not",
    "null",   "and",    "or",     "on",       "for",    "update",  "delete",  "insert",
    "begin",  "end",    "declare", "select",  "if",     "endif",   "from",    "where",
    "return", "as",     "set",    "before",   "after",  "into",    "unique",  "is"};

bool WordByte(char c) {
  // The cast is needed because isalnum() is undefined for negative values. Bytes from 0x80 up
  // count as parts of a word, so "as" is not taken for a keyword in front of an accented UTF-8
  // letter.
  const auto u = static_cast<unsigned char>(c);
  return std::isalnum(u) || c == '_' || c == '$' || c == '#' || u >= 0x80;
}

bool Blank(char c) { return c == ' ' || c == '\t'; }

// The length of the keyword at position i of the line, or 0.
size_t KeywordAt(std::string_view line, size_t i) {
  // The length returned is that of the text in the line, not of the list's entry: "primary key"
  // written with three blanks gives 13. The byte after the match must not belong to a word, which
  // keeps "or" from matching the start of "order".
  for (std::string_view keyword : kKeywords) {
    size_t at = i;
    bool matched = true;
    for (size_t k = 0; k < keyword.size() && matched; ++k) {
      if (keyword[k] == ' ') {
        // At least one blank is required, so "primarykey" does not match.
        if (at >= line.size() || !Blank(line[at])) matched = false;
        while (at < line.size() && Blank(line[at])) ++at;
      } else {
        matched = at < line.size() &&
                  std::tolower(static_cast<unsigned char>(line[at])) ==
                      std::tolower(static_cast<unsigned char>(keyword[k]));
        ++at;
      }
    }
    if (matched && (at >= line.size() || !WordByte(line[at]))) return at - i;
  }
  return 0;
}

void Add(std::vector<StyleRun>& runs, size_t start, size_t length, SqlStyle style) {
  if (length == 0) return;
  // Merging relies on the runs arriving in order and without gaps, as StyleLine() adds them; their
  // lengths then add up to the whole line.
  if (!runs.empty() && runs.back().style == style) {
    runs.back().length += static_cast<int>(length);
    return;
  }
  runs.push_back({static_cast<int>(start), static_cast<int>(length), style});
}

}  // namespace

HighlightColours HighlightColoursOf(const TGlobal& settings) {
  return {settings.HighLight, FromBgr(settings.ColorComment), FromBgr(settings.ColorString)};
}

void SetHighlightColours(const HighlightColours& colours) { Colours() = colours; }

const HighlightColours& CurrentHighlightColours() { return Colours(); }

std::vector<StyleRun> StyleLine(std::string_view line, bool& in_comment) {
  std::vector<StyleRun> runs;
  // Without a line end find_first_of() gives npos, and the minimum turns that into the line's
  // size.
  const size_t eol = std::min(line.find_first_of("\r\n"), line.size());
  size_t i = 0;
  while (i < line.size()) {
    if (in_comment) {
      const size_t close = line.find("*/", i);
      const size_t end = close == std::string_view::npos ? line.size() : close + 2;
      Add(runs, i, end - i, SqlStyle::Comment);
      in_comment = close == std::string_view::npos;
      i = end;
      continue;
    }
    const char c = line[i];
    if (i < eol && (c == '"' || c == '\'')) {
      // A closing quote missing from the line ends the string before the line end. A doubled quote
      // needs no case of its own: 'it''s' is read as two strings of 4 and 3 bytes, which Add()
      // joins into one run of 7.
      const size_t close = line.find(c, i + 1);
      const size_t end = close == std::string_view::npos || close >= eol ? eol : close + 1;
      Add(runs, i, end - i, SqlStyle::String);
      i = end;
    } else if (line.substr(i, 2) == "/*") {
      Add(runs, i, 2, SqlStyle::Comment);
      in_comment = true;
      i += 2;
    } else if (line.substr(i, 2) == "--") {
      Add(runs, i, line.size() - i, SqlStyle::Comment);
      i = line.size();
    } else if (WordByte(c) && (i == 0 || !WordByte(line[i - 1]))) {
      // Keywords are tried only at the start of a word, and any other word is skipped whole, so
      // the "is" in "this" is not coloured.
      const size_t keyword = KeywordAt(line, i);
      size_t end = i + keyword;
      if (!keyword)
        while (end < line.size() && WordByte(line[end])) ++end;
      Add(runs, i, end - i, keyword ? SqlStyle::Keyword : SqlStyle::Default);
      i = end;
    } else {
      Add(runs, i, 1, SqlStyle::Default);
      ++i;
    }
  }
  return runs;
}

SqlLexer::SqlLexer(const HighlightColours& colours, QObject* parent)
    : QsciLexerCustom(parent), on_(colours.on) {
  const QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  QFont bold = font;
  bold.setBold(true);
  setDefaultFont(font);
  // Covers the four SqlStyle values. The bold keyword font must be set after this loop, which
  // would overwrite it.
  for (int style = 0; style <= 3; ++style) setFont(font, style);
  setFont(bold, static_cast<int>(SqlStyle::Keyword));
  setColor(QColor(0x00, 0x00, 0x80), static_cast<int>(SqlStyle::Keyword));
  setColor(colours.string, static_cast<int>(SqlStyle::String));
  setColor(colours.comment, static_cast<int>(SqlStyle::Comment));
}

QString SqlLexer::description(int style) const {
  switch (static_cast<SqlStyle>(style)) {
    case SqlStyle::Default:
      return "Default";
    case SqlStyle::Keyword:
      return "Keyword";
    case SqlStyle::String:
      return "String";
    case SqlStyle::Comment:
      return "Comment";
  }
  // An empty description tells QScintilla that the style number is not in use.
  return {};
}

void SqlLexer::styleText(int start, int end) {
  QsciScintilla* ed = editor();
  if (!ed) return;
  // The range is widened to whole lines because StyleLine() has to start at the beginning of one.
  const int first = static_cast<int>(ed->SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION, start));
  const int last = static_cast<int>(ed->SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION, end));
  // The first line has none before it and starts outside a comment.
  bool in_comment =
      first > 0 && ed->SendScintilla(QsciScintilla::SCI_GETLINESTATE, first - 1) == 1;
  startStyling(ed->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, first));
  for (int line = first; line <= last && line < ed->lines(); ++line) {
    // Styling lengths count bytes, not characters, so the text is measured as UTF-8, the encoding
    // SetUpSqlEditor() switches on.
    const QByteArray bytes = ed->text(line).toUtf8();
    if (!on_) {
      // The bytes are still styled when colouring is off, which moves the styling position on to
      // the next line.
      setStyling(bytes.size(), static_cast<int>(SqlStyle::Default));
      continue;
    }
    for (const StyleRun& run : StyleLine(std::string_view(bytes.data(), bytes.size()), in_comment))
      setStyling(run.length, static_cast<int>(run.style));
    // Stored for a later call that begins at the next line.
    ed->SendScintilla(QsciScintilla::SCI_SETLINESTATE, line, in_comment ? 1 : 0);
  }
}

void SetUpSqlEditor(QsciScintilla& editor) {
  const QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  editor.setUtf8(true);
  // The editor is the lexer's parent and deletes it; setLexer() itself takes no ownership.
  editor.setLexer(new SqlLexer(CurrentHighlightColours(), &editor));
  editor.setMarginType(0, QsciScintilla::NumberMargin);
  editor.setMarginWidth(0, QFontMetrics(font).horizontalAdvance("000000"));
  editor.setMarginLineNumbers(0, true);
  editor.setBraceMatching(QsciScintilla::SloppyBraceMatch);
  editor.setCaretLineVisible(true);
  // the current line only a shade off the background, as the palette gives it
  editor.setCaretLineBackgroundColor(editor.palette().color(QPalette::AlternateBase));
}

}  // namespace dravelin::gui
