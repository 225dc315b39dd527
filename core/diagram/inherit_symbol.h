// tgraph_inherit_abs: the inheritance symbol, a circle between a super-type and its subtypes.
#pragma once

#include "core/diagram/graph_base.h"

namespace dravelin {

class tgraph_inherit_abs : public tgraph_shape_abs {
 public:
  // Created 30 × 30.
  explicit tgraph_inherit_abs(tgraphcontext& context);
  // Clears its rectangle with the background, draws the shadow when shadows are on, the white
  // circle, and corner marks when selected on screen.
  void Paint() override;
};

}  // namespace dravelin
