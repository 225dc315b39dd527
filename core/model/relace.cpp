/*
 * Describes how relationships are stored, and creates and removes them in two lists. Both lists
 * hold TRelace items, and the list that owns an item decides its stream tag. Ordinary
 * relationships are appended and given their two ends at once, while inheritance links are handed
 * back unowned. Only the numeric ends are set here; the entity pointers stay null until
 * RebuildLinks runs.
 */
#include "core/model/relace.h"

#include "core/format/stream.h"
#include "core/model/default_names.h"

namespace dravelin {

template class TFielded<TRelace>;

const FieldTable<TRelace>& TRelace::Fields() {
  using R = TRelace;
  // The rows and the number list are ordered differently: DESCR is the fourth row, but its stream
  // number 1011 comes twelfth in the list.
  static const FieldTable<R> table(
      {
          {"IDENTFROM", XmlEnc::Int, 1000, StreamEnc::I32, &R::IDENTFROM, true},
          {"IDENTTO", XmlEnc::Int, 1001, StreamEnc::I32, &R::IDENTTO, true},
          {"TYPEREL", XmlEnc::Int, 1002, StreamEnc::U8, &R::TYPEREL, true},
          {"DESCR", XmlEnc::Lines, 1011, StreamEnc::String, &R::DESCR, true},
          {"PARC1", XmlEnc::Int, 1003, StreamEnc::U8, &R::PARC1, true},
          {"PARC2", XmlEnc::Int, 1004, StreamEnc::U8, &R::PARC2, true},
          {"DPOSLABEL", XmlEnc::Point, 1015, StreamEnc::Point, &R::DPOSLABEL},
          {"INTEGPARUPDATE", XmlEnc::Int, 1006, StreamEnc::U8, &R::INTEGPARUPDATE, true},
          {"INTEGPARDELETE", XmlEnc::Int, 1007, StreamEnc::U8, &R::INTEGPARDELETE, true},
          {"INTEGPARINSERT", XmlEnc::Int, 1005, StreamEnc::U8, &R::INTEGPARINSERT, true},
          {"INTEGCHUPDATE", XmlEnc::Int, 1009, StreamEnc::U8, &R::INTEGCHUPDATE, true},
          {"INTEGCHDELETE", XmlEnc::Int, 1010, StreamEnc::U8, &R::INTEGCHDELETE, true},
          {"INTEGCHINSERT", XmlEnc::Int, 1008, StreamEnc::U8, &R::INTEGCHINSERT, true},
          {"VARIABLES", XmlEnc::Lines, 1017, StreamEnc::Lines, &R::VARIABLES},
          // the fields below follow the specified elements as elements older readers skip
          {"PhysicalName", XmlEnc::Text, 1013, StreamEnc::String, &R::PhysicalName, true},
          {"ParentKeyKind", XmlEnc::Int, 1016, StreamEnc::U8, &R::ParentKeyKind, true},
          {"ParentKeyId", XmlEnc::Int, 1014, StreamEnc::I32, &R::ParentKeyId, true},
          {"LegacyText", XmlEnc::Text, 1012, StreamEnc::String, &R::LegacyText},
      },
      {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012, 1013, 1014,
       1015, 1016, 1017});
  return table;
}

void TRelace::WriteBeginTag(TStreamWriter& stream) const {
  // The cast gives null for a null or ordinary list, so such an item gets 107.
  stream.Tag(dynamic_cast<const TList_relace_inherit*>(OwnerList()) ? 112 : 107);
}

std::unique_ptr<TBase> TList_relace::CreateItemWithId() {
  // The base call comes first because the name is built from the ID it assigns.
  std::unique_ptr<TBase> item = TOwnedList::CreateItemWithId();
  item->NAME = FormatMsg(default_names::kRelation, {std::to_string(item->ID)});
  return item;
}

TRelace* TList_relace::AddRelation(int32_t parent, int32_t child) {
  auto* r = static_cast<TRelace*>(Append(CreateItemWithId()));
  r->IDENTFROM = parent;
  r->IDENTTO = child;
  return r;
}

// Hides the two-argument AddRelation of the base list. The link gets no default name here, and its
// TYPEREL stays kIdentifying until the caller sets it.
std::unique_ptr<TRelace> TList_relace_inherit::AddRelation() {
  std::unique_ptr<TRelace> link = std::make_unique<TRelace>();
  link->ID = NextId();
  return link;
}

void TList_relace_inherit::DeleteLinksOf(int32_t entity) {
  DeleteIf([entity](const TBase& b) {
    const auto& r = static_cast<const TRelace&>(b);
    // The kind tells which end is an entity. For entity 7, a kind 5 link from 7 and a kind 4 link
    // to 7 go, but a kind 4 link from 7 stays, because that 7 is a node.
    return (r.TYPEREL == kInheritSuperToNode && r.IDENTFROM == entity) ||
           (r.TYPEREL == kInheritNodeToSubtype && r.IDENTTO == entity);
  });
}

}  // namespace dravelin
