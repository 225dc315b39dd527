// Roles, users, role memberships and permissions from the catalogue's grants.
#include "core/reverse/rev_interb.h"
#include "core/reverse/rev_interb_build.h"
#include "core/reverse/rev_security.h"

namespace dravelin {

namespace {

// RDB$USER_TYPE and RDB$OBJECT_TYPE codes.
constexpr int32_t kUserGrantee = 8;
// Compared with both UserType and ObjectType below, as a role can receive a grant and can itself
// be granted.
constexpr int32_t kRoleObject = 13;

}  // namespace

void tRevInterb::RunPermissions(Build& b) {
  for (const TRole& r : Catalogue.Roles) {
    TUserRole* role = b.p.UserRoles.AddNew();
    role->NAME = r.RoleName;
    role->PhysicalName = r.RoleName;
    role->Generate = true;
  }
  SecurityMaker security(b.p);
  for (const TUser_Privileges& pr : Catalogue.Privileges) {
    // A privilege that names a column is skipped entirely; only those on a whole object are taken
    // over.
    if (!pr.FieldName.empty()) continue;
    // In a membership row User is the member and RelationName holds the role, so the row must not
    // reach the object look-up below.
    if (pr.Privilege == "M" && pr.UserType == kUserGrantee && pr.ObjectType == kRoleObject) {
      security.AddMembership(pr.User, pr.RelationName);
      continue;
    }
    int32_t grantee;
    uint8_t grantee_kind;
    if (pr.UserType == kUserGrantee) {
      grantee = security.users.FindOrMake(pr.User)->ID;
      grantee_kind = kGranteeUser;
    } else if (pr.UserType == kRoleObject) {
      grantee = security.roles.FindOrMake(pr.User)->ID;
      grantee_kind = kGranteeRole;
    } else {
      // Grantees that are neither users nor roles get no permission record.
      continue;
    }
    uint8_t object_kind;
    TUserPermiss* perm = security.Permission(b.Entity(pr.RelationName), pr.RelationName, grantee,
                                             grantee_kind, object_kind);
    if (!perm) continue;
    const std::string& letter = pr.Privilege;
    // Permission fills in object_kind, which decides the letters that count: a procedure accepts
    // only X, and other objects only S, I, U, D and R. An X on a table therefore sets no flag.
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
