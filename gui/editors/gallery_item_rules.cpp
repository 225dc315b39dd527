/*
 * Turns an entity's or attribute's marks into a picture index and copies the edited texts into the
 * item, without touching a widget.
 */
#include "gui/editors/gallery_item_rules.h"

#include "core/files/galerie.h"
#include "core/model/atribut.h"
#include "core/model/entita.h"

namespace dravelin::gui {

int GalleryEntityImage(const TEntita& entity) { return entity.DEPENDENT ? 1 : 0; }

int GalleryAttributeImage(const TAtribut& attribute) {
  // PK picks the pair 4 and 5 or the pair 2 and 3; IsForeignKey adds one within the pair.
  if (attribute.PK) return attribute.IsForeignKey() ? 5 : 4;
  return attribute.IsForeignKey() ? 3 : 2;
}

void StoreGalleryItem(TGalerPolozka& item, const std::string& name, const std::string& author,
                      const TextLines& description) {
  item.NAME = name;
  item.AUTHOR = author;
  item.DESCR = description;
}

}  // namespace dravelin::gui
