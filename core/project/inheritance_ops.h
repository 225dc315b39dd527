// Drawing inheritance: a super-type joined to its subtypes through an inheritance node, the
// subtypes' copies of its attributes following every link drawn or removed, and the keys of the
// subtypes migrated on to their children. An entity has at most one super-type, and no entity
// may end up below itself.
#pragma once

#include <cstdint>
#include <string>

#include "core/platform/font.h"

namespace dravelin {

class TProjekt;

// Why a link was not drawn.
inline constexpr const char* kInheritSelf = "An entity cannot be a subtype of itself.";
inline constexpr const char* kInheritHasSupertype = "The entity has a super-type already.";
inline constexpr const char* kInheritCycle =
    "The link would make an entity a subtype of one of its own subtypes.";
inline constexpr const char* kNodeHasSupertype =
    "The inheritance symbol has its super-type already.";

// Makes subtype a subtype of supertype, through the super-type's inheritance node (a new node at
// `at` when it has none). Answers the refusal, or "" when the link was drawn.
std::string LinkSubtype(TProjekt& project, int32_t supertype, int32_t subtype, TPoint at);
// Links an entity with a node: as the node's super-type (entity_is_supertype) or as one more of
// its subtypes. Answers the refusal, or "".
std::string LinkWithNode(TProjekt& project, int32_t entity, int32_t node, bool entity_is_supertype);
// Removes the link; the subtypes it fed lose what they inherited through it.
void DeleteInheritLink(TProjekt& project, int32_t link);
// Removes the node with its links, likewise.
void DeleteInheritNode(TProjekt& project, int32_t node);

}  // namespace dravelin
