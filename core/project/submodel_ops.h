// Project operations on submodels, placements, stamps and free texts.
#pragma once

#include <cstdint>
#include <memory>

#include "core/project/projekt.h"

namespace dravelin {

// When the project has no submodel, makes the main one: "Hlavni model", ID 0, with the project's
// display settings. Otherwise nothing.
void EnsureMainSubmodel(TProjekt& p);
// Copies ZOOM, DISPLAYLEVEL, COLOR, LFULLROLENAME, LSHADOW, DATATYPE (as LDATATYPE) and FONT of
// the project into the submodel.
void ApplyProjectDisplaySettings(const TProjekt& p, TSubmodel& submodel);
// A submodel with the next identifier and the project's display settings, not appended (the
// submodel editor appends it when confirmed).
std::unique_ptr<TSubmodel> NewSubmodel(TProjekt& p);
// The submodel whose ID is IDSUBMOD, or nullptr.
TSubmodel* CurrentSubmodel(const TProjekt& p);
// Appends a placement of the entity, stamp or free text in the current submodel (TYPEOBJ 0, 1 or
// 2) and returns it; nullptr for an object of any other class.
Tsubmod_item* AddToCurrentSubmodel(TProjekt& p, TBase& object);
// Destroys every placement of that kind and object.
void RemoveFromSubmodels(TProjekt& p, uint8_t kind, int32_t id);
// A new stamp placed in the current submodel; the project becomes modified.
TRazitko_item* AddStamp(TProjekt& p);
// A new free text placed in the current submodel; the project becomes modified.
TFreetext* AddFreeText(TProjekt& p);
// Destroys the stamp (when present) and its placements; the project becomes modified.
void DeleteStamp(TProjekt& p, int32_t id);
// Destroys the free text and its placements when it exists; the project becomes modified.
void DeleteFreeText(TProjekt& p, int32_t id);
// Every entity placement of the entity whose COLOR is old_color gets new_color.
void RecolorEntityPlacements(TProjekt& p, int32_t entity, uint32_t old_color, uint32_t new_color);

}  // namespace dravelin
