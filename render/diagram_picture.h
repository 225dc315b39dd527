// Pictures of one diagram of a project — a submodel or a level of the data-flow diagram — drawn
// by the diagram engine: a PNG image or an SVG document of its whole extent at a zoom, or PDF
// pages as the printed diagram lays them out. Needs a QGuiApplication (EnsureGuiApplication).
#pragma once

#include <QByteArray>
#include <QImage>
#include <QIODevice>
#include <QPainter>
#include <optional>
#include <string>
#include <string_view>

#include "core/diagram/diagram_scene.h"
#include "core/diagram/graphcontext.h"
#include "core/diagram/print_pages.h"
#include "render/painter_canvas.h"
#include "render/text_measure.h"

class QPagedPaintDevice;

namespace dravelin {
class TProjekt;
}

namespace dravelin::render {

enum class PictureFormat { Png, Svg, Pdf };
// The format a file name's extension (.png, .svg, .pdf, any case) asks for.
std::optional<PictureFormat> PictureFormatOf(std::string_view path);

// Which diagram: a level of the data-flow diagram (0 the top level, else the process whose
// decomposition it is) when set, else the submodel.
struct DiagramChoice {
  int32_t submodel = 0;
  std::optional<int32_t> dfd_level;
};

class DiagramPicture {
 public:
  // Builds the diagram's shapes; valid() is false when the project has no such submodel.
  DiagramPicture(const TProjekt& project, const DiagramChoice& which);
  DiagramPicture(const DiagramPicture&) = delete;
  DiagramPicture& operator=(const DiagramPicture&) = delete;

  bool valid() const { return valid_; }
  tgraphcontext& context() { return context_; }
  // Everything drawn, lines and labels included, with a margin: the extent of a picture.
  DRect Extent();
  // The size in pixels of a picture of the whole extent at the zoom (percent).
  QSize PictureSize(int32_t zoom);
  // The largest zoom whose picture an image can hold; 0 when not even 1 % fits.
  int32_t LargestImageZoom();

  // The whole extent at the zoom on a white (or the diagram's) background; a null image when
  // PictureSize is beyond what an image can hold.
  QImage Image(int32_t zoom);
  // Image into an image of the right size, which is kept when it has that size already; false
  // (and a null image) when the picture is too large.
  bool PaintImage(QImage& image, int32_t zoom);
  // The whole extent at the zoom as an SVG document.
  QByteArray Svg(int32_t zoom);
  // PDF pages on A4 to the device: the printed diagram's pages with their page labels, or the
  // whole diagram scaled onto one page (no larger than 100 %). Returns the number of pages.
  int32_t Pdf(QIODevice& out, bool single_page, const std::string& title);

  // The printed diagram's pages on a printer's page of that size and resolution (a diagram unit
  // prints as a hundredth of an inch).
  PrintPages PagesFor(const PrinterMetrics& page);
  // Paints the printed page at that page column and row, with its "[column,row]" label, on the
  // painter, whose device (or transformation) has the printer page's pixels.
  void PaintPage(QPainter& painter, const PrinterMetrics& page, int32_t column, int32_t row);
  // Prints the pages first..last (numbers of PagesFor, clamped to them) on the device, a new page
  // between pages, and ends the painter. Returns the number of pages printed.
  int32_t PrintOn(QPagedPaintDevice& device, QPainter& painter, int32_t first, int32_t last);
  // The page of a paged device (a printer, a PDF writer) in its own pixels.
  static PrinterMetrics MetricsOf(const QPagedPaintDevice& device);

 private:
  // Switches the context to print mode on the canvas for the page (PrintPages of it answered),
  // and back to the screen.
  PrintPages BeginPrinting(Canvas& canvas, const PrinterMetrics& page);
  void EndPrinting();
  static QSize SizeOf(const DRect& extent, int32_t zoom);
  // Paints the measured shapes on the canvas.
  void PaintOn(Canvas& canvas);
  Canvas* screen_canvas_ = nullptr;  // the measuring canvas while printing

  TextMeasure measure_;
  tgraphcontext context_{measure_.canvas()};
  DiagramScene scene_{context_};
  bool valid_ = true;
};

}  // namespace dravelin::render
