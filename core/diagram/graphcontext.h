// tgraphcontext: the drawing context of one diagram. It owns the two layers of drawn objects, the
// selection, the pending redraw regions and the objects that follow the pointer; it maps diagram
// units to the window and to printed pages, paints background, pages, grid and layers in order,
// finds the object under a point and turns pointer events into selection, moves, resizes, label
// moves, rubber-band selection and connections. The host window subclasses it and supplies the
// host operations (Changed, Connect, CtrlDrag, LayoutChanged, BeginConnect, PlaceAt).
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/diagram/canvas.h"
#include "core/diagram/drag_outline.h"
#include "core/diagram/graph_base.h"
#include "core/diagram/layer_list.h"
#include "core/diagram/selection.h"
#include "core/diagram/spatial_index.h"
#include "core/diagram/update_list.h"

namespace dravelin {

// Keys and buttons held during a pointer event.
enum ShiftState : uint8_t {
  kShift = 1,
  kAlt = 2,
  kCtrl = 4,
  kLeftButton = 8,
  kRightButton = 16,
  kMiddleButton = 32
};
enum class MouseButton : uint8_t { Left, Right, Middle };

// Tools the engine knows: the pointer, connectors between entities, connectors between any shapes.
constexpr uint8_t kToolPointer = 0;
inline bool IsEntityConnector(uint8_t tool) { return tool >= 2 && tool <= 5; }
inline bool IsShapeConnector(uint8_t tool) { return tool == 15 || tool == 16; }

// Drag states.
enum DragStates : uint8_t { kDragIdle = 0, kDragOutline = 1, kDragConnect = 2, kDragPlacing = 3 };

class tgraphcontext {
 public:
  // Handler of pointer movement: (context, object or none, x, y, dx, dy).
  using GraphMouseMove =
      std::function<void(tgraphcontext&, TGraph_Base*, int32_t, int32_t, int32_t, int32_t)>;

  // Creates the layers, the selection, the outline, the rubber line and the update list with the
  // defaults: zoom 100, grid step 100 mm, grid shown, no snapping, one step per line, page 1, 1,
  // screen mode; then ComputePageSize.
  explicit tgraphcontext(Canvas& canvas);
  virtual ~tgraphcontext();
  tgraphcontext(const tgraphcontext&) = delete;
  tgraphcontext& operator=(const tgraphcontext&) = delete;

  // Makes an object of the class and hands it to the layer its Register names.
  template <class T, class... Args>
  T* Create(Args&&... args) {
    auto object = std::make_unique<T>(*this, std::forward<Args>(args)...);
    T* raw = object.get();
    Adopt(std::move(object));
    return raw;
  }

  // --- fields ---
  TGraph_Base* ConnectSource = nullptr;
  bool ShadowOn = false;
  tlistbase FrontLayer;  // drawn last, hit first
  tlistbase BackLayer;   // relationship lines and stamps: drawn first, hit last
  tlistselected Selection{*this};
  TGraph_Base* CtrlDragObject = nullptr;
  DColor BackgroundColor = kWhite;
  bool ButtonDown = false;
  Canvas* Window;  // where areas are invalidated
  int32_t PageWidth = 0, PageHeight = 0;
  int32_t PageColumn = 1, PageRow = 1;
  int32_t DiagramWidth = 6000, DiagramHeight = 4000;
  Canvas* canvas;
  int32_t WindowExtentX = 100, ZoomX = 100, WindowExtentY = 100, ZoomY = 100;
  Tgraph_shadow DragOutline{*this};
  tgraph_line RubberLine{*this};
  uint8_t DragState = kDragIdle;
  TGraph_Base* Focus = nullptr;
  TGraph_Base* Hover = nullptr;
  bool LayoutDirty = true;
  uint8_t Tool = kToolPointer;
  int32_t LastX = 0, LastY = 0;
  bool Printing = false;
  uint8_t MapMode = kMapScreen;
  TFont Font;
  TUpdateList UpdateList{*this};
  int32_t VisibleLeft = 0, VisibleTop = 0, VisibleRight = 0, VisibleBottom = 0;
  int32_t GridUnitsX = 0, GridUnitsY = 0;
  int32_t GridStepX = 100, GridStepY = 100;  // millimetres
  bool SnapToGrid = false;
  bool ShowGrid = true;
  int32_t StepsPerLineX = 1, StepsPerLineY = 1;
  GraphMouseMove OnGraphMouseMove;
  // The application's "pagevisible" setting: page boundaries and labels are drawn.
  bool PageVisible = true;
  // The printer's page, when one can be asked; without it the page is 750 × 1000 units.
  std::optional<PrinterMetrics> Printer;

