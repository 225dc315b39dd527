/*
 * Fills a list with the gallery's items and turns the user's clicks and drags into signals and
 * MIME data that carry an item's ID. showGallery() stores the ID in each row, and the drag, the
 * buttons, the double click and currentItem() read it back from there. The ID 0 stands for "no
 * item", so the edit and delete buttons stay silent on it. The dock changes nothing in the gallery
 * itself: it emits a request, and new contents arrive through another call of showGallery().
 */
#include "gui/gallery_dock.h"

#include <QHBoxLayout>
#include <QMimeData>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/files/galerie.h"
#include "core/platforms/list_sady.h"

namespace dravelin::gui {

namespace {

// The item data slot holding a row's gallery ID. Writer and readers must agree on it, since
// toInt() on an empty slot gives 0, which reads as "no item".
constexpr int kIdRole = Qt::UserRole;

}  // namespace

GalleryList::GalleryList(QWidget* parent) : QListWidget(parent) {
  setObjectName("galleryList");
  setDragEnabled(true);
  setDragDropMode(QAbstractItemView::DragOnly);
  setDefaultDropAction(Qt::CopyAction);  // a drop copies: the item stays in the gallery
  setSelectionMode(QAbstractItemView::SingleSelection);
  setAlternatingRowColors(true);
}

// Replaces the list widget's own item format, so a drop target recognises a gallery item by this
// type alone.
QStringList GalleryList::mimeTypes() const { return {kGalleryItemMimeType}; }

QMimeData* GalleryList::mimeData(const QList<QListWidgetItem*>& items) const {
  // With null data Qt starts no drag.
  if (items.isEmpty()) return nullptr;
  auto* data = new QMimeData;
  // Single selection leaves at most one dragged row, so the first is the whole drag. The ID 12
  // travels as the text "12".
  data->setData(kGalleryItemMimeType, QByteArray::number(items.first()->data(kIdRole).toInt()));
  return data;
}

GalleryDock::GalleryDock(QWidget* parent)
    : QDockWidget(tr("Gallery"), parent), list_(new GalleryList) {
  setObjectName("galleryDock");
  auto* add = new QPushButton(tr("Add Selection"));
  add->setObjectName("galleryAdd");
  add->setToolTip(tr("Make a new gallery item of the entities selected in the diagram"));
  auto* edit = new QPushButton(tr("Edit…"));
  edit->setObjectName("galleryEdit");
  auto* remove = new QPushButton(tr("Delete"));
  remove->setObjectName("galleryDelete");
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(add);
  buttons->addWidget(edit);
  buttons->addWidget(remove);
  buttons->addStretch();
  auto* body = new QWidget;
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(list_);
  layout->addLayout(buttons);
  setWidget(body);
  connect(add, &QPushButton::clicked, this, &GalleryDock::addRequested);
  // The ID is read at the click, not when the button is made, so the signal names the row chosen
  // at that moment. With no current row nothing is emitted.
  connect(edit, &QPushButton::clicked, this, [this] {
    if (const int32_t item = currentItem()) emit itemEditRequested(item);
  });
  connect(remove, &QPushButton::clicked, this, [this] {
    if (const int32_t item = currentItem()) emit deleteRequested(item);
  });
  connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    emit itemEditRequested(item->data(kIdRole).toInt());
  });
}

void GalleryDock::showGallery(const TGalerie& gallery, const tlist_sady& type_sets) {
  // Must be read before clear(), which deletes the rows together with the IDs stored in them.
  const int32_t chosen = currentItem();
  list_->clear();
  for (const TGalerPolozka& item : gallery) {
    QString platform = QString::fromStdString(item.Fragment.SourcePlatformName(type_sets));
    // A platform the type sets cannot name is still told apart by its number, for example
    // "platform 7".
    if (platform.isEmpty()) platform = tr("platform %1").arg(item.Fragment.SourceServer);
    const QString author =
        item.AUTHOR.empty() ? QString() : QString::fromStdString(item.AUTHOR) + ", ";
    // Passing the list as parent appends the row and hands it to the list, which deletes it. The
    // name stands on the first line, author and platform on the second: "Invoice", then "AB,
    // platform 7", or just "platform 7" without an author.
    auto* row = new QListWidgetItem(
        QString::fromStdString(item.NAME.str()) + "\n" + author + platform, list_);
    row->setData(kIdRole, static_cast<int32_t>(item.ID));
    QStringList description;
    for (const std::string& line : item.DESCR) description << QString::fromStdString(line);
    row->setToolTip(description.isEmpty() ? tr("(no description)")
                                          : description.join('\n'));
    // Restores the choice by ID rather than by row, so it survives items being added or moved. If
    // the chosen item is gone, no row matches.
    if (item.ID == chosen) list_->setCurrentItem(row);
  }
}

int32_t GalleryDock::currentItem() const {
  const QListWidgetItem* item = list_->currentItem();
  return item ? item->data(kIdRole).toInt() : 0;
}

}  // namespace dravelin::gui
