/*
 * Ties the project's lists to the binary stream in both directions: the writer walks the array,
 * and the reader turns a section tag into the list that takes the record. Both functions hand out
 * pointers to members of the project, which stay valid only while it lives. A list added to one
 * table needs its entry in the other, or its records are written and then refused, or never
 * written.
 */
#include "core/files/model_stream_lists.h"

#include "core/project/projekt.h"

namespace dravelin {

std::array<TListCleared*, 28> StreamListsInOrder(TProjekt& p) {
  // The order is not that of the record kinds: CheckDicts (123) comes before DefaultDicts (122),
  // so a kind cannot be worked out from a position here.
  return {&p.Entities,     &p.Attributes,       &p.Indexes,    &p.IndexItems,
          &p.Relations,    &p.FreeTexts,        &p.Stamps,     &p.Dictionary,
          &p.Inherits,     &p.InheritRelations, &p.Submodels,  &p.SubmodelItems,
          &p.Notes,        &p.Templates,        &p.Triggers,   &p.CheckDicts,
          &p.DefaultDicts, &p.UserEdits,        &p.DataStores, &p.Terminators,
          &p.Processes,    &p.DataFlows,        &p.AlterKeys,  &p.AlterKeyItems,
          &p.UserRoles,    &p.UserPermissions,  &p.Users,      &p.UserRoleUsers};
}

TListCleared* ListOfRecordKind(TProjekt& p, uint16_t kind) {
  switch (kind) {
    case 103:
      return &p.Entities;
    case 104:
      return &p.Attributes;
    case 105:
      return &p.Indexes;
    case 106:
      return &p.IndexItems;
    case 107:
      return &p.Relations;
    case 108:
      return &p.FreeTexts;
    case 109:
      return &p.Stamps;
    case 110:
      return &p.Dictionary;
    case 111:
      return &p.Inherits;
    case 112:
      return &p.InheritRelations;
    case 113:
      return &p.Submodels;
    case 115:
      return &p.SubmodelItems;
    case 120:
      return &p.Templates;
    case 121:
      return &p.Triggers;
    case 122:
      return &p.DefaultDicts;
    case 123:
      return &p.CheckDicts;
    case 125:
      return &p.UserEdits;
    case 126:
      return &p.Processes;
    case 127:
      return &p.DataStores;
    case 128:
      return &p.Terminators;
    case 129:
      return &p.AlterKeys;
    case 130:
      return &p.AlterKeyItems;
    case 131:
      return &p.DataFlows;
    case 132:
      return &p.UserRoles;
    case 133:
      return &p.UserPermissions;
    case 134:
      return &p.Users;
    case 135:
      return &p.UserRoleUsers;
    // The reader turns this nullptr into an unknown tag error.
    default:
      return nullptr;
  }
}

}  // namespace dravelin
