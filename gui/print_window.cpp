/*
 * Previews a diagram's printed pages and sends them to a printer or a PDF file. One QPrinter
 * serves the page setup, the print dialog, the preview and the printing, so a change made in one
 * shows in the others. Paginate() turns that printer's page into a new paging, and ShowPage() then
 * brings the label, the buttons, the menu items and the preview in line with it. The preview holds
 * references to the picture, the printer and the paging, and reads their present state at each
 * repaint.
 */
#include "gui/print_window.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/platform/dialogs.h"
#include "gui/workspace.h"

namespace dravelin::gui {

// The preview panel: the current page as the printer lays it out, scaled to fit, on grey.
class PagePreview : public QWidget {
 public:
  PagePreview(render::DiagramPicture& picture, const QPrinter& printer, const PrintPaging& paging,
              QWidget* parent)
      : QWidget(parent), picture_(picture), printer_(printer), paging_(paging) {
    setObjectName("Mvpanel1");
    setMinimumSize(240, 300);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0x80, 0x80, 0x80));
    const PrinterMetrics page = render::DiagramPicture::MetricsOf(printer_);
    // Without a page size the scale below would divide by zero, so only the grey ground is drawn.
    if (page.page_width <= 0 || page.page_height <= 0) return;
    constexpr int kGap = 12;
    // The smaller ratio keeps the whole page in view. A panel of 624 by 624 leaves 600 by 600
    // inside the gaps; for a page of 4000 by 6000 the ratios are 0.15 and 0.1, so 0.1 is taken and
    // the sheet shows as 400 by 600.
    const double scale = std::min((width() - 2.0 * kGap) / page.page_width,
                                  (height() - 2.0 * kGap) / page.page_height);
    // A panel no larger than its two gaps gives a scale of zero or less.
    if (scale <= 0) return;
    const QSizeF shown(page.page_width * scale, page.page_height * scale);
    const QPointF corner((width() - shown.width()) / 2, (height() - shown.height()) / 2);
    // The shadow, three pixels off, is painted first so that the white sheet covers all but its
    // right and lower edges.
    painter.fillRect(QRectF(corner + QPointF(3, 3), shown), QColor(0x50, 0x50, 0x50));
    painter.fillRect(QRectF(corner, shown), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    // From here on the painter counts in the printer's units from the sheet's top left corner, so
    // PaintPage() gets the page's own measures. The clip is set after the scaling for the same
    // reason, and keeps the drawing off the grey.
    painter.translate(corner);
    painter.scale(scale, scale);
    painter.setClipRect(QRect(0, 0, page.page_width, page.page_height));
    picture_.PaintPage(painter, page, paging_.column(), paging_.row());
  }

 private:
  render::DiagramPicture& picture_;
  const QPrinter& printer_;
  const PrintPaging& paging_;
};

PrintWindow::PrintWindow(const TProjekt& project, const render::DiagramChoice& which,
                         bool print_color, QWidget* parent)
    : QDialog(parent),
      picture_(std::make_unique<render::DiagramPicture>(project, which)),
      title_(DisplayName(project)) {
  setObjectName("Tf_tisk");
  setWindowTitle(tr("Tisk – %1").arg(QString::fromStdString(title_)));
  printer_.setDocName(QString::fromStdString(title_));
  printer_.setPageSize(QPageSize(QPageSize::A4));
  // without an installed printer the pages go into a PDF file
  to_file_ = QPrinterInfo::availablePrinters().isEmpty();
  if (to_file_) printer_.setOutputFormat(QPrinter::PdfFormat);
  // The order matters: the tooltips depend on to_file_, and both the checkbox and the widgets that
  // Paginate() updates through ShowPage() must exist first.
  CreateWidgets();
  print_color_->setChecked(print_color);
  Paginate();
  resize(560, 680);
}

PrintWindow::~PrintWindow() = default;

