// Pointer input of a diagram: selection by click, Shift-click and rubber band; moving, resizing
// and label moving through the drag outline; drawing connections with the rubber line.
#include "core/diagram/graphcontext.h"
#include "core/diagram/inherit_symbol.h"

namespace dravelin {

namespace {
// A null pointer gives false, since dynamic_cast of null yields null.
bool IsConnectable(const TGraph_Base* o) {
  return dynamic_cast<const tgraph_entita_abs*>(o) || dynamic_cast<const tgraph_inherit_abs*>(o);
}
}  // namespace

void tgraphcontext::MouseDown(tgraphcontext&, MouseButton, uint8_t shift, int32_t x, int32_t y) {
  ButtonDown = true;
  // MouseMove tests handles and labels at this position, so a drag starts from what was pressed
  // and not from where the pointer has since moved.
  LastX = x;
  LastY = y;
  TGraph_Base* hit = HitTest(x, y);
  TGraph_Base* previous = Focus;
  Focus = hit;
  if (!hit && Tool == kToolPointer) {
    Selection.RedrawAll();
    Selection.ClearSelection();
  }
  if (hit && Tool == kToolPointer) {
    BringToFront(hit);
    TGraph_Base* anchor = Selection.CurrentOrLast();
    // Shift extends the selection only if there is an anchor and neither it nor the hit is a
    // relationship or flow line. In the other cases the hit goes through Select.
    if ((shift & kShift) && !IsLabelConnector(hit->Kind()) && anchor &&
        !IsLabelConnector(anchor->Kind())) {
      Selection.Add(hit);
    } else {
      Selection.RedrawAll();
      Selection.Select(hit);
    }
    // Both are redrawn after the selection has changed, so that their pens and marks show the new
    // state.
    if (previous) previous->Draw();
    hit->Draw();
  }
  if (hit && ((IsEntityConnector(Tool) && IsConnectable(hit)) ||
              (IsShapeConnector(Tool) && dynamic_cast<tgraph_shape_abs*>(hit)))) {
    ConnectSource = hit;
    DragState = kDragConnect;
    // The line begins with no extent at the press point; MouseMove then drives it until MouseUp
    // wipes it.
    RubberLine.X = x;
    RubberLine.Y = y;
    RubberLine.Width = RubberLine.Height = 0;
    RubberLine.Draw();
  }
}

void tgraphcontext::MouseMove(uint8_t shift, int32_t x, int32_t y) {
  // An empty shift state means no button is held, so this also recovers when the release never
  // reached MouseUp.
  if (shift == 0) ButtonDown = false;
  if (ButtonDown) {
    if (OnGraphMouseMove) OnGraphMouseMove(*this, nullptr, x, y, 0, 0);
  } else if (Tool == kToolPointer && OnGraphMouseMove) {
    OnGraphMouseMove(*this, HitTest(x, y), x, y, ToDeviceX(x), ToDeviceY(y));
    // An idle move with a listener ends here, before LastX and LastY are updated.
    return;
  }
  // (0, 0) is treated as no position yet.
  if (LastX == 0 && LastY == 0) {
    LastX = x;
    LastY = y;
  }
  const bool left = (shift & kLeftButton) != 0;
  if (Tool == kToolPointer) {
    // the tests use the last position, where the drag began
    Hover = HitTest(LastX, LastY);
    if (Hover && left) {
      TGraph_Base* o = Hover;
      // The tests run in order of priority: resize handle, connect handle, label, Ctrl-drag, then
      // a plain move. Each one requires the idle state, so a step that starts a drag shuts out the
      // rest, and one that leaves the state idle lets the next try.
      if (DragState == kDragIdle && o->OnResizeHandle(LastX, LastY)) BeginResize();
      if (DragState == kDragIdle && o->OnConnectHandle(LastX, LastY)) {
        ConnectSource = o;
        BeginConnect(o, LastX, LastY);
      }
      if (DragState == kDragIdle && o->OnLabel(LastX, LastY)) BeginLabelMove(o, LastX, LastY);
      if (DragState == kDragIdle && o->Kind() == kKindCtrlDrag && (shift & kCtrl)) {
        CtrlDragObject = o;
        CtrlDrag(o, x, y);
      }
      if (DragState == kDragIdle &&
          (dynamic_cast<tgraph_razitko_abs*>(o) || dynamic_cast<tgraph_inherit_abs*>(o) ||
           dynamic_cast<tgraph_shape_abs*>(o)))
        BeginMove(LastX, LastY);
    } else if (!Hover && left && DragState == kDragIdle) {
      // A press on empty space has left Focus null, so this starts a selection band.
      BeginMove(LastX, LastY);
    }
    if (DragState == kDragOutline) DragOutline.MoveTo(x, y);
  }
  if (DragState == kDragConnect && left) RubberLine.MoveTo(x, y);
  LastX = x;
  LastY = y;
}

void tgraphcontext::MouseUp(MouseButton, uint8_t shift, int32_t x, int32_t y) {
  ButtonDown = false;
  switch (DragState) {
    case kDragPlacing:
      // The state is idle before PlaceAt runs; holding Shift passes false as its last argument.
      DragState = kDragIdle;
      PlaceAt(x, y, (shift & kShift) == 0);
      break;
    case kDragOutline:
      // The area is queued before and after the drag ends, so both the old and the new place are
      // repainted by the one flush.
      Selection.InvalidateAll();
      EndOutlineDrag();
      Selection.InvalidateAll();
      FlushUpdates();
      break;
    case kDragConnect: {
      TGraph_Base* target = HitTest(ToLogicalX(x), ToLogicalY(y));
      // Releasing over empty space or over the source itself connects nothing.
      if (target && target != ConnectSource) Connect(ConnectSource, target);
      RubberLine.DrawWipe();
      DragState = kDragIdle;
      LayoutDirty = true;
      Paint(true);
      break;
    }
    default:
      break;
  }
}

void tgraphcontext::MouseLeave() {
  if (OnGraphMouseMove) OnGraphMouseMove(*this, nullptr, 0, 0, 0, 0);
}

void tgraphcontext::BeginMove(int32_t x, int32_t y) {
  if (Focus) {
    const DRect r = Selection.BoundingRect();
    Focus->Invalidate();
    // The starting corner is remembered so that EndOutlineDrag can work out how far the outline
    // travelled.
    Selection.RefX = r.left;
    Selection.RefY = r.top;
    DragOutline.SetBounds(r);
    // The grab offset is the distance from the corner to the pointer: a press at x = 130 on a
    // selection starting at 100 gives 30.
    DragOutline.GrabX = x - r.left;
    DragOutline.GrabY = y - r.top;
    DragOutline.Target = Focus;
    DragOutline.ResizeMode = false;
  } else {
    DragOutline.SetBounds({x, y, x + 5, y + 5});
    DragOutline.GrabX = DragOutline.GrabY = 0;
    DragOutline.ResizeMode = true;
    // A null target is what tells EndOutlineDrag to treat the outline as a selection band.
    DragOutline.Target = nullptr;
  }
  StartDragOutline();
}

void tgraphcontext::BeginResize() {
  const DRect r = Selection.BoundingRect();
  if (Focus) Focus->Invalidate();
  DragOutline.SetBounds(r);
  DragOutline.Target = Focus;
  DragOutline.ResizeMode = true;
  StartDragOutline();
}

void tgraphcontext::BeginLabelMove(TGraph_Base* object, int32_t x, int32_t y) {
  const DRect r = object->GetLabelRect();
  DragOutline.SetBounds(r);
  DragOutline.Target = object;
  DragOutline.ResizeMode = false;
  // Stays set until EndOutlineDrag clears it.
  DragOutline.LabelMode = true;
  StartDragOutline();
  DragOutline.GrabX = x - r.left;
  DragOutline.GrabY = y - r.top;
}

void tgraphcontext::StartDragOutline() {
  DragOutline.Draw();
  DragState = kDragOutline;
}

void tgraphcontext::EndOutlineDrag() {
  Tgraph_shadow& outline = DragOutline;
  if (TGraph_Base* target = outline.Target) {
    if (outline.ResizeMode) {
      // A resize applies to a single object; with several selected it is dropped.
      if (!IsMultiSelection()) target->ResizeTo(outline.Width, outline.Height);
    } else if (outline.LabelMode) {
      if (IsLabelConnector(target->Kind())) target->SetLabelPos(outline.X, outline.Y);
    } else {
      // An outline that began at x = 100 and ends at 180 moves the selection by 80.
      Selection.MoveBy(outline.X - Selection.RefX, outline.Y - Selection.RefY);
    }
  } else {
    // GetRect normalises the band, which has a negative size when dragged up or left. Objects must
    // lie strictly inside it, so one touching the edge is not added.
    const DRect band = outline.GetRect();
    for (size_t i = 0; i < FrontLayer.Count(); ++i)
      if (band.StrictlyContains(FrontLayer.Get(i)->GetRect())) Selection.Add(FrontLayer.Get(i));
    for (size_t i = 0; i < BackLayer.Count(); ++i)
      if (band.StrictlyContains(BackLayer.Get(i)->GetRect())) Selection.Add(BackLayer.Get(i));
  }
  if (DragState == kDragOutline) {
    DragState = kDragIdle;
    // BeginMove and BeginResize do not reset this flag, so left set it would turn the next move
    // into a label move.
    outline.LabelMode = false;
    outline.DrawWipe();
  }
}

}  // namespace dravelin
