/*
 * Finds the stored position of a diagram object and returns a pointer into the model, so writing
 * through it changes the model itself. The kind is tried in stages: data-flow symbols first,
 * whatever the submodel, then placements for a submodel other than the main one, then the objects'
 * own positions.
 */
#include "core/diagram/stored_position.h"

#include "core/diagram/graph_base.h"
#include "core/project/projekt.h"

namespace dravelin {

namespace {

constexpr int32_t kMainSubmodel = 0;

}  // namespace

TPoint* StoredPosition(TProjekt& project, int32_t submodel, uint8_t kind, int32_t id) {
  switch (kind) {
    case kKindProcess: {
      TProces* process = project.Processes.FindById(id);
      return process ? &process->POS : nullptr;
    }
    case kKindTerminator: {
      TTerminator* terminator = project.Terminators.FindById(id);
      return terminator ? &terminator->POS : nullptr;
    }
    case kKindDataStore: {
      TDataStore* store = project.DataStores.FindById(id);
      return store ? &store->POS : nullptr;
    }
    default:
      // Not a failure yet: the remaining kinds depend on the submodel and are resolved below.
      break;
  }
  if (submodel != kMainSubmodel) {
    uint8_t placed;
    switch (kind) {
      case kKindEntity:
        placed = kPlacedEntity;
        break;
      case kKindStamp:
        placed = kPlacedStamp;
        break;
      case kKindFreeText:
        placed = kPlacedFreeText;
        break;
      default:
        // Inheritance nodes end here too, so they have a position in the main submodel only.
        return nullptr;
    }
    // Entity 7 in submodel 3 is looked up as a kPlacedEntity placement; without one the result is
    // nullptr, not the entity's own POS.
    Tsubmod_item* item = project.SubmodelItems.FindPlacementIn(submodel, id, placed);
    return item ? &item->POS : nullptr;
  }
  switch (kind) {
    case kKindEntity: {
      TEntita* e = project.Entities.FindById(id);
      return e ? &e->POS : nullptr;
    }
    case kKindInheritNode: {
      TInherit* node = project.Inherits.FindById(id);
      return node ? &node->POS : nullptr;
    }
    case kKindStamp: {
      TRazitko_item* stamp = project.Stamps.FindById(id);
      return stamp ? &stamp->POS : nullptr;
    }
    case kKindFreeText: {
      TFreetext* text = project.FreeTexts.FindById(id);
      return text ? &text->POS : nullptr;
    }
    default:
      return nullptr;
  }
}

}  // namespace dravelin
