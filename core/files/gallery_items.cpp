/*
 * Looks up gallery items by name, judges a wanted name and builds an item from a project's
 * entities; AddGalleryItem does not test the name itself, so GalleryNameFault has to be asked
 * first.
 */
#include "core/files/gallery_items.h"

#include "core/platform/text.h"
#include "core/project/copy_selection.h"

namespace dravelin {

TGalerPolozka* FindGalleryItem(TGalerie& gallery, const std::string& name) {
  // Both sides are trimmed before the comparison, so "adresa" finds an item named " Adresa ".
  for (TGalerPolozka& item : gallery)
    if (SameText(Trim(item.NAME.str()), Trim(name))) return &item;
  return nullptr;
}

std::string GalleryNameFault(TGalerie& gallery, const std::string& name) {
  if (Trim(name).empty()) return "The gallery item needs a name.";
  if (FindGalleryItem(gallery, name))
    return "The gallery already has an item \"" + Trim(name) + "\".";
  return {};
}

TGalerPolozka& AddGalleryItem(TGalerie& gallery, const std::string& name,
                              const std::string& author, const TextLines& description,
                              const TProjekt& project, const std::vector<int32_t>& entities,
                              const std::vector<int32_t>& free_texts) {
  TGalerPolozka* item = gallery.AddNew();
  item->NAME = Trim(name);
  item->AUTHOR = author;
  item->DESCR = description;
  CopyEntities(item->Fragment, project, entities, free_texts);
  // Set after the copy, so that no project pointer stored by CopyEntities remains.
  item->Fragment.SourceProject = nullptr;
  return *item;
}

}  // namespace dravelin