  // --- host operations (nothing here) ---
  // An object or the outline was moved, resized or had its size reset; always true.
  virtual void Changed(bool flag);
  // A connection line was released over another shape.
  virtual void Connect(TGraph_Base* source, TGraph_Base* target);
  // The pointer drags a kind-0 object with Ctrl held.
  virtual void CtrlDrag(TGraph_Base* object, int32_t x, int32_t y);
  // At the next paint after LayoutDirty was set.
  virtual void LayoutChanged();
  // A drag starts on an object's connect handle.
  virtual void BeginConnect(TGraph_Base* object, int32_t x, int32_t y);
  // The button is released while placing a new object.
  virtual void PlaceAt(int32_t x, int32_t y, bool keep_tool);

  // --- mapping ---
  // Sets the canvas to the context's coordinate mode and extents.
  void ApplyMapping();
  void SetShadow(bool on) { ShadowOn = on; }
  // Both zooms; a zoom below 1 is taken as 1.
  void SetZoom(int32_t percent);
  double ScaleX() const { return static_cast<double>(WindowExtentX) / ZoomX; }
  double ScaleY() const { return static_cast<double>(WindowExtentY) / ZoomY; }
  // Device pixels to diagram units and back: round(v × scale) and round(v / scale), halves to
  // even, computed exactly.
  int32_t ToLogicalX(int32_t v) const;
  int32_t ToLogicalY(int32_t v) const;
  int32_t ToDeviceX(int32_t v) const;
  int32_t ToDeviceY(int32_t v) const;
  DPoint ToLogicalPoint(DPoint p) const { return {ToLogicalX(p.x), ToLogicalY(p.y)}; }
  // The pen mode Draw (copy) or DrawWipe (merge-not-pen) chose for the object being painted.
  PenMode DrawMode = PenMode::Copy;
  // Sets the canvas pen in the colour, style and width, keeping DrawMode.
  void UsePen(DColor color, PenStyle style = PenStyle::Solid, int32_t width = 1);
  // Copies the font into Font and into the canvas.
  void SetFont(const TFont& font);
  // Page size from the printer (750 × 1000 without one) and the grid steps in diagram units.
  void ComputePageSize();
  // Grid step in diagram units of a step in millimetres.
  static int32_t GridUnits(int32_t millimetres);

  // --- objects ---
  // The object under the point: front layer from last to first, then the back layer likewise;
  // the first whose area, label, resize handle or connect handle holds the point.
  TGraph_Base* HitTest(int32_t x, int32_t y);
  void SetFocus(TGraph_Base* object) { Focus = object; }
  // Hands the object to its layer: appended to the front or back layer, or kept by nobody.
  void Adopt(std::unique_ptr<TGraph_Base> object);
  void AddFront(std::unique_ptr<TGraph_Base> object);
  void AddBack(std::unique_ptr<TGraph_Base> object);
  // Moves a front-layer object to the end of its layer; back-layer objects keep their place.
  void BringToFront(TGraph_Base* object);
  // Empties the selection, frees every object of both layers and clears Focus.
  void ClearAll();
  // Applies the mapping, Recalc on every back-layer and then front-layer object, flushes and
  // empties the update list.
  void PrepareRepaint();
  // Background (when full), page labels, layers, and the page margins when printing.
  void Paint(bool full);
  // PrepareRepaint and Paint(full) on another canvas.
  void PaintTo(Canvas& other, bool full);
  // Paints only what meets the area (diagram units): grid, page lines and labels, and the objects
  // whose bounds meet it, found through the spatial index, with drawing clipped to the area.
  void PaintArea(const DRect& area);
  // Union of the rectangles of every object except relationship lines; (0, 0, 0, 0) when empty.
  DRect DiagramBounds();
  // High byte: page row; low byte: page column modulo 256.
  uint16_t PageOf(DPoint p) const;
  // The point snapped to the grid when snapping is on; unchanged otherwise.
  DPoint SnapPoint(int32_t x, int32_t y) const;
  // The index has to be rebuilt before its next use (an object moved, changed size or came).
  void IndexChanged() { index_dirty_ = true; }

