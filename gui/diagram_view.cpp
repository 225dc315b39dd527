/*
 * Shows one submodel or data-flow level in a scrollable window and turns mouse, wheel and key
 * input into engine calls. The model is the source: ShowModel builds shapes from it,
 * WriteBackPositions returns moved shapes to it, and rebuild repeats the first step while keeping
 * the selection. The engine calls back through HostContext to place or connect objects, which
 * raises rebuild_pending_ for mouseReleaseEvent to act on. Pixels and diagram units are converted
 * using zoom_, extent_ and the scroll bars, so the extent must be refreshed after a change of zoom
 * or content.
 */
#include "gui/diagram_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include "core/diagram/stored_position.h"
#include "core/project/projekt.h"
#include "render/painter_canvas.h"
#include "render/qt_drawing.h"

namespace dravelin::gui {

namespace {

// Must stay in ascending order, because zoomIn and zoomOut use binary search on it.
constexpr std::array<int32_t, 13> kZoomSteps{10,  25,  33,  50,  67,  75, 100,
                                             125, 150, 200, 250, 300, 400};
constexpr int32_t kFitMargin = 20;  // diagram units around the objects when zooming to fit

}  // namespace

// The engine's context with the window's host operations.
class DiagramView::HostContext : public tgraphcontext {
 public:
  HostContext(Canvas& canvas, DiagramView& view) : tgraphcontext(canvas), view_(view) {}
  void PlaceAt(int32_t x, int32_t y, bool keep_tool) override {
    view_.PlaceObject(x, y, keep_tool);
  }
  void Connect(TGraph_Base* source, TGraph_Base* target) override {
    // Both shapes are dereferenced, so the engine must call this with two real shapes.
    view_.ConnectShapes(*source, *target);
  }

