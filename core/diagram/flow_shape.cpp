/*
 * Draws the route in a pen two units wide while the flow is selected on screen, then the arrowhead
 * and the label over it.
 */
#include "core/diagram/flow_shape.h"

#include "core/diagram/graphcontext.h"
#include "core/diagram/line_ends.h"

namespace dravelin {

void FlowShape::Paint() {
  TGraph_Base::Paint();
  tgraphcontext& c = *Context;
  c.UsePen(kBlack, PenStyle::Solid, c.IsSelected(this) && !c.Printing ? 2 : 1);
  const auto& route = Route();
  c.PagePolyline(route);
  DrawArrowhead(c, FinishEnd(route));
  PaintLabel();
}

}  // namespace dravelin
