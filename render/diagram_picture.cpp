// Images, SVG documents and PDF pages of a diagram.
#include "render/diagram_picture.h"

#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/diagram/print_pages.h"
#include "core/platform/text.h"
#include "core/project/projekt.h"
#include "render/svg_canvas.h"

namespace dravelin::render {

namespace {

constexpr int32_t kMargin = 20;             // diagram units around the drawing
constexpr int64_t kMaxImageSide = 32767;    // what the raster engine can address
// Needed beside the side limit: 16384 by 16384 is exactly allowed, while 32767 by 32767 passes the
// side test but has about four times too many pixels.
constexpr int64_t kMaxImagePixels = 1 << 28;  // 1 GiB at four bytes a pixel
constexpr int kPdfDpi = 300;

// Rounds up so the last partial pixel is kept: 101 units at 150 percent are 151.5 and give 152.
// The product is taken in 64 bits, as it could overflow 32.
int64_t Scaled(int32_t units, int32_t zoom) {
  return (int64_t{units} * zoom + 99) / 100;
}

}  // namespace

std::optional<PictureFormat> PictureFormatOf(std::string_view path) {
  const std::string name = LowerCase(path);
  if (name.ends_with(".png")) return PictureFormat::Png;
  if (name.ends_with(".svg")) return PictureFormat::Svg;
  if (name.ends_with(".pdf")) return PictureFormat::Pdf;
  return std::nullopt;
}

DiagramPicture::DiagramPicture(const TProjekt& project, const DiagramChoice& which) {
  // A data-flow level leaves valid_ at its initial value; the submodel branch alone sets it.
  if (which.dfd_level)
    scene_.ShowDataFlowLevel(project, *which.dfd_level);
  else
    valid_ = scene_.ShowSubmodel(project, which.submodel);
  // the grid and the page boundaries help on the screen; pictures go without them
  context_.ShowGrid = false;
  context_.PageVisible = false;
}

// Measures the shapes again at the context's current state, so callers that change the zoom do so
// first. Hidden shapes do not count, and a diagram without visible shapes still gets the margin.
DRect DiagramPicture::Extent() {
  context_.PrepareRepaint();
  std::optional<DRect> extent;
  for (tlistbase* layer : {&context_.BackLayer, &context_.FrontLayer})
    for (size_t i = 0; i < layer->Count(); ++i) {
      const TGraph_Base* o = layer->Get(i);
      if (!o->Visible) continue;
      const DRect r = o->HitBounds();
      // The first rectangle starts the union; starting from an empty one could pull the origin
      // into a drawing that lies far from it.
      extent = extent ? extent->United(r) : r;
    }
  return extent.value_or(DRect{}).Grown(kMargin);
}

QSize DiagramPicture::PictureSize(int32_t zoom) { return SizeOf(Extent(), zoom); }

// Answers an invalid QSize when the picture would be too large, which callers test with isValid().
// The sides are checked before the product.
QSize DiagramPicture::SizeOf(const DRect& extent, int32_t zoom) {
  const int64_t w = Scaled(extent.Width(), zoom), h = Scaled(extent.Height(), zoom);
  if (w > kMaxImageSide || h > kMaxImageSide || w * h > kMaxImagePixels) return {};
  return QSize(static_cast<int>(w), static_cast<int>(h));
}

// Tries zooms downwards from 400 and answers 0 when not even 1 percent fits. An extent of 20000 by
// 1000 gives 163: its width is 32600 pixels there, but 32800 at 164, over the side limit.
int32_t DiagramPicture::LargestImageZoom() {
  const DRect extent = Extent();
  int32_t zoom = 400;
  while (zoom > 0 && !SizeOf(extent, zoom).isValid()) --zoom;
  return zoom;
}

void DiagramPicture::PaintOn(Canvas& canvas) {
  // the shapes were measured by Extent, and every surface measures text alike
  Canvas* measuring = context_.canvas;
  // Callers pass a canvas that lives on their stack, so the measuring one must be back in place
  // before returning, or the context would keep a dangling pointer.
  context_.canvas = &canvas;
  context_.Paint(true);
  context_.canvas = measuring;
  context_.ApplyMapping();
}

QImage DiagramPicture::Image(int32_t zoom) {
  QImage image;
  PaintImage(image, zoom);
  return image;
}

// Reuses the caller's image when size and format already match, which saves an allocation on
// repeated painting. A picture over the limits leaves a null image and answers false.
bool DiagramPicture::PaintImage(QImage& image, int32_t zoom) {
  context_.SetZoom(zoom);
  const DRect extent = Extent();
  const QSize size = SizeOf(extent, zoom);
  if (!size.isValid()) {
    image = QImage();
    return false;
  }
  if (image.size() != size || image.format() != QImage::Format_RGB32)
    image = QImage(size, QImage::Format_RGB32);
  // A new QImage has undefined pixels and a reused one still holds the last picture, so the fill
  // cannot be skipped.
  image.fill(ToQColor(context_.BackgroundColor));
  QPainter painter(&image);
  PainterCanvas canvas(painter, 96.0);
  // The extent may start anywhere, even at negative coordinates; its corner becomes pixel 0,0.
  canvas.SetOrigin({extent.left, extent.top});
  PaintOn(canvas);
  return true;
}

QByteArray DiagramPicture::Svg(int32_t zoom) {
  context_.SetZoom(zoom);
  const DRect extent = Extent();
  // The size comes straight from Scaled, since the limits of SizeOf concern raster images.
  SvgCanvas canvas(static_cast<int32_t>(Scaled(extent.Width(), zoom)),
                   static_cast<int32_t>(Scaled(extent.Height(), zoom)), {extent.left, extent.top});
  // Drawn before the shapes so that it lies beneath them; a white background adds no rectangle to
  // the document.
  if (context_.BackgroundColor != kWhite) {
    DBrush background{context_.BackgroundColor, BrushStyle::Solid};
    canvas.SetBrush(background);
    canvas.FillRect(extent);
  }
  PaintOn(canvas);
  return canvas.Finish();
}

PrinterMetrics DiagramPicture::MetricsOf(const QPagedPaintDevice& device) {
  return PrinterMetrics{device.width(), device.height(), device.logicalDpiX(), device.logicalDpiY()};
}

// Switches the context to the printer and must be paired with EndPrinting. Printer, mode and
// canvas are set before the page size and the shapes are computed, and the page count is taken
// last, from those results. Calls must not nest: a second one would save the printing canvas as
// the screen canvas.
PrintPages DiagramPicture::BeginPrinting(Canvas& canvas, const PrinterMetrics& page) {
  // the print mode draws a diagram unit as a hundredth of an inch on the printer's page
  context_.Printer = page;
  context_.MapMode = 5;
  context_.Printing = true;
  context_.PageVisible = true;  // each page carries its "[column,row]" label
  screen_canvas_ = context_.canvas;
  context_.canvas = &canvas;
  context_.ComputePageSize();
  context_.PrepareRepaint();
  return PrintPages::Of(context_);
}

void DiagramPicture::EndPrinting() {
  context_.canvas = screen_canvas_;
  context_.MapMode = kMapScreen;
  context_.Printing = false;
  context_.PageVisible = false;
  context_.PageColumn = context_.PageRow = 1;
  context_.Printer.reset();
  // Comes after the printer is reset, so the page size is worked out from the restored screen
  // state.
  context_.ComputePageSize();
}

// Counts pages without painting any; the one-pixel image merely gives the painter a surface to
// measure text on. The canvas has the same resolution as in PaintPage, so both measure alike.
PrintPages DiagramPicture::PagesFor(const PrinterMetrics& page) {
  QImage scratch(1, 1, QImage::Format_RGB32);
  QPainter painter(&scratch);
  PainterCanvas canvas(painter, page.dpi_x, 100);
  const PrintPages pages = BeginPrinting(canvas, page);
  EndPrinting();
  return pages;
}

// Enters and leaves print mode for a single page, so the context is back in its screen state
// between calls. PrintOn does this once for a whole range.
void DiagramPicture::PaintPage(QPainter& painter, const PrinterMetrics& page, int32_t column,
                               int32_t row) {
  PainterCanvas canvas(painter, page.dpi_x, 100);
  BeginPrinting(canvas, page);
  context_.PageColumn = column;
  context_.PageRow = row;
  context_.Paint(false);
  EndPrinting();
}

// Clamps the range to the existing pages and answers how many were painted. Asking for 2 to 5 of 3
// pages paints 2 and 3 and answers 2; asking for 5 to 9 paints none, and the negative difference
// becomes 0.
int32_t DiagramPicture::PrintOn(QPagedPaintDevice& device, QPainter& painter, int32_t first,
                                int32_t last) {
  const PrinterMetrics page = MetricsOf(device);
  PainterCanvas canvas(painter, page.dpi_x, 100);
  const PrintPages pages = BeginPrinting(canvas, page);
  first = std::max(first, 1);
  last = std::min(last, pages.count);
  for (int32_t n = first; n <= last; ++n) {
    // The device starts with a page open, so a new one is begun just between pages; otherwise the
    // output would start with a blank page.
    if (n > first) device.newPage();
    context_.PageColumn = pages.ColumnOf(n);
    context_.PageRow = pages.RowOf(n);
    context_.Paint(false);
  }
  // Ends the caller's painter, which completes the output; the caller cannot go on painting with
  // it.
  painter.end();
  EndPrinting();
  return std::max(last - first + 1, 0);
}

int32_t DiagramPicture::Pdf(QIODevice& out, bool single_page, const std::string& title) {
  QPdfWriter writer(&out);
  writer.setResolution(kPdfDpi);
  writer.setTitle(ToQString(title));
  writer.setCreator("Dravelin");
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
  const DRect extent = Extent();
  // The orientation has to be set before the painter starts, because the first page's layout is
  // fixed from then on.
  if (single_page && extent.Width() > extent.Height())
    writer.setPageOrientation(QPageLayout::Landscape);
  QPainter painter(&writer);
  // The open upper bound means all pages, as PrintOn cuts it down to the page count.
  if (!single_page) return PrintOn(writer, painter, 1, std::numeric_limits<int32_t>::max());
  PainterCanvas canvas(painter, kPdfDpi, 100);
  // the whole extent fitted onto the page's printable area, in screen units
  const double width = writer.width() * 96.0 / kPdfDpi, height = writer.height() * 96.0 / kPdfDpi;
  // A printable width of 2250 dots at 300 dpi is 720 screen units, so an extent 1440 wide fits at
  // 0.5, zoom 50. The lower bound of 1 prevents a division by zero.
  const double fit = std::min(width / std::max(extent.Width(), 1),
                              height / std::max(extent.Height(), 1));
  // Rounded down so the drawing does not outgrow the page, and capped at 100 so a small diagram is
  // not enlarged.
  context_.SetZoom(std::clamp(static_cast<int32_t>(std::floor(fit * 100)), 1, 100));
  canvas.SetOrigin({extent.left, extent.top});
  PaintOn(canvas);
  painter.end();
  return 1;
}

}  // namespace dravelin::render
