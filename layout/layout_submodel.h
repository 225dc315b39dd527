// Automatic layout of a submodel: its entities placed so that related tables sit near each other,
// lines cross little and no two boxes overlap; stamps and free texts moved out of the way. The
// result is written as the ordinary positions the diagram reads, so the user can move it on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/diagram/canvas.h"
#include "layout/box_graph.h"

namespace dravelin {

class TProjekt;

struct LayoutOptions {
  LayoutEngine engine = LayoutEngine::Automatic;
  int32_t gap = 40;     // least distance between two boxes, in diagram units
  int32_t margin = 40;  // distance of the diagram from the top and left edges
  // The entities to lay out, by ID; empty: the whole submodel. Given, only those boxes move,
  // among themselves, from the top-left corner of the area they take now (the margin unused);
  // the lines between them are the graph, and everything else stays.
  std::vector<int32_t> only_entities;
};

struct LayoutResult {
  bool ok = false;
  std::string error;    // why nothing was changed, when !ok
  size_t entities = 0;  // entity boxes placed
  size_t others = 0;    // inheritance symbols, stamps and free texts placed
};

// Lays out the submodel of that ID. Box sizes are those the diagram engine measures on the canvas
// (a RecordingCanvas will do where no real one exists). Writes the positions where the diagram
// takes them from: in the main submodel each object's own POS, in any other its placements' POS
// (entities' own positions stay); sets the modified flag when anything was placed. On failure
// (no such submodel, an error of the layout engine) the model is unchanged.
LayoutResult LayoutSubmodel(TProjekt& project, int32_t submodel, Canvas& measure,
                            const LayoutOptions& options = {});

}  // namespace dravelin
