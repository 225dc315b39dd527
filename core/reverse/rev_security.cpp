// Security rebuilt from grants, shared by the catalogue readers.
#include "core/reverse/rev_security.h"

namespace dravelin {

// Procedures and views are indexed once, here, so scripts added to the project later are not found
// by Permission.
SecurityMaker::SecurityMaker(TProjekt& p) : roles(p.UserRoles), users(p.Users), p_(p) {
  for (const TTrigger& t : p.Triggers) {
    if (t.TRIGTYPE == kProcedure) procedures_.try_emplace(t.NAME.str(), &t);
    if (t.TRIGTYPE == kView) views_.try_emplace(t.NAME.str(), &t);
  }
}

void SecurityMaker::AddMembership(const std::string& user_name, const std::string& role_name) {
  TUserRole* role = roles.FindOrMake(role_name);
  TUser* user = users.FindOrMake(user_name);
  // A membership already in the project is not added twice.
  if (p_.UserRoleUsers.FindMembership(user->ID, role->ID)) return;
  TUserRoleUser* m = p_.UserRoleUsers.AddNew();
  m->IDUSER = user->ID;
  m->IDROLE = role->ID;
}

// A given entity wins over the name; without one, a procedure is preferred to a view of the same
// name.
TUserPermiss* SecurityMaker::Permission(const TBase* entity, const std::string& name,
                                        int32_t grantee, uint8_t grantee_kind, uint8_t& kind) {
  const TBase* object = entity;
  kind = kPermTable;
  if (!object) {
    auto proc = procedures_.find(name);
    auto view = views_.find(name);
    if (proc != procedures_.end()) {
      object = proc->second;
      kind = kPermProcedure;
    } else if (view != views_.end()) {
      object = view->second;
      kind = kPermView;
    } else {
      return nullptr;
    }
  }
  // The reference points into the map: a new key starts as nullptr, and the assignment below
  // stores the record for the next call. Both kinds belong to the key because the IDs alone do not
  // tell a user from a role.
  TUserPermiss*& perm = permissions_[{object->ID, grantee, grantee_kind, kind}];
  if (!perm) {
    perm = p_.UserPermissions.AddNew();
    perm->IDOBJECT = object->ID;
    perm->IDGRANTEE = grantee;
    perm->ObjectKind = kind;
    perm->GranteeKind = grantee_kind;
    perm->NAME = object->NAME.str();
  }
  return perm;
}

}  // namespace dravelin
