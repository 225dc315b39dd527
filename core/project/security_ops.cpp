/*
 * Maps a TRIGTYPE to its permission kind and uses it to remove an object's permissions along with
 * the object.
 */
#include "core/project/security_ops.h"

namespace dravelin {

int PermissionKindOf(uint8_t trigtype) {
  switch (trigtype) {
    case kUserTrigger:
      return kPermTrigger;
    case kProcedure:
      return kPermProcedure;
    case kView:
      return kPermView;
    default:
      return -1;
  }
}

void DeleteTrigger(TProjekt& p, const TTrigger& trigger) {
  const int kind = PermissionKindOf(trigger.TRIGTYPE);
  if (kind >= 0) p.UserPermissions.DeleteOfObject(trigger.ID, static_cast<uint8_t>(kind));
  // Compares addresses, so another trigger with an equal ID stays.
  p.Triggers.DeleteWhere([&](const TTrigger& t) { return &t == &trigger; });
}

}  // namespace dravelin
