// The print window: the pages a diagram takes and the walk through them, the preview's buttons
// and label, and printing one page or all pages into a PDF file (as on a machine without a
// printer), with the message after printing.
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "core/platform/dialogs.h"
#include "core/project/projekt.h"
#include "gui/print_paging.h"
#include "gui/print_window.h"
#include "gui/workspace.h"
#include "render/diagram_picture.h"
#include "example_model.h"
#include "screenshot.h"

using dravelin::DialogResult;
using dravelin::PrinterMetrics;
using dravelin::ScopedDialogs;
using dravelin::ScriptedDialogs;
using dravelin::TProjekt;
using dravelin::gui::PrintPaging;
using dravelin::gui::PrintWindow;
using dravelin::render::DiagramPicture;

namespace {

constexpr int32_t kFirebird = 80;

// A new model with an entity at each point of the main submodel.
TProjekt& ModelWithEntitiesAt(dravelin::gui::Workspace& workspace,
                              std::initializer_list<dravelin::TPoint> points) {
  TProjekt& p = workspace.New(kFirebird);
  for (const dravelin::TPoint& at : points) p.AddEntity()->POS = at;
  return p;
}

// The printer the window prints on where no printer is installed.
void MakePdfPrinter(QPrinter& printer) {
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setPageSize(QPageSize(QPageSize::A4));
}

// The printed page's size in diagram units (hundredths of an inch).
QSize PageUnits() {
  QPrinter printer(QPrinter::HighResolution);
  MakePdfPrinter(printer);
  const PrinterMetrics page = DiagramPicture::MetricsOf(printer);
  return QSize(page.page_width * 100 / page.dpi_x, page.page_height * 100 / page.dpi_y);
}

std::vector<std::string> Walk(PrintPaging paging) {
  std::vector<std::string> labels{paging.Label()};
  while (paging.CanGoForward()) {
    paging.Forward();
    labels.push_back(paging.Label());
  }
  return labels;
}

int PdfPages(const QString& file) {
  QFile pdf(file);
  if (!pdf.open(QIODevice::ReadOnly)) return -1;
  const QString text = QString::fromLatin1(pdf.readAll());
  return static_cast<int>(text.count(QRegularExpression("/Type\\s*/Page[^s]")));
}

}  // namespace

class PrintWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { scope_ = std::make_unique<ScopedDialogs>(dialogs_); }
  void cleanup() {
    scope_.reset();
    dialogs_ = ScriptedDialogs();
  }

  void numbersThePagesRowByRow() {
    // pages of 750 × 1000 units
    const PrinterMetrics page{2250, 3000, 300, 300};
    dravelin::gui::Workspace workspace;
    const struct {
      std::initializer_list<dravelin::TPoint> entities;
      std::vector<std::string> pages;
    } cases[] = {
        {{{40, 40}, {300, 400}}, {"[1,1]"}},
        {{{800, 100}, {1600, 1100}}, {"[2,1]", "[3,1]", "[2,2]", "[3,2]"}},
        {{{100, 2100}}, {"[1,3]"}},
    };
    for (const auto& c : cases) {
      const TProjekt& p = ModelWithEntitiesAt(workspace, c.entities);
      DiagramPicture picture(p, {});
      PrintPaging paging(picture.PagesFor(page));
      QCOMPARE(paging.count(), static_cast<int32_t>(c.pages.size()));
      QVERIFY(!paging.CanGoBack());
      QCOMPARE(Walk(paging), c.pages);
    }
    // back from the last page; no step past either end
    PrintPaging paging({2, 3, 1, 2, 4});
    paging.Back();
    QCOMPARE(paging.current(), 1);
    for (int i = 0; i < 5; ++i) paging.Forward();
    QCOMPARE(paging.current(), 4);
    paging.Back();
    QCOMPARE(paging.Label(), std::string("[2,2]"));
  }

  void walksThroughThePreview() {
    dravelin::gui::Workspace workspace;
    const QSize unit = PageUnits();
    const TProjekt& single = ModelWithEntitiesAt(workspace, {{40, 40}});
    PrintWindow one(single, {}, false);
    one.show();
    auto* label = one.findChild<QLabel*>("Label1");
    auto* previous = one.findChild<QPushButton*>("b_prevpage");
    auto* next = one.findChild<QPushButton*>("b_nextpage");
    QVERIFY(label && previous && next && one.findChild<QWidget*>("Mvpanel1"));
    QCOMPARE(one.paging().count(), 1);
    QCOMPARE(label->text(), QString("[1,1]"));
    QVERIFY(!previous->isEnabled() && !next->isEnabled());
    // without a printer the pages go into a PDF file: printing stays enabled
    QVERIFY(one.findChild<QPushButton*>("b_printall")->isEnabled());

    const TProjekt& four = ModelWithEntitiesAt(
        workspace, {{unit.width() + 60, 60}, {unit.width() * 2 + 60, unit.height() + 60}});
    PrintWindow window(four, {}, true);
    window.show();
    label = window.findChild<QLabel*>("Label1");
    previous = window.findChild<QPushButton*>("b_prevpage");
    next = window.findChild<QPushButton*>("b_nextpage");
    QCOMPARE(window.paging().count(), 4);
    QCOMPARE(label->text(), QString("[2,1]"));
    QVERIFY(!previous->isEnabled() && next->isEnabled());
    QStringList shown{label->text()};
    while (next->isEnabled()) {
      next->click();
      shown << label->text();
    }
    QCOMPARE(shown, (QStringList{"[2,1]", "[3,1]", "[2,2]", "[3,2]"}));
    QVERIFY(previous->isEnabled());
    QVERIFY(window.findChild<QAction*>("Predchozstrana1")->isEnabled());
    QVERIFY(!window.findChild<QAction*>("Dalstrana1")->isEnabled());
    previous->click();
    QCOMPARE(label->text(), QString("[2,2]"));
  }

  // The preview draws the page scaled down to the panel: an entity near the page's corner stays
  // a small drawing in that corner, rather than the page drawn at the printer's resolution.
  void previewShowsThePageScaledDown() {
    dravelin::gui::Workspace workspace;
    PrintWindow window(ModelWithEntitiesAt(workspace, {{40, 40}}), {}, false);
    window.show();
    const QImage shown = window.findChild<QWidget*>("Mvpanel1")->grab().toImage();
    // the page is the white area; the drawing is what is darker on it
    QRect page, drawing;
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x) {
        const QColor c = shown.pixelColor(x, y);
        if (c == Qt::white) page |= QRect(x, y, 1, 1);
        else if (page.contains(x, y) && c.lightness() < 160) drawing |= QRect(x, y, 1, 1);
      }
    QVERIFY(page.width() > 100);
    QVERIFY2(!drawing.isEmpty(), "nothing drawn on the page");
    const QRect corner(page.topLeft(), page.size() / 2);
    QVERIFY2(corner.contains(drawing), "the drawing overflows the page's top-left quarter");
    QVERIFY(drawing.width() > page.width() / 20);
  }

  void showsTheExampleModelsFirstPage() {
    ScriptedDialogs dialogs;
    ScopedDialogs scope(dialogs);
    dravelin::gui::Workspace workspace;
    PrintWindow window(workspace.Open(kExample), {}, true);
    window.show();
    QCOMPARE(window.paging().current(), 1);
    Screenshot(&window, "print-window");
  }

  void printsOneOrAllPagesIntoAPdf() {
    dravelin::gui::Workspace workspace;
    const QSize unit = PageUnits();
    const TProjekt& p = ModelWithEntitiesAt(
        workspace, {{unit.width() + 60, 60}, {unit.width() * 2 + 60, unit.height() + 60}});
    PrintWindow window(p, {}, true);
    QTemporaryDir dir;
    const struct {
      bool all, quiet;
      int pages;
      std::vector<std::string> messages;
    } cases[] = {
        {true, false, 4, {"Proběhl tisk modelu untitled"}},
        {false, false, 1, {"Proběhl tisk modelu untitled"}},
        {true, true, 4, {}},
    };
    int n = 0;
    for (const auto& c : cases) {
      dialogs_ = ScriptedDialogs();
      window.setQuiet(c.quiet);
      QPrinter printer(QPrinter::HighResolution);
      MakePdfPrinter(printer);
      const QString file = dir.filePath(QString("pages%1.pdf").arg(++n));
      printer.setOutputFileName(file);
      QCOMPARE(window.printOn(printer, c.all), c.pages);
      QCOMPARE(PdfPages(file), c.pages);
      QCOMPARE(dialogs_.messages(), c.messages);
    }
    // the preview stays where it was
    QCOMPARE(window.paging().current(), 1);
  }

 private:
  ScriptedDialogs dialogs_;
  std::unique_ptr<ScopedDialogs> scope_;
};

QTEST_MAIN(PrintWindowTest)
#include "print_window_test.moc"
