// A canvas that records the drawing calls it receives, for tests and benchmarks. Text is measured
// with a fixed-width metric, so layouts are the same on every machine.
#pragma once

#include <vector>

#include "core/diagram/canvas.h"

namespace dravelin {

enum class DrawOp : uint8_t {
  MoveTo, LineTo, Polyline, Polygon, Rectangle, Ellipse, RoundRect, FillRect, TextOut, TextRect,
  SetPixel, SetClip, ClearClip, InvalidateRect, InvalidateRegion
};

// One drawing call with the pen, brush, font colour and mapping in force when it was made.
struct DrawCall {
  DrawOp op;
  DRect rect;                 // the rectangle, the clip of TextRect, or (x, y) in left/top
  std::vector<DPoint> points;  // Polyline, Polygon, InvalidateRegion, TextOut/TextRect position
  std::string text;
  int32_t corner_w = 0, corner_h = 0;
  DPen pen;
  DBrush brush;
  DColor font_color = kBlack;
  DMapping mapping;
};

class RecordingCanvas : public Canvas {
 public:
  // Width of one character and height of a line for a font of the given point size, in logical
  // units (×10 in the fine modes).
  static int32_t CharWidth(int32_t points) { return std::max(1, (points * 3 + 3) / 4); }
  static int32_t LineHeight(int32_t points) { return std::max(2, points * 2); }

  void SetMapping(const DMapping& mapping) override { mapping_ = mapping; }
  void SetPen(const DPen& pen) override { pen_ = pen; }
  void SetBrush(const DBrush& brush) override { brush_ = brush; }
  void SetFont(const TFont& font, DColor color) override;
  void MoveTo(int32_t x, int32_t y) override;
  void LineTo(int32_t x, int32_t y) override;
  void Polyline(const std::vector<DPoint>& points) override;
  void Polygon(const std::vector<DPoint>& points) override;
  void Rectangle(const DRect& r) override { AddRect(DrawOp::Rectangle, r); }
  void Ellipse(const DRect& r) override { AddRect(DrawOp::Ellipse, r); }
  void RoundRect(const DRect& r, int32_t corner_w, int32_t corner_h) override;
  void FillRect(const DRect& r) override { AddRect(DrawOp::FillRect, r); }
  void TextOut(int32_t x, int32_t y, const std::string& text) override;
  void TextRect(const DRect& r, int32_t x, int32_t y, const std::string& text) override;
  // Characters (UTF-8 code points) × CharWidth, one LineHeight; ×10 in the fine modes.
  DSize TextExtent(const std::string& text) override;
  void SetPixel(int32_t x, int32_t y) override;
  void SetClip(const DRect& r) override { AddRect(DrawOp::SetClip, r); }
  void ClearClip() override { AddRect(DrawOp::ClearClip, {}); }
  void InvalidateRect(const DRect& device) override { AddRect(DrawOp::InvalidateRect, device); }
  bool InvalidateRegion(const std::array<DPoint, 5>& device) override;

  const std::vector<DrawCall>& calls() const { return calls_; }
  // The calls of one kind, in order.
  std::vector<DrawCall> CallsOf(DrawOp op) const;
  // The TextOut and TextRect calls whose text is the given one.
  std::vector<DrawCall> TextCalls(const std::string& text) const;
  void Clear() { calls_.clear(); }
  // The answer of the next InvalidateRegion calls (a region that could not be released).
  void FailRegionRelease(bool fail) { fail_region_release_ = fail; }

 private:
  DrawCall& Add(DrawOp op);
  void AddRect(DrawOp op, const DRect& r) { Add(op).rect = r; }

  std::vector<DrawCall> calls_;
  DMapping mapping_;
  DPen pen_;
  DBrush brush_;
  TFont font_;
  DColor font_color_ = kBlack;
  bool fail_region_release_ = false;
};

}  // namespace dravelin
