// What the gallery item editor decides, without a window: the pictures of the fragment's
// entities and attributes, and what OK writes into the item.
#pragma once

#include <string>

#include "core/platform/text.h"

namespace dravelin {
class TAtribut;
class TEntita;
class TGalerPolozka;
}  // namespace dravelin

namespace dravelin::gui {

// Picture indexes: 0 an entity, 1 a dependent entity, 2 an attribute, 3 a foreign-key copy,
// 4 a primary-key attribute, 5 a primary-key attribute that is also a foreign-key copy.
int GalleryEntityImage(const TEntita& entity);
int GalleryAttributeImage(const TAtribut& attribute);

// OK: the name (cut to 50 characters), the author and the description.
void StoreGalleryItem(TGalerPolozka& item, const std::string& name, const std::string& author,
                      const TextLines& description);

}  // namespace dravelin::gui
