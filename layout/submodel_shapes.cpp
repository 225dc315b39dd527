/*
 * Builds the diagram of one submodel, has its shapes sized and copies their rectangles into plain
 * records, so the layout can work on numbers and indexes. MeasureSubmodel sends the shapes through
 * Collect into nodes or aside, gives each node a box, then AddEdges turns the project's links into
 * index pairs. That order is needed because an edge names its ends by their position in nodes,
 * which must be complete by then.
 */
#include "layout/submodel_shapes.h"

#include <unordered_map>

#include "core/diagram/diagram_scene.h"
#include "core/diagram/entity_shape.h"
#include "core/diagram/freetext_shape.h"
#include "core/diagram/inherit_symbol.h"
#include "core/diagram/stamp_shape.h"
#include "core/project/projekt.h"

namespace dravelin {

namespace {

constexpr int32_t kMainSubmodel = 0;

// An inheritance symbol outside the main submodel matches no branch and is dropped, as is a shape
// of any other class; AddEdges then bridges the missing symbol.
void Collect(TGraph_Base& shape, bool main, SubmodelShapes& out) {
  const DRect rect = shape.GetRect();
  if (dynamic_cast<EntityShape*>(&shape))
    out.nodes.push_back({ShapeKind::Entity, shape.ModelId, rect});
  else if (dynamic_cast<tgraph_inherit_abs*>(&shape) && main)
    out.nodes.push_back({ShapeKind::InheritNode, shape.ModelId, rect});
  else if (dynamic_cast<StampShape*>(&shape))
    out.aside.push_back({ShapeKind::Stamp, shape.ModelId, rect});
  else if (dynamic_cast<FreeTextShape*>(&shape))
    out.aside.push_back({ShapeKind::FreeText, shape.ModelId, rect});
}

// The lines of the graph: relationships between shown entities, and inheritance through the
// symbols when they are nodes, else straight from each super-type to its subtypes.
void AddEdges(const TProjekt& project, SubmodelShapes& out) {
  // Entities and symbols have separate maps, so the same ID in both does not clash.
  std::unordered_map<int32_t, size_t> entity, node;
  for (size_t i = 0; i < out.nodes.size(); ++i)
    (out.nodes[i].kind == ShapeKind::Entity ? entity : node)[out.nodes[i].id] = i;
  // The project's lists cover more than this submodel, so a link with an end that is not shown is
  // skipped here.
  auto edge = [&](const std::unordered_map<int32_t, size_t>& from_map, int32_t from,
                  const std::unordered_map<int32_t, size_t>& to_map, int32_t to) {
    auto a = from_map.find(from), b = to_map.find(to);
    if (a != from_map.end() && b != to_map.end()) out.graph.edges.push_back({a->second, b->second});
  };
  for (const TRelace& r : project.Relations) edge(entity, r.IDENTFROM, entity, r.IDENTTO);
  // Filled completely before the second pass, so the links may be stored in any order. With
  // super-types 5 and 8 on symbol 3 and subtype 9 below it, a hidden symbol 3 gives the edges 5 to
  // 9 and 8 to 9.
  std::unordered_map<int32_t, std::vector<int32_t>> supers;  // by symbol
  for (const TRelace& link : project.InheritRelations)
    if (link.TYPEREL == kInheritSuperToNode) {
      edge(entity, link.IDENTFROM, node, link.IDENTTO);
      supers[link.IDENTTO].push_back(link.IDENTFROM);
    }
  for (const TRelace& link : project.InheritRelations) {
    if (link.TYPEREL != kInheritNodeToSubtype) continue;
    if (node.count(link.IDENTFROM)) {
      edge(node, link.IDENTFROM, entity, link.IDENTTO);
      continue;
    }
    for (int32_t super : supers[link.IDENTFROM]) edge(entity, super, entity, link.IDENTTO);
  }
}

}  // namespace

bool MeasureSubmodel(const TProjekt& project, int32_t submodel, Canvas& measure,
                     SubmodelShapes& out) {
  out = SubmodelShapes{};
  tgraphcontext context(measure);
  DiagramScene scene(context);
  if (!scene.ShowSubmodel(project, submodel)) return false;
  context.PrepareRepaint();  // every shape sized from its measured text
  const bool main = submodel == kMainSubmodel;
  for (tlistbase* layer : {&context.FrontLayer, &context.BackLayer})
    for (size_t i = 0; i < layer->Count(); ++i) Collect(*layer->Get(i), main, out);
  for (const MeasuredShape& shape : out.nodes)
    out.graph.boxes.push_back({shape.rect.Width(), shape.rect.Height()});
  AddEdges(project, out);
  return true;
}

}  // namespace dravelin
