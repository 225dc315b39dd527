/*
 * Fills a drawing context with the shapes of one submodel or one data-flow level, replacing what
 * it showed before. Both entry points empty the context and the two ID maps, refill Options,
 * create the shapes, then call PrepareRepaint and FitDrawingArea. In a submodel the entities come
 * first, because inheritance links and relations look up their ends in entities_ and are left out
 * when an end is not shown. The shapes are handed Options itself, so its values are rewritten in
 * place before any shape is created.
 */
#include "core/diagram/diagram_scene.h"

#include <map>
#include <unordered_set>

#include "core/diagram/entity_content.h"
#include "core/diagram/flow_shape.h"
#include "core/diagram/freetext_shape.h"
#include "core/diagram/inherit_symbol.h"
#include "core/diagram/relation_shape.h"
#include "core/diagram/stamp_shape.h"
#include "core/project/dfd_ops.h"
#include "core/project/projekt.h"

namespace dravelin {

namespace {

constexpr int32_t kMainSubmodel = 0;
constexpr int32_t kAreaMargin = 1000;

class InheritNodeShape : public tgraph_inherit_abs {
 public:
  using tgraph_inherit_abs::tgraph_inherit_abs;
  uint8_t Kind() const override { return kKindInheritNode; }
};

// A fill colour: 0 (none chosen) and the desktop's system colours (high bit set, as new projects
// default to) fill white.
DColor FillOr(DColor color) { return color == 0 || (color & 0x80000000u) != 0 ? kWhite : color; }

// Day, month and year joined by dots without zero padding, so the fifth of March starts "5.3.".
std::string DateText(TDateTime value) {
  const DateParts d = DecodeDate(value);
  return std::to_string(d.day) + "." + std::to_string(d.month) + "." + std::to_string(d.year);
}

// Seven fixed rows, then one row for each description line. Only the first of those carries the
// caption: lines "a" and "b" give {"Popis", "a"} and {"", "b"}, and an empty description adds no
// row.
std::vector<std::pair<std::string, std::string>> StampRows(const TRazitko& s) {
  std::vector<std::pair<std::string, std::string>> rows = {
      {"Projekt", s.PROJECT}, {"Model", s.MODEL},     {"Autor", s.AUTHOR},
      {"Firma", s.COMPANY},   {"Verze", s.VERSION},   {"Vytvořeno", DateText(s.CREATED)},
      {"Změněno", DateText(s.MODIFIED)}};
  bool first = true;
  for (const std::string& line : s.DESCR) {
    rows.emplace_back(first ? "Popis" : "", line);
    first = false;
  }
  return rows;
}

// Lanes of the lines between the same two shapes, in the order the lines come.
class LaneCounter {
 public:
  // Ordering the two pointers makes the pair independent of direction. The first line from A to B
  // gets lane 0 and a following one from B to A gets lane 1, since a new map entry starts at 0.
  int Next(const void* a, const void* b) {
    if (b < a) std::swap(a, b);
    return counts_[{a, b}]++;
  }

