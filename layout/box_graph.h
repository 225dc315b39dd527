// Boxes joined by lines, as a layout engine sees them: sizes in diagram units, lines by the
// indexes of the boxes they join, and where the engine put each box.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/diagram/geometry.h"

namespace dravelin {

struct BoxGraph {
  struct Edge {
    size_t from = 0;  // parent
    size_t to = 0;    // child
  };
  std::vector<DSize> boxes;
  std::vector<Edge> edges;
};

// Which of Graphviz's layouts computes the places.
enum class LayoutEngine : uint8_t {
  Automatic,     // Hierarchical for a few hundred boxes unless its picture is far from square,
                 // else Spring
  Hierarchical,  // dot: parents above their children in ranks, few crossings
  Spring         // sfdp: related boxes close together, overlaps removed afterwards
};

// Where the engine put the boxes, or why it could not.
struct BoxPlaces {
  bool ok = false;
  std::string error;             // the engine's message when !ok
  std::vector<DPoint> top_left;  // one per box, in diagram units, none left of or above 0
};

// Places the boxes with at least gap units between any two; disconnected parts are packed into a
// roughly square area. The same graph gives the same places. Never throws for the engine's
// failures: they come back as !ok with its message.
BoxPlaces PlaceBoxes(const BoxGraph& graph, LayoutEngine engine, int32_t gap);

}  // namespace dravelin
