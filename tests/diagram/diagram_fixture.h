// A drawing context on a recording canvas that records what it asks of its host, and a plain
// resizable shape whose kind, label and connect handle a test chooses.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/diagram/graphcontext.h"
#include "core/diagram/recording_canvas.h"

namespace dravelin::testing {

class HostContext : public tgraphcontext {
 public:
  explicit HostContext(Canvas& canvas) : tgraphcontext(canvas) {}
  std::vector<std::string> calls;  // the host operations called, in order
  int changed = 0;
  TGraph_Base* connected_from = nullptr;
  TGraph_Base* connected_to = nullptr;

  void Changed(bool) override { ++changed; }
  void Connect(TGraph_Base* source, TGraph_Base* target) override {
    calls.push_back("Connect");
    connected_from = source;
    connected_to = target;
  }
  void CtrlDrag(TGraph_Base*, int32_t, int32_t) override { calls.push_back("CtrlDrag"); }
  void LayoutChanged() override { calls.push_back("LayoutChanged"); }
  void BeginConnect(TGraph_Base*, int32_t, int32_t) override {
    calls.push_back("BeginConnect");
    DragState = kDragConnect;
  }
  void PlaceAt(int32_t x, int32_t y, bool keep_tool) override {
    calls.push_back("PlaceAt " + std::to_string(x) + "," + std::to_string(y) +
                    (keep_tool ? " keep" : " drop"));
  }
};

// A box whose label, when it has one, is a rectangle of its own.
class TestShape : public tgraph_shape_abs {
 public:
  TestShape(tgraphcontext& c, uint8_t kind, DRect r) : tgraph_shape_abs(c), kind_(kind) {
    Place(r.left, r.top, r.Width(), r.Height());
  }
  DRect label{};
  DPoint label_dropped{-1, -1};
  bool connect_handle = false;

  uint8_t Kind() const override { return kind_; }
  bool OnLabel(int32_t x, int32_t y) const override {
    return label != DRect{} && label.Contains(x, y);
  }
  DRect GetLabelRect() const override { return label; }
  void SetLabelPos(int32_t x, int32_t y) override { label_dropped = {x, y}; }
  bool OnConnectHandle(int32_t x, int32_t y) const override {
    return connect_handle && Contains(x, y);
  }
  DRect HitBounds() const override {
    return label == DRect{} ? Bounds() : Bounds().United(label);
  }

 private:
  uint8_t kind_;
};

struct DiagramTest : ::testing::Test {
  RecordingCanvas canvas;
  HostContext context{canvas};

  TestShape* Box(DRect r, uint8_t kind = 1) { return context.Create<TestShape>(kind, r); }
};

}  // namespace dravelin::testing
