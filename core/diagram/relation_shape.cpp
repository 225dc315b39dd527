/*
 * Draws connecting lines along the route they inherit access to. A relationship line takes its pen
 * style from its kind, then gets solid marks at the child end, the last point of the route, and at
 * the parent end, the first point, with the label painted last. An inheritance link is the bare
 * line.
 */
#include "core/diagram/relation_shape.h"

#include "core/diagram/graphcontext.h"
#include "core/diagram/line_ends.h"
#include "core/model/relace.h"

namespace dravelin {

RelationShape::RelationShape(tgraphcontext& context, const ShapeOptions& options,
                             TGraph_Base* parent, TGraph_Base* child, RelationEnds ends)
    : ConnectorShape(context, options, parent, child), Ends(ends) {}

PenStyle RelationShape::LineStyle(uint8_t kind) {
  switch (kind) {
    case kIdentifying:
      return PenStyle::Solid;
    case kNonIdentifying:
      return PenStyle::Dash;
    default:
      return PenStyle::Dot;
  }
}

void RelationShape::Paint() {
  TGraph_Base::Paint();
  tgraphcontext& c = *Context;
  // Selection thickens the line on screen only, so printouts don't depend on what is selected.
  const bool selected = c.IsSelected(this) && !c.Printing;
  const int32_t width = selected ? 2 : 1;
  c.UsePen(kBlack, LineStyle(Ends.kind), width);
  const auto& route = Route();
  c.PagePolyline(route);
  // the marks are always drawn solid
  c.UsePen(kBlack, PenStyle::Solid, width);
  const LineEnd child = FinishEnd(route);
  DrawCrowsFoot(c, child);
  // The foot's heel lies 12 units before the end; the ring spans 14 to 22 and the bar sits at 16,
  // so both clear it.
  if (Ends.child_optional)
    DrawRing(c, child, kFootLength + 6);
  else
    DrawBar(c, child, kFootLength + 4);
  const LineEnd parent = StartEnd(route);
  DrawBar(c, parent, 6);
  // The ring spans 10 to 18, clear of the bar at 6.
  if (Ends.parent_optional)
    DrawRing(c, parent, 14);
  else
    DrawBar(c, parent, 10);
  PaintLabel();
}

void InheritLinkShape::Paint() {
  TGraph_Base::Paint();
  tgraphcontext& c = *Context;
  c.UsePen(kBlack, PenStyle::Solid, c.IsSelected(this) && !c.Printing ? 2 : 1);
  c.PagePolyline(Route());
}

}  // namespace dravelin
