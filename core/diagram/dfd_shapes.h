// The symbols of a data-flow diagram: the process (a rounded box with its number above its
// name), the data store (a box open on the right with its label compartment on the left) and
// the terminator (a box with a heavy frame). A copy of a master object shown again on a lower
// level is drawn the same way, with a dashed frame.
#pragma once

#include <string>
#include <vector>

#include "core/diagram/graph_base.h"
#include "core/diagram/shape_options.h"
#include "core/diagram/text_block.h"

namespace dravelin {

// What a data-flow symbol shows.
struct DfdContent {
  std::string name;
  std::string number;  // the process's number, or the data store's label ("D3")
  bool copy = false;   // a copy of a master object drawn on a lower level
  DColor color = kWhite;
};

class DfdShape : public tgraph_shape_abs {
 public:
  DfdShape(tgraphcontext& context, const ShapeOptions& options, DfdContent content);
  DfdContent Content;
  // The size from the measured name and number unless ManualSize.
  void Recalc() override;
  std::string GetHint(int32_t, int32_t) const override { return Content.name; }

 protected:
  // Pen for the frame: dashed for a copy.
  void FramePen(int32_t width = 1);
  const ShapeOptions* options_;
  std::vector<PlacedLine> name_lines_;
  int32_t number_w_ = 0, line_h_ = 0;

 private:
  // The size the shape needs around its text.
  virtual DSize SizeFor(DSize name) const = 0;
};

class ProcessShape : public DfdShape {
 public:
  using DfdShape::DfdShape;
  void Paint() override;
  uint8_t Kind() const override { return kKindProcess; }

 private:
  DSize SizeFor(DSize name) const override;
};

class DataStoreShape : public DfdShape {
 public:
  using DfdShape::DfdShape;
  void Paint() override;
  uint8_t Kind() const override { return kKindDataStore; }

 private:
  DSize SizeFor(DSize name) const override;
};

class TerminatorShape : public DfdShape {
 public:
  using DfdShape::DfdShape;
  void Paint() override;
  uint8_t Kind() const override { return kKindTerminator; }

 private:
  DSize SizeFor(DSize name) const override;
};

}  // namespace dravelin
