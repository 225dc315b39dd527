// A submodel's diagram as the layout sees it: the shapes it may move, with the sizes the diagram
// engine measures for them, the lines between them, and the stamps and free texts that only have
// to stay out of the way.
#pragma once

#include <cstdint>
#include <vector>

#include "core/diagram/canvas.h"
#include "layout/box_graph.h"

namespace dravelin {

class TProjekt;

// Kinds of shape the layout moves.
enum class ShapeKind : uint8_t { Entity, InheritNode, Stamp, FreeText };

// One shape of the diagram: the model object it draws and its rectangle in diagram units.
struct MeasuredShape {
  ShapeKind kind = ShapeKind::Entity;
  int32_t id = 0;
  DRect rect;
};

struct SubmodelShapes {
  // Entities, and in the main submodel the inheritance symbols (elsewhere their place is shared
  // with the main diagram, so they stay); box i of graph is nodes[i].
  std::vector<MeasuredShape> nodes;
  BoxGraph graph;  // relationships parent -> child, inheritance super-type -> symbol -> subtype
  std::vector<MeasuredShape> aside;  // stamps and free texts, in the order the diagram shows them
};

// Builds the submodel's diagram on a context that measures text on the canvas and reads every
// shape's rectangle. Answers false when the project has no submodel of that ID.
bool MeasureSubmodel(const TProjekt& project, int32_t submodel, Canvas& measure,
                     SubmodelShapes& out);

}  // namespace dravelin
