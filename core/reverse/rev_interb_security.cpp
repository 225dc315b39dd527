// Roles, users, role memberships and permissions from the catalogue's grants.
#include <map>
#include <tuple>
#include <unordered_map>

#include "core/reverse/named_finder.h"
#include "core/reverse/rev_interb.h"
#include "core/reverse/rev_interb_build.h"

namespace dravelin {

namespace {

// RDB$USER_TYPE and RDB$OBJECT_TYPE codes.
constexpr int32_t kUserGrantee = 8;
constexpr int32_t kRoleObject = 13;

}  // namespace

void tRevInterb::RunPermissions(Build& b) {
  for (const TRole& r : Catalogue.Roles) {
    TUserRole* role = b.p.UserRoles.AddNew();
    role->NAME = r.RoleName;
    role->PhysicalName = r.RoleName;
    role->Generate = true;
  }
  NamedFinder roles(b.p.UserRoles);
  NamedFinder users(b.p.Users);
  std::unordered_map<std::string, const TTrigger*> procedures, views;
  for (const TTrigger& t : b.p.Triggers) {
    if (t.TRIGTYPE == kProcedure) procedures.try_emplace(t.NAME.str(), &t);
    if (t.TRIGTYPE == kView) views.try_emplace(t.NAME.str(), &t);
  }
  std::map<std::tuple<int32_t, int32_t, uint8_t, uint8_t>, TUserPermiss*> permissions;
  for (const TUser_Privileges& pr : Catalogue.Privileges) {
    if (!pr.FieldName.empty()) continue;
    if (pr.Privilege == "M" && pr.UserType == kUserGrantee && pr.ObjectType == kRoleObject) {
      TUserRole* role = roles.FindOrMake(pr.RelationName);
      TUser* user = users.FindOrMake(pr.User);
      if (!b.p.UserRoleUsers.FindMembership(user->ID, role->ID)) {
        TUserRoleUser* m = b.p.UserRoleUsers.AddNew();
        m->IDUSER = user->ID;
        m->IDROLE = role->ID;
      }
      continue;
    }
    int32_t grantee;
    uint8_t grantee_kind;
    if (pr.UserType == kUserGrantee) {
      grantee = users.FindOrMake(pr.User)->ID;
      grantee_kind = kGranteeUser;
    } else if (pr.UserType == kRoleObject) {
      grantee = roles.FindOrMake(pr.User)->ID;
      grantee_kind = kGranteeRole;
    } else {
      continue;
    }
    const TBase* object = b.Entity(pr.RelationName);
    uint8_t object_kind = kPermTable;
    if (!object) {
      auto proc = procedures.find(pr.RelationName);
      auto view = views.find(pr.RelationName);
      if (proc != procedures.end()) {
        object = proc->second;
        object_kind = kPermProcedure;
      } else if (view != views.end()) {
        object = view->second;
        object_kind = kPermView;
      } else {
        continue;
      }
    }
    TUserPermiss*& perm = permissions[{object->ID, grantee, grantee_kind, object_kind}];
    if (!perm) {
      perm = b.p.UserPermissions.AddNew();
      perm->IDOBJECT = object->ID;
      perm->IDGRANTEE = grantee;
      perm->ObjectKind = object_kind;
      perm->GranteeKind = grantee_kind;
      perm->NAME = object->NAME.str();
    }
    const std::string& letter = pr.Privilege;
    if (object_kind == kPermProcedure) {
      if (letter == "X") perm->SetExec(true);
    } else if (letter == "S") {
      perm->SetSelect(true);
    } else if (letter == "I") {
      perm->SetInsert(true);
    } else if (letter == "U") {
      perm->SetUpdate(true);
    } else if (letter == "D") {
      perm->SetDelete(true);
    } else if (letter == "R") {
      perm->SetDri(true);
    }
  }
}

}  // namespace dravelin