 private:
  DiagramView& view_;
};

// Each of the last members is built from an earlier one: the host from the measuring canvas, the
// context from the host, the scene from the context. Initialisation follows the declaration order
// in the class, which has to keep this sequence.
DiagramView::DiagramView(TProjekt& project, const render::DiagramChoice& which, QWidget* parent)
    : QAbstractScrollArea(parent),
      project_(&project),
      choice_(which),
      host_(std::make_unique<HostContext>(measure_.canvas(), *this)),
      context_(*host_),
      scene_(context_) {
  setObjectName("diagramView");
  ShowModel();
  // The opening zoom is read from the context after the model is shown, then limited to the range
  // the view supports.
  zoom_ = std::clamp(context_.ZoomX, kMinZoom, kMaxZoom);
  context_.SetZoom(zoom_);
  viewport()->setBackgroundRole(QPalette::Base);
  // paintEvent fills the background itself, so Qt need not do it first.
  viewport()->setAutoFillBackground(false);
  setAcceptDrops(true);
  viewport()->setAcceptDrops(true);
  UpdateExtent();
}

void DiagramView::ShowModel() {
  if (choice_.dfd_level)
    scene_.ShowDataFlowLevel(*project_, *choice_.dfd_level);
  else
    valid_ = scene_.ShowSubmodel(*project_, choice_.submodel);
}

void DiagramView::setProject(TProjekt& project) {
  project_ = &project;
  rebuild();
}

void DiagramView::rebuild() {
  // what was selected stays selected where its object is still shown
  using Key = std::pair<uint8_t, int32_t>;
  // Shapes are remembered by kind and model id, because pointers to the old shapes can't be relied
  // on after ShowModel.
  const auto key_of = [](const TGraph_Base* shape) { return Key{shape->Kind(), shape->ModelId}; };
  std::vector<Key> listed;
  for (const TGraph_Base* shape : context_.Selection.Items()) listed.push_back(key_of(shape));
  std::optional<Key> current;
  if (context_.Selection.Current) current = key_of(context_.Selection.Current);
  ShowModel();
  if (current || !listed.empty()) {
    std::map<Key, TGraph_Base*> shown;
    for (tlistbase* layer : {&context_.FrontLayer, &context_.BackLayer})
      for (size_t i = 0; i < layer->Count(); ++i)
        shown.emplace(key_of(layer->Get(i)), layer->Get(i));
    // A key whose object is gone gives null: as the current shape it leaves none, and from the
    // list it is skipped.
    const auto find = [&shown](const Key& key) {
      const auto it = shown.find(key);
      return it == shown.end() ? nullptr : it->second;
    };
    if (current) context_.Selection.Current = find(*current);
    for (const Key& key : listed)
      if (TGraph_Base* shape = find(key)) context_.Selection.Add(shape);
  }
  // The window's own zoom is applied again, so a reload doesn't change it whatever the context
  // holds after ShowModel.
  context_.SetZoom(zoom_);
  UpdateExtent();
  viewport()->update();
  NotifySelection();
}

void DiagramView::NotifySelection() {
  // Only the number of selected shapes and the single selected object are compared. Repeated calls
  // are therefore cheap and silent, and the signal means that one of these two changed.
  const auto now = std::make_pair(selectionCount(), singleSelection());
  if (now == told_selection_) return;
  told_selection_ = now;
  emit selectionChanged();
}

void DiagramView::UpdateExtent() {
  // The engine brings its diagram size up to date here, before the size is read.
  context_.PrepareRepaint();
  extent_ = {0, 0, context_.DiagramWidth, context_.DiagramHeight};
  UpdateScrollBars();
}

void DiagramView::UpdateScrollBars() {
  const QSize area = viewport()->size();
  const auto pixels = [&](int32_t units) {
    // Rounded up so that the last part of a unit can be reached: 1001 units at 50% are 500.5, so
    // 501 pixels, and a 300 pixel viewport gets a range up to 201.
    return static_cast<int>(std::ceil(static_cast<double>(units) * zoom_ / 100.0));
  };
  horizontalScrollBar()->setRange(0, std::max(0, pixels(extent_.Width()) - area.width()));
  verticalScrollBar()->setRange(0, std::max(0, pixels(extent_.Height()) - area.height()));
  horizontalScrollBar()->setPageStep(area.width());
  verticalScrollBar()->setPageStep(area.height());
  horizontalScrollBar()->setSingleStep(std::max(1, area.width() / 20));
  verticalScrollBar()->setSingleStep(std::max(1, area.height() / 20));
}

QPointF DiagramView::DiagramPointAt(QPointF pixel) const {
  // At 200% with the bar at 300, pixel 100 lies at (300 + 100) * 0.5 = 200 units from the left of
  // the extent.
  const double scale = 100.0 / zoom_;
  return {extent_.left + (horizontalScrollBar()->value() + pixel.x()) * scale,
          extent_.top + (verticalScrollBar()->value() + pixel.y()) * scale};
}

void DiagramView::ScrollToShow(QPointF diagram_point, QPointF at_pixel) {
  const double scale = zoom_ / 100.0;
  // The inverse of DiagramPointAt: 200 units at 200% are 400 pixels, and to appear at pixel 100
  // the bar goes to 300. The bar limits the value to its range, so the ranges must be current
  // before this is called.
  horizontalScrollBar()->setValue(
      static_cast<int>(std::lround((diagram_point.x() - extent_.left) * scale - at_pixel.x())));
  verticalScrollBar()->setValue(
      static_cast<int>(std::lround((diagram_point.y() - extent_.top) * scale - at_pixel.y())));
}

void DiagramView::setZoom(int32_t percent) {
  percent = std::clamp(percent, kMinZoom, kMaxZoom);
  // Tested after clamping, so a request beyond a limit already reached emits nothing.
  if (percent == zoom_) return;
  const QPointF centre(viewport()->width() / 2.0, viewport()->height() / 2.0);
  // Taken before zoom_ changes, since the conversion uses it. The middle of the view then stays in
  // place, as far as the scroll ranges allow.
  const QPointF kept = DiagramPointAt(centre);
  zoom_ = percent;
  context_.SetZoom(zoom_);
  UpdateExtent();
  ScrollToShow(kept, centre);
  viewport()->update();
  emit zoomChanged(zoom_);
}

void DiagramView::zoomIn() {
  // The first step above the present zoom, also from a value between steps: both 100 and 110 go to
  // 125.
  const auto* next = std::upper_bound(kZoomSteps.begin(), kZoomSteps.end(), zoom_);
  setZoom(next == kZoomSteps.end() ? kMaxZoom : *next);
}

void DiagramView::zoomOut() {
  // Finds the first step not below the zoom and takes the one before it: 100 goes to 75, and 110
  // goes to 100.
  const auto* next = std::lower_bound(kZoomSteps.begin(), kZoomSteps.end(), zoom_);
  setZoom(next == kZoomSteps.begin() ? kMinZoom : *(next - 1));
}

void DiagramView::zoomToFit() {
  ZoomToShow(context_.DiagramBounds());
}

void DiagramView::zoomToSelection() {
  if (selectionCount() == 0) return;
  ZoomToShow(context_.Selection.BoundingRect());
}

void DiagramView::ZoomToShow(DRect bounds) {
  bounds = bounds.Grown(kFitMargin);
  if (bounds.Width() <= 0 || bounds.Height() <= 0) return;
  const QSize area = viewport()->size();
  // The tighter direction decides: 1000 by 500 units in 800 by 600 pixels allow 80% and 120%, so
  // 80% is used.
  const double fit =
      std::min(100.0 * area.width() / bounds.Width(), 100.0 * area.height() / bounds.Height());
  // Rounded down so that the rectangle still fits. setZoom may clamp the value, which is why the
  // scale below is taken from zoom_ and not from fit.
  setZoom(static_cast<int32_t>(std::floor(fit)));
  // centred where the view is wider or taller than the rectangle needs
  const double scale = zoom_ / 100.0;
  ScrollToShow(QPointF(bounds.left, bounds.top),
               QPointF(std::max(0.0, (area.width() - bounds.Width() * scale) / 2),
                       std::max(0.0, (area.height() - bounds.Height() * scale) / 2)));
}

void DiagramView::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  painter.fillRect(event->rect(), render::ToQColor(context_.BackgroundColor));
  // whole diagram units at the view's corner: the engine maps from a point of the diagram, and
  // the painter moves the drawing by the fraction of a unit the view is scrolled past it
  const QPointF corner = DiagramPointAt(QPointF(0, 0));
  const DPoint origin{static_cast<int32_t>(std::floor(corner.x())),
                      static_cast<int32_t>(std::floor(corner.y()))};
  const double shift = zoom_ / 100.0;
  // At 200% with the bar at 21 the corner is 10.5 units, the origin 10, and the drawing moves left
  // by 0.5 * 2 = 1 pixel. Without this, scrolling would jump by whole units.
  painter.translate(-(corner.x() - origin.x) * shift, -(corner.y() - origin.y) * shift);
  render::PainterCanvas canvas(painter, 96.0);
  canvas.SetOrigin(origin);
  // QRect's bottom right is its last pixel, so one is added to reach the outer edge.
  const QPointF far = DiagramPointAt(QPointF(event->rect().bottomRight()) + QPointF(1, 1));
  const QPointF near = DiagramPointAt(QPointF(event->rect().topLeft()));
  // Rounded outwards with one unit to spare, so shapes touching the edge of the exposed area are
  // drawn too.
  const DRect area{static_cast<int32_t>(std::floor(near.x())) - 1,
                   static_cast<int32_t>(std::floor(near.y())) - 1,
                   static_cast<int32_t>(std::ceil(far.x())) + 1,
                   static_cast<int32_t>(std::ceil(far.y())) + 1};
  // The context draws on the painter's canvas only during this call. That canvas is a local
  // object, so the measuring one must be back before the function returns, with its mapping
  // applied again.
  Canvas* measuring = context_.canvas;
  context_.canvas = &canvas;
  context_.PaintArea(area);
  // what follows the pointer is drawn over the diagram
  if (context_.DragState == kDragOutline) context_.DragOutline.Draw();
  if (context_.DragState == kDragConnect) context_.RubberLine.Draw();
  context_.canvas = measuring;
  context_.ApplyMapping();
}

