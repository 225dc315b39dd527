/*
 * Stores drawing calls in a list instead of painting them. The setters only replace the current
 * state, and Add copies the pen, brush, font colour and mapping into each new entry, so later
 * changes of state leave earlier entries as they were. CallsOf and TextCalls return copies in call
 * order, which outlive a Clear.
 */
#include "core/diagram/recording_canvas.h"

namespace dravelin {

void RecordingCanvas::SetFont(const TFont& font, DColor color) {
  font_ = font;
  font_color_ = color;
}

// The reference points into calls_ and may dangle after the next Add, which can reallocate the
// vector, so callers fill in their fields at once.
DrawCall& RecordingCanvas::Add(DrawOp op) {
  DrawCall& c = calls_.emplace_back();
  c.op = op;
  c.pen = pen_;
  c.brush = brush_;
  c.font_color = font_color_;
  c.mapping = mapping_;
  return c;
}

void RecordingCanvas::MoveTo(int32_t x, int32_t y) { Add(DrawOp::MoveTo).rect = {x, y, x, y}; }
void RecordingCanvas::LineTo(int32_t x, int32_t y) { Add(DrawOp::LineTo).rect = {x, y, x, y}; }
void RecordingCanvas::SetPixel(int32_t x, int32_t y) { Add(DrawOp::SetPixel).rect = {x, y, x, y}; }

void RecordingCanvas::Polyline(const std::vector<DPoint>& points) {
  Add(DrawOp::Polyline).points = points;
}

void RecordingCanvas::Polygon(const std::vector<DPoint>& points) {
  Add(DrawOp::Polygon).points = points;
}

void RecordingCanvas::RoundRect(const DRect& r, int32_t corner_w, int32_t corner_h) {
  DrawCall& c = Add(DrawOp::RoundRect);
  c.rect = r;
  c.corner_w = corner_w;
  c.corner_h = corner_h;
}

void RecordingCanvas::TextOut(int32_t x, int32_t y, const std::string& text) {
  DrawCall& c = Add(DrawOp::TextOut);
  c.rect = {x, y, x, y};
  c.text = text;
}

void RecordingCanvas::TextRect(const DRect& r, int32_t x, int32_t y, const std::string& text) {
  DrawCall& c = Add(DrawOp::TextRect);
  c.rect = r;
  // The clip takes up rect here, so the text position goes into points, whereas TextOut keeps its
  // position in rect.
  c.points = {{x, y}};
  c.text = text;
}

DSize RecordingCanvas::TextExtent(const std::string& text) {
  int32_t chars = 0;
  for (unsigned char ch : text) chars += (ch & 0xC0) != 0x80;  // count code points, not bytes
  const int32_t scale = IsFineMapMode(mapping_.mode) ? 10 : 1;
  // At size 10 a character is (30 + 3) / 4 = 8 wide, so "ab" measures 16 × 20, or 160 × 200 in the
  // fine modes.
  return {chars * CharWidth(font_.size) * scale, LineHeight(font_.size) * scale};
}

bool RecordingCanvas::InvalidateRegion(const std::array<DPoint, 5>& device) {
  // The call is recorded even when the answer reports a failed release.
  Add(DrawOp::InvalidateRegion).points.assign(device.begin(), device.end());
  return !fail_region_release_;
}

std::vector<DrawCall> RecordingCanvas::CallsOf(DrawOp op) const {
  std::vector<DrawCall> out;
  for (const DrawCall& c : calls_)
    if (c.op == op) out.push_back(c);
  return out;
}

std::vector<DrawCall> RecordingCanvas::TextCalls(const std::string& text) const {
  std::vector<DrawCall> out;
  for (const DrawCall& c : calls_)
    if ((c.op == DrawOp::TextOut || c.op == DrawOp::TextRect) && c.text == text) out.push_back(c);
  return out;
}

}  // namespace dravelin
