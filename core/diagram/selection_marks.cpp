/*
 * Draws the corner squares of a selected shape in page coordinates, from its position and size.
 */
#include "core/diagram/selection_marks.h"

#include "core/diagram/graphcontext.h"

namespace dravelin {

void DrawSelectionMarks(TGraph_Base& shape) {
  tgraphcontext& c = *shape.Context;
  if (c.Printing || !c.IsSelected(&shape)) return;
  c.UsePen(kBlack);
  c.canvas->SetBrush({kBlack});
  // The squares lie inside the rectangle: with X 10 and Width 100, the right pair spans 106 to
  // 110.
  const int32_t x = shape.X, y = shape.Y, r = shape.X + shape.Width, b = shape.Y + shape.Height;
  c.PageFillRect({x, y, x + 4, y + 4});
  c.PageFillRect({r - 4, y, r, y + 4});
  c.PageFillRect({x, b - 4, x + 4, b});
  c.PageFillRect({r - 4, b - 4, r, b});
}

}  // namespace dravelin
