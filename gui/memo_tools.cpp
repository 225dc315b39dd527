/*
 * Helpers for a script editor widget that fill it from a file, print it and change its font; each
 * works directly on the memo passed in and keeps no state between calls.
 */
#include "gui/memo_tools.h"

#include <Qsci/qsciprinter.h>
#include <Qsci/qsciscintilla.h>

#include <QFile>
#include <QFileInfo>
#include <QFontDialog>
#include <QPrintDialog>
#include <QPrinterInfo>

#include "core/platform/dialogs.h"
#include "gui/sql_lexer.h"

namespace dravelin::gui {

bool LoadMemoFile(QsciScintilla& memo, const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    CurrentDialogs().Show(DialogKind::Error,
                          path.toStdString() + ": " + file.errorString().toStdString(),
                          DialogButtons::Ok);
    return false;
  }
  // Reached only once the file is open, so a failed open leaves the old text in place. Bytes that
  // are not valid UTF-8 become replacement characters.
  memo.setText(QString::fromUtf8(file.readAll()));
  return true;
}

void PrintMemo(QWidget* owner, QsciScintilla& memo, const QString& title) {
  QsciPrinter printer(QPrinter::HighResolution);
  // without an installed printer the dialog offers a PDF file
  if (QPrinterInfo::availablePrinters().isEmpty()) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    // baseName drops the folder and all after the first dot: "orders.v2.sql" gives "orders.pdf".
    printer.setOutputFileName(QFileInfo(title).baseName() + ".pdf");
  }
  QPrintDialog dialog(&printer, owner);
  dialog.setObjectName("PrintDialog1");
  if (dialog.exec() == QDialog::Accepted) printer.printRange(&memo);
}

void ChooseMemoFont(QWidget* owner, QsciScintilla& memo) {
  bool chosen = false;
  const QFont font = QFontDialog::getFont(&chosen, memo.lexer()->defaultFont(), owner);
  if (!chosen) return;
  QsciLexer* lexer = memo.lexer();
  // Kept as the default so that the next call's dialog starts from this font.
  lexer->setDefaultFont(font);
  QFont bold = font;
  bold.setBold(true);
  // Styles hold their own fonts, so each is set here; keywords alone get the bold copy.
  for (int style = 0; style <= 3; ++style)
    lexer->setFont(style == static_cast<int>(SqlStyle::Keyword) ? bold : font, style);
}

}  // namespace dravelin::gui
