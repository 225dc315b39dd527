/*
 * Paints the symbol as layers that cover one another, background rectangle, optional black shadow
 * disc, white circle and selection marks, so the order of the calls in Paint matters.
 */
#include "core/diagram/inherit_symbol.h"

#include "core/diagram/graphcontext.h"
#include "core/diagram/selection_marks.h"

namespace dravelin {

tgraph_inherit_abs::tgraph_inherit_abs(tgraphcontext& context) : tgraph_shape_abs(context) {
  Width = 30;
  Height = 30;
}

void tgraph_inherit_abs::Paint() {
  TGraph_Base::Paint();
  tgraphcontext& c = *Context;
  Canvas& canvas = *c.canvas;
  c.UsePen(c.BackgroundColor);
  canvas.SetBrush({c.BackgroundColor});
  c.PageRectangle({X, Y, X + Width, Y + Height});
  c.UsePen(kBlack);
  if (c.ShadowOn) {
    canvas.SetBrush({kBlack});
    // At 30 × 30 the shadow spans 4 to 30 and the circle 0 to 26, so only a crescent shows at the
    // lower right.
    c.PageEllipse({X + 4, Y + 4, X + Width, Y + Height});
  }
  canvas.SetBrush({kWhite});
  c.PageEllipse({X, Y, X + Width - 4, Y + Height - 4});
  DrawSelectionMarks(*this);
}

}  // namespace dravelin