  // --- page primitives: canvas operations through the page mapping ---
  DPoint PageMap(int32_t x, int32_t y) const;
  // Scales a size (a corner) for the fine modes: width × 10, height × −10.
  DSize PageScale(int32_t w, int32_t h) const;
  DRect PageMapRect(const DRect& r) const;
  void PageMoveTo(int32_t x, int32_t y);
  void PageLineTo(int32_t x, int32_t y);
  void PagePolyline(const std::vector<DPoint>& points);
  void PagePolygon(const std::vector<DPoint>& points);
  void PageEllipse(const DRect& r);
  void PageRectangle(const DRect& r);
  void PageRoundRect(const DRect& r, int32_t corner_w, int32_t corner_h);
  void PageFillRect(const DRect& r);
  void PageTextOut(int32_t x, int32_t y, const std::string& text);
  void PageTextRect(const DRect& r, int32_t x, int32_t y, const std::string& text);
  // Measured in diagram units (a tenth of the canvas's answer in the fine modes).
  int32_t PageTextWidth(const std::string& text);
  int32_t PageTextHeight(const std::string& text);
  // A black pixel, not mapped.
  void PageSetPixel(int32_t x, int32_t y);

  // --- redraw regions ---
  // Normalises the rectangle, widens a zero width or height by 5 each side, appends it grown by 1.
  void AddRectRegion(const DRect& r);
  // Appends a band 10 units wide around the segment (horizontal band for steep segments).
  void AddLineRegion(DPoint p1, DPoint p2);
  // The rectangle in device pixels, invalidated in the window.
  void InvalidateRect(const DRect& r);
  // The polygon in device pixels, invalidated; a region that cannot be released shows
  // "Internal error 003".
  void InvalidateRegion(const std::array<DPoint, 5>& points);
  // Flushes and then empties the update list.
  void FlushUpdates();

  // --- selection ---
  void AlignLeft();
  void AlignRight();
  void AlignTop();
  void AlignBottom();
  // Snaps every listed object's position, writing X and Y directly.
  void SnapSelection();
  void ResetSelectionSize();
  size_t SelectionCount() const { return Selection.Items().size(); }
  bool HasSelection() const { return !Selection.Items().empty() || Selection.Current; }
  bool IsMultiSelection() const { return Selection.Items().size() > 1; }
  bool IsSelected(const TGraph_Base* object) const;
  void FireGraphMouseMove(tgraphcontext& sender, TGraph_Base* object, int32_t x, int32_t y);

  // --- pointer input: MouseDown and MouseMove take diagram units, MouseUp window pixels ---
  virtual void MouseDown(tgraphcontext& sender, MouseButton button, uint8_t shift, int32_t x,
                         int32_t y);
  virtual void MouseMove(uint8_t shift, int32_t x, int32_t y);
  virtual void MouseUp(MouseButton button, uint8_t shift, int32_t x, int32_t y);
  virtual void MouseLeave();

 private:
  void PaintBackground(const DRect* area);
  void PaintPageLabels(const DRect* area);
  void BlankPrintMargins();
  // Draws a visible object between the canvas's object brackets.
  void DrawObject(TGraph_Base& object);
  void BeginMove(int32_t x, int32_t y);
  void BeginResize();
  void BeginLabelMove(TGraph_Base* object, int32_t x, int32_t y);
  void EndOutlineDrag();
  void StartDragOutline();
  const SpatialIndex& Index();

  SpatialIndex index_;
  bool index_dirty_ = true;
  uint64_t next_paint_order_ = 1;
};

}  // namespace dravelin
