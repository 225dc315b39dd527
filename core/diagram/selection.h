// tlistselected: the selected objects of a diagram. A plain click selects one object through
// Current and leaves the list empty; Shift-click and the rubber band fill the list.
#pragma once

#include <vector>

#include "core/diagram/geometry.h"

namespace dravelin {

class TGraph_Base;
class tgraphcontext;

class tlistselected {
 public:
  explicit tlistselected(tgraphcontext& context) : Context(&context) {}

  bool Active = true;  // selection marks are shown; false only while the selection is cleared
  TGraph_Base* Current = nullptr;
  int32_t RefX = 0, RefY = 0;  // top-left of the bounding rectangle when a move started
  tgraphcontext* Context;

  // Clears the selection unless the object is listed, then makes it Current.
  void Select(TGraph_Base* object);
  // Lists Current first when the list is empty, then the object unless it is listed.
  void Add(TGraph_Base* object);
  // Redraws the selected objects without marks, then empties the selection.
  void ClearSelection();
  // Empties the selection without redrawing.
  void Reset();
  // Draw on Current and on every listed object.
  void RedrawAll();
  // Invalidate on Current and on every listed object.
  void InvalidateAll();
  // Current, else the last listed object, else nullptr.
  TGraph_Base* CurrentOrLast() const;
  // Union of the rectangles of Current and the listed objects; (0, 0, 0, 0) when nothing is
  // selected.
  DRect BoundingRect();
  // MoveBy on every listed object, or on Current when the list is empty.
  void MoveBy(int32_t dx, int32_t dy);

  bool Contains(const TGraph_Base* object) const;
  const std::vector<TGraph_Base*>& Items() const { return items_; }

 private:
  std::vector<TGraph_Base*> items_;
};

}  // namespace dravelin
