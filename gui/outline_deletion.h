// Deleting an object the model tree window lists: asked first through the core's message boxes,
// then removed with what depends on it.
#pragma once

#include "gui/model_outline.h"

namespace dravelin::gui {

// Asks "Opravdu smazat … %s" for the object and deletes it on Yes (an entity with everything that
// depends on it, an index or an alternate key with its columns); a foreign-key attribute is
// refused with "Nemohu smazat cizí klíč". True when the model changed (it is marked modified
// then); false when refused, answered No, or the object no longer exists.
bool DeleteOutlineObject(TProjekt& project, OutlineRef ref);

}  // namespace dravelin::gui
