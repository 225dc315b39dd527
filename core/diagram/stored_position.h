// Where a diagram object's position is kept in the model, so that what is placed on a diagram
// (by hand or by the automatic layout) is written back where the diagram reads it from.
#pragma once

#include <cstdint>

#include "core/platform/font.h"

namespace dravelin {

class TProjekt;

// The position of the object of that graph kind (kKindEntity, kKindInheritNode, kKindStamp,
// kKindFreeText) and model ID as the submodel shows it: in the main submodel (ID 0) the object's
// own POS, in any other the POS of its placement there. The data-flow symbols (kKindProcess,
// kKindTerminator, kKindDataStore) are drawn on their own level only: their POS, whatever the
// submodel. nullptr for other kinds, or when the model has no such object or placement.
TPoint* StoredPosition(TProjekt& project, int32_t submodel, uint8_t kind, int32_t id);

}  // namespace dravelin
