// Triggers, procedures and views as script texts, and users, roles, memberships and permissions.
#include <unordered_set>

#include "core/reverse/rev_mssql.h"
#include "core/reverse/rev_mssql_build.h"
#include "core/reverse/rev_security.h"
#include "core/reverse/rev_text.h"

namespace dravelin {

namespace {

// Protect actions.
constexpr int32_t kReferences = 26, kSelect = 193, kInsert = 195, kDelete = 196, kUpdate = 197,
                  kExecute = 224;

}  // namespace

// Takes the objects of each wanted kind whether or not they are ticked as Selected, in list order
// within a kind.
void TRevBdeMSSQL::RunSourceObjects(Build& b) {
  struct Kind {
    // A pointer to the reader's option, so one loop can test a different switch for each kind.
    bool tRevReader::*with;
    const char *type, *heading, *line;
    uint8_t trigtype;
  };
  static constexpr Kind kKinds[] = {
      {&tRevReader::WithTriggers, "TR", "Triggers", "Trigger ", kUserTrigger},
      {&tRevReader::WithProcedures, "P", "Procedures", "Procedura ", kProcedure},
      {&tRevReader::WithViews, "V", "Views", "View ", kView},
  };
  for (const Kind& kind : kKinds) {
    if (!(this->*kind.with)) continue;
    Log(kind.heading);
    for (const tSpTable& o : Lists.Objects) {
      if (o.ObjectType != kind.type) continue;
      const std::string name = MssqlModelName(o);
      Log(kind.line + name);
      // The name must be the one from MssqlModelName, because RunPermissions looks up procedures
      // and views by it. The closing go ends the batch, keeping each script apart from the next.
      AddSourceObject(b.p, name, kind.trigtype, b.Source(o.ObjectId) + "\ngo");
    }
  }
}

// Users and roles come first, since memberships and grants are accepted just for names gathered in
// the two sets.
void TRevBdeMSSQL::RunPermissions(Build& b) {
  SecurityMaker security(b.p);
  std::unordered_set<std::string> users, roles;
  for (const tSysUser& u : Lists.Users) {
    // Passes over a record flagged as both user and role, or as neither.
    if ((u.IsUser == 1) == (u.IsRole == 1)) continue;
    if (u.IsUser == 1) {
      security.users.FindOrMake(u.Name);
      users.insert(u.Name);
    } else {
      security.roles.FindOrMake(u.Name);
      roles.insert(u.Name);
    }
  }
  for (const tSysMember& m : Lists.Members)
    if (users.count(m.MemberName) && roles.count(m.GroupName))
      security.AddMembership(m.MemberName, m.GroupName);
  for (const tSysProtect& pr : Lists.Protects) {
    int32_t grantee;
    uint8_t grantee_kind;
    // A name found in both sets counts as a user.
    if (users.count(pr.GranteeName)) {
      grantee = security.users.FindOrMake(pr.GranteeName)->ID;
      grantee_kind = kGranteeUser;
    } else if (roles.count(pr.GranteeName)) {
      grantee = security.roles.FindOrMake(pr.GranteeName)->ID;
      grantee_kind = kGranteeRole;
    } else {
      continue;
    }
    const tSpTable* object = b.Object(pr.ObjectId);
    // An object absent from the list is still looked up, by the name in the grant's own row.
    const std::string name = object ? MssqlModelName(*object) : pr.ObjectName;
    uint8_t object_kind;
    // A table that was taken is found by its entity, a procedure or view by name; for other
    // objects the answer is nullptr and the grant is dropped.
    TUserPermiss* perm =
        security.Permission(b.Entity(pr.ObjectId), name, grantee, grantee_kind, object_kind);
    if (!perm) continue;
    // Each row adds one right: a SELECT row and an INSERT row for the same object and grantee set
    // two flags on one record.
    switch (pr.Action) {
      case kReferences:
        perm->SetDri(true);
        break;
      case kSelect:
        perm->SetSelect(true);
        break;
      case kInsert:
        perm->SetInsert(true);
        break;
      case kDelete:
        perm->SetDelete(true);
        break;
      case kUpdate:
        perm->SetUpdate(true);
        break;
      case kExecute:
        perm->SetExec(true);
        break;
      default:
        break;
    }
  }
}

}  // namespace dravelin
