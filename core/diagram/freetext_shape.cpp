/*
 * Recalc measures the lines in the text font and keeps their placement, and Paint draws that
 * stored placement inside the padding. A change to the lines or the font therefore shows only
 * after another Recalc.
 */
#include "core/diagram/freetext_shape.h"

#include "core/diagram/graphcontext.h"
#include "core/diagram/selection_marks.h"

namespace dravelin {

namespace {
constexpr int32_t kPad = 2;
}

// Only the address of options is kept, so they must outlive the shape.
FreeTextShape::FreeTextShape(tgraphcontext& context, const ShapeOptions& options,
                             std::vector<std::string> lines)
    : tgraph_shape_abs(context), Lines(std::move(lines)), options_(&options) {}

void FreeTextShape::Recalc() {
  TGraph_Base::Recalc();
  Context->canvas->SetFont(options_->font, kBlack);
  placed_ = StackLines(*Context, Lines);
  if (!ManualSize) {
    const DSize s = StackSize(placed_);
    // Text narrower than 10 units still gets a box 14 wide: 10 + 2 * 2.
    Width = std::max(s.cx, 10) + 2 * kPad;
    Height = std::max(s.cy, 10) + 2 * kPad;
  }
}

void FreeTextShape::Paint() {
  TGraph_Base::Paint();
  tgraphcontext& c = *Context;
  const DRect box{X, Y, X + Width, Y + Height};
  c.canvas->SetBrush(kHollowBrush);
  if (c.IsSelected(this) && !c.Printing) {
    c.UsePen(kBlack, PenStyle::Dot);
    c.PageRectangle(box);
  }
  c.canvas->SetFont(options_->font, kBlack);
  DrawLines(c, placed_, X + kPad, Y + kPad, ManualSize ? &box : nullptr);
  DrawSelectionMarks(*this);
}

}  // namespace dravelin
