// The clipboard half of the diagram window: what is selected, pasting a model fragment, and
// gallery items dropped on the diagram.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

#include "core/platform/dialogs.h"
#include "core/project/paste.h"
#include "core/project/projekt.h"
#include "core/project/schranka.h"
#include "gui/diagram_view.h"
#include "gui/gallery_dock.h"

namespace dravelin::gui {

std::vector<int32_t> DiagramView::selectedIds(uint8_t kind) const {
  // The current shape comes first and is skipped in the list, so its id isn't returned twice.
  // Shapes with ModelId 0 have no model object to name and are left out.
  std::vector<int32_t> ids;
  const auto take = [&](const TGraph_Base* shape) {
    if (shape && shape->ModelId && shape->Kind() == kind) ids.push_back(shape->ModelId);
  };
  take(context_.Selection.Current);
  for (const TGraph_Base* shape : context_.Selection.Items())
    if (shape != context_.Selection.Current) take(shape);
  return ids;
}

bool DiagramView::paste(TSchranka& fragment, std::optional<QPoint> at_pixel) {
  if (choice_.dfd_level) {
    CurrentDialogs().Show(DialogKind::Information,
                          "Entities are pasted into a submodel's diagram, not into the "
                          "data-flow diagram.",
                          DialogButtons::Ok);
    return false;
  }
  // Without a given point the paste goes to the middle of what is visible, whatever the scroll
  // position and zoom.
  const QPoint pixel = at_pixel.value_or(viewport()->rect().center());
  const DPoint at = DiagramUnitsAt(pixel);
  PasteResult pasted;
  project_->IDSUBMOD = choice_.submodel;  // the copies join the submodel shown
  try {
    pasted = PasteIntoProject(*project_, fragment, true, TPoint{at.x, at.y});
  } catch (const std::exception& e) {
    // The view isn't rebuilt and modelChanged isn't emitted on this path; the caller learns of the
    // failure from false.
    CurrentDialogs().Show(DialogKind::Error, e.what(), DialogButtons::Ok);
    return false;
  }
  // The shapes of the pasted entities exist only after this, so it must come before EntityShapeOf.
  // It also restores the earlier selection, which is why the selection is reset afterwards.
  rebuild();
  context_.Selection.Reset();  // what was pasted is the selection
  for (int32_t entity : pasted.entities)
    if (TGraph_Base* shape = scene_.EntityShapeOf(entity)) {
      // The first shape found is selected and the later ones are added to it. An entity without a
      // shape in this diagram is passed over.
      if (context_.Selection.Current)
        context_.Selection.Add(shape);
      else
        context_.Selection.Select(shape);
    }
  viewport()->update();
  NotifySelection();
  emit modelChanged();
  return true;
}

void DiagramView::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasFormat(kGalleryItemMimeType)) event->acceptProposedAction();
}

void DiagramView::dragMoveEvent(QDragMoveEvent* event) {
  if (event->mimeData()->hasFormat(kGalleryItemMimeType)) event->acceptProposedAction();
}

void DiagramView::dropEvent(QDropEvent* event) {
  bool ok = false;
  // Missing or non-numeric data leaves ok false, and the drop is then ignored.
  const int32_t item = event->mimeData()->data(kGalleryItemMimeType).toInt(&ok);
  if (!ok) return;
  event->setDropAction(Qt::CopyAction);  // the gallery keeps its item
  event->accept();
  // The position is sent in viewport pixels, the unit paste() expects for at_pixel.
  emit galleryItemDropped(item, event->position().toPoint());
}

}  // namespace dravelin::gui
