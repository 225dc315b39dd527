// The print window: the current diagram's printed pages previewed one at a time, printed one
// page or all of them, on a printer or, on a machine without one, into a PDF file.
#pragma once

#include <QDialog>
#include <QPrinter>
#include <memory>

#include "gui/print_paging.h"
#include "render/diagram_picture.h"

class QAction;
class QCheckBox;
class QLabel;
class QPushButton;

namespace dravelin::gui {

class PagePreview;

class PrintWindow : public QDialog {
  Q_OBJECT

 public:
  // The diagram of the project as its own picture; the checkbox starts from print_color (the
  // "printcolor" setting).
  PrintWindow(const TProjekt& project, const render::DiagramChoice& which, bool print_color,
              QWidget* parent = nullptr);
  ~PrintWindow() override;

  const PrintPaging& paging() const { return paging_; }
  // No message after printing.
  void setQuiet(bool quiet) { quiet_ = quiet; }
  // Prints the current page, or every page, on the printer (in colour when ch_printcolor is
  // checked) and, unless quiet, says "Proběhl tisk modelu %s". Returns the pages printed; 0 when
  // the printer could not be started (reported).
  int printOn(QPrinter& printer, bool all);
  // Whether printing goes to a PDF file the user chooses (no printer is installed).
  bool printsToFile() const { return to_file_; }

 private:
  void CreateWidgets();
  // Lays the pages out for the printer's page; back to page 1.
  void Paginate();
  void ShowPage();
  // Asks for the printer (or the PDF file) and prints.
  void Print(bool all);
  void Setup();

  std::unique_ptr<render::DiagramPicture> picture_;
  std::string title_;
  QPrinter printer_{QPrinter::HighResolution};
  bool to_file_ = false;
  bool quiet_ = false;
  PrintPaging paging_;
  PagePreview* preview_ = nullptr;
  QLabel* label_ = nullptr;
  QPushButton* previous_ = nullptr;
  QPushButton* next_ = nullptr;
  QAction* previous_item_ = nullptr;
  QAction* next_item_ = nullptr;
  QCheckBox* print_color_ = nullptr;
};

}  // namespace dravelin::gui
