// A window on one diagram of an open model — a submodel or a level of the data-flow diagram —
// drawn by the diagram engine on the screen: scrolled, zoomed from 10 to 400 %, the grid and the
// page boundaries as the submodel sets them. The pointer selects (click, Shift-click, rubber
// band) and moves and resizes objects through the engine; where an object ends up is written
// back into the model.
#pragma once

#include <QAbstractScrollArea>
#include <QPoint>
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

// The tools of the diagram window: the engine's pointer and connectors (relationships between
// entities; data flows between data-flow symbols), and the window's own placing of new objects.
// The submodels take the entity, relationship, inheritance, stamp and free-text tools, the
// data-flow levels the process, terminator, data-store and data-flow tools. The inheritance tool
// draws from a super-type to a subtype (through the super-type's inheritance symbol, made when
// it has none), or between an entity and a symbol.
enum class DiagramTool : uint8_t {
  Pointer = 0,
  Entity = 1,
  IdentifyingRelationship = 2,
  NonIdentifyingRelationship = 3,
  RelationshipWithoutMigration = 4,
  Inheritance = 5,
  Stamp = 6,
  FreeText = 7,
  Process = 8,
  Terminator = 9,
  DataStore = 10,
  DataFlow = 15,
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
  // The largest zoom at which the selected objects fit the view; nothing without a selection.
  void zoomToSelection();
  // Selects every object of the diagram.
  void selectAll();
  // Whether the grid is drawn and whether moved objects snap to it: the submodel's own options,
  // so changing one changes the model (a data-flow level keeps them in the window only).
  bool gridShown() const { return context_.ShowGrid; }
  bool snapsToGrid() const { return context_.SnapToGrid; }
  void setGridShown(bool on);
  void setSnapToGrid(bool on);
  // How align() lines the selected objects up: by their left, right, top or bottom edges, or
  // by their centres across or down.
  enum class Alignment : uint8_t { Left, Right, Top, Bottom, CentreAcross, CentreDown };
  // Moves every selected box (lines follow their ends) to the first-selected one's edge or
  // centre; false when fewer than two boxes are selected or none moved.
  bool align(Alignment how);
  // Selects the first entity of the diagram (in the model's order) whose name contains the text,
  // letter case ignored, after the one selected now (wrapping), and scrolls it into the middle
  // of the view; false when none matches.
  bool findEntity(const QString& text);
  // The selected entity or relationship when exactly one object is selected: its kind
  // (kKindEntity or kKindRelationLine) and model ID; kind 0xFF when there is none.
  std::pair<uint8_t, int32_t> singleSelection() const;
  // Renames the single selected entity or relationship; false (nothing changes) when there is
  // none, or the name is empty or the same.
  bool renameSelection(const QString& name);
  // Lays the submodel out automatically, or only the selected entities among themselves from
  // the corner of the area they take (false when fewer than two are selected); the data-flow
  // levels have no automatic layout. What the layout could not do is reported through the
  // core's message boxes and false answered.
  bool layoutDiagram(bool only_selection = false);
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
  // Chooses the tool: a click then places a new object of the tool's kind, or a drag from one
  // entity to another draws a relationship of that kind (its parent where the drag starts),
  // whose key migration shows the new foreign-key columns at once, or a drag between two
  // data-flow symbols draws a data flow. A placing tool stays for the next click unless Shift is
  // held on releasing the button; after a connection the pointer is back. A tool the diagram
  // has no use for (a data-flow tool on a submodel, or the other way round) is the pointer.
  void setTool(DiagramTool tool);
  // Whether the tool works on this diagram.
  bool takesTool(DiagramTool tool) const;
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
  // Other objects are selected than before (by the pointer, Select All, Find, a paste or a
  // rebuild).
  void selectionChanged();
  // A double-click on a relationship line asks for its editor.
  void relationshipEditRequested(int32_t relationship);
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
  // Space held down makes a left-button drag pan the view, as the middle button always does.
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  // Gallery items dragged from the gallery window are taken (galleryItemDropped).
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // Emits selectionChanged when the selection is not what it was when last told.
  void NotifySelection();
  void UpdateExtent();
  void UpdateScrollBars();
  // The diagram point shown at the view's pixel.
  QPointF DiagramPointAt(QPointF pixel) const;
  void ScrollToShow(QPointF diagram_point, QPointF at_pixel);
  // Zooms and scrolls so that the rectangle (with a margin) fills the view.
  void ZoomToShow(DRect bounds);
  void ShowToolCursor();
  DPoint DiagramUnitsAt(QPointF pixel) const;
  // Writes the positions of the diagram's objects into the model where they differ; true when
  // one did.
  bool WriteBackPositions();
  // The engine's host operations: a new entity at the device pixel, a relationship between the
  // two shapes' entities. The shapes are built again once the pointer event is over.
  class HostContext;
  void PlaceObject(int32_t device_x, int32_t device_y, bool keep_tool);
  void ConnectShapes(const TGraph_Base& source, const TGraph_Base& target);
  // A new data flow between the two symbols of this level; refused with a message unless one
  // end is a process drawn here as itself (not a copy of one from another level).
  void AddFlow(const TGraph_Base& source, const TGraph_Base& target);
  // An inheritance link drawn from a super-type (or its symbol) to a subtype (or a symbol);
  // refused with a message where it would give an entity two super-types or a loop.
  void AddInheritance(const TGraph_Base& from, const TGraph_Base& to);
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
  bool space_held_ = false;
  // the selection last told by selectionChanged: how many objects, and the one alone
  std::pair<size_t, std::pair<uint8_t, int32_t>> told_selection_{0, {0xFF, 0}};
  std::optional<QPoint> pan_from_;  // where the pointer was at the last step of a pan
  DRect extent_;
};

}  // namespace dravelin::gui
