/*
 * Draws a small diagram of one relationship, two entity boxes joined by a line, and hosts it in a
 * widget. The painting is a free function over a Canvas, so it needs no widget; the widget keeps
 * the last picture it was given and draws it again on each paint event. Later shapes cover earlier
 * ones, so the order of the drawing calls matters.
 */
#include "gui/editors/relationship_preview.h"

#include <QPainter>

#include "core/diagram/relation_shape.h"
#include "core/model/relace.h"
#include "render/painter_canvas.h"

namespace dravelin::gui {

namespace {

constexpr DPen kSolid{kBlack, 1, PenStyle::Solid, PenMode::Copy};
constexpr DBrush kWhiteFill{kWhite, BrushStyle::Solid};

void Line(Canvas& canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  canvas.MoveTo(x1, y1);
  canvas.LineTo(x2, y2);
}

// The mark of an end: a bar across the line at bar_x, or a white ring from ring_left, 8 wide.
void EndMark(Canvas& canvas, int32_t m, bool partial, int32_t bar_x, int32_t ring_left) {
  if (partial)
    canvas.Ellipse({ring_left, m - 4, ring_left + 8, m + 4});
  else
    Line(canvas, bar_x, m + 5, bar_x, m - 5);
}

}  // namespace

void PaintRelationshipPicture(Canvas& canvas, DSize size, const RelationshipPicture& p) {
  const int32_t w = size.cx, h = size.cy, m = h / 2;
  canvas.SetPen(kSolid);
  canvas.SetBrush(kWhiteFill);
  canvas.Rectangle({15, 15, 115, h - 15});
  // At 360 by 90, the minimum size, m is 45, the child box spans x 245 to 345 and the connecting
  // line runs from 115 to 245.
  const DRect child{w - 115, 15, w - 15, h - 15};
  if (p.kind == kIdentifying)
    canvas.RoundRect(child, 15, 15);
  else
    canvas.Rectangle(child);
  canvas.SetFont(TFont{}, kBlack);
  canvas.TextOut(20, 18, p.parent);
  canvas.TextOut(w - 110, 18, p.child);
  // the line in the diagram's style of the kind, the marks always solid
  canvas.SetPen({kBlack, 1, RelationShape::LineStyle(static_cast<uint8_t>(p.kind)), PenMode::Copy});
  Line(canvas, 115, m, w - 115, m);
  canvas.SetPen(kSolid);
  Line(canvas, w - 130, m, w - 115, m + 5);
  Line(canvas, w - 130, m, w - 115, m - 5);
  // The marks come last because the ring's white fill has to cover the line; at width 360 the
  // child's ring spans 222 to 230 and so ends where the fork begins.
  EndMark(canvas, m, p.parent_partial == 1, 120, 119);
  EndMark(canvas, m, p.child_partial == 1, w - 130, w - 138);
}

RelationshipPreview::RelationshipPreview(QWidget* parent) : QWidget(parent) {
  setMinimumSize(360, 90);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void RelationshipPreview::setPicture(const RelationshipPicture& picture) {
  picture_ = picture;
  update();
}

void RelationshipPreview::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  render::PainterCanvas canvas(painter, 96.0);
  PaintRelationshipPicture(canvas, {width(), height()}, picture_);
}

}  // namespace dravelin::gui
