// The editing half of the diagram window: tools that make entities and relationships, and
// deleting the selection.
#include <QMouseEvent>

#include "core/diagram/stored_position.h"
#include "core/platform/dialogs.h"
#include "core/project/projekt.h"
#include "gui/diagram_view.h"

namespace dravelin::gui {

void DiagramView::setTool(DiagramTool tool) {
  if (choice_.dfd_level) tool = DiagramTool::Pointer;  // data-flow symbols have tools of their own
  tool_ = tool;
  context_.Tool = tool == DiagramTool::Entity ? kToolPointer : static_cast<uint8_t>(tool);
  context_.DragState = tool == DiagramTool::Entity ? kDragPlacing : kDragIdle;
  viewport()->setCursor(tool == DiagramTool::Pointer ? Qt::ArrowCursor : Qt::CrossCursor);
  emit toolChanged(tool_);
}

void DiagramView::PlaceEntity(int32_t device_x, int32_t device_y, bool keep_tool) {
  project_->IDSUBMOD = choice_.submodel;  // a new entity is placed in the current submodel
  TEntita* entity = project_->AddEntity();
  if (TPoint* at = StoredPosition(*project_, choice_.submodel, kKindEntity, entity->ID))
    *at = {context_.ToLogicalX(device_x), context_.ToLogicalY(device_y)};
  project_->SetModified(true);
  rebuild_pending_ = true;
  if (keep_tool)
    context_.DragState = kDragPlacing;
  else
    setTool(DiagramTool::Pointer);
}

void DiagramView::ConnectEntities(const TGraph_Base& parent, const TGraph_Base& child) {
  if (parent.Kind() == kKindEntity && child.Kind() == kKindEntity && parent.ModelId &&
      child.ModelId) {
    const uint8_t kind = static_cast<uint8_t>(tool_) - static_cast<uint8_t>(
                                                          DiagramTool::IdentifyingRelationship);
    project_->AddRelationship(parent.ModelId, child.ModelId, kind);
    rebuild_pending_ = true;
  }
  setTool(DiagramTool::Pointer);
}

void DiagramView::mouseDoubleClickEvent(QMouseEvent* event) {
  const DPoint at = DiagramUnitsAt(event->position());
  const TGraph_Base* hit = context_.HitTest(at.x, at.y);
  if (hit && hit->Kind() == kKindEntity && hit->ModelId) emit entityEditRequested(hit->ModelId);
}

bool DiagramView::deleteSelection() {
  const std::vector<int32_t> entities = selectedIds(kKindEntity);
  const std::vector<int32_t> relationships = selectedIds(kKindRelationLine);
  if (entities.empty() && relationships.empty()) return false;
  const std::string what =
      entities.size() + relationships.size() == 1
          ? (entities.empty() ? std::string("the relationship") : std::string("the entity"))
          : std::to_string(entities.size()) + " entities and " +
                std::to_string(relationships.size()) + " relationships";
  if (CurrentDialogs().Show(DialogKind::Confirmation,
                            "Delete " + what +
                                " from the model, with everything that depends on it?",
                            DialogButtons::YesNo) != DialogResult::Yes)
    return false;
  // deleting an entity takes its relationships along: those go first, while they still exist
  for (int32_t relationship : relationships)
    if (project_->Relations.FindById(relationship)) project_->DeleteRelationship(relationship);
  for (int32_t entity : entities)
    if (project_->Entities.FindById(entity)) project_->DeleteEntity(entity);
  project_->SetModified(true);
  rebuild();
  emit modelChanged();
  return true;
}

}  // namespace dravelin::gui