void DiagramView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  // A new size changes how far one can scroll, but not the extent of the diagram.
  UpdateScrollBars();
}

void DiagramView::wheelEvent(QWheelEvent* event) {
  if (!(event->modifiers() & Qt::ControlModifier)) {
    QAbstractScrollArea::wheelEvent(event);
    return;
  }
  // Ctrl+wheel zooms about the pointer: the point under it stays under it
  const QPointF at = event->position();
  const QPointF kept = DiagramPointAt(at);
  if (event->angleDelta().y() > 0)
    zoomIn();
  else if (event->angleDelta().y() < 0)
    zoomOut();
  // setZoom has kept the middle of the view in place; this second scroll moves the kept point back
  // under the pointer.
  ScrollToShow(kept, at);
  event->accept();
}

DPoint DiagramView::DiagramUnitsAt(QPointF pixel) const {
  const QPointF p = DiagramPointAt(pixel);
  return {static_cast<int32_t>(std::lround(p.x())), static_cast<int32_t>(std::lround(p.y()))};
}

QPoint DiagramView::pixelOf(DPoint diagram_point) const {
  const double scale = zoom_ / 100.0;
  // The scaled position is rounded before the whole-pixel scroll value is taken off, so the
  // rounding doesn't vary with scrolling.
  return {static_cast<int>(std::lround((diagram_point.x - extent_.left) * scale)) -
              horizontalScrollBar()->value(),
          static_cast<int>(std::lround((diagram_point.y - extent_.top) * scale)) -
              verticalScrollBar()->value()};
}

const TGraph_Base* DiagramView::entityShape(int32_t entity) const {
  return scene_.EntityShapeOf(entity);
}

