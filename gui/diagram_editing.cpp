// The editing half of the diagram window: tools that place new objects and connect them, and
// deleting the selection.
#include <QMouseEvent>

#include "core/diagram/stored_position.h"
#include "core/platform/dialogs.h"
#include "core/project/dfd_ops.h"
#include "core/project/inheritance_ops.h"
#include "core/project/projekt.h"
#include "core/project/submodel_ops.h"
#include "gui/diagram_view.h"

namespace dravelin::gui {

// The two kinds of diagram share the pointer and nothing else: flow tools need a data-flow level,
// and the remaining tools need a submodel.
bool DiagramView::takesTool(DiagramTool tool) const {
  switch (tool) {
    case DiagramTool::Pointer:
      return true;
    case DiagramTool::Process:
    case DiagramTool::Terminator:
    case DiagramTool::DataStore:
    case DiagramTool::DataFlow:
      return choice_.dfd_level.has_value();
    default:
      return !choice_.dfd_level;
  }
}

void DiagramView::setTool(DiagramTool tool) {
  // A tool that doesn't suit this diagram becomes the pointer, and toolChanged reports the
  // pointer, so listeners see the tool really in force.
  if (!takesTool(tool)) tool = DiagramTool::Pointer;
  tool_ = tool;
  // Tools fall into three groups. Connecting tools are passed to the engine by number, so those
  // DiagramTool values must agree with the engine's. Placing tools leave the engine on its pointer
  // tool and set the drag state instead. The pointer itself leaves both at rest.
  const bool connects = tool == DiagramTool::IdentifyingRelationship ||
                        tool == DiagramTool::NonIdentifyingRelationship ||
                        tool == DiagramTool::RelationshipWithoutMigration ||
                        tool == DiagramTool::Inheritance || tool == DiagramTool::DataFlow;
  const bool places = tool != DiagramTool::Pointer && !connects;
  context_.Tool = connects ? static_cast<uint8_t>(tool) : kToolPointer;
  context_.DragState = places ? kDragPlacing : kDragIdle;
  ShowToolCursor();
  emit toolChanged(tool_);
}

void DiagramView::ShowToolCursor() {
  viewport()->setCursor(tool_ == DiagramTool::Pointer ? Qt::ArrowCursor : Qt::CrossCursor);
}

namespace {

// A new symbol of the data-flow level at the point; processes take the next number there.
TBase* AddFlowSymbol(TProjekt& project, DiagramTool tool, int32_t level, TPoint at) {
  switch (tool) {
    case DiagramTool::Process: {
      TProces* process = project.Processes.AddNew();
      // The level and the number are filled in before ProcessNumberText, which receives the
      // process itself.
      process->PROCESSPARENT = level;
      process->POS = at;
      process->NUMBERPROC = NextProcessNumber(project, level);
      process->ProcessNumber = ProcessNumberText(project, *process);
      return process;
    }
    case DiagramTool::Terminator: {
      TTerminator* terminator = project.Terminators.AddNew();
      terminator->PROCESSPARENT = level;
      terminator->POS = at;
      return terminator;
    }
    case DiagramTool::DataStore: {
      TDataStore* store = project.DataStores.AddNew();
      store->PROCESSPARENT = level;
      store->POS = at;
      return store;
    }
    default:
      // PlaceObject comes here only with a tool that takesTool accepted for the level, so this
      // branch is for completeness.
      return nullptr;
  }
}

}  // namespace

void DiagramView::PlaceObject(int32_t device_x, int32_t device_y, bool keep_tool) {
  // The engine reports the point in device pixels, while the model stores logical units.
  const TPoint at{context_.ToLogicalX(device_x), context_.ToLogicalY(device_y)};
  if (choice_.dfd_level) {
    AddFlowSymbol(*project_, tool_, *choice_.dfd_level, at);
  } else {
    project_->IDSUBMOD = choice_.submodel;  // new objects are placed in the current submodel
    // Any tool other than stamp and free text places an entity here.
    uint8_t kind = kKindEntity;
    int32_t id = 0;
    if (tool_ == DiagramTool::Stamp) {
      kind = kKindStamp;
      id = AddStamp(*project_)->ID;
    } else if (tool_ == DiagramTool::FreeText) {
      kind = kKindFreeText;
      id = AddFreeText(*project_)->ID;
    } else {
      id = project_->AddEntity()->ID;
    }
    // The object is created first, because its stored position is looked up by the new id. Without
    // a position entry the object stays where its creation put it.
    if (TPoint* stored = StoredPosition(*project_, choice_.submodel, kind, id)) *stored = at;
  }
  project_->SetModified(true);
  // This runs inside a call from the engine, so the shapes are not replaced here.
  // mouseReleaseEvent sees the flag and rebuilds once the engine has returned.
  rebuild_pending_ = true;
  // Setting the drag state again keeps the tool ready for another object; otherwise setTool
  // returns both tool and drag state to rest.
  if (keep_tool)
    context_.DragState = kDragPlacing;
  else
    setTool(DiagramTool::Pointer);
}

// The order of the two shapes matters: the source is where the connection starts, and it is passed
// on in that role. A pair of shapes that doesn't suit the tool adds nothing.
void DiagramView::ConnectShapes(const TGraph_Base& source, const TGraph_Base& target) {
  if (tool_ == DiagramTool::DataFlow) {
    AddFlow(source, target);
  } else if (tool_ == DiagramTool::Inheritance) {
    AddInheritance(source, target);
  } else if (source.Kind() == kKindEntity && target.Kind() == kKindEntity && source.ModelId &&
             target.ModelId) {
    // The relationship kind is the distance from the first relationship tool, so identifying gives
    // 0. The relationship tools must stay together and in the order of the kinds.
    const uint8_t kind =
        static_cast<uint8_t>(tool_) - static_cast<uint8_t>(DiagramTool::IdentifyingRelationship);
    project_->AddRelationship(source.ModelId, target.ModelId, kind);
    rebuild_pending_ = true;
  }
  // The tool is given up after one connection, also when the pair was refused.
  setTool(DiagramTool::Pointer);
}

namespace {

// The model object a data-flow symbol shows; a loose end for anything else.
FlowEnd FlowEndOf(const TProjekt& project, const TGraph_Base& shape) {
  switch (shape.Kind()) {
    case kKindProcess:
      return ResolveFlowEnd(project, kEndProcess, shape.ModelId);
    case kKindTerminator:
      return ResolveFlowEnd(project, kEndTerminator, shape.ModelId);
    case kKindDataStore:
      return ResolveFlowEnd(project, kEndDataStore, shape.ModelId);
    default:
      // The empty end has no object, which is what AddFlow tests for.
      return {};
  }
}

}  // namespace

void DiagramView::AddInheritance(const TGraph_Base& from, const TGraph_Base& to) {
  // A shape with ModelId 0 has no model object to link.
  if (!from.ModelId || !to.ModelId) return;
  std::string refusal;
  if (from.Kind() == kKindEntity && to.Kind() == kKindEntity) {
    const DPoint a = from.Center(), b = to.Center();
    // The new symbol is placed around the midpoint of the two centres, moved 15 units left and up:
    // centres (100, 100) and (300, 200) give (185, 135).
    refusal = LinkSubtype(*project_, from.ModelId, to.ModelId,
                          {(a.x + b.x) / 2 - 15, (a.y + b.y) / 2 - 15});
  } else if (from.Kind() == kKindEntity && to.Kind() == kKindInheritNode) {
    // LinkWithNode takes the entity first and the node second in both directions; the last
    // argument tells whether the connection was drawn from the entity.
    refusal = LinkWithNode(*project_, from.ModelId, to.ModelId, true);
  } else if (from.Kind() == kKindInheritNode && to.Kind() == kKindEntity) {
    refusal = LinkWithNode(*project_, to.ModelId, from.ModelId, false);
  } else {
    return;
  }
  // An empty text means the link was made; otherwise the text is the reason, shown to the user as
  // it is.
  if (!refusal.empty()) {
    CurrentDialogs().Show(DialogKind::Information, refusal, DialogButtons::Ok);
    return;
  }
  rebuild_pending_ = true;
}

void DiagramView::AddFlow(const TGraph_Base& source, const TGraph_Base& target) {
  const FlowEnd from = FlowEndOf(*project_, source);
  const FlowEnd to = FlowEndOf(*project_, target);
  // An end that isn't a process, terminator or data store, or that has no object in the model, is
  // dropped without a message.
  if (!from.object || !to.object) return;
  if (!IsMasterProcess(from) && !IsMasterProcess(to)) {
    CurrentDialogs().Show(DialogKind::Information,
                          "A data flow runs to or from a process of this level.",
                          DialogButtons::Ok);
    return;
  }
  // The level can be dereferenced because setTool accepts the DataFlow tool only when dfd_level is
  // set.
  TDataFlow* flow = AddDataFlow(*project_, from, to, *choice_.dfd_level);
  // Kind and id are stored together, since an id alone doesn't tell which kind of symbol the flow
  // ends at.
  flow->FromKind = from.kind;
  flow->FromId = from.object->ID;
  flow->ToKind = to.kind;
  flow->ToId = to.object->ID;
  rebuild_pending_ = true;
}

void DiagramView::mouseDoubleClickEvent(QMouseEvent* event) {
  const DPoint at = DiagramUnitsAt(event->position());
  const TGraph_Base* hit = context_.HitTest(at.x, at.y);
  // The view only asks for the editor by signal; opening it is left to the receiver.
  if (hit && hit->Kind() == kKindEntity && hit->ModelId) emit entityEditRequested(hit->ModelId);
  if (hit && hit->Kind() == kKindRelationLine && hit->ModelId)
    emit relationshipEditRequested(hit->ModelId);
}

namespace {

// "the entity", "the relationship", "the inheritance", or counts of each kind there are.
std::string DescribeDeletion(size_t entities, size_t relationships, size_t inheritance) {
  // A single object is named without a number, as in "the entity".
  if (entities + relationships + inheritance == 1)
    return entities ? "the entity" : relationships ? "the relationship" : "the inheritance";
  std::string what;
  const auto add = [&](size_t n, const char* one, const char* many) {
    if (!n) return;
    // The joint goes in only when something precedes it: 2 entities and 1 relationship give "2
    // entities and 1 relationship".
    if (!what.empty()) what += " and ";
    what += std::to_string(n) + " " + (n == 1 ? one : many);
  };
  add(entities, "entity", "entities");
  add(relationships, "relationship", "relationships");
  add(inheritance, "inheritance symbol or link", "inheritance symbols and links");
  return what;
}

}  // namespace

bool DiagramView::deleteSelection() {
  // Ids are collected before anything is deleted, so the loops below don't depend on shapes or on
  // the selection. Other kinds, such as stamps and free texts, are not gathered, and a selection
  // made of them alone returns false.
  const std::vector<int32_t> entities = selectedIds(kKindEntity);
  const std::vector<int32_t> relationships = selectedIds(kKindRelationLine);
  const std::vector<int32_t> nodes = selectedIds(kKindInheritNode);
  const std::vector<int32_t> links = selectedIds(kKindInheritLink);
  if (entities.empty() && relationships.empty() && nodes.empty() && links.empty()) return false;
  const std::string what =
      DescribeDeletion(entities.size(), relationships.size(), nodes.size() + links.size());
  // Any answer but Yes leaves the model untouched.
  if (CurrentDialogs().Show(
          DialogKind::Confirmation,
          "Delete " + what + " from the model, with everything that depends on it?",
          DialogButtons::YesNo) != DialogResult::Yes)
    return false;
  // deleting an entity takes its relationships along: those go first, while they still exist
  for (int32_t relationship : relationships)
    if (project_->Relations.FindById(relationship)) project_->DeleteRelationship(relationship);
  // Links go before nodes, and both before the entities they connect.
  for (int32_t link : links) DeleteInheritLink(*project_, link);
  for (int32_t node : nodes) DeleteInheritNode(*project_, node);
  // The lookup skips an id that an earlier deletion has already removed.
  for (int32_t entity : entities)
    if (project_->Entities.FindById(entity)) project_->DeleteEntity(entity);
  project_->SetModified(true);
  // The diagram is rebuilt before the signal, so receivers find the view in step with the model.
  rebuild();
  emit modelChanged();
  return true;
}

}  // namespace dravelin::gui
