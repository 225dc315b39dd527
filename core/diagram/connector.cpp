/*
 * Keeps a connector's route, rectangle and label in step with the two shapes it joins. Nearly
 * everything starts from Route, which recomputes its cached points when an end has moved; bounds,
 * hit tests, index areas and the label's place are then derived from those points. The label's
 * size is the exception: Recalc measures it, so it must run after Label or the font changes and
 * before the label rectangle is used.
 */
#include "core/diagram/connector.h"

#include "core/diagram/graphcontext.h"
#include "core/diagram/route.h"

namespace dravelin {

namespace {
constexpr int64_t kHitDistance = 3;
constexpr int32_t kLabelGap = 3;  // between the route and its label
// how far the hit band and the marks at the ends reach from the line
constexpr int32_t kMarkReach = static_cast<int32_t>(kHitDistance) + 12;
}  // namespace

ConnectorShape::ConnectorShape(tgraphcontext& context, const ShapeOptions& options,
                               TGraph_Base* from, TGraph_Base* to)
    : tgraph_relace_abs(context), From(from), To(to), options_(&options) {}

bool ConnectorShape::Orthogonal() const { return options_->straight_lines; }

// A loose end becomes a rectangle of no size at its point, so routing treats both kinds of end
// alike.
DRect ConnectorShape::EndRect(const TGraph_Base* end, DPoint loose) const {
  if (!end) return {loose.x, loose.y, loose.x, loose.y};
  return DRect{end->X, end->Y, end->X + end->Width, end->Y + end->Height}.Normalised();
}

const std::vector<DPoint>& ConnectorShape::Route() const {
  const DRect a = EndRect(From, FromPoint), b = EndRect(To, ToPoint);
  // The end rectangles act as the cache key, so a shape can move without telling its lines.
  // References to the returned vector see new points after such a move.
  if (route_.empty() || a != from_rect_ || b != to_rect_) {
    // Two null ends are equal too, so From is tested first to keep two loose points from being
    // taken for a self-loop.
    route_ = From && From == To ? SelfLoop(a, Lane) : RouteBetween(a, b, Lane, Orthogonal());
    from_rect_ = a;
    to_rect_ = b;
  }
  return route_;
}

DRect ConnectorShape::RouteBounds() const {
  const auto& route = Route();
  // The bounds grow from the first point, so the route must hold at least one.
  DRect r{route[0].x, route[0].y, route[0].x, route[0].y};
  for (DPoint p : route) r = r.United({p.x, p.y, p.x, p.y});
  return r;
}

void ConnectorShape::Recalc() {
  TGraph_Base::Recalc();
  // The font must be set before the text is measured, and must match the one PaintLabel uses, or
  // the label's rectangle would not fit its text.
  Context->canvas->SetFont(options_->font, kBlack);
  label_w_ = Label.empty() ? 0 : Context->PageTextWidth(Label);
  label_h_ = Label.empty() ? 0 : Context->PageTextHeight(Label);
  GetRect();
}

DRect ConnectorShape::GetRect() {
  const DRect r = RouteBounds();
  X = r.left;
  Y = r.top;
  Width = r.Width();
  Height = r.Height();
  return r;
}

void ConnectorShape::MoveTo(int32_t, int32_t) {}

bool ConnectorShape::Contains(int32_t x, int32_t y) const {
  const auto& route = Route();
  // A route of one point has no segment and is never hit. Squared distances are compared, so the
  // limit is 9 and no root is needed.
  for (size_t i = 1; i < route.size(); ++i)
    if (DistanceSquaredToSegment({x, y}, route[i - 1], route[i]) <= kHitDistance * kHitDistance)
      return true;
  return false;
}

DPoint ConnectorShape::DefaultLabelCorner() const {
  const auto& route = Route();
  const DPoint mid = RouteMidpoint(route);
  // over the middle of a level middle segment, so it stays clear of the boxes at its ends, and
  // on the outer side of a line moved off the centre line for its lane; beside the middle of any
  // other segment
  if (route.size() < 2) return {mid.x + kLabelGap, mid.y - label_h_ - kLabelGap};
  // Picks the middle segment: four points give i = 1, the segment from point 1 to point 2, and two
  // points give i = 0. With at least two points, i + 1 stays in range.
  const size_t i = (route.size() - 1) / 2;
  const int32_t rise = std::abs(route[i + 1].y - route[i].y);
  const int32_t run = std::abs(route[i + 1].x - route[i].x);
  // Level means a rise of at most a twentieth of the run: over a run of 200, a rise of 10 still
  // counts and 11 does not.
  if (rise * 20 > run) return {mid.x + kLabelGap, mid.y - label_h_ - kLabelGap};
  bool below = false;
  if (From && To && From != To) {
    const DRect a = EndRect(From, FromPoint), b = EndRect(To, ToPoint);
    // Both sides are doubled to avoid halves. With both boxes from 0 to 40 the right side is 40,
    // so a line at 26 gives 52 and its label goes below, while one at 20 keeps it above.
    below = 2 * mid.y > (a.top + a.bottom + b.top + b.bottom) / 2;
  }
  return {mid.x - label_w_ / 2, below ? mid.y + kLabelGap : mid.y - label_h_ - kLabelGap};
}

DRect ConnectorShape::GetLabelRect() const {
  if (Label.empty()) return {};
  const DPoint corner = DefaultLabelCorner();
  const int32_t x = corner.x + LabelOffset.x, y = corner.y + LabelOffset.y;
  return {x, y, x + label_w_, y + label_h_};
}

bool ConnectorShape::OnLabel(int32_t x, int32_t y) const {
  return !Label.empty() && GetLabelRect().Contains(x, y);
}

void ConnectorShape::SetLabelPos(int32_t x, int32_t y) {
  const DPoint corner = DefaultLabelCorner();
  // Only the distance from the default corner is stored, so a label placed by hand still travels
  // with the route.
  LabelOffset = {x - corner.x, y - corner.y};
  Context->LayoutDirty = true;
  Context->IndexChanged();
  Context->Changed(true);
}

// The margin covers the marks at the ends, which reach beyond the line itself: 3 + 12 = 15 units
// on each side.
DRect ConnectorShape::HitBounds() const {
  DRect r = RouteBounds().Grown(kMarkReach);
  if (!Label.empty()) r = r.United(GetLabelRect());
  return r;
}

void ConnectorShape::IndexAreas(std::vector<DRect>& out) const {
  const auto& route = Route();
  // One area per segment keeps a long bent line from claiming the empty space inside its bend.
  for (size_t i = 1; i < route.size(); ++i)
    out.push_back(DRect{route[i - 1].x, route[i - 1].y, route[i].x, route[i].y}
                      .Normalised()
                      .Grown(kMarkReach));
  // Without a segment the loop adds nothing, so a single point is entered by itself.
  if (route.size() == 1) out.push_back(DRect{route[0].x, route[0].y, route[0].x, route[0].y});
  if (!Label.empty()) out.push_back(GetLabelRect());
}

void ConnectorShape::Invalidate() {
  const auto& route = Route();
  for (size_t i = 1; i < route.size(); ++i) Context->AddLineRegion(route[i - 1], route[i]);
  if (!Label.empty()) Context->AddRectRegion(GetLabelRect());
}

void ConnectorShape::PaintLabel() {
  if (Label.empty()) return;
  tgraphcontext& c = *Context;
  c.canvas->SetFont(options_->font, kBlack);
  c.canvas->SetBrush(kHollowBrush);
  const DRect r = GetLabelRect();
  c.PageTextOut(r.left, r.top, Label);
}

}  // namespace dravelin
