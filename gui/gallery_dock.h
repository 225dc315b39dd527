// The gallery window: the program's gallery of model fragments as a list (name, author and
// platform, the description as a tooltip). An item is dragged into a diagram to paste it; the
// window's buttons add the diagram's selection as a new item, edit and delete the chosen one.
#pragma once

#include <QDockWidget>
#include <QListWidget>
#include <cstdint>

namespace dravelin {
class TGalerie;
class tlist_sady;
}  // namespace dravelin

namespace dravelin::gui {

// The MIME type of a dragged gallery item: its ID as decimal text.
inline constexpr const char* kGalleryItemMimeType = "application/x-dravelin-gallery-item";

// The list of items; a drag carries the item's ID.
class GalleryList : public QListWidget {
  Q_OBJECT

 public:
  explicit GalleryList(QWidget* parent = nullptr);

 protected:
  QStringList mimeTypes() const override;
  QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override;
};

class GalleryDock : public QDockWidget {
  Q_OBJECT

 public:
  explicit GalleryDock(QWidget* parent = nullptr);

  // Lists the gallery's items in order; platforms are named from the type sets.
  void showGallery(const TGalerie& gallery, const tlist_sady& type_sets);
  // The ID of the chosen item, or 0.
  int32_t currentItem() const;

 signals:
  // "Add Selection" was pressed.
  void addRequested();
  // "Delete" was pressed on an item.
  void deleteRequested(int32_t item);
  // An item was double-clicked, or "Edit…" pressed on it: the item editor's hook.
  void itemEditRequested(int32_t item);

 private:
  GalleryList* list_;
};

}  // namespace dravelin::gui
