// User-defined properties: before a generation every object gets the defaults of the properties
// of its kind, and then the values it stores win.
#include "core/platforms/typ_sady.h"
#include "core/project/projekt.h"

namespace dravelin {

void TProjekt::ApplyUserEdits() {
  // the model's own variables afresh first, so that defaults fill only the names it lacks
  RefreshVars();
  for (TEntita& e : Entities) e.RefreshVars();
  auto apply = [&](const TList_UserEdit& definitions) {
    for (const TUserEdit& d : definitions) {
      auto to_all = [&](auto& list) {
        for (auto& object : list) d.AddDefaultTo(object.VarList);
      };
      switch (d.LEVEL) {
        case kPropertyOfProject:
          d.AddDefaultTo(VarList);
          break;
        case kPropertyOfEntity:
          to_all(Entities);
          break;
        case kPropertyOfAttribute:
          to_all(Attributes);
          break;
        case kPropertyOfIndex:
          to_all(Indexes);
          break;
        case kPropertyOfRelationship:
          to_all(Relations);
          break;
        case kPropertyOfDictItem:
          to_all(Dictionary);
          break;
        default:
          break;
      }
    }
  };
  apply(UserEdits);
  if (const TCustom_Typ_Sady* custom = CustomTypeSet()) apply(custom->UserEdits);
  if (TypeSet) apply(TypeSet->UserEdits);
  // stored values win over defaults: loading sets existing names and adds the rest
  for (TDict_item& d : Dictionary) d.VarList.LoadLines(d.VARIABLES);
  for (TAtribut& a : Attributes) a.VarList.LoadLines(a.VARIABLES);
  for (TRelace& r : Relations) r.VarList.LoadLines(r.VARIABLES);
  for (TIndex& i : Indexes) i.VarList.LoadLines(i.VARIABLES);
  VarList.LoadLines(VARIABLES);
}

}  // namespace dravelin
