/*
 * Keeps a diagram's objects in a front and a back layer and answers what lies at a point, on which
 * page, and where a coordinate falls on the device. Changes to order or geometry merely flag the
 * spatial index, which Index rebuilds when a query next needs it. Areas to redraw gather in
 * UpdateList until FlushUpdates, and are converted from diagram to device units on their way to
 * Window. Hooks such as Connect, PlaceAt and LayoutChanged do nothing here.
 */
#include "core/diagram/graphcontext.h"

#include <cmath>

#include "core/platform/dialogs.h"

namespace dravelin {

namespace {
// Front-layer objects are drawn after, and hit before, every back-layer object.
constexpr uint64_t kFrontRank = uint64_t{1} << 62;
}  // namespace

// Both pointers start at the same canvas, but PaintTo swaps only canvas, so invalidation keeps
// going to the window meanwhile.
tgraphcontext::tgraphcontext(Canvas& c) : Window(&c), canvas(&c) { ComputePageSize(); }

tgraphcontext::~tgraphcontext() {
  // the selection does not own its objects; drop it before the layers free them
  Selection.Reset();
}

void tgraphcontext::Changed(bool) {}
void tgraphcontext::Connect(TGraph_Base*, TGraph_Base*) {}
void tgraphcontext::CtrlDrag(TGraph_Base*, int32_t, int32_t) {}
void tgraphcontext::LayoutChanged() {}
void tgraphcontext::BeginConnect(TGraph_Base*, int32_t, int32_t) {}
void tgraphcontext::PlaceAt(int32_t, int32_t, bool) {}

void tgraphcontext::ApplyMapping() {
  canvas->SetMapping({MapMode, WindowExtentX, WindowExtentY, ZoomX, ZoomY});
}

// At least 1, because ToLogicalX and ToLogicalY divide by the zoom.
void tgraphcontext::SetZoom(int32_t percent) { ZoomX = ZoomY = std::max(percent, 1); }

int32_t tgraphcontext::ToLogicalX(int32_t v) const {
  // The product is formed in 64 bits to avoid overflow. With an extent of 100 and a zoom of 200,
  // device 25 is 12.5 and rounds to the even 12; converting back gives 24, so a round trip may be
  // off.
  return DivRoundHalfEven(int64_t{v} * WindowExtentX, ZoomX);
}
int32_t tgraphcontext::ToLogicalY(int32_t v) const {
  return DivRoundHalfEven(int64_t{v} * WindowExtentY, ZoomY);
}
int32_t tgraphcontext::ToDeviceX(int32_t v) const {
  return DivRoundHalfEven(int64_t{v} * ZoomX, WindowExtentX);
}
int32_t tgraphcontext::ToDeviceY(int32_t v) const {
  return DivRoundHalfEven(int64_t{v} * ZoomY, WindowExtentY);
}

void tgraphcontext::UsePen(DColor color, PenStyle style, int32_t width) {
  // The pen takes the mode current at this moment, so DrawMode must be set before UsePen is
  // called.
  canvas->SetPen({color, width, style, DrawMode});
}

void tgraphcontext::SetFont(const TFont& font) {
  Font = font;
  canvas->SetFont(font, kBlack);
}

int32_t tgraphcontext::GridUnits(int32_t millimetres) {
  // A step of 5 millimetres is 50 / 2.53974359, about 19.7, and gives 20 units.
  return static_cast<int32_t>(std::nearbyint(millimetres * 10 / 2.53974359));
}

void tgraphcontext::ComputePageSize() {
  // The resolution test guards the divisions; without a usable printer a fixed page size applies.
  // A page 4800 dots wide at 600 dpi is 8 inches, which is 768 units on a canvas of 96 dpi.
  if (Printer && Printer->dpi_x > 0 && Printer->dpi_y > 0) {
    PageWidth = static_cast<int32_t>(
        std::nearbyint(static_cast<double>(Printer->page_width) / Printer->dpi_x * canvas->DpiX()));
    PageHeight = static_cast<int32_t>(std::nearbyint(static_cast<double>(Printer->page_height) /
                                                     Printer->dpi_y * canvas->DpiY()));
  } else {
    PageWidth = 750;
    PageHeight = 1000;
  }
  // The grid is derived here too, so a changed grid step takes effect at the next call.
  GridUnitsX = GridUnits(GridStepX);
  GridUnitsY = GridUnits(GridStepY);
}

// --- objects ---

void tgraphcontext::Adopt(std::unique_ptr<TGraph_Base> object) {
  switch (object->Register()) {
    case Layer::Front:
      AddFront(std::move(object));
      break;
    case Layer::Back:
      AddBack(std::move(object));
      break;
    case Layer::None:
      break;  // an object no layer keeps is freed here
  }
}

void tgraphcontext::AddFront(std::unique_ptr<TGraph_Base> object) {
  // One rising counter serves both layers, so a later object ranks above the earlier ones of its
  // layer.
  object->PaintOrder = next_paint_order_++;
  FrontLayer.Append(std::move(object));
  IndexChanged();
}

void tgraphcontext::AddBack(std::unique_ptr<TGraph_Base> object) {
  object->PaintOrder = next_paint_order_++;
  BackLayer.Append(std::move(object));
  IndexChanged();
}

void tgraphcontext::BringToFront(TGraph_Base* object) {
  if (!FrontLayer.MoveToEnd(object)) return;
  // A fresh number, higher than those given out before, keeps PaintOrder in step with the new last
  // place in the list.
  object->PaintOrder = next_paint_order_++;
  IndexChanged();
}

void tgraphcontext::ClearAll() {
  Selection.Reset();
  FrontLayer.Clear();
  BackLayer.Clear();
  // These pointers do not own their objects, which the layers have just freed, so they would
  // dangle if kept.
  Focus = Hover = ConnectSource = CtrlDragObject = nullptr;
  DragOutline.Target = nullptr;
  IndexChanged();
}

const SpatialIndex& tgraphcontext::Index() {
  if (!index_dirty_) return index_;
  index_.Clear();
  std::vector<DRect> areas;
  auto insert = [&](TGraph_Base* o, uint64_t rank) {
    // The vector is shared between objects and IndexAreas appends to it, so without clearing an
    // object would also be filed under its predecessor's areas.
    areas.clear();
    o->IndexAreas(areas);
    index_.Insert(o, areas, rank);
  };
  for (size_t i = 0; i < BackLayer.Count(); ++i)
    insert(BackLayer.Get(i), BackLayer.Get(i)->PaintOrder);
  for (size_t i = 0; i < FrontLayer.Count(); ++i)
    insert(FrontLayer.Get(i), kFrontRank + FrontLayer.Get(i)->PaintOrder);
  index_dirty_ = false;
  return index_;
}

TGraph_Base* tgraphcontext::HitTest(int32_t x, int32_t y) {
  // the index answers front-layer objects from the last to the first, then the back layer's
  for (TGraph_Base* o : Index().QueryPointTopFirst(x, y)) {
    if (o == &DragOutline) continue;
    // The index only narrows the choice by area and these tests decide. A label or handle outside
    // the object's rectangle is found only if its indexed areas cover it.
    if (o->Contains(x, y) || o->OnLabel(x, y) || o->OnResizeHandle(x, y) ||
        o->OnConnectHandle(x, y))
      return o;
  }
  return nullptr;
}

void tgraphcontext::PrepareRepaint() {
  ApplyMapping();
  for (size_t i = 0; i < BackLayer.Count(); ++i) BackLayer.Get(i)->Recalc();
  for (size_t i = 0; i < FrontLayer.Count(); ++i) FrontLayer.Get(i)->Recalc();
  FlushUpdates();
}

DRect tgraphcontext::DiagramBounds() {
  std::optional<DRect> r;
  auto unite = [&](TGraph_Base* o) {
    const DRect own = o->GetRect();
    r = r ? r->United(own) : own;
  };
  // Starting from the first object means that a diagram holding nothing but relationship lines
  // still has bounds, those of its first line, although lines are skipped below. An empty diagram
  // gives the zero rectangle.
  if (FrontLayer.Count() > 0)
    unite(FrontLayer.Get(0));
  else if (BackLayer.Count() > 0)
    unite(BackLayer.Get(0));
  for (size_t i = 0; i < FrontLayer.Count(); ++i) unite(FrontLayer.Get(i));
  for (size_t i = 0; i < BackLayer.Count(); ++i) {
    TGraph_Base* o = BackLayer.Get(i);
    if (!dynamic_cast<tgraph_relace_abs*>(o)) unite(o);
  }
  return r.value_or(DRect{});
}

uint16_t tgraphcontext::PageOf(DPoint p) const {
  // The row goes into the high byte and the column into the low one, each wrapping at 256. With
  // pages of 750 by 1000, the point (800, 2100) lies on row 3, column 2, which gives 0x0302.
  const int row = p.y / PageHeight + 1;
  const int column = (p.x / PageWidth + 1) % 256;
  return static_cast<uint16_t>(((row & 0xFF) << 8) | column);
}

DPoint tgraphcontext::SnapPoint(int32_t x, int32_t y) const {
  if (!SnapToGrid) return {x, y};
  auto snap = [](int32_t v, int32_t grid, int32_t steps) {
    // A grid of 20 with 2 steps snaps to multiples of 10: 16 goes to 20, while 15, exactly
    // halfway, goes down to 10. A unit of zero leaves the value alone.
    const int32_t u = steps > 0 ? grid / steps : grid;
    if (u <= 0) return v;
    const int32_t r = v % u;  // the sign of v
    return r > u / 2 ? v - r + u : v - r;
  };
  return {snap(x, GridUnitsX, StepsPerLineX), snap(y, GridUnitsY, StepsPerLineY)};
}

// --- redraw regions ---

void tgraphcontext::AddRectRegion(const DRect& rect) {
  DRect r = rect.Normalised();
  // A straight horizontal or vertical line has no area of its own and would barely be redrawn.
  // With left and right both 100, the widening and the final growth by 1 give 94 to 106.
  if (r.left == r.right) {
    r.left -= 5;
    r.right += 5;
  }
  if (r.top == r.bottom) {
    r.top -= 5;
    r.bottom += 5;
  }
  UpdateList.Add(std::make_unique<TUpdaterect>(r.Grown(1)));
}

void tgraphcontext::AddLineRegion(DPoint p1, DPoint p2) {
  // Ordering the ends from left to right keeps dx from being negative, which the slope test relies
  // on.
  if (p2.x < p1.x) std::swap(p1, p2);
  const int32_t dx = p2.x - p1.x, dy = p2.y - p1.y;
  // steep when the slope is below −1 or at least 1, compared without dividing
  const bool steep = dx == 0 || dy < -dx || dy >= dx;
  // The band is a closed outline whose fifth point repeats the first. A steep line is widened by 5
  // to each side in x and a flat one in y: from (0, 0) to (100, 20) it reaches from y = -5 to y =
  // 25.
  std::array<DPoint, 5> band;
  if (steep)
    band = {DPoint{p1.x - 5, p1.y - 1}, {p1.x + 5, p1.y - 1}, {p2.x + 5, p2.y + 1},
            {p2.x - 5, p2.y + 1}, {p1.x - 5, p1.y - 1}};
  else
    band = {DPoint{p1.x - 1, p1.y - 5}, {p2.x + 1, p2.y - 5}, {p2.x + 1, p2.y + 5},
            {p1.x - 1, p1.y + 5}, {p1.x - 1, p1.y - 5}};
  UpdateList.Add(std::make_unique<TUpdatergn>(band));
}

void tgraphcontext::InvalidateRect(const DRect& r) {
  Window->InvalidateRect(
      {ToDeviceX(r.left), ToDeviceY(r.top), ToDeviceX(r.right), ToDeviceY(r.bottom)});
}

void tgraphcontext::InvalidateRegion(const std::array<DPoint, 5>& points) {
  std::array<DPoint, 5> device;
  for (size_t i = 0; i < points.size(); ++i)
    device[i] = {ToDeviceX(points[i].x), ToDeviceY(points[i].y)};
  if (!Window->InvalidateRegion(device)) ShowError("Internal error 003");
}

void tgraphcontext::FlushUpdates() {
  UpdateList.Flush();
  // Emptied after sending, so the same areas are not sent again by the next flush.
  UpdateList.Clear();
}

// --- selection ---

bool tgraphcontext::IsSelected(const TGraph_Base* object) const {
  return Selection.Active && (Selection.Current == object || Selection.Contains(object));
}

void tgraphcontext::AlignLeft() {
  const auto& items = Selection.Items();
  if (items.empty()) return;
  // The common edge is found in full before anything moves. MoveTo still clamps each object to the
  // drawing area and reports the change.
  int32_t a = items.front()->X;
  for (TGraph_Base* o : items) a = std::min(a, o->X);
  for (TGraph_Base* o : items) o->MoveTo(a, o->Y);
}

void tgraphcontext::AlignRight() {
  const auto& items = Selection.Items();
  if (items.empty()) return;
  int32_t a = items.front()->X + items.front()->Width;
  for (TGraph_Base* o : items) a = std::max(a, o->X + o->Width);
  // Each object's own width is taken off: with the rightmost edge at 220, an object 50 wide goes
  // to X = 170.
  for (TGraph_Base* o : items) o->MoveTo(a - o->Width, o->Y);
}

void tgraphcontext::AlignTop() {
  const auto& items = Selection.Items();
  if (items.empty()) return;
  int32_t a = items.front()->Y;
  for (TGraph_Base* o : items) a = std::min(a, o->Y);
  for (TGraph_Base* o : items) o->MoveTo(o->X, a);
}

void tgraphcontext::AlignBottom() {
  const auto& items = Selection.Items();
  if (items.empty()) return;
  int32_t a = items.front()->Y + items.front()->Height;
  for (TGraph_Base* o : items) a = std::max(a, o->Y + o->Height);
  // Taking off each object's own height lets objects of different heights end on one line.
  for (TGraph_Base* o : items) o->MoveTo(o->X, a - o->Height);
}

void tgraphcontext::SnapSelection() {
  for (TGraph_Base* o : Selection.Items()) {
    const DPoint p = SnapPoint(o->X, o->Y);
    // Written directly, so unlike MoveTo this neither clamps, marks the layout dirty nor reports
    // Changed; the index is flagged once after the loop.
    o->X = p.x;
    o->Y = p.y;
  }
  IndexChanged();
}

void tgraphcontext::ResetSelectionSize() {
  // Current is handled apart from the items, as in IsSelected; an object that is both is reset
  // twice with the same settings.
  if (Selection.Current) Selection.Current->ResetSize();
  for (TGraph_Base* o : Selection.Items()) o->ResetSize();
}

void tgraphcontext::FireGraphMouseMove(tgraphcontext& sender, TGraph_Base* object, int32_t x,
                                       int32_t y) {
  // The device coordinates are passed as 0, as MouseMove does while a button is held.
  if (OnGraphMouseMove) OnGraphMouseMove(sender, object, x, y, 0, 0);
}

}  // namespace dravelin
