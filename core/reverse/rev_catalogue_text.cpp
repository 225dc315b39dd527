// The neutral catalogue's objects the model keeps as script text (views, triggers, routines) and
// its roles and grants.
#include "core/reverse/rev_catalogue.h"
#include "core/reverse/rev_catalogue_build.h"
#include "core/reverse/rev_security.h"
#include "core/reverse/rev_text.h"

namespace dravelin {

// Carries a catalogue's views, triggers and routines over as script objects, and its roles and
// grants as security records. Script text is handed to AddSourceObject as it was read, under a
// schema-qualified name, with each kind behind its own option. Triggers and grants find their
// table through Build, so the run's entities must be in place first. Grantees and roles go through
// one SecurityMaker, which finds or makes them by name.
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
      // A negative index lets the trigger through; only a table that was found but has no entity
      // drops it.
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
  SecurityMaker security(b.p);
  for (const std::string& r : Catalogue.Roles) security.roles.FindOrMake(r);
  for (const DbGrant& g : Catalogue.Grants) {
    if (g.Grantee.empty() || g.Object.empty()) continue;
    // In a MEMBER row Object holds a role's name, so it must be dealt with before the object
    // look-up below.
    if (SameText(g.Privilege, "MEMBER")) {
      security.AddMembership(g.Grantee, g.Object);
      continue;
    }
    const int32_t grantee = g.GranteeIsRole ? security.roles.FindOrMake(g.Grantee)->ID
                                            : security.users.FindOrMake(g.Grantee)->ID;
    uint8_t kind;
    TUserPermiss* perm =
        security.Permission(b.Entity(g.Schema, g.Object), QualifiedName(g.Schema, g.Object),
                            grantee, g.GranteeIsRole ? kGranteeRole : kGranteeUser, kind);
    if (!perm) continue;
    const std::string privilege = UpperCase(g.Privilege);
    // A row carries one privilege, so at most one of these tests matches, and a privilege outside
    // the list sets no flag.
    if (privilege == "EXECUTE") perm->SetExec(true);
    if (privilege == "SELECT") perm->SetSelect(true);
    if (privilege == "INSERT") perm->SetInsert(true);
    if (privilege == "UPDATE") perm->SetUpdate(true);
    if (privilege == "DELETE") perm->SetDelete(true);
    if (privilege == "REFERENCES") perm->SetDri(true);
  }
}

}  // namespace dravelin
