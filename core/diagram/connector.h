// A line between two shapes (or a loose end) with a movable label: the common part of
// relationship lines, inheritance links and data flows. The route follows its ends: it is worked
// out again whenever either end's rectangle changed.
#pragma once

#include <string>
#include <vector>

#include "core/diagram/graph_base.h"
#include "core/diagram/shape_options.h"

namespace dravelin {

class ConnectorShape : public tgraph_relace_abs {
 public:
  // An end is a shape, or a loose point when the shape is null.
  ConnectorShape(tgraphcontext& context, const ShapeOptions& options, TGraph_Base* from,
                 TGraph_Base* to);

  TGraph_Base* From;
  TGraph_Base* To;
  DPoint FromPoint, ToPoint;  // loose ends
  std::string Label;
  DPoint LabelOffset;  // from the label's place beside the middle of the route
  int Lane = 0;        // among several lines between the same two shapes

  // The route from the From end to the To end.
  const std::vector<DPoint>& Route() const;
  // Measures the label and sets the rectangle to the route's bounds.
  void Recalc() override;
  // Lines follow their ends: moving one by itself does nothing.
  void MoveTo(int32_t x, int32_t y) override;
  // Within 3 units of the route.
  bool Contains(int32_t x, int32_t y) const override;
  bool OnLabel(int32_t x, int32_t y) const override;
  DRect GetLabelRect() const override;
  // Moves the label's top-left corner to (x, y).
  void SetLabelPos(int32_t x, int32_t y) override;
  DRect GetRect() override;
  DRect HitBounds() const override;
  // Each segment grown by the reach of the end marks, and the label.
  void IndexAreas(std::vector<DRect>& out) const override;
  // A band around each segment and the label's rectangle.
  void Invalidate() override;

 protected:
  // Whether the route runs in horizontal and vertical runs.
  virtual bool Orthogonal() const;
  // The label at its place, in the label font, with a clear background.
  void PaintLabel();
  DRect RouteBounds() const;

  const ShapeOptions* options_;

 private:
  DRect EndRect(const TGraph_Base* end, DPoint loose) const;
  DPoint DefaultLabelCorner() const;

  int32_t label_w_ = 0, label_h_ = 0;
  mutable std::vector<DPoint> route_;
  mutable DRect from_rect_{1, 1, 0, 0}, to_rect_{1, 1, 0, 0};  // the ends the route was made for
};

}  // namespace dravelin
