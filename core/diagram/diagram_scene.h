// Builds the shapes of one diagram of a project into a drawing context: a submodel (entity
// boxes, inheritance symbols and links, relationship lines, stamps and free texts at their stored
// places, with the submodel's display options) or one level of the data-flow diagram (processes,
// data stores, terminators and flows).
#pragma once

#include <cstdint>
#include <unordered_map>

#include "core/diagram/dfd_shapes.h"
#include "core/diagram/entity_shape.h"
#include "core/diagram/graphcontext.h"
#include "core/diagram/shape_options.h"

namespace dravelin {

class TProjekt;
class TSubmodel;

class DiagramScene {
 public:
  // The context must outlive the scene's shapes; the scene must outlive the context's paints
  // (the shapes read its options).
  explicit DiagramScene(tgraphcontext& context) : context_(&context) {}

  ShapeOptions Options;

  // Empties the context and fills it with the submodel's objects; false (and an empty context)
  // when the project has no submodel of that ID.
  bool ShowSubmodel(const TProjekt& project, int32_t submodel);
  // Empties the context and fills it with one level of the data-flow diagram: the top level for
  // 0, else the decomposition of that process. Display options come from the project.
  void ShowDataFlowLevel(const TProjekt& project, int32_t level);

  // The shape of an entity, or nullptr when the diagram does not show it.
  EntityShape* EntityShapeOf(int32_t entity) const;

 private:
  void ApplySubmodelOptions(const TProjekt& project, const TSubmodel& submodel);
  void ApplyProjectOptions(const TProjekt& project);
  void AddEntities(const TProjekt& project, int32_t submodel);
  void AddInheritance(const TProjekt& project);
  void AddRelations(const TProjekt& project, int32_t submodel);
  void AddStampsAndTexts(const TProjekt& project, int32_t submodel);
  // Widens the drawing area to hold every shape with a margin.
  void FitDrawingArea();

  tgraphcontext* context_;
  std::unordered_map<int32_t, EntityShape*> entities_;
  std::unordered_map<int32_t, TGraph_Base*> inherit_nodes_;
};

}  // namespace dravelin
