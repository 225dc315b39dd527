// A window on one diagram of an open model — a submodel or a level of the data-flow diagram —
// drawn by the diagram engine on the screen: scrolled, zoomed from 10 to 400 %, the grid and the
// page boundaries as the submodel sets them.
#pragma once

#include <QAbstractScrollArea>

#include "core/diagram/diagram_scene.h"
#include "core/diagram/graphcontext.h"
#include "render/diagram_picture.h"
#include "render/text_measure.h"

namespace dravelin::gui {

class DiagramView : public QAbstractScrollArea {
  Q_OBJECT

 public:
  static constexpr int32_t kMinZoom = 10, kMaxZoom = 400;

  // Builds the diagram's shapes from the project, which must outlive the view. valid() is false
  // when the project has no such submodel.
  DiagramView(const TProjekt& project, const render::DiagramChoice& which,
              QWidget* parent = nullptr);

  bool valid() const { return valid_; }
  const TProjekt& project() const { return *project_; }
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

 signals:
  void zoomChanged(int percent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void UpdateExtent();
  void UpdateScrollBars();
  // The diagram point shown at the view's pixel.
  QPointF DiagramPointAt(QPointF pixel) const;
  void ScrollToShow(QPointF diagram_point, QPointF at_pixel);

  const TProjekt* project_;
  render::DiagramChoice choice_;
  render::TextMeasure measure_;
  tgraphcontext context_;
  DiagramScene scene_;
  bool valid_ = true;
  int32_t zoom_ = 100;
  DRect extent_;
};

}  // namespace dravelin::gui
