/*
 * Lays out and draws a two-column table. Recalc measures captions and values as two stacks of
 * lines and derives the column start and, unless the size was set by hand, the box. Paint reuses
 * those results without measuring, so Recalc has to run first and again after Rows or the font
 * change.
 */
#include "core/diagram/stamp_shape.h"

#include "core/diagram/graphcontext.h"
#include "core/diagram/selection_marks.h"

namespace dravelin {

namespace {
constexpr int32_t kPad = 4;
}

StampShape::StampShape(tgraphcontext& context, const ShapeOptions& options,
                       std::vector<std::pair<std::string, std::string>> rows)
    : tgraph_razitko_abs(context), Rows(std::move(rows)), options_(&options) {}

void StampShape::Recalc() {
  TGraph_Base::Recalc();
  tgraphcontext& c = *Context;
  // The font must be set before StackLines, which measures with the canvas's current one.
  c.canvas->SetFont(options_->font, kBlack);
  std::vector<std::string> captions, values;
  for (const auto& [caption, value] : Rows) {
    captions.push_back(caption);
    values.push_back(value);
  }
  captions_ = StackLines(c, captions);
  values_ = StackLines(c, values);
  const DSize cs = StackSize(captions_), vs = StackSize(values_);
  // One kPad before the captions and one on each side of the rule: captions 60 wide put the rule
  // at 68 and the values at 72.
  value_x_ = cs.cx + 3 * kPad;
  if (!ManualSize) {
    Width = value_x_ + vs.cx + 2 * kPad;
    Height = std::max(cs.cy, vs.cy) + 2 * kPad;
  }
}

void StampShape::Paint() {
  TGraph_Base::Paint();
  tgraphcontext& c = *Context;
  c.UsePen(kBlack);
  c.canvas->SetBrush({kWhite});
  const DRect box{X, Y, X + Width, Y + Height};
  c.PageRectangle(box);
  // the caption column and a rule under every row but the last
  c.PageMoveTo(X + value_x_ - kPad, Y);
  c.PageLineTo(X + value_x_ - kPad, Y + Height);
  // Written as i + 1 so that an empty table does not wrap the unsigned size.
  for (size_t i = 0; i + 1 < values_.size(); ++i) {
    const int32_t y = Y + kPad + values_[i].rect.bottom;
    if (y >= Y + Height) break;
    c.PageMoveTo(X, y);
    c.PageLineTo(X + Width, y);
  }
  c.canvas->SetBrush(kHollowBrush);
  c.canvas->SetFont(options_->font, kBlack);
  const DRect* clip = ManualSize ? &box : nullptr;
  DrawLines(c, captions_, X + kPad, Y + kPad, clip);
  DrawLines(c, values_, X + value_x_, Y + kPad, clip);
  DrawSelectionMarks(*this);
}

}  // namespace dravelin
