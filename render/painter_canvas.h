// The diagram's canvas on a QPainter: images, PDF pages, printers and the desktop program's
// windows draw through it, so every surface shows the same drawing.
#pragma once

#include <QPainter>
#include <QPen>

#include "core/diagram/canvas.h"
#include "render/qt_drawing.h"

namespace dravelin::render {

class PainterCanvas : public Canvas {
 public:
  // Draws on the painter's device, which has device_dpi pixels per inch, through the transform the
  // painter holds now (a preview scales a page down that way). DpiX and DpiY answer
  // reported_dpi: the diagram measures its page size in it (96 matches the screen; 100 makes a
  // page unit a hundredth of an inch, as the print mode draws it).
  PainterCanvas(QPainter& painter, double device_dpi, int32_t reported_dpi = 96);

  // The screen-mode diagram point drawn at the device's top-left corner.
  void SetOrigin(DPoint logical);

  void SetMapping(const DMapping& mapping) override;
  void SetPen(const DPen& pen) override;
  void SetBrush(const DBrush& brush) override;
  void SetFont(const TFont& font, DColor color) override;
  void MoveTo(int32_t x, int32_t y) override;
  void LineTo(int32_t x, int32_t y) override;
  void Polyline(const std::vector<DPoint>& points) override;
  void Polygon(const std::vector<DPoint>& points) override;
  void Rectangle(const DRect& r) override;
  void Ellipse(const DRect& r) override;
  void RoundRect(const DRect& r, int32_t corner_w, int32_t corner_h) override;
  void FillRect(const DRect& r) override;
  void TextOut(int32_t x, int32_t y, const std::string& text) override;
  void TextRect(const DRect& r, int32_t x, int32_t y, const std::string& text) override;
  DSize TextExtent(const std::string& text) override { return font_.Measure(text); }
  void SetPixel(int32_t x, int32_t y) override;
  void SetClip(const DRect& r) override;
  void ClearClip() override;
  // Files have nothing to repaint; a window's canvas overrides these.
  void InvalidateRect(const DRect&) override {}
  bool InvalidateRegion(const std::array<DPoint, 5>&) override { return true; }
  int32_t DpiX() const override { return reported_dpi_; }
  int32_t DpiY() const override { return reported_dpi_; }

 protected:
  QPainter& painter() { return *painter_; }
  const SurfaceMapping& mapping() const { return mapping_; }

 private:
  void ApplyPen();
  // The outline rectangle of a shape: edges on pixel centres, right and bottom exclusive.
  QRectF OutlineRect(const DRect& r) const;
  QPointF Point(int32_t x, int32_t y) const;
  void DrawText(int32_t x, int32_t y, const std::string& text);

  QPainter* painter_;
  QTransform base_;
  SurfaceMapping mapping_;
  SurfaceFont font_;
  DPen pen_;
  // the pen the painter holds, when it holds ours
  bool applied_ = false;
  DPen applied_pen_;
  double applied_width_ = 0;
  DBrush brush_;
  QPointF position_;
  int32_t reported_dpi_;
};

}  // namespace dravelin::render