namespace {

// The engine's keys and buttons of a pointer event.
uint8_t ShiftOf(const QMouseEvent& event) {
  uint8_t shift = 0;
  if (event.modifiers() & Qt::ShiftModifier) shift |= kShift;
  if (event.modifiers() & Qt::AltModifier) shift |= kAlt;
  if (event.modifiers() & Qt::ControlModifier) shift |= kCtrl;
  // buttons() holds those still down during the event, so on release the released button is
  // missing here; ButtonOf supplies it.
  if (event.buttons() & Qt::LeftButton) shift |= kLeftButton;
  if (event.buttons() & Qt::RightButton) shift |= kRightButton;
  if (event.buttons() & Qt::MiddleButton) shift |= kMiddleButton;
  return shift;
}

MouseButton ButtonOf(const QMouseEvent& event) {
  switch (event.button()) {
    case Qt::RightButton:
      return MouseButton::Right;
    case Qt::MiddleButton:
      return MouseButton::Middle;
    // Moves and other buttons count as left.
    default:
      return MouseButton::Left;
  }
}

}  // namespace

void DiagramView::mousePressEvent(QMouseEvent* event) {
  // Panning keeps the press from the engine, so it neither selects nor places anything.
  if (event->button() == Qt::MiddleButton || (space_held_ && event->button() == Qt::LeftButton)) {
    pan_from_ = event->position().toPoint();
    viewport()->setCursor(Qt::ClosedHandCursor);
    return;
  }
  const DPoint at = DiagramUnitsAt(event->position());
  context_.MouseDown(context_, ButtonOf(*event), ShiftOf(*event), at.x, at.y);
  viewport()->update();
  NotifySelection();
}

void DiagramView::mouseMoveEvent(QMouseEvent* event) {
  if (pan_from_) {
    const QPoint now = event->position().toPoint();
    // The diagram follows the hand: 12 pixels to the right lower the bar by 12. pan_from_ then
    // advances, so each move adds only its own distance.
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() - (now.x() - pan_from_->x()));
    verticalScrollBar()->setValue(verticalScrollBar()->value() - (now.y() - pan_from_->y()));
    pan_from_ = now;
    return;
  }
  const DPoint at = DiagramUnitsAt(event->position());
  context_.MouseMove(ShiftOf(*event), at.x, at.y);
  // An idle move changes nothing that is drawn, so repainting is kept for drags.
  if (context_.DragState != kDragIdle) viewport()->update();
}

void DiagramView::mouseReleaseEvent(QMouseEvent* event) {
  if (pan_from_) {
    pan_from_.reset();
    ShowToolCursor();
    return;
  }
  // the engine takes the release in its own device pixels
  const DPoint at = DiagramUnitsAt(event->position());
  context_.MouseUp(ButtonOf(*event), ShiftOf(*event), context_.ToDeviceX(at.x),
                   context_.ToDeviceY(at.y));
  context_.PrepareRepaint();
  // Moved positions go to the model before any rebuild, which makes the shapes from the model and
  // would otherwise undo the move.
  bool changed = WriteBackPositions();
  if (changed) project_->SetModified(true);
  if (rebuild_pending_) {
    rebuild_pending_ = false;
    rebuild();
    changed = true;
  }
  // A move and a rebuild in the same release are reported by one signal.
  if (changed) emit modelChanged();
  viewport()->update();
  NotifySelection();
}

void DiagramView::keyPressEvent(QKeyEvent* event) {
  // Auto-repeat would otherwise set the open hand again and again, also during a pan, where the
  // closed hand should stay.
  if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
    space_held_ = true;
    viewport()->setCursor(Qt::OpenHandCursor);
    return;
  }
  QAbstractScrollArea::keyPressEvent(event);
}

void DiagramView::keyReleaseEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
    space_held_ = false;
    // If Space is let go before the button, the pan goes on and mouseReleaseEvent restores the
    // cursor.
    if (!pan_from_) ShowToolCursor();
    return;
  }
  QAbstractScrollArea::keyReleaseEvent(event);
}

bool DiagramView::WriteBackPositions() {
  bool changed = false;
  for (tlistbase* layer : {&context_.FrontLayer, &context_.BackLayer})
    for (size_t i = 0; i < layer->Count(); ++i) {
      const TGraph_Base* shape = layer->Get(i);
      TPoint* stored = StoredPosition(*project_, choice_.submodel, shape->Kind(), shape->ModelId);
      // Shapes without a stored position are skipped, and so are those that haven't moved, so the
      // result tells whether the model really changed.
      if (!stored || (stored->x == shape->X && stored->y == shape->Y)) continue;
      *stored = {shape->X, shape->Y};
      changed = true;
    }
  return changed;
}

}  // namespace dravelin::gui
