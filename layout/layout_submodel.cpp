#include "layout/layout_submodel.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "core/diagram/graph_base.h"
#include "core/diagram/stored_position.h"
#include "core/project/projekt.h"
#include "core/project/submodel_ops.h"
#include "layout/submodel_shapes.h"

namespace dravelin {

namespace {

constexpr int32_t kMainSubmodel = 0;

DRect At(const MeasuredShape& shape, DPoint top_left) {
  return {top_left.x, top_left.y, top_left.x + shape.rect.Width(),
          top_left.y + shape.rect.Height()};
}

// True when two of the rectangles share a point: sorted by left edge, each is compared with those
// that start before it ends.
bool AnyOverlap(std::vector<DRect> rects) {
  std::sort(rects.begin(), rects.end(),
            [](const DRect& a, const DRect& b) { return a.left < b.left; });
  for (size_t i = 0; i < rects.size(); ++i)
    for (size_t j = i + 1; j < rects.size() && rects[j].left <= rects[i].right; ++j)
      if (rects[i].Intersects(rects[j])) return true;
  return false;
}

// Stamps and free texts in rows under the placed boxes, the first row ending at their right edge
// as a title block does; a row wraps where it would pass the wider of the boxes' width and the
// widest shape.
std::vector<DPoint> BelowTheBoxes(const std::vector<MeasuredShape>& aside, const DRect& boxes,
                                  int32_t gap) {
  int32_t row_limit = boxes.Width();
  for (const MeasuredShape& s : aside) row_limit = std::max(row_limit, s.rect.Width());
  // rows as ranges of aside, then each row right-aligned to the boxes' right edge
  std::vector<DPoint> out(aside.size());
  int32_t top = boxes.bottom + 2 * gap;
  for (size_t first = 0; first < aside.size();) {
    size_t last = first;
    int32_t width = aside[first].rect.Width(), height = aside[first].rect.Height();
    while (last + 1 < aside.size() && width + gap + aside[last + 1].rect.Width() <= row_limit) {
      ++last;
      width += gap + aside[last].rect.Width();
      height = std::max(height, aside[last].rect.Height());
    }
    int32_t x = std::max(boxes.left, boxes.right - width);
    for (size_t i = first; i <= last; ++i) {
      out[i] = {x, top};
      x += aside[i].rect.Width() + gap;
    }
    top += height + gap;
    first = last + 1;
  }
  return out;
}

// Where the diagram takes the shape's position from.
TPoint* PositionOf(TProjekt& project, int32_t submodel, const MeasuredShape& shape) {
  uint8_t kind = kKindEntity;
  switch (shape.kind) {
    case ShapeKind::Entity:
      break;
    case ShapeKind::InheritNode:
      kind = kKindInheritNode;
      break;
    case ShapeKind::Stamp:
      kind = kKindStamp;
      break;
    case ShapeKind::FreeText:
      kind = kKindFreeText;
      break;
  }
  return StoredPosition(project, submodel, kind, shape.id);
}

// Keeps only the boxes of those entities and the lines between them, nothing aside; answers the
// top-left corner of the area the kept boxes take now.
DPoint KeepOnly(SubmodelShapes& shapes, const std::vector<int32_t>& entities) {
  std::vector<size_t> index(shapes.nodes.size(), SIZE_MAX);
  SubmodelShapes kept;
  DPoint corner{INT32_MAX, INT32_MAX};
  for (size_t i = 0; i < shapes.nodes.size(); ++i) {
    const MeasuredShape& shape = shapes.nodes[i];
    if (shape.kind != ShapeKind::Entity ||
        std::find(entities.begin(), entities.end(), shape.id) == entities.end())
      continue;
    index[i] = kept.nodes.size();
    kept.nodes.push_back(shape);
    kept.graph.boxes.push_back(shapes.graph.boxes[i]);
    corner = {std::min(corner.x, shape.rect.left), std::min(corner.y, shape.rect.top)};
  }
  for (const BoxGraph::Edge& edge : shapes.graph.edges)
    if (index[edge.from] != SIZE_MAX && index[edge.to] != SIZE_MAX)
      kept.graph.edges.push_back({index[edge.from], index[edge.to]});
  shapes = std::move(kept);
  return shapes.nodes.empty() ? DPoint{0, 0} : corner;
}

}  // namespace

LayoutResult LayoutSubmodel(TProjekt& project, int32_t submodel, Canvas& measure,
                            const LayoutOptions& options) {
  LayoutResult result;
  if (submodel == kMainSubmodel) EnsureMainSubmodel(project);  // a model always shows it
  SubmodelShapes shapes;
  if (!MeasureSubmodel(project, submodel, measure, shapes)) {
    result.error = "the model has no submodel " + std::to_string(submodel);
    return result;
  }
  DPoint shift{options.margin, options.margin};
  if (!options.only_entities.empty()) shift = KeepOnly(shapes, options.only_entities);
  const BoxPlaces places = PlaceBoxes(shapes.graph, options.engine, options.gap);
  if (!places.ok) {
    result.error = "the layout failed: " + places.error;
    return result;
  }
  if (!options.only_entities.empty() && !places.top_left.empty()) {
    // the selection keeps its corner exactly: the border the engine leaves is taken off
    DPoint border = places.top_left.front();
    for (const DPoint& p : places.top_left)
      border = {std::min(border.x, p.x), std::min(border.y, p.y)};
    shift = {shift.x - border.x, shift.y - border.y};
  }
  std::vector<DRect> rects;
  DRect bounds{shift.x, shift.y, shift.x, shift.y};
  for (size_t i = 0; i < shapes.nodes.size(); ++i) {
    const DPoint p = places.top_left[i];
    rects.push_back(At(shapes.nodes[i], {p.x + shift.x, p.y + shift.y}));
    bounds = i == 0 ? rects.back() : bounds.United(rects.back());
  }
  if (AnyOverlap(rects)) {
    result.error = "the layout left boxes overlapping";
    return result;
  }
  const std::vector<DPoint> aside = BelowTheBoxes(shapes.aside, bounds, options.gap);

  auto write = [&](const MeasuredShape& shape, DPoint at, size_t& count) {
    if (TPoint* pos = PositionOf(project, submodel, shape)) {
      *pos = {at.x, at.y};
      ++count;
    }
  };
  for (size_t i = 0; i < shapes.nodes.size(); ++i)
    write(shapes.nodes[i], {rects[i].left, rects[i].top},
          shapes.nodes[i].kind == ShapeKind::Entity ? result.entities : result.others);
  for (size_t i = 0; i < shapes.aside.size(); ++i) write(shapes.aside[i], aside[i], result.others);
  if (result.entities + result.others > 0) project.SetModified(true);
  result.ok = true;
  return result;
}

}  // namespace dravelin
