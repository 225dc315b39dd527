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
#include "render/painter_canvas.h"
#include "render/text_measure.h"

class QPdfWriter;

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

 private:
  static QSize SizeOf(const DRect& extent, int32_t zoom);
  // Paints the measured shapes on the canvas.
  void PaintOn(Canvas& canvas);
  int32_t PrintPagesOn(QPainter& painter, QPdfWriter& writer, PainterCanvas& canvas);

  TextMeasure measure_;
  tgraphcontext context_{measure_.canvas()};
  DiagramScene scene_{context_};
  bool valid_ = true;
};

}  // namespace dravelin::render
