/*
 * Builds and tears down an open model, copies one model's content into another, and answers for
 * the names a script can use that are resolved at run time. Model objects sit in separate lists
 * joined by numeric IDs, so finding the index columns or alternate-key items of an entity takes
 * two steps, parent first. VARIABLES holds variables as text and VarList holds them parsed;
 * RefreshVars brings the second in line with the first. A script name passes through
 * DynamicIdOfName to a number, which InvokeDynamic then acts on.
 */
#include "core/project/projekt.h"

#include "core/project/list_models.h"
#include "core/project/migration_state.h"

namespace dravelin {

TProjekt::TProjekt(TListModels* owner, const ProjectDefaults& defaults)
    : Defaults(defaults), owner_(owner) {
  // By now every member is constructed, but the settings below are not yet applied, so code run by
  // Add sees the in-class values, such as ZOOM 100.
  if (owner_) owner_->Add(this);
  LockFile = defaults.LockFiles;
  ZOOM = ZOOM2 = defaults.zoom;
  COLOR = COLOR2 = defaults.defaultcolor;
  DISPLAYLEVEL = defaults.whatview;
  SYNCHRONIZATION = defaults.synchronAtr;
  RULETABLENAME = defaults.ruletablename;
  RULECOLNAME = defaults.rulecolname;
  RULEDICTNAME = defaults.ruledictname;
  RULEPKCONSTRAINTNAME = defaults.rulepkconstraintname;
  SCRIPTFILENAME = defaults.filescript;
}

TProjekt::~TProjekt() {
  // The callback runs first, while the project is still in its owner's list; the lists and other
  // members are destroyed only after this body ends. It must not throw, because an exception
  // leaving a destructor ends the program.
  if (OnDestroy) OnDestroy(*this);
  if (owner_) owner_->Remove(this);
}

std::array<TListCleared*, 28> TProjekt::AllLists() {
  // A new list must be added here and the array size raised with it. A size larger than the number
  // of entries still compiles and leaves null pointers at the end, which RecalcAllNextIds would
  // dereference.
  return {&Dictionary,  &Entities,        &Attributes,    &Indexes,       &Submodels,
          &SubmodelItems, &IndexItems,    &Relations,     &Inherits,      &InheritRelations,
          &Stamps,      &FreeTexts,       &Triggers,      &Templates,     &CheckDicts,
          &DefaultDicts, &Notes,          &DataStores,    &Terminators,   &Processes,
          &DataFlows,   &UserEdits,       &AlterKeys,     &AlterKeyItems, &UserRoles,
          &UserPermissions, &Users,       &UserRoleUsers};
}

void TProjekt::Assign(const TProjekt& o) {
  // Lists are appended to, not replaced, so the result equals the source only when this project
  // starts empty. GUID and InstanceGUID are not copied; the target keeps its own identity.
  Dictionary.AppendCopies(o.Dictionary);
  Entities.AppendCopies(o.Entities);
  Attributes.AppendCopies(o.Attributes);
  Indexes.AppendCopies(o.Indexes);
  IndexItems.AppendCopies(o.IndexItems);
  Submodels.AppendCopies(o.Submodels);
  SubmodelItems.AppendCopies(o.SubmodelItems);
  Relations.AppendCopies(o.Relations);
  InheritRelations.AppendCopies(o.InheritRelations);
  Stamps.AppendCopies(o.Stamps);
  Inherits.AppendCopies(o.Inherits);
  FreeTexts.AppendCopies(o.FreeTexts);
  Notes.AppendCopies(o.Notes);
  DataStores.AppendCopies(o.DataStores);
  Terminators.AppendCopies(o.Terminators);
  Processes.AppendCopies(o.Processes);
  DataFlows.AppendCopies(o.DataFlows);
  UserEdits.AppendCopies(o.UserEdits);
  AlterKeys.AppendCopies(o.AlterKeys);
  AlterKeyItems.AppendCopies(o.AlterKeyItems);
  Triggers.AppendCopies(o.Triggers);
  UserRoles.AppendCopies(o.UserRoles);
  UserPermissions.AppendCopies(o.UserPermissions);
  Users.AppendCopies(o.Users);
  UserRoleUsers.AppendCopies(o.UserRoleUsers);
  Stamp.Assign(o.Stamp);
  SCRIPTBEFORE = o.SCRIPTBEFORE;
  SCRIPTAFTER = o.SCRIPTAFTER;
  FONT = o.FONT;
  FONT2 = o.FONT2;
  COLOR = o.COLOR;
  COLOR2 = o.COLOR2;
  LSHADOW = o.LSHADOW;
  CheckMessages = o.CheckMessages;
  ZOOM = o.ZOOM;
  ZOOM2 = o.ZOOM2;
  DISPLAYLEVEL = o.DISPLAYLEVEL;
  DATATYPE = o.DATATYPE;
  LFULLROLENAME = o.LFULLROLENAME;
  DEFAUTPHRELNAME = o.DEFAUTPHRELNAME;
  RULETABLENAME = o.RULETABLENAME;
  RULECOLNAME = o.RULECOLNAME;
  RULEDICTNAME = o.RULEDICTNAME;
  RULEPKCONSTRAINTNAME = o.RULEPKCONSTRAINTNAME;
  OPTION1067 = o.OPTION1067;
  IDSUBMOD = o.IDSUBMOD;
  LDRIPARUPDRESTRICT = o.LDRIPARUPDRESTRICT;
  LDRIPARUPDCASCADE = o.LDRIPARUPDCASCADE;
  LDRIPARUPDSETNULL = o.LDRIPARUPDSETNULL;
  LDRIPARUPDSETDEFAULT = o.LDRIPARUPDSETDEFAULT;
  LDRIPARDELRESTRICT = o.LDRIPARDELRESTRICT;
  LDRIPARDELCASCADE = o.LDRIPARDELCASCADE;
  LDRIPARDELSETNULL = o.LDRIPARDELSETNULL;
  LDRIPARDELSETDEFAULT = o.LDRIPARDELSETDEFAULT;
  LDRICHILDINSRESTRICT = o.LDRICHILDINSRESTRICT;
  LDRICHILDUPDRESTRICT = o.LDRICHILDUPDRESTRICT;
  LVALIDDFD = o.LVALIDDFD;
  LVALIDERD = o.LVALIDERD;
  LVALIDERDDFD = o.LVALIDERDDFD;
  LROLESGENER = o.LROLESGENER;
  LROLEPERMISSGENER = o.LROLEPERMISSGENER;
  LUSERPERMISSGENER = o.LUSERPERMISSGENER;
  LUSERTOROLEGENER = o.LUSERTOROLEGENER;
  VARIABLES = o.VARIABLES;
  VarList.AddCopies(o.VarList);
}

void TProjekt::SetModified(bool flag) {
  // The flag is stored before the callback, so a nested SetModified(true) returns here instead of
  // recursing. Starting from false, the calls true, true, false, true run OnModified twice.
  if (flag == Modified) return;
  Modified = flag;
  if (flag && OnModified) OnModified(*this);
}

void TProjekt::RecalcAllNextIds() {
  for (TListCleared* list : AllLists()) list->RecalcNextId();
}

void TProjekt::CopyIndexItemsOf(int32_t entity_id, TTempList& target) const {
  for (const TIndex& index : Indexes)
    if (index.IDENT == entity_id) IndexItems.CopyOwnedTo(index.ID, target);
}

void TProjekt::CopyAlterKeyItemsOf(int32_t entity_id, TTempList& target) const {
  for (const TAlterKey& key : AlterKeys)
    if (key.IDENTITA == entity_id) AlterKeyItems.CopyOwnedTo(key.ID, target);
}

void TProjekt::ClearEntityTriggers() {
  for (TEntita& e : Entities) e.TRIGGERUSER.clear();
}

void TProjekt::ClearIndexes() {
  // Columns refer to their index by ID, so both lists are emptied together; otherwise columns
  // would be left without an owner.
  Indexes.Clear();
  IndexItems.Clear();
}

void TProjekt::ClearIntegrityActions() {
  for (TRelace& r : Relations)
    r.INTEGPARUPDATE = r.INTEGPARDELETE = r.INTEGPARINSERT = r.INTEGCHUPDATE = r.INTEGCHDELETE =
        r.INTEGCHINSERT = 0;
}

void TProjekt::RefreshVars() {
  // Variables no longer in VARIABLES disappear, and changes made only in VarList are lost.
  VarList.Clear();
  VarList.LoadLines(VARIABLES);
}

int32_t TProjekt::DynamicIdOfName(std::string_view name) const {
  // The fixed names are tested first and therefore hide a variable of the same name.
  if (SameText(Trim(name), "IDSERVER")) return 1001;
  if (SameText(Trim(name), "COMREADONLY")) return 1002;
  return VarList.DispIdOf(name);
}

bool TProjekt::InvokeDynamic(int32_t id, DispKind kind, std::span<const Variant> args,
                             Variant* result) {
  // False means the request was not handled: writing 1001, reading 1002 and writing a variable all
  // end that way. result may be null.
  if (id == 1001 && kind == DispKind::Get) {
    if (result) *result = Variant(IDSERVER);
    return true;
  }
  if (id == 1002 && kind == DispKind::Put && !args.empty()) {
    ComReadOnly = args[0].AsBool();
    return true;
  }
  if (id >= 2000 && kind == DispKind::Get) {
    Variant v;
    VarList.GetByDispId(id, v);
    if (result) *result = std::move(v);
    return true;
  }
  return false;
}

}  // namespace dravelin
