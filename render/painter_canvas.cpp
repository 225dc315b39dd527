// Drawing calls of the diagram on a QPainter.
#include "render/painter_canvas.h"

#include <cmath>

namespace dravelin::render {

namespace {
// A font 12 units high turns into bars below 37.5 % zoom.
constexpr double kSmallestReadableText = 4.5;  // device pixels of the font's size
}  // namespace

// The painter's transform at this moment is kept in base_, and each later change sets mapping
// times base_ afresh. Anything the caller adds to the painter's transform afterwards is lost at
// the next SetOrigin, SetMapping or drawn text.
PainterCanvas::PainterCanvas(QPainter& painter, double device_dpi, int32_t reported_dpi)
    : painter_(&painter), base_(painter.transform()), mapping_(device_dpi),
      reported_dpi_(reported_dpi) {
  painter_->setRenderHint(QPainter::Antialiasing);
  painter_->setRenderHint(QPainter::TextAntialiasing);
  painter_->setTransform(mapping_.transform() * base_);
  ApplyPen();
  SetBrush(brush_);
}

void PainterCanvas::SetOrigin(DPoint logical) {
  mapping_.SetOrigin(logical);
  painter_->setTransform(mapping_.transform() * base_);
  ApplyPen();
}

void PainterCanvas::SetMapping(const DMapping& mapping) {
  mapping_.Set(mapping);
  painter_->setTransform(mapping_.transform() * base_);
  ApplyPen();  // the width of a thin pen is kept in device pixels
}

void PainterCanvas::SetPen(const DPen& pen) {
  pen_ = pen;
  ApplyPen();
}

void PainterCanvas::ApplyPen() {
  // no line is thinner than a screen pixel, on paper too, and every line is a whole number of
  // device pixels wide, so straight runs drawn without smoothing keep one width; dashes scale
  // with the width
  const double scale = std::abs(mapping_.ScaleX());
  // The width is chosen in device pixels, then divided by the scale because the painter scales it
  // again. At 96 dpi and 50 %, a pen of 1 rounds to 1 pixel and becomes 2 units; at 300 dpi in
  // mode 5 (scale 0.3) the minimum of 3 pixels wins and gives 10 units.
  const double width =
      std::max(std::round(std::max(pen_.width, 1) * scale), std::round(mapping_.ThinnestLine())) /
      scale;
  // The width is compared as well as the pen, since a new zoom changes it for the same pen. Code
  // that sets the painter's pen directly must clear applied_, or this return keeps the wrong pen.
  if (applied_ && applied_pen_ == pen_ && applied_width_ == width) return;
  applied_ = true;
  applied_pen_ = pen_;
  applied_width_ = width;
  if (pen_.style == PenStyle::Clear) {
    painter_->setPen(Qt::NoPen);
    return;
  }
  QPen pen(ToQColor(ColorOnWhite(pen_.color, pen_.mode)));
  pen.setWidthF(width);
  pen.setStyle(pen_.style == PenStyle::Dash  ? Qt::DashLine
               : pen_.style == PenStyle::Dot ? Qt::DotLine
                                             : Qt::SolidLine);
  // Qt's default square cap would lengthen a line by half its width at both ends.
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  painter_->setPen(pen);
}

void PainterCanvas::SetBrush(const DBrush& brush) {
  brush_ = brush;
  if (brush.style == BrushStyle::Clear)
    painter_->setBrush(Qt::NoBrush);
  else
    painter_->setBrush(ToQColor(brush.color));
}

// The font's size in logical units is fixed here from the mapping's mode, so SetFont has to follow
// a SetMapping that changes the mode.
void PainterCanvas::SetFont(const TFont& font, DColor color) { font_.Set(font, color, mapping_); }

// The offset is half a device pixel in logical units: 0.25 at a scale of 2, nothing in the fine
// modes.
QPointF PainterCanvas::Point(int32_t x, int32_t y) const {
  const double c = mapping_.PixelCentre() / std::abs(mapping_.ScaleX());
  return {x + c, y + c};
}

QRectF PainterCanvas::OutlineRect(const DRect& r) const {
  const DRect n = r.Normalised();
  const double pixel = std::abs(1.0 / mapping_.ScaleX());
  const double c = mapping_.PixelCentre() * pixel;
  // Taking one pixel off makes right and bottom exclusive: 0 to 10 at scale 1 runs from 0.5 to 9.5
  // and touches pixels 0 to 9. A shape thinner than a pixel collapses to zero size instead of
  // turning inside out.
  const double inset = IsFineMapMode(mapping_.mapping().mode) ? 0.0 : pixel;
  return QRectF(n.left + c, n.top + c, std::max(0.0, n.Width() - inset),
                std::max(0.0, n.Height() - inset));
}

void PainterCanvas::MoveTo(int32_t x, int32_t y) { position_ = Point(x, y); }

void PainterCanvas::LineTo(int32_t x, int32_t y) {
  const QPointF to = Point(x, y);
  const bool square = to.x() == position_.x() || to.y() == position_.y();
  painter_->setRenderHint(QPainter::Antialiasing, !square);
  painter_->drawLine(position_, to);
  // Smoothing goes back on because Ellipse and RoundRect rely on it without setting it.
  painter_->setRenderHint(QPainter::Antialiasing, true);
  position_ = to;
}

// A single slanted run smooths the whole line. The position of MoveTo and LineTo is neither used
// nor moved.
void PainterCanvas::Polyline(const std::vector<DPoint>& points) {
  QPolygonF line;
  line.reserve(static_cast<qsizetype>(points.size()));
  bool square = true;  // only horizontal and vertical runs, which need no smoothing
  for (size_t i = 0; i < points.size(); ++i) {
    line << Point(points[i].x, points[i].y);
    if (i > 0) square = square && (points[i].x == points[i - 1].x || points[i].y == points[i - 1].y);
  }
  painter_->setRenderHint(QPainter::Antialiasing, !square);
  painter_->drawPolyline(line);
  painter_->setRenderHint(QPainter::Antialiasing, true);
}

void PainterCanvas::Polygon(const std::vector<DPoint>& points) {
  QPolygonF shape;
  shape.reserve(static_cast<qsizetype>(points.size()));
  for (const DPoint& p : points) shape << Point(p.x, p.y);
  // Winding fill keeps parts that overlap in the same direction solid, where Qt's default odd-even
  // rule would leave holes.
  painter_->drawPolygon(shape, Qt::WindingFill);
}

void PainterCanvas::Rectangle(const DRect& r) {
  painter_->setRenderHint(QPainter::Antialiasing, false);
  painter_->drawRect(OutlineRect(r));
  painter_->setRenderHint(QPainter::Antialiasing, true);
}

void PainterCanvas::Ellipse(const DRect& r) { painter_->drawEllipse(OutlineRect(r)); }

void PainterCanvas::RoundRect(const DRect& r, int32_t corner_w, int32_t corner_h) {
  // The corner sizes are whole widths and heights, so the radii are half. A corner of 8 is still
  // round at 50 % (2 pixels) and square at 40 % (1.6).
  const double rx = std::abs(corner_w) / 2.0, ry = std::abs(corner_h) / 2.0;
  // corners smaller than a pixel or two look square, and square ones are far quicker to draw
  if (std::min(rx * std::abs(mapping_.ScaleX()), ry * std::abs(mapping_.ScaleY())) < 2.0) {
    Rectangle(r);
    return;
  }
  painter_->drawRoundedRect(OutlineRect(r), rx, ry);
}

// Fills exactly the mapped rectangle, without the half-pixel shift or inset of OutlineRect and
// without an outline. A clear brush paints transparent, which changes nothing in the painter's
// default composition mode.
void PainterCanvas::FillRect(const DRect& r) {
  const DRect n = r.Normalised();
  painter_->fillRect(QRectF(n.left, n.top, n.Width(), n.Height()),
                     brush_.style == BrushStyle::Clear ? QColor(Qt::transparent)
                                                       : ToQColor(brush_.color));
}

void PainterCanvas::DrawText(int32_t x, int32_t y, const std::string& text) {
  // text too small to read is shown as a bar of its extent in a lighter shade of its colour
  const double pixels = font_.font().pixelSize() * std::abs(mapping_.ScaleY());
  if (pixels < kSmallestReadableText) {
    const DSize extent = font_.Measure(text);
    QColor shade = ToQColor(font_.color());
    shade.setAlphaF(0.6);
    // The bar lies below the text's top edge on the device, so its offset and height change sign
    // when y points up; normalized() then makes the height positive again. For a height of 10 it
    // covers 3 to 7.
    const double down = mapping_.ScaleY() < 0 ? -1.0 : 1.0;
    painter_->fillRect(QRectF(x, y + down * extent.cy * 0.3, extent.cx, down * extent.cy * 0.4)
                           .normalized(),
                       shade);
    return;
  }
  // text stands upright whichever way the mapping's y axis points
  const QPointF at = mapping_.Map(x, y);
  // Both scales are made positive and the origin moves to the mapped corner, so the glyphs, shaped
  // from (0, 0) in logical units, are not mirrored when y points up.
  painter_->setTransform(QTransform(std::abs(mapping_.ScaleX()), 0, 0, std::abs(mapping_.ScaleY()),
                                    at.x(), at.y()) *
                         base_);
  painter_->setPen(ToQColor(font_.color()));
  // The text colour has just replaced the shape pen, so ApplyPen below must set it again even
  // though pen_ is unchanged.
  applied_ = false;
  for (const QGlyphRun& run : font_.Glyphs(text)) painter_->drawGlyphRun(QPointF(0, 0), run);
  painter_->setTransform(mapping_.transform() * base_);
  ApplyPen();
}

void PainterCanvas::TextOut(int32_t x, int32_t y, const std::string& text) { DrawText(x, y, text); }

void PainterCanvas::TextRect(const DRect& r, int32_t x, int32_t y, const std::string& text) {
  const DRect n = r.Normalised();
  painter_->save();
  // Intersecting keeps a clip made by SetClip in force; save and restore confine the narrower one
  // to this text.
  painter_->setClipRect(QRectF(n.left, n.top, n.Width(), n.Height()), Qt::IntersectClip);
  DrawText(x, y, text);
  painter_->restore();
  // restore() also brings back an earlier pen, so the record of the applied pen no longer counts.
  applied_ = false;
}

void PainterCanvas::SetPixel(int32_t x, int32_t y) {
  // Dividing by the scale gives one device pixel at any zoom, always black whatever the pen and
  // brush.
  painter_->fillRect(QRectF(x, y, 1.0 / std::abs(mapping_.ScaleX()),
                            1.0 / std::abs(mapping_.ScaleY())),
                     Qt::black);
}

void PainterCanvas::SetClip(const DRect& r) {
  const DRect n = r.Normalised();
  // Replaces the previous clip rather than narrowing it, and is read in the mapping in force now.
  painter_->setClipRect(QRectF(n.left, n.top, n.Width(), n.Height()));
}

// Turns clipping off altogether, including a clip the painter had before this canvas was made.
void PainterCanvas::ClearClip() { painter_->setClipping(false); }

}  // namespace dravelin::render
