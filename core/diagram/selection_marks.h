// The selection marks every shape draws: four black 4 × 4 squares in the corners of its
// rectangle, when the shape is selected and the diagram is not being printed.
#pragma once

#include "core/diagram/graph_base.h"

namespace dravelin {

void DrawSelectionMarks(TGraph_Base& shape);

}  // namespace dravelin
