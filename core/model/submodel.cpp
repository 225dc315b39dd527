#include "core/model/submodel.h"

#include "core/persist/stream.h"
#include "core/model/default_names.h"

namespace dravelin {

void TSubmodel::WriteBeginTag(TStreamWriter& stream) const { stream.Tag(113); }

void Tsubmod_item::Assign(const TBase& source) {
  TBase2::Assign(source);
  const auto& s = static_cast<const Tsubmod_item&>(source);
  IDSUBMODEL = s.IDSUBMODEL;
  IDPARENT = s.IDPARENT;
  TYPEOBJ = s.TYPEOBJ;
}

void Tsubmod_item::WriteBeginTag(TStreamWriter& stream) const { stream.Tag(115); }

std::unique_ptr<TBase> TList_submodels::CreateItemWithId() {
  std::unique_ptr<TBase> item = TTypedList::CreateItemWithId();
  item->NAME = FormatMsg(default_names::kSubmodel, {std::to_string(item->ID)});
  return item;
}

Tsubmod_item* Tlist_submod_items::FindPlacement(int32_t idparent, uint8_t typeobj) const {
  for (Tsubmod_item& p : *this)
    if (p.IDPARENT == idparent && p.TYPEOBJ == typeobj) return &p;
  return nullptr;
}

Tsubmod_item* Tlist_submod_items::FindPlacementIn(int32_t idsubmodel, int32_t idparent,
                                                  uint8_t typeobj) const {
  for (Tsubmod_item& p : *this)
    if (p.IDSUBMODEL == idsubmodel && p.IDPARENT == idparent && p.TYPEOBJ == typeobj) return &p;
  return nullptr;
}

void Tlist_submod_items::DeletePlacementsOf(int32_t idparent, uint8_t typeobj) {
  DeleteIf([&](const TBase& b) {
    const auto& p = static_cast<const Tsubmod_item&>(b);
    return p.IDPARENT == idparent && p.TYPEOBJ == typeobj;
  });
}

}  // namespace dravelin
