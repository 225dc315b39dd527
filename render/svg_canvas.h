// The diagram's canvas as an SVG document: one group per drawn object carrying its kind and
// model ID (class, data-kind, data-id), so tools can find and restyle objects. Coordinates are
// pixels of the picture at its zoom; text is measured as the image renderer measures it.
#pragma once

#include <QByteArray>
#include <QXmlStreamWriter>
#include <vector>

#include "core/diagram/canvas.h"
#include "render/qt_drawing.h"

namespace dravelin::render {

class SvgCanvas : public Canvas {
 public:
  // A picture of width × height pixels whose top-left corner shows the diagram point origin.
  SvgCanvas(int32_t width, int32_t height, DPoint origin);

  // Closes the open groups and the document and returns it.
  QByteArray Finish();

  void BeginObject(const char* kind, int32_t model_id) override;
  void EndObject() override;
  void SetMapping(const DMapping& mapping) override { mapping_.Set(mapping); }
  void SetPen(const DPen& pen) override { pen_ = pen; }
  void SetBrush(const DBrush& brush) override { brush_ = brush; }
  void SetFont(const TFont& font, DColor color) override { font_.Set(font, color, mapping_); }
  void MoveTo(int32_t x, int32_t y) override { position_ = mapping_.Map(x, y); }
  void LineTo(int32_t x, int32_t y) override;
  void Polyline(const std::vector<DPoint>& points) override;
  void Polygon(const std::vector<DPoint>& points) override;
  void Rectangle(const DRect& r) override { Rect(r, 0, 0); }
  void Ellipse(const DRect& r) override;
  void RoundRect(const DRect& r, int32_t corner_w, int32_t corner_h) override;
  void FillRect(const DRect& r) override;
  void TextOut(int32_t x, int32_t y, const std::string& text) override;
  void TextRect(const DRect& r, int32_t x, int32_t y, const std::string& text) override;
  DSize TextExtent(const std::string& text) override { return font_.Measure(text); }
  void SetPixel(int32_t x, int32_t y) override;
  void SetClip(const DRect& r) override;
  void ClearClip() override;
  void InvalidateRect(const DRect&) override {}
  bool InvalidateRegion(const std::array<DPoint, 5>&) override { return true; }

 private:
  // The rectangle in picture pixels.
  QRectF DeviceRect(const DRect& r) const;
  void Rect(const DRect& r, int32_t corner_w, int32_t corner_h);
  void Stroke();
  void Fill();
  void Points(const std::vector<DPoint>& points);
  // A clip path of the rectangle; its reference.
  QString ClipPath(const DRect& r);
  void Text(int32_t x, int32_t y, const std::string& text, const QString& clip);

  QByteArray document_;
  QXmlStreamWriter xml_{&document_};
  SurfaceMapping mapping_{96.0};
  SurfaceFont font_;
  DPen pen_;
  DBrush brush_;
  QPointF position_;
  // Open groups, innermost last: 'o' for an object, 'c' for a clip.
  std::vector<char> groups_;
  void CloseGroupsThrough(char kind);
  int clips_ = 0;
};

}  // namespace dravelin::render
