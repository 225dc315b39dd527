// The neutral catalogue's objects the model keeps as script text (views, triggers, routines) and
// its roles and grants.
#include <map>
#include <tuple>

#include "core/reverse/named_finder.h"
#include "core/reverse/rev_catalogue.h"
#include "core/reverse/rev_catalogue_build.h"
#include "core/reverse/rev_text.h"

namespace dravelin {

void tRevCatalogue::RunScripts(Build& b) {
  if (WithViews)
    for (const DbScript& v : Catalogue.Views) {
      Log("View " + v.Name);
      AddSourceObject(b.p, QualifiedName(v.Schema, v.Name), kView, v.Text);
    }
  if (WithTriggers)
    for (const DbScript& t : Catalogue.Triggers) {
      // a trigger goes with its table: none of an unselected table's
      const ptrdiff_t table = b.Table(t.Schema, t.Table);
      if (table >= 0 && !b.entities[size_t(table)]) continue;
      Log("Trigger " + t.Name);
      AddSourceObject(b.p, QualifiedName(t.Schema, t.Name), kUserTrigger, t.Text);
    }
  if (WithProcedures)
    for (const DbScript& r : Catalogue.Routines) {
      Log("Procedure " + r.Name);
      AddSourceObject(b.p, QualifiedName(r.Schema, r.Name), kProcedure, r.Text);
    }
}

void tRevCatalogue::RunPermissions(Build& b) {
  NamedFinder roles(b.p.UserRoles);
  NamedFinder users(b.p.Users);
  for (const std::string& r : Catalogue.Roles) roles.FindOrMake(r);
  std::unordered_map<std::string, const TTrigger*> procedures, views;
  for (const TTrigger& t : b.p.Triggers) {
    if (t.TRIGTYPE == kProcedure) procedures.try_emplace(t.NAME.str(), &t);
    if (t.TRIGTYPE == kView) views.try_emplace(t.NAME.str(), &t);
  }
  std::map<std::tuple<int32_t, int32_t, uint8_t, uint8_t>, TUserPermiss*> permissions;
  for (const DbGrant& g : Catalogue.Grants) {
    if (g.Grantee.empty() || g.Object.empty()) continue;
    if (SameText(g.Privilege, "MEMBER")) {
      TUserRole* role = roles.FindOrMake(g.Object);
      TUser* user = users.FindOrMake(g.Grantee);
      if (!b.p.UserRoleUsers.FindMembership(user->ID, role->ID)) {
        TUserRoleUser* m = b.p.UserRoleUsers.AddNew();
        m->IDUSER = user->ID;
        m->IDROLE = role->ID;
      }
      continue;
    }
    const std::string object_name = QualifiedName(g.Schema, g.Object);
    const TBase* object = b.Entity(g.Schema, g.Object);
    uint8_t object_kind = kPermTable;
    if (!object) {
      auto proc = procedures.find(object_name);
      auto view = views.find(object_name);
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
    const int32_t grantee =
        g.GranteeIsRole ? roles.FindOrMake(g.Grantee)->ID : users.FindOrMake(g.Grantee)->ID;
    const uint8_t grantee_kind = g.GranteeIsRole ? kGranteeRole : kGranteeUser;
    TUserPermiss*& perm = permissions[{object->ID, grantee, grantee_kind, object_kind}];
    if (!perm) {
      perm = b.p.UserPermissions.AddNew();
      perm->IDOBJECT = object->ID;
      perm->IDGRANTEE = grantee;
      perm->ObjectKind = object_kind;
      perm->GranteeKind = grantee_kind;
      perm->NAME = object->NAME.str();
    }
    const std::string privilege = UpperCase(g.Privilege);
    if (privilege == "EXECUTE") perm->SetExec(true);
    if (privilege == "SELECT") perm->SetSelect(true);
    if (privilege == "INSERT") perm->SetInsert(true);
    if (privilege == "UPDATE") perm->SetUpdate(true);
    if (privilege == "DELETE") perm->SetDelete(true);
    if (privilege == "REFERENCES") perm->SetDri(true);
  }
}

}  // namespace dravelin
