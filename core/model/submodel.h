// A submodel and the placements of objects in it.
#pragma once

#include "core/model/typed_list.h"

namespace dravelin {

class TSubmodel : public TBase2 {
 public:
  const char* ClassName() const override { return "TSubmodel"; }
  void WriteBeginTag(TStreamWriter& stream) const override;
  std::string XmlTag() const override { return "SUBMODEL"; }
};

class Tsubmod_item : public TBase2 {
 public:
  int32_t IDSUBMODEL = 0;  // the submodel
  int32_t IDPARENT = 0;  // the placed object
  uint8_t TYPEOBJ = 0;  // 0 entity, 1 stamp, 2 free text, 3 relationship

  const char* ClassName() const override { return "Tsubmod_item"; }
  void Assign(const TBase& source) override;
  void WriteBeginTag(TStreamWriter& stream) const override;
  std::string XmlTag() const override { return "SUBMODIT"; }
};

class TList_submodels : public TTypedList<TSubmodel> {
 public:
  using TTypedList::TTypedList;
  const char* ClassName() const override { return "TList_submodels"; }
  // CreateItem with the next identifier and the default submodel name.
  std::unique_ptr<TBase> CreateItemWithId() override;
};
class Tlist_submod_items : public TOwnedList<Tsubmod_item, &Tsubmod_item::IDSUBMODEL> {
 public:
  using TOwnedList::TOwnedList;
  const char* ClassName() const override { return "Tlist_submod_items"; }
  // The placement of an object (its ID and kind) in any submodel, or nullptr.
  Tsubmod_item* FindPlacement(int32_t idparent, uint8_t typeobj) const;
  // The placement of an object in the given submodel, or nullptr.
  Tsubmod_item* FindPlacementIn(int32_t idsubmodel, int32_t idparent, uint8_t typeobj) const;
  // Destroys every placement of an object.
  void DeletePlacementsOf(int32_t idparent, uint8_t typeobj);
};

}  // namespace dravelin
