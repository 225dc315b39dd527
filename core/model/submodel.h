// A submodel (one diagram with its display options) and the placements of objects in it.
#pragma once

#include "core/model/fielded.h"
#include "core/model/typed_list.h"

namespace dravelin {

class TSubmodel : public TFielded<TSubmodel, TBase2> {
 public:
  uint8_t ZOOM = 0;  // percent
  uint32_t COLOR = 0;
  TFont FONT;
  bool LSHADOW = false, LFULLROLENAME = false, LGRID = false, LSNAPTOGRID = false;
  bool LSTRAIGHTLINES = true;
  uint16_t GRIDSTEPPERLINEX = 0, GRIDSTEPPERLINEY = 0;
  uint8_t DISPLAYLEVEL = 0;
  bool LATRALIGN = false;
  uint16_t GRIDSTEPX = 10, GRIDSTEPY = 10;
  bool LDATATYPE = false, LINDEXES = false, LRELATIONS = true, LTYPEATRCOLOR = true;

  static const FieldTable<TSubmodel>& Fields();
  const char* ClassName() const override { return "TSubmodel"; }
  void WriteBeginTag(TStreamWriter& stream) const override;
  std::string XmlTag() const override { return "SUBMODEL"; }
};
extern template class TFielded<TSubmodel, TBase2>;

// Kinds of object a placement places.
enum PlacedKind : uint8_t {
  kPlacedEntity = 0,
  kPlacedStamp = 1,
  kPlacedFreeText = 2,
  kPlacedRelation = 3
};

class Tsubmod_item : public TFielded<Tsubmod_item, TBase2> {
 public:
  int32_t IDSUBMODEL = 0;  // the submodel
  int32_t IDPARENT = 0;    // the placed object
  TPoint POS;
  uint8_t TYPEOBJ = kPlacedEntity;
  uint32_t COLOR = 0xFFFFFF;
  TPoint DPOSLABEL;
  TPoint DSIZE;
  bool Flag = true;  // a setting only the binary stream carries in the specified forms

  // Run-time: the placed object, set when the placement is made and after a load.
  TBase* Placed = nullptr;

  static const FieldTable<Tsubmod_item>& Fields();
  const char* ClassName() const override { return "Tsubmod_item"; }
  void Assign(const TBase& source) override;
  void WriteBeginTag(TStreamWriter& stream) const override;
  std::string XmlTag() const override { return "SUBMODIT"; }
};
extern template class TFielded<Tsubmod_item, TBase2>;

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
