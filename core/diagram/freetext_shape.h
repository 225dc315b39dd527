// A free text: its lines on the diagram, without a frame; a dotted frame shows where it is while
// it is selected.
#pragma once

#include <string>
#include <vector>

#include "core/diagram/graph_base.h"
#include "core/diagram/shape_options.h"
#include "core/diagram/text_block.h"

namespace dravelin {

class FreeTextShape : public tgraph_shape_abs {
 public:
  FreeTextShape(tgraphcontext& context, const ShapeOptions& options,
                std::vector<std::string> lines);

  std::vector<std::string> Lines;

  void Paint() override;
  void Recalc() override;
  uint8_t Kind() const override { return kKindFreeText; }

 private:
  const ShapeOptions* options_;
  std::vector<PlacedLine> placed_;
};

}  // namespace dravelin
