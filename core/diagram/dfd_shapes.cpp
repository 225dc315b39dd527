/*
 * Measures and paints the three data-flow shapes. The shared Recalc measures the name and number
 * and, unless the size was set by hand, asks the shape's SizeFor for its width and height. Paint
 * reuses those stored measurements, so Recalc must run first after the content or font changes.
 * The paddings in each SizeFor and Paint belong together and must be changed as a pair.
 */
#include "core/diagram/dfd_shapes.h"

#include "core/diagram/graphcontext.h"
#include "core/diagram/selection_marks.h"

namespace dravelin {

namespace {
constexpr int32_t kPad = 6;
constexpr int32_t kCorner = 16;
constexpr int32_t kMinWidth = 70;
}  // namespace

DfdShape::DfdShape(tgraphcontext& context, const ShapeOptions& options, DfdContent content)
    : tgraph_shape_abs(context), Content(std::move(content)), options_(&options) {}

void DfdShape::Recalc() {
  TGraph_Base::Recalc();
  tgraphcontext& c = *Context;
  c.canvas->SetFont(options_->font, kBlack);
  name_lines_ = StackLines(c, {Content.name});
  number_w_ = Content.number.empty() ? 0 : c.PageTextWidth(Content.number);
  // Measured from a fixed letter, so the number's compartment keeps its height when the number is
  // empty.
  line_h_ = c.PageTextHeight("W");
  // SizeFor reads number_w_ and line_h_, so this comes after the measuring. A manual size skips
  // only this step, because Paint still needs the text measurements.
  if (!ManualSize) {
    const DSize s = SizeFor(StackSize(name_lines_));
    Width = s.cx;
    Height = s.cy;
  }
}

// A copy is told apart by its dashed frame, at whatever width the shape asks for.
void DfdShape::FramePen(int32_t width) {
  Context->UsePen(kBlack, Content.copy ? PenStyle::Dash : PenStyle::Solid, width);
}

// --- process: number compartment on top, name below ---

DSize ProcessShape::SizeFor(DSize name) const {
  // A 50 by 14 name with a number 20 wide and a line height of 14 gives max(50, 20, 70) + 12 = 82
  // by 14 + 14 + 24 = 52.
  return {std::max({name.cx, number_w_, kMinWidth}) + 2 * kPad,
          line_h_ + name.cy + 4 * kPad};
}

void ProcessShape::Paint() {
  TGraph_Base::Paint();
  tgraphcontext& c = *Context;
  const DRect box{X, Y, X + Width, Y + Height};
  FramePen();
  c.canvas->SetBrush({Content.color});
  c.PageRoundRect(box, kCorner, kCorner);
  // The number's line has one pad above and one below: with a line height of 14 the rule lies 26
  // under the top, and the name starts at 32.
  const int32_t rule = Y + line_h_ + 2 * kPad;
  c.PageMoveTo(X, rule);
  c.PageLineTo(X + Width, rule);
  c.canvas->SetBrush(kHollowBrush);
  c.canvas->SetFont(options_->font, kBlack);
  // An automatic size already fits the text, so only a size set by hand needs the text cut to the
  // box.
  const DRect* clip = ManualSize ? &box : nullptr;
  if (!Content.number.empty()) {
    const int32_t nx = X + (Width - number_w_) / 2;
    clip ? c.PageTextRect(box, nx, Y + kPad, Content.number)
         : c.PageTextOut(nx, Y + kPad, Content.number);
  }
  const int32_t name_w = StackSize(name_lines_).cx;
  DrawLines(c, name_lines_, X + (Width - name_w) / 2, rule + kPad, clip);
  // Drawn last so that the marks lie on top of the shape.
  DrawSelectionMarks(*this);
}

// --- data store: label compartment on the left, open on the right ---

DSize DataStoreShape::SizeFor(DSize name) const {
  // Two pads surround the number, one precedes the name and two follow it: a number 20 wide and a
  // name 50 wide give 100, with the divider at 32 and the name from 38 to 88.
  return {number_w_ + name.cx + 5 * kPad, std::max(name.cy, line_h_) + 2 * kPad};
}

void DataStoreShape::Paint() {
  TGraph_Base::Paint();
  tgraphcontext& c = *Context;
  const DRect box{X, Y, X + Width, Y + Height};
  c.UsePen(Content.color, PenStyle::Clear);
  c.canvas->SetBrush({Content.color});
  c.PageFillRect(box);
  // The frame pen is set after the fill, so the lines are drawn over the coloured area.
  FramePen();
  const int32_t split = X + number_w_ + 2 * kPad;
  // Runs from the top right corner leftwards, down and back to the right, which leaves the right
  // side undrawn.
  c.PagePolyline({{X + Width, Y}, {X, Y}, {X, Y + Height}, {X + Width, Y + Height}});
  c.PageMoveTo(split, Y);
  c.PageLineTo(split, Y + Height);
  c.canvas->SetBrush(kHollowBrush);
  c.canvas->SetFont(options_->font, kBlack);
  const DRect* clip = ManualSize ? &box : nullptr;
  if (!Content.number.empty())
    clip ? c.PageTextRect(box, X + kPad, Y + kPad, Content.number)
         : c.PageTextOut(X + kPad, Y + kPad, Content.number);
  DrawLines(c, name_lines_, split + kPad, Y + kPad, clip);
  DrawSelectionMarks(*this);
}

// --- terminator: a box with a heavy frame ---

DSize TerminatorShape::SizeFor(DSize name) const {
  // The minimum applies before the padding: a 50 by 14 name gives 70 + 24 = 94 by 14 + 24 = 38.
  return {std::max(name.cx, kMinWidth) + 4 * kPad, name.cy + 4 * kPad};
}

void TerminatorShape::Paint() {
  TGraph_Base::Paint();
  tgraphcontext& c = *Context;
  const DRect box{X, Y, X + Width, Y + Height};
  FramePen(2);
  c.canvas->SetBrush({Content.color});
  c.PageRectangle(box);
  c.canvas->SetBrush(kHollowBrush);
  c.canvas->SetFont(options_->font, kBlack);
  const DSize s = StackSize(name_lines_);
  // Centred both ways from the stored stack size; in that 94 by 38 box the name starts 22 across
  // and 12 down.
  DrawLines(c, name_lines_, X + (Width - s.cx) / 2, Y + (Height - s.cy) / 2,
            ManualSize ? &box : nullptr);
  DrawSelectionMarks(*this);
}

}  // namespace dravelin
