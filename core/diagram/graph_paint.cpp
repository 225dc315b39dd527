// Painting of a diagram: background, page boundaries and labels, grid, the two layers, the page
// margins when printing, and the page primitives through which shapes draw on screen and paper.
#include <string>

#include "core/diagram/graphcontext.h"

namespace dravelin {

namespace {
constexpr int32_t kMinPageCoordinate = -32768;
// The parameter is 64 bits wide so that callers can subtract and multiply by 10 before the limit
// applies; -40000 becomes -32768. Only the low side is limited.
int32_t RaiseToMin(int64_t v) {
  return static_cast<int32_t>(std::max<int64_t>(v, kMinPageCoordinate));
}
}  // namespace

// Draws page boundaries and grid dots directly in diagram units, without the shift to a printed
// page. A null area draws everything; otherwise lines outside the area are skipped.
void tgraphcontext::PaintBackground(const DRect* area) {
  ApplyMapping();
  canvas->SetBrush(kHollowBrush);
  DPen pen;
  pen.mode = PenMode::MaskPenNot;
  if (PageVisible) {
    pen.style = PenStyle::Dot;
    canvas->SetPen(pen);
    // A diagram 1600 wide with pages 750 wide gives 3 columns, so lines fall at 750, 1500 and
    // 2250. The page size must not be zero, which ComputePageSize has to ensure beforehand.
    const int32_t columns = DiagramWidth / PageWidth + 1, rows = DiagramHeight / PageHeight + 1;
    for (int32_t i = 1; i <= columns; ++i) {
      const int32_t x = i * PageWidth;
      if (area && (x < area->left || x > area->right)) continue;
      canvas->MoveTo(x, 0);
      canvas->LineTo(x, DiagramHeight);
    }
    for (int32_t j = 1; j <= rows; ++j) {
      const int32_t y = j * PageHeight;
      if (area && (y < area->top || y > area->bottom)) continue;
      canvas->MoveTo(0, y);
      canvas->LineTo(DiagramWidth, y);
    }
    pen.style = PenStyle::Solid;
  }
  canvas->SetPen(pen);
  // Grid units of zero or less must leave here, because the loops below divide by them.
  if (!ShowGrid || ScaleX() >= 2.0 || GridUnitsX <= 0 || GridUnitsY <= 0) return;
  const DRect visible = area ? *area
                             : DRect{ToLogicalX(VisibleLeft), ToLogicalY(VisibleTop),
                                     ToLogicalX(VisibleRight), ToLogicalY(VisibleBottom)};
  // The loop starts at the first grid position past the left edge: with a left edge of 25 and a
  // grid of 10, 25 / 10 + 1 = 3 gives x = 30.
  for (int32_t c = visible.left / GridUnitsX + 1; c <= visible.right / GridUnitsX; ++c)
    for (int32_t r = visible.top / GridUnitsY + 1; r <= visible.bottom / GridUnitsY; ++r)
      canvas->SetPixel(c * GridUnitsX, r * GridUnitsY);
}

void tgraphcontext::PaintPageLabels(const DRect* area) {
  ApplyMapping();
  DPen pen;
  canvas->SetPen(pen);
  canvas->SetBrush(kHollowBrush);
  canvas->SetFont(Font, kBlack);
  const int32_t columns = DiagramWidth / PageWidth + 2, rows = DiagramHeight / PageHeight + 2;
  for (int32_t n = 1; n <= columns; ++n) {
    const int32_t x = (n - 1) * PageWidth + 5;
    // The text is not measured; a label is kept when the page-sized span that starts at it meets
    // the area. With pages 750 wide, the label of column 2 starts at x = 755.
    if (area && (x > area->right || x + PageWidth < area->left)) continue;
    for (int32_t m = 1; m <= rows; ++m) {
      const int32_t y = (m - 1) * PageHeight + 5;
      if (area && (y > area->bottom || y + PageHeight < area->top)) continue;
      PageTextOut(x, y, "[" + std::to_string(n) + "," + std::to_string(m) + "]");
    }
  }
}

void tgraphcontext::BlankPrintMargins() {
  DBrush white;
  white.color = kWhite;
  canvas->SetBrush(white);
  // Covers strips 40 units wide to the right of and below the current page, hiding objects that
  // run over its edge. PageFillRect shifts to the page's own origin: for column 2 with pages 750
  // wide, 1500 to 1540 becomes 750 to 790.
  PageFillRect({PageColumn * PageWidth, 0, PageColumn * PageWidth + 40, PageRow * PageHeight});
  PageFillRect({0, PageRow * PageHeight, PageColumn * PageWidth + 40, PageRow * PageHeight + 40});
}

void tgraphcontext::Paint(bool full) {
  if (full) {
    // The page size comes first because the background divides by it.
    ComputePageSize();
    PaintBackground(nullptr);
  }
  if (PageVisible) PaintPageLabels(nullptr);
  if (LayoutDirty) {
    LayoutChanged();
    // Cleared after the call, so that moves made during the layout, which set the flag again
    // through MoveTo, do not cause another layout on the next paint.
    LayoutDirty = false;
  }
  for (size_t i = 0; i < BackLayer.Count(); ++i) DrawObject(*BackLayer.Get(i));
  for (size_t i = 0; i < FrontLayer.Count(); ++i) DrawObject(*FrontLayer.Get(i));
  // Comes last so the white strips lie over the objects.
  if (Printing) BlankPrintMargins();
}

void tgraphcontext::DrawObject(TGraph_Base& object) {
  if (!object.Visible) return;
  canvas->BeginObject(KindName(object.Kind()), object.ModelId);
  object.Draw();
  canvas->EndObject();
}

void tgraphcontext::PaintTo(Canvas& other, bool full) {
  Canvas* saved = canvas;
  canvas = &other;
  // Runs after the switch because shapes measure their text on the current canvas. The sizes found
  // here stay in the shapes until their next Recalc.
  PrepareRepaint();
  Paint(full);
  canvas = saved;
}

void tgraphcontext::PaintArea(const DRect& area) {
  ComputePageSize();
  PaintBackground(&area);
  if (PageVisible) PaintPageLabels(&area);
  // The layout has to settle before the index is queried below, since it may move objects into or
  // out of the area.
  if (LayoutDirty) {
    LayoutChanged();
    LayoutDirty = false;
  }
  canvas->SetClip(area);
  // the shadow and the selection marks reach 4 units beyond an object's rectangle
  for (TGraph_Base* o : Index().Query(area.Grown(4))) DrawObject(*o);
  canvas->ClearClip();
}

// --- page primitives ---

DPoint tgraphcontext::PageMap(int32_t x, int32_t y) const {
  // Makes the point relative to the current page, then for fine map modes scales it by 10 and
  // flips y. On column 2, row 1 with pages 750 wide, (800, 30) becomes (50, 30), or (500, -300) in
  // a fine mode.
  int64_t px = int64_t{x} - int64_t{PageColumn - 1} * PageWidth;
  int64_t py = int64_t{y} - int64_t{PageRow - 1} * PageHeight;
  if (IsFineMapMode(MapMode)) {
    px *= 10;
    py *= -10;
  }
  return {RaiseToMin(px), RaiseToMin(py)};
}

DSize tgraphcontext::PageScale(int32_t w, int32_t h) const {
  // Sizes take the same scale and sign as points but no page shift: a height of 20 becomes -200 in
  // a fine mode.
  if (!IsFineMapMode(MapMode)) return {RaiseToMin(w), RaiseToMin(h)};
  return {RaiseToMin(int64_t{w} * 10), RaiseToMin(int64_t{h} * -10)};
}

DRect tgraphcontext::PageMapRect(const DRect& r) const {
  // Corners are mapped one by one, so in a fine mode the bottom comes out below the top in value
  // and the result is not normalised.
  const DPoint a = PageMap(r.left, r.top), b = PageMap(r.right, r.bottom);
  return {a.x, a.y, b.x, b.y};
}

void tgraphcontext::PageMoveTo(int32_t x, int32_t y) {
  const DPoint p = PageMap(x, y);
  canvas->MoveTo(p.x, p.y);
}

void tgraphcontext::PageLineTo(int32_t x, int32_t y) {
  const DPoint p = PageMap(x, y);
  canvas->LineTo(p.x, p.y);
}

void tgraphcontext::PagePolyline(const std::vector<DPoint>& points) {
  std::vector<DPoint> mapped;
  mapped.reserve(points.size());
  for (DPoint p : points) mapped.push_back(PageMap(p.x, p.y));
  canvas->Polyline(mapped);
}

void tgraphcontext::PagePolygon(const std::vector<DPoint>& points) {
  std::vector<DPoint> mapped;
  mapped.reserve(points.size());
  for (DPoint p : points) mapped.push_back(PageMap(p.x, p.y));
  canvas->Polygon(mapped);
}

void tgraphcontext::PageEllipse(const DRect& r) { canvas->Ellipse(PageMapRect(r)); }
void tgraphcontext::PageRectangle(const DRect& r) { canvas->Rectangle(PageMapRect(r)); }

void tgraphcontext::PageRoundRect(const DRect& r, int32_t corner_w, int32_t corner_h) {
  const DSize corner = PageScale(corner_w, corner_h);
  canvas->RoundRect(PageMapRect(r), corner.cx, corner.cy);
}

void tgraphcontext::PageFillRect(const DRect& r) { canvas->FillRect(PageMapRect(r)); }

void tgraphcontext::PageTextOut(int32_t x, int32_t y, const std::string& text) {
  const DPoint p = PageMap(x, y);
  canvas->TextOut(p.x, p.y, text);
}

void tgraphcontext::PageTextRect(const DRect& r, int32_t x, int32_t y, const std::string& text) {
  const DPoint p = PageMap(x, y);
  canvas->TextRect(PageMapRect(r), p.x, p.y, text);
}

int32_t tgraphcontext::PageTextWidth(const std::string& text) {
  const int32_t w = canvas->TextExtent(text).cx;
  // Undoes the factor of 10 so callers can lay out text in diagram units; the division truncates,
  // so 127 gives 12.
  return IsFineMapMode(MapMode) ? w / 10 : w;
}

int32_t tgraphcontext::PageTextHeight(const std::string& text) {
  const int32_t h = canvas->TextExtent(text).cy;
  return IsFineMapMode(MapMode) ? h / 10 : h;
}

void tgraphcontext::PageSetPixel(int32_t x, int32_t y) { canvas->SetPixel(x, y); }

}  // namespace dravelin