void PrintWindow::CreateWidgets() {
  auto* menu = new QMenuBar(this);
  QMenu* pages = menu->addMenu(tr("&Tisk"));
  // The step and the refresh belong together: Back() changes only the number, and ShowPage() makes
  // it visible.
  previous_item_ = pages->addAction(tr("&Předchozí strana"), this, [this] {
    paging_.Back();
    ShowPage();
  });
  previous_item_->setObjectName("Predchozstrana1");
  next_item_ = pages->addAction(tr("&Další strana"), this, [this] {
    paging_.Forward();
    ShowPage();
  });
  next_item_->setObjectName("Dalstrana1");
  pages->addSeparator();
  pages->addAction(tr("Tisk &strany"), this, [this] { Print(false); })->setObjectName("Tiskstrany1");
  pages->addAction(tr("Tisk &všeho"), this, [this] { Print(true); })->setObjectName("Tiksve1");
  pages->addAction(tr("&Nastavení tiskárny…"), this, &PrintWindow::Setup)
      ->setObjectName("Nastaventiskrny1");
  pages->addSeparator();
  pages->addAction(tr("&Konec"), this, &QDialog::reject)->setObjectName("Konec1");

  preview_ = new PagePreview(*picture_, printer_, paging_, this);
  label_ = new QLabel(this);
  label_->setObjectName("Label1");
  // Room for three digits each way, so the arrows do not shift as the page numbers grow.
  label_->setMinimumWidth(label_->fontMetrics().horizontalAdvance("[888,888]") + 8);
  label_->setAlignment(Qt::AlignCenter);
  const auto button = [this](const char* name, const QString& text) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(name);
    // Push buttons in a QDialog are auto-default otherwise, and Enter could then press one of
    // them.
    b->setAutoDefault(false);
    return b;
  };
  previous_ = button("b_prevpage", tr("◀"));
  previous_->setToolTip(tr("Předchozí strana"));
  next_ = button("b_nextpage", tr("▶"));
  next_->setToolTip(tr("Další strana"));
  QPushButton* print_page = button("b_printpage", tr("Tisk strany"));
  QPushButton* print_all = button("b_printall", tr("Tisk všeho"));
  QPushButton* setup = button("b_setup", tr("Nastavení…"));
  QPushButton* cancel = button("b_cancel", tr("Zavřít"));
  print_color_ = new QCheckBox(tr("Barevný tisk"), this);
  print_color_->setObjectName("ch_printcolor");
  if (to_file_) {
    print_page->setToolTip(tr("No printer is installed: the page goes into a PDF file."));
    print_all->setToolTip(tr("No printer is installed: the pages go into a PDF file."));
  }
  // The arrows trigger the menu items, so each step has a single handler.
  connect(previous_, &QPushButton::clicked, previous_item_, &QAction::trigger);
  connect(next_, &QPushButton::clicked, next_item_, &QAction::trigger);
  connect(print_page, &QPushButton::clicked, this, [this] { Print(false); });
  connect(print_all, &QPushButton::clicked, this, [this] { Print(true); });
  connect(setup, &QPushButton::clicked, this, &PrintWindow::Setup);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* navigation = new QHBoxLayout;
  navigation->addWidget(previous_);
  navigation->addWidget(label_);
  navigation->addWidget(next_);
  navigation->addStretch();
  navigation->addWidget(print_color_);
  auto* actions = new QHBoxLayout;
  actions->addWidget(print_page);
  actions->addWidget(print_all);
  actions->addWidget(setup);
  actions->addStretch();
  actions->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->setMenuBar(menu);
  layout->addLayout(navigation);
  layout->addWidget(preview_, 1);
  layout->addLayout(actions);
}

void PrintWindow::Paginate() {
  // The page count depends on the printer's page, so the old page number may not exist in the new
  // layout; a fresh PrintPaging starts again at 1.
  paging_ = PrintPaging(picture_->PagesFor(render::DiagramPicture::MetricsOf(printer_)));
  ShowPage();
}

// To be called after every change of paging_, which does not tell the widgets itself.
void PrintWindow::ShowPage() {
  label_->setText(QString::fromStdString(paging_.Label()));
  previous_->setEnabled(paging_.CanGoBack());
  previous_item_->setEnabled(paging_.CanGoBack());
  next_->setEnabled(paging_.CanGoForward());
  next_item_->setEnabled(paging_.CanGoForward());
  preview_->update();
}

int PrintWindow::printOn(QPrinter& printer, bool all) {
  // Read from the checkbox at each print, and set before begin() starts the job.
  printer.setColorMode(print_color_->isChecked() ? QPrinter::Color : QPrinter::GrayScale);
  QPainter painter;
  // Fails, for example, when the output file cannot be opened for writing.
  if (!painter.begin(&printer)) {
    ShowError("The printer could not be started.");
    return 0;
  }
  // Both ends are page numbers counted from 1: with 6 pages and page 3 shown, all gives 1 to 6,
  // otherwise 3 to 3.
  const int first = all ? 1 : paging_.current();
  const int last = all ? paging_.count() : paging_.current();
  const int printed = picture_->PrintOn(printer, painter, first, last);
  preview_->update();
  if (!quiet_) ShowInformation("Proběhl tisk modelu " + title_);
  return printed;
}

void PrintWindow::Print(bool all) {
  if (to_file_) {
    QString file = QFileDialog::getSaveFileName(this, tr("Tisk do souboru PDF"),
                                                QString::fromStdString(title_) + ".pdf",
                                                tr("PDF (*.pdf)"));
    // An empty name means the file dialog was cancelled, and nothing is printed.
    if (file.isEmpty()) return;
    // "plan" becomes "plan.pdf", while "PLAN.PDF" stays as it is.
    if (!file.endsWith(".pdf", Qt::CaseInsensitive)) file += ".pdf";
    printer_.setOutputFileName(file);
  } else {
    // The dialog writes the user's choices into printer_, where they stay for the next print and
    // the preview.
    QPrintDialog dialog(&printer_, this);
    if (dialog.exec() != QDialog::Accepted) return;
  }
  printOn(printer_, all);
}

void PrintWindow::Setup() {
  QPageSetupDialog dialog(&printer_, this);
  // Cancelling keeps the layout and the page being shown.
  if (dialog.exec() == QDialog::Accepted) Paginate();
}

}  // namespace dravelin::gui
