// The project's platform: selecting its type set and resolving the data types of its objects.
#include "core/platform/dialogs.h"
#include "core/platforms/list_sady.h"
#include "core/project/list_models.h"
#include "core/project/projekt.h"

namespace dravelin {

tlist_sady* TProjekt::TypeSets() const {
  return owner_ ? owner_->TypeSets() : nullptr;
}

TCustomList_Sady* TProjekt::UserTypeSets() const {
  return owner_ ? owner_->UserTypeSets() : nullptr;
}

void TProjekt::SetServer(int32_t id) {
  IDSERVER = id;
  const tlist_sady* sets = TypeSets();
  TypeSet = sets ? sets->FindTypeSet(id) : nullptr;
  // without an application list there is nothing to search, which the user sees the same way
  if (!sets) ShowError(kNoSuchTypeSet);
  Types = TypeSet ? &TypeSet->Types : nullptr;
}

TCustom_Typ_Sady* TProjekt::CustomTypeSet() const {
  const TCustomList_Sady* user = UserTypeSets();
  return user ? user->FindCustomTypeSet(IDSERVER) : nullptr;
}

TTyp* TProjekt::ResolveType(int32_t type_id, int32_t dict_id) const {
  if (type_id > 0) return Types ? Types->FindById(type_id) : nullptr;
  if (dict_id > 0) {
    const TDict_item* item = Dictionary.FindById(dict_id);
    return item && Types ? Types->FindById(item->IDTYPE) : nullptr;
  }
  ShowError("Chyba pri vraceni typu");
  return nullptr;
}

}  // namespace dravelin
