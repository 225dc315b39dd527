/*
 * Stores diagrams with their display options, and the placements that put model objects into them.
 * A placement names its submodel by IDSUBMODEL and its object by IDPARENT together with TYPEOBJ,
 * since the number alone does not say what kind of object is meant. The search and delete methods
 * compare those fields and do not use the run-time Placed pointer. That pointer is not in the
 * field table, so Assign carries it over separately.
 */
#include "core/model/submodel.h"

#include "core/format/stream.h"
#include "core/model/default_names.h"

namespace dravelin {

template class TFielded<TSubmodel, TBase2>;
template class TFielded<Tsubmod_item, TBase2>;

const FieldTable<TSubmodel>& TSubmodel::Fields() {
  using S = TSubmodel;
  // FONT has two rows for the same member. Number 1017 is the current form, while 1006 has no XML
  // form and is absent from the number list below. That list is not in numeric order: 1014 follows
  // 1004, and 1017 stands between 1005 and 1007, where 1006 would fall.
  static const FieldTable<S> table(
      {
          {"ZOOM", XmlEnc::Int, 1000, StreamEnc::U8, &S::ZOOM},
          {"COLOR", XmlEnc::Int, 1001, StreamEnc::I32, &S::COLOR},
          {"FONT", XmlEnc::Font, 1017, StreamEnc::Font, &S::FONT},
          {"LSHADOW", XmlEnc::Bool, 1002, StreamEnc::U8, &S::LSHADOW},
          {"LFULLROLENAME", XmlEnc::Bool, 1005, StreamEnc::U8, &S::LFULLROLENAME},
          {"LGRID", XmlEnc::Bool, 1010, StreamEnc::U8, &S::LGRID},
          {"LSNAPTOGRID", XmlEnc::Bool, 1009, StreamEnc::U8, &S::LSNAPTOGRID},
          {"LSTRAIGHTLINES", XmlEnc::Bool, 1015, StreamEnc::U8, &S::LSTRAIGHTLINES},
          {"GRIDSTEPPERLINEX", XmlEnc::Int, 1011, StreamEnc::U16, &S::GRIDSTEPPERLINEX},
          {"GRIDSTEPPERLINEY", XmlEnc::Int, 1012, StreamEnc::U16, &S::GRIDSTEPPERLINEY},
          {"DISPLAYLEVEL", XmlEnc::Int, 1003, StreamEnc::U8, &S::DISPLAYLEVEL},
          {"LATRALIGN", XmlEnc::Bool, 1018, StreamEnc::U8, &S::LATRALIGN},
          {"GRIDSTEPX", XmlEnc::Int, 1007, StreamEnc::U16, &S::GRIDSTEPX},
          {"GRIDSTEPY", XmlEnc::Int, 1008, StreamEnc::U16, &S::GRIDSTEPY},
          {"LDATATYPE", XmlEnc::Bool, 1004, StreamEnc::U8, &S::LDATATYPE},
          {"LINDEXES", XmlEnc::Bool, 1014, StreamEnc::U8, &S::LINDEXES},
          {"LRELATIONS", XmlEnc::Bool, 1016, StreamEnc::U8, &S::LRELATIONS},
          {"LTYPEATRCOLOR", XmlEnc::Bool, 1013, StreamEnc::U8, &S::LTYPEATRCOLOR},
          // older files carry the font without its character set
          {"FONT", XmlEnc::None, 1006, StreamEnc::OldFont, &S::FONT},
      },
      {1000, 1001, 1002, 1003, 1004, 1014, 1005, 1017, 1007, 1008, 1009, 1010, 1011, 1012, 1013,
       1015, 1016, 1018});
  return table;
}

void TSubmodel::WriteBeginTag(TStreamWriter& stream) const {
  stream.Tag(113);
}

const FieldTable<Tsubmod_item>& Tsubmod_item::Fields() {
  using P = Tsubmod_item;
  static const FieldTable<P> table(
      {
          {"IDSUBMODEL", XmlEnc::Int, 1000, StreamEnc::I32, &P::IDSUBMODEL},
          {"IDPARENT", XmlEnc::Int, 1001, StreamEnc::I32, &P::IDPARENT},
          {"POS", XmlEnc::Point, 1002, StreamEnc::Point, &P::POS},
          {"TYPEOBJ", XmlEnc::Int, 1003, StreamEnc::U8, &P::TYPEOBJ},
          {"COLOR", XmlEnc::Int, 1004, StreamEnc::I32, &P::COLOR},
          {"DPOSLABEL", XmlEnc::Point, 1005, StreamEnc::Point, &P::DPOSLABEL},
          {"DSIZE", XmlEnc::Point, 1006, StreamEnc::Point, &P::DSIZE},
          {"Flag", XmlEnc::Bool, 1007, StreamEnc::U8, &P::Flag},
      },
      {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007});
  return table;
}

void Tsubmod_item::Assign(const TBase& source) {
  TFielded::Assign(source);
  // Copies the pointer, not the object, so both placements refer to the same placed object. The
  // cast requires the source to be a Tsubmod_item.
  Placed = static_cast<const Tsubmod_item&>(source).Placed;
}

void Tsubmod_item::WriteBeginTag(TStreamWriter& stream) const {
  stream.Tag(115);
}

std::unique_ptr<TBase> TList_submodels::CreateItemWithId() {
  // The ID must be assigned before the name can be formatted: item 4 gets the default submodel
  // name with "4" filled in.
  std::unique_ptr<TBase> item = TTypedList::CreateItemWithId();
  item->NAME = FormatMsg(default_names::kSubmodel, {std::to_string(item->ID)});
  return item;
}

Tsubmod_item* Tlist_submod_items::FindPlacement(int32_t idparent, uint8_t typeobj) const {
  // An object can be placed in several submodels; the first match in list order is returned. Use
  // FindPlacementIn when the diagram matters.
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
    // The submodel is left out of the test on purpose of scope: for entity 5 placed in submodels 1
    // and 2, both placements go, while a stamp with ID 5 keeps its own. Pointers to the removed
    // placements must not be used afterwards.
    return p.IDPARENT == idparent && p.TYPEOBJ == typeobj;
  });
}

}  // namespace dravelin
