// The two objects that follow the pointer while it drags: the outline of what is moved, resized
// or selected (Tgraph_shadow), and the line of a connection being drawn (tgraph_line). Both draw
// with the not-xor pen, so drawing them twice restores the surface.
#pragma once

#include "core/diagram/graph_base.h"

namespace dravelin {

class tgraph_line : public TGraph_Base {
 public:
  using TGraph_Base::TGraph_Base;
  Layer Register() const override { return Layer::None; }
  // A solid line from (X, Y) to (X + Width, Y + Height).
  void Paint() override;
  void Draw() override;
  void DrawWipe() override;
  // Wipes, moves the end point to (x, y), draws.
  void MoveTo(int32_t x, int32_t y) override;
  uint8_t Kind() const override { return 254; }
};

class Tgraph_shadow : public TGraph_Base {
 public:
  using TGraph_Base::TGraph_Base;
  int32_t GrabX = 0, GrabY = 0;  // pointer minus the top-left corner when the drag started
  TGraph_Base* Target = nullptr;  // none for the rubber band
  bool ResizeMode = false;        // the far corner follows the pointer
  bool LabelMode = false;         // the outline stands for a label
  DRect StartRect;

  Layer Register() const override { return Layer::None; }
  // The rectangle's outline as a closed polyline.
  void Paint() override;
  void Draw() override;
  void DrawWipe() override;
  // Follows the pointer: wipes, changes, draws. In ResizeMode the far corner goes to (x, y) but
  // never past the left or top edge of the drawing area; otherwise the corner goes to the pointer
  // less the grab offset, snapped when snapping is on, and clamped as any move.
  void MoveTo(int32_t x, int32_t y) override;
  // Takes the rectangle as its bounds and StartRect.
  void SetBounds(const DRect& r);
  uint8_t Kind() const override { return 255; }
};

}  // namespace dravelin
