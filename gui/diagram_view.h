// A window on one diagram of an open model — a submodel or a level of the data-flow diagram —
// drawn by the diagram engine on the screen: scrolled, zoomed from 10 to 400 %, the grid and the
// page boundaries as the submodel sets them. The pointer selects (click, Shift-click, rubber
// band) and moves and resizes objects through the engine; where an object ends up is written
// back into the model.
#pragma once

#include <QAbstractScrollArea>
#include <memory>
#include <optional>
#include <vector>

#include "core/diagram/diagram_scene.h"
#include "core/diagram/graphcontext.h"
#include "render/diagram_picture.h"
#include "render/text_measure.h"

namespace dravelin {
class TSchranka;
}

namespace dravelin::gui {

// The tools of the diagram window: the engine's pointer and relationship connectors, and the
// window's own placing of a new entity.
enum class DiagramTool : uint8_t {
  Pointer = 0,
  Entity = 1,
  IdentifyingRelationship = 2,
  NonIdentifyingRelationship = 3,
  RelationshipWithoutMigration = 4,
};

class DiagramView : public QAbstractScrollArea {
  Q_OBJECT

 public:
  static constexpr int32_t kMinZoom = 10, kMaxZoom = 400;

  // Builds the diagram's shapes from the project, which must outlive the view. valid() is false
  // when the project has no such submodel.
  DiagramView(TProjekt& project, const render::DiagramChoice& which, QWidget* parent = nullptr);

  bool valid() const { return valid_; }
  TProjekt& project() const { return *project_; }
  const render::DiagramChoice& choice() const { return choice_; }
  int32_t zoom() const { return zoom_; }
  // The diagram's extent in diagram units: every object with a margin.
  DRect extent() const { return extent_; }

  // Zooms to percent (clamped to 10–400), keeping the diagram point at the view's centre there.
  void setZoom(int32_t percent);
  // The next step up or down of the usual zoom steps.
  void zoomIn();
  void zoomOut();
  // The largest zoom at which the whole diagram fits the view.
  void zoomToFit();
  // How many objects are selected: a click selects one, Shift-click and the rubber band more.
  size_t selectionCount() const {
    const size_t listed = context_.SelectionCount();
    return listed ? listed : context_.Selection.Current != nullptr;
  }
  // The shape of an entity, or nullptr when this diagram does not show it.
  const TGraph_Base* entityShape(int32_t entity) const;
  // The view's pixel where the diagram point is shown.
  QPoint pixelOf(DPoint diagram_point) const;

  DiagramTool tool() const { return tool_; }
  // Chooses the tool: a click then places a new entity, or a drag from one entity to another
  // draws a relationship of that kind (its parent where the drag starts), whose key migration
  // shows the new foreign-key columns at once. The entity tool stays for the next click unless
  // Shift is held on releasing the button; after a relationship the pointer is back.
  void setTool(DiagramTool tool);
  // Deletes the selected entities and relationships with what depends on them, once the user
  // confirms; the keys of the entities left are migrated again. Answers false when nothing was
  // selected or the user said no.
  bool deleteSelection();
  // The model IDs of the selected objects of one kind (kKindEntity, kKindFreeText, …).
  std::vector<int32_t> selectedIds(uint8_t kind) const;
  // Pastes the fragment into the model (PasteIntoProject, renaming what the model has) with its
  // top-left corner at the diagram point under the pixel (the view's centre when none is
  // given), in this diagram's submodel; the new entities are selected, their foreign-key
  // columns shown, and modelChanged emitted. What cannot be pasted (into a data-flow diagram,
  // a fragment that would close a cycle of identifying relationships, types without a platform
  // to convert to) is reported through the core's message boxes and changes nothing; false then.
  bool paste(TSchranka& fragment, std::optional<QPoint> at_pixel = std::nullopt);
  // Builds the diagram's shapes again from the model, after it changed elsewhere.
  void rebuild();
  // Shows the same diagram of another project (the model's state after Undo or Redo).
  void setProject(TProjekt& project);

 signals:
  void zoomChanged(int percent);
  // The diagram changed the model: an object was moved, resized, made or deleted.
  void modelChanged();
  void toolChanged(dravelin::gui::DiagramTool tool);
  // A double-click on an entity asks for its editor.
  void entityEditRequested(int32_t entity);
  // A gallery item was dropped on the view at the pixel.
  void galleryItemDropped(int32_t item, QPoint pixel);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  // Gallery items dragged from the gallery window are taken (galleryItemDropped).
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void UpdateExtent();
  void UpdateScrollBars();
  // The diagram point shown at the view's pixel.
  QPointF DiagramPointAt(QPointF pixel) const;
  void ScrollToShow(QPointF diagram_point, QPointF at_pixel);
  DPoint DiagramUnitsAt(QPointF pixel) const;
  // Writes the positions of the diagram's objects into the model where they differ; true when
  // one did.
  bool WriteBackPositions();
  // The engine's host operations: a new entity at the device pixel, a relationship between the
  // two shapes' entities. The shapes are built again once the pointer event is over.
  class HostContext;
  void PlaceEntity(int32_t device_x, int32_t device_y, bool keep_tool);
  void ConnectEntities(const TGraph_Base& parent, const TGraph_Base& child);
  void ShowModel();

  TProjekt* project_;
  render::DiagramChoice choice_;
  render::TextMeasure measure_;
  std::unique_ptr<tgraphcontext> host_;  // a HostContext
  tgraphcontext& context_;
  DiagramScene scene_;
  bool valid_ = true;
  int32_t zoom_ = 100;
  DiagramTool tool_ = DiagramTool::Pointer;
  bool rebuild_pending_ = false;  // a host operation changed the model during the pointer event
  DRect extent_;
};

}  // namespace dravelin::gui
