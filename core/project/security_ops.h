// Project operations on triggers, procedures, views and their permissions.
#pragma once

#include "core/project/projekt.h"

namespace dravelin {

// The permission object kind of a TRIGTYPE: user trigger → 2, procedure → 1, view → 3; -1 for
// any other TRIGTYPE.
int PermissionKindOf(uint8_t trigtype);
// Destroys the project's permissions on the object (those of its permission kind) and then the
// object itself. The reference is invalid afterwards.
void DeleteTrigger(TProjekt& p, const TTrigger& trigger);

}  // namespace dravelin
