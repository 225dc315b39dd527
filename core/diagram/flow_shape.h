// A data flow: a direct line from its source to its target with an arrowhead at the target and
// its name as a movable label; a loose end stops at its own point.
#pragma once

#include "core/diagram/connector.h"

namespace dravelin {

class FlowShape : public ConnectorShape {
 public:
  using ConnectorShape::ConnectorShape;
  void Paint() override;
  std::string GetHint(int32_t, int32_t) const override { return Label; }
  uint8_t Kind() const override { return kKindFlowLine; }

 protected:
  bool Orthogonal() const override { return false; }
};

}  // namespace dravelin
