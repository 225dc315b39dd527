/*
 * Draws the drag outline and the connection line in not-xor mode, where a second identical drawing
 * erases the first. Each MoveTo therefore wipes at the old geometry, changes it and draws again;
 * changing a field between the two would leave traces. Draw puts the pen mode back to Copy for
 * later painting.
 */
#include "core/diagram/drag_outline.h"

#include "core/diagram/graphcontext.h"

namespace dravelin {

namespace {
void SetNotXorPen(tgraphcontext& context) {
  context.DrawMode = PenMode::NotXor;
  context.UsePen(kBlack);
}
}  // namespace

void tgraph_line::Paint() {
  TGraph_Base::Paint();
  Context->canvas->MoveTo(X, Y);
  Context->canvas->LineTo(X + Width, Y + Height);
}

void tgraph_line::Draw() {
  SetNotXorPen(*Context);
  Paint();
  Context->DrawMode = PenMode::Copy;
}

void tgraph_line::DrawWipe() { Draw(); }

void tgraph_line::MoveTo(int32_t x, int32_t y) {
  DrawWipe();
  Width = x - X;
  Height = y - Y;
  Draw();
}

void Tgraph_shadow::Paint() {
  TGraph_Base::Paint();
  Context->canvas->SetBrush(kHollowBrush);
  Context->canvas->Polyline(
      {{X, Y}, {X + Width, Y}, {X + Width, Y + Height}, {X, Y + Height}, {X, Y}});
}

void Tgraph_shadow::Draw() {
  SetNotXorPen(*Context);
  Paint();
  Context->DrawMode = PenMode::Copy;
}

void Tgraph_shadow::DrawWipe() { Draw(); }

void Tgraph_shadow::SetBounds(const DRect& r) {
  X = r.left;
  Y = r.top;
  Width = r.Width();
  Height = r.Height();
  StartRect = r;
}

void Tgraph_shadow::MoveTo(int32_t x, int32_t y) {
  DrawWipe();
  if (ResizeMode) {
    // The lower limit -X puts the far corner at 0: with X = 100 and x = -50, Width is -100, not
    // -150.
    Width = std::max(x - X, -X);
    Height = std::max(y - Y, -Y);
    Context->LayoutDirty = true;
  } else {
    const DPoint corner = Context->SnapPoint(x - GrabX, y - GrabY);
    TGraph_Base::MoveTo(corner.x, corner.y);
  }
  Draw();
}

}  // namespace dravelin