 private:
  std::map<std::pair<const void*, const void*>, int> counts_;
};

}  // namespace

EntityShape* DiagramScene::EntityShapeOf(int32_t entity) const {
  auto it = entities_.find(entity);
  return it == entities_.end() ? nullptr : it->second;
}

// Starts from default options so that nothing of a previously shown submodel stays; the options
// not set here keep their defaults. A stored zoom of 0 counts as 100.
void DiagramScene::ApplyProjectOptions(const TProjekt& project) {
  Options = ShapeOptions{};
  Options.color = FillOr(project.COLOR);
  Options.font = project.FONT;
  Options.full_role_name = project.LFULLROLENAME;
  Options.display_level = project.DISPLAYLEVEL;
  Options.data_types = project.DATATYPE;
  tgraphcontext& c = *context_;
  c.SetZoom(project.ZOOM == 0 ? 100 : project.ZOOM);
  c.SetShadow(project.LSHADOW);
  c.SetFont(project.FONT);
  c.ComputePageSize();
}

void DiagramScene::ApplySubmodelOptions(const TProjekt& project, const TSubmodel& s) {
  Options = ShapeOptions{};
  Options.color = FillOr(s.COLOR);
  Options.font = s.FONT;
  Options.full_role_name = s.LFULLROLENAME;
  Options.straight_lines = s.LSTRAIGHTLINES;
  Options.display_level = s.DISPLAYLEVEL;
  Options.align_columns = s.LATRALIGN;
  Options.data_types = s.LDATATYPE;
  Options.indexes = s.LINDEXES;
  Options.relations = s.LRELATIONS;
  Options.type_colors = s.LTYPEATRCOLOR;
  tgraphcontext& c = *context_;
  // A submodel without its own zoom falls back to the project's if it is the main one, otherwise
  // to 100. With s.ZOOM 0 and project.ZOOM 75, the main submodel gets 75 and another one gets 100;
  // the next line covers a project zoom that is 0 too.
  const int zoom = s.ZOOM != 0 ? s.ZOOM : (s.ID == kMainSubmodel ? project.ZOOM : 100);
  c.SetZoom(zoom == 0 ? 100 : zoom);
  c.SetShadow(s.LSHADOW);
  c.ShowGrid = s.LGRID;
  c.SnapToGrid = s.LSNAPTOGRID;
  c.GridStepX = s.GRIDSTEPX;
  c.GridStepY = s.GRIDSTEPY;
  // At least one step per line, also when the project stores 0 or a negative count.
  c.StepsPerLineX = std::max<int32_t>(s.GRIDSTEPPERLINEX, 1);
  c.StepsPerLineY = std::max<int32_t>(s.GRIDSTEPPERLINEY, 1);
  c.SetFont(s.FONT);
  c.ComputePageSize();
}

bool DiagramScene::ShowSubmodel(const TProjekt& project, int32_t submodel) {
  context_->ClearAll();
  // The maps hold plain pointers to shapes of the context, so they are emptied together with it,
  // before the lookup that may return early.
  entities_.clear();
  inherit_nodes_.clear();
  const TSubmodel* s = project.Submodels.FindById(submodel);
  if (!s) return false;
  ApplySubmodelOptions(project, *s);
  AddEntities(project, submodel);
  AddInheritance(project);
  if (Options.relations) AddRelations(project, submodel);
  AddStampsAndTexts(project, submodel);
  context_->PrepareRepaint();
  FitDrawingArea();
  return true;
}

void DiagramScene::AddEntities(const TProjekt& project, int32_t submodel) {
  // Built after the options are applied, because the maker gathers indexes only if Options.indexes
  // is already set.
  const EntityContentMaker maker(project, Options);
  auto add = [&](const TEntita& e, TPoint pos, DColor color, TPoint size) {
    EntityContent content = maker.Make(e);
    content.color = color;
    auto* shape = context_->Create<EntityShape>(Options, std::move(content));
    shape->ModelId = e.ID;
    shape->Place(pos.x, pos.y, 0, 0);
    // A stored size counts only when both sides are positive; ManualSize then stops Recalc from
    // replacing it with the measured size. A size of 200 by 0 leaves the box to its text.
    if (size.x > 0 && size.y > 0) {
      shape->Width = size.x;
      shape->Height = size.y;
      shape->ManualSize = true;
    }
    entities_[e.ID] = shape;
  };
  if (submodel == kMainSubmodel) {
    for (const TEntita& e : project.Entities) {
      // In the main submodel the entity itself holds position and colour, and the placement adds
      // only the size. An entity without a placement is still shown, sized by its text.
      const Tsubmod_item* item = project.SubmodelItems.FindPlacementIn(submodel, e.ID, kPlacedEntity);
      add(e, e.POS, e.COLOR, item ? item->DSIZE : TPoint{});
    }
    return;
  }
  // In other submodels the placement decides everything: which entities appear, where, in which
  // colour and how large. Placements whose entity no longer exists are skipped.
  for (const Tsubmod_item& item : project.SubmodelItems) {
    if (item.IDSUBMODEL != submodel || item.TYPEOBJ != kPlacedEntity) continue;
    if (const TEntita* e = project.Entities.FindById(item.IDPARENT))
      add(*e, item.POS, item.COLOR, item.DSIZE);
  }
}

void DiagramScene::AddInheritance(const TProjekt& project) {
  // a node is shown when an entity it links is shown
  std::unordered_set<int32_t> wanted;
  // A link joins an entity and a node, and TYPEREL tells which end is which: for
  // kInheritSuperToNode the entity is IDENTFROM and the node IDENTTO, for other types the reverse.
  for (const TRelace& link : project.InheritRelations) {
    const bool super_to_node = link.TYPEREL == kInheritSuperToNode;
    const int32_t entity = super_to_node ? link.IDENTFROM : link.IDENTTO;
    const int32_t node = super_to_node ? link.IDENTTO : link.IDENTFROM;
    if (entities_.count(entity)) wanted.insert(node);
  }
  for (const TInherit& node : project.Inherits) {
    if (!wanted.count(node.ID)) continue;
    auto* shape = context_->Create<InheritNodeShape>();
    shape->ModelId = node.ID;
    shape->Place(node.POS.x, node.POS.y, 30, 30);
    inherit_nodes_[node.ID] = shape;
  }
  // A second pass, since both ends need their shapes before a link can be made. A node may be
  // shown for one entity while its others are absent; the links to those are dropped here.
  for (const TRelace& link : project.InheritRelations) {
    const bool super_to_node = link.TYPEREL == kInheritSuperToNode;
    TGraph_Base* entity = EntityShapeOf(super_to_node ? link.IDENTFROM : link.IDENTTO);
    auto node = inherit_nodes_.find(super_to_node ? link.IDENTTO : link.IDENTFROM);
    if (!entity || node == inherit_nodes_.end()) continue;
    // The stored direction is kept: super entity to node, or node to the entity at the other end.
    TGraph_Base* from = super_to_node ? entity : node->second;
    TGraph_Base* to = super_to_node ? node->second : entity;
    auto* shape = context_->Create<InheritLinkShape>(Options, from, to);
    shape->ModelId = link.ID;
  }
}

void DiagramScene::AddRelations(const TProjekt& project, int32_t submodel) {
  LaneCounter lanes;
  for (const TRelace& r : project.Relations) {
    EntityShape* parent = EntityShapeOf(r.IDENTFROM);
    EntityShape* child = EntityShapeOf(r.IDENTTO);
    // Skipped before a lane is taken, so relations that are not drawn leave no gaps among the
    // lanes.
    if (!parent || !child) continue;
    const RelationEnds ends{static_cast<uint8_t>(r.TYPEREL), r.PARC1 == 1, r.PARC2 == 1};
    auto* shape = context_->Create<RelationShape>(Options, parent, child, ends);
    shape->ModelId = r.ID;
    shape->Label = r.NAME.str();
    shape->Lane = lanes.Next(parent, child);
    TPoint label = r.DPOSLABEL;
    // Each submodel places relation labels on its own. Outside the main one the relation's own
    // offset is ignored, and without a placement the label has offset (0, 0).
    if (submodel != kMainSubmodel) {
      const Tsubmod_item* item = project.SubmodelItems.FindPlacementIn(submodel, r.ID, kPlacedRelation);
      label = item ? item->DPOSLABEL : TPoint{};
    }
    shape->LabelOffset = {label.x, label.y};
  }
}

// The placement decides whether a stamp or text appears, in the main submodel too. There the
// position comes from the object itself, elsewhere from the placement.
void DiagramScene::AddStampsAndTexts(const TProjekt& project, int32_t submodel) {
  for (const Tsubmod_item& item : project.SubmodelItems) {
    if (item.IDSUBMODEL != submodel) continue;
    const bool main = submodel == kMainSubmodel;
    if (item.TYPEOBJ == kPlacedStamp) {
      const TRazitko_item* stamp = project.Stamps.FindById(item.IDPARENT);
      if (!stamp) continue;
      // The rows come from the project's single stamp record, so all stamps show the same text;
      // the item supplies just the ID and the place.
      auto* shape = context_->Create<StampShape>(Options, StampRows(project.Stamp));
      shape->ModelId = stamp->ID;
      const TPoint pos = main ? stamp->POS : item.POS;
      shape->Place(pos.x, pos.y, 0, 0);
    } else if (item.TYPEOBJ == kPlacedFreeText) {
      const TFreetext* text = project.FreeTexts.FindById(item.IDPARENT);
      if (!text) continue;
      auto* shape = context_->Create<FreeTextShape>(Options, text->TEXT);
      shape->ModelId = text->ID;
      const TPoint pos = main ? text->POS : item.POS;
      shape->Place(pos.x, pos.y, 0, 0);
    }
  }
}

void DiagramScene::ShowDataFlowLevel(const TProjekt& project, int32_t level) {
  context_->ClearAll();
  entities_.clear();
  inherit_nodes_.clear();
  ApplyProjectOptions(project);
  // IDs are looked up within their kind, so a process 3 and a data store 3 do not collide.
  std::unordered_map<int32_t, TGraph_Base*> ends[4];  // by end kind, then ID
  auto place = [&](DfdShape* shape, int32_t id, TPoint pos) {
    shape->ModelId = id;
    shape->Place(pos.x, pos.y, 0, 0);
  };
  for (TProces& p : project.Processes) {
    if (p.PROCESSPARENT != level) continue;
    const TProces* master = MasterOf(project, p);
    // A copy shows its master's number and name but keeps its own ID and position, because flows
    // refer to the copy. Without a master the number stays empty and the own name is used.
    DfdContent content{p.NAME.str(), master ? master->ProcessNumber : std::string(),
                       p.MASTERID != 0, Options.color};
    if (master && master != &p) content.name = master->NAME.str();
    auto* shape = context_->Create<ProcessShape>(Options, std::move(content));
    place(shape, p.ID, p.POS);
    ends[kEndProcess][p.ID] = shape;
  }
  for (TTerminator& t : project.Terminators) {
    if (t.PROCESSPARENT != level) continue;
    const TTerminator* master = MasterOf(project, t);
    DfdContent content{(master ? *master : t).NAME.str(), {}, t.MASTERID != 0, Options.color};
    auto* shape = context_->Create<TerminatorShape>(Options, std::move(content));
    place(shape, t.ID, t.POS);
    ends[kEndTerminator][t.ID] = shape;
  }
  for (TDataStore& d : project.DataStores) {
    if (d.PROCESSPARENT != level) continue;
    const TDataStore* master = MasterOf(project, d);
    const TDataStore& shown = master ? *master : d;
    // The label follows the master: a copy with ID 7 of data store 3 reads "D3", while flows still
    // find it under 7.
    DfdContent content{shown.NAME.str(), "D" + std::to_string(shown.ID), d.MASTERID != 0,
                       Options.color};
    auto* shape = context_->Create<DataStoreShape>(Options, std::move(content));
    place(shape, d.ID, d.POS);
    ends[kEndDataStore][d.ID] = shape;
  }
  auto end_of = [&](uint8_t kind, int32_t id) -> TGraph_Base* {
    // Loose ends and kinds above kEndDataStore are turned away before kind is used as an index
    // into ends.
    if (kind == kEndLoose || kind > kEndDataStore) return nullptr;
    auto it = ends[kind].find(id);
    return it == ends[kind].end() ? nullptr : it->second;
  };
  LaneCounter lanes;
  // Runs after the three symbol loops, which fill ends. Unlike a relation, a flow is created even
  // when an end is null; its stored end points are passed along for that case.
  for (const TDataFlow& f : project.DataFlows) {
    if (f.PROCESSPARENT != level) continue;
    TGraph_Base* from = end_of(f.FromKind, f.FromId);
    TGraph_Base* to = end_of(f.ToKind, f.ToId);
    auto* shape = context_->Create<FlowShape>(Options, from, to);
    shape->ModelId = f.ID;
    shape->FromPoint = {f.FromPoint.x, f.FromPoint.y};
    shape->ToPoint = {f.ToPoint.x, f.ToPoint.y};
    shape->Label = f.NAME.str();
    shape->LabelOffset = {f.LabelPos.x, f.LabelPos.y};
    shape->Lane = lanes.Next(from, to);
  }
  context_->PrepareRepaint();
  FitDrawingArea();
}

void DiagramScene::FitDrawingArea() {
  const DRect bounds = context_->DiagramBounds();
  // The area only grows: with bounds.right at 4200 the width becomes at least 5200, and a width of
  // 8000 stays.
  context_->DiagramWidth = std::max(context_->DiagramWidth, bounds.right + kAreaMargin);
  context_->DiagramHeight = std::max(context_->DiagramHeight, bounds.bottom + kAreaMargin);
}

}  // namespace dravelin
