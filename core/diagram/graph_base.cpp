/*
 * Supplies the default drawing, geometry and hit-test behaviour of drawn objects. Draw and
 * DrawWipe put a pen mode into the shared context and then call the virtual Paint, so a subclass
 * writes its drawing once for both. Edits such as moving and resizing mark the layout dirty and
 * report Changed, while Place only marks the spatial index stale.
 */
#include "core/diagram/graph_base.h"

#include <iterator>

#include "core/diagram/graphcontext.h"

namespace dravelin {

const char* KindName(uint8_t kind) {
  static constexpr const char* kNames[] = {
      "entity", "inheritance", "stamp",   "relationship", "inheritance-link",
      "free-text", "process", "flow", "data-store", "terminator"};
  // The names are indexed by kind code, so their order must follow the kKind constants; codes from
  // 10 up give "object".
  return kind < std::size(kNames) ? kNames[kind] : "object";
}

void TGraph_Base::Paint() { Context->ApplyMapping(); }

void TGraph_Base::Draw() {
  Context->DrawMode = PenMode::Copy;
  Context->UsePen(kBlack);
  Paint();
}

void TGraph_Base::DrawWipe() {
  // With a black pen this mode turns touched pixels white, which erases lines drawn before. Copy
  // is restored afterwards because UsePen puts the current mode into later pens.
  Context->DrawMode = PenMode::MergeNotPen;
  Context->UsePen(kBlack);
  Paint();
  Context->DrawMode = PenMode::Copy;
}

void TGraph_Base::MoveTo(int32_t x, int32_t y) {
  // In a diagram 800 wide, an object of width 100 asked to go to 750 stops at 700, and one asked
  // to go to -20 stops at 1.
  X = std::min(std::max(x, 1), Context->DiagramWidth - Width);
  Y = std::min(std::max(y, 1), Context->DiagramHeight - Height);
  Context->LayoutDirty = true;
  if (Register() != Layer::None) Context->IndexChanged();  // the drag outline is not indexed
  Context->Changed(true);
}

void TGraph_Base::Place(int32_t x, int32_t y, int32_t w, int32_t h) {
  X = x;
  Y = y;
  Width = w;
  Height = h;
  Context->IndexChanged();
}

bool TGraph_Base::Contains(int32_t x, int32_t y) const {
  return X <= x && x <= X + Width && Y <= y && y <= Y + Height;
}

bool TGraph_Base::OnResizeHandle(int32_t, int32_t) const { return false; }
bool TGraph_Base::OnConnectHandle(int32_t, int32_t) const { return false; }
bool TGraph_Base::OnLabel(int32_t, int32_t) const { return false; }

DPoint TGraph_Base::Center() const { return {X + Width / 2, Y + Height / 2}; }

void TGraph_Base::Recalc() {
  Context->ApplyMapping();
  Context->IndexChanged();
}

std::string TGraph_Base::GetHint(int32_t, int32_t) const { return {}; }

DRect TGraph_Base::GetRect() {
  if (Width <= 0) {
    // X moves before the sign flips: X 100 with Width -30 becomes X 70 with Width 30.
    X += Width;
    Width = -Width;
  }
  if (Height <= 0) {
    Y += Height;
    Height = -Height;
  }
  return {X, Y, X + Width, Y + Height};
}

DRect TGraph_Base::HitBounds() const { return Bounds(); }

void TGraph_Base::Invalidate() {
  Context->AddRectRegion({X, Y, X + Width + 4, Y + Height + 4});
}

void TGraph_Base::InvalidateOnce() {
  if (!FirstInvalidatePending) return;
  Invalidate();
  FirstInvalidatePending = false;
}

void TGraph_Base::ResetSize() {
  ManualSize = false;
  // ManualSize must already be clear here, since a shape such as the free text measures itself
  // only without it.
  Recalc();
  Context->LayoutDirty = true;
  Context->Changed(true);
}

void TGraph_Base::Assign(const TGraph_Base& source) {
  Context = source.Context;
  X = source.X;
  Y = source.Y;
  Width = source.Width;
  Height = source.Height;
  Visible = source.Visible;
  FirstInvalidatePending = source.FirstInvalidatePending;
  ManualSize = source.ManualSize;
}

void TGraph_Base::SetLabelPos(int32_t, int32_t) {}

DRect TGraph_Base::GetLabelRect() const { return {}; }

void TGraph_Base::ResizeTo(int32_t w, int32_t h) {
  Width = std::max(w, 10);
  Height = std::max(h, 10);
  ManualSize = true;
  Context->LayoutDirty = true;
  Context->IndexChanged();
  Context->Changed(true);
}

bool tgraph_shape_abs::OnResizeHandle(int32_t x, int32_t y) const {
  // With X 10 and Width 100 the handle covers x from 105 to 110, both included.
  return X + Width - 5 <= x && x <= X + Width && Y + Height - 5 <= y && y <= Y + Height;
}

}  // namespace dravelin
