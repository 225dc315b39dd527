// Making and finding gallery items, as the desktop program's gallery window and the command
// line's gallery command both do it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/files/galerie.h"

namespace dravelin {

class TProjekt;

// The item of that name (surrounding blanks and letter case ignored), or nullptr.
TGalerPolozka* FindGalleryItem(TGalerie& gallery, const std::string& name);

// Why an item cannot be named so: the name is blank, or another item has it; empty when it can.
std::string GalleryNameFault(TGalerie& gallery, const std::string& name);

// A new item at the end of the gallery with the name, author and description, holding a copy of
// the project's entities and free texts (CopyEntities). The item keeps no reference to the
// project, which may close before the item is used.
TGalerPolozka& AddGalleryItem(TGalerie& gallery, const std::string& name,
                              const std::string& author, const TextLines& description,
                              const TProjekt& project, const std::vector<int32_t>& entities,
                              const std::vector<int32_t>& free_texts = {});

}  // namespace dravelin
