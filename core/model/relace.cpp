#include "core/model/relace.h"

#include "core/model/default_names.h"
#include "core/persist/stream.h"

namespace dravelin {

void TRelace::Assign(const TBase& source) {
  TBase::Assign(source);
  const auto& s = static_cast<const TRelace&>(source);
  IDENTFROM = s.IDENTFROM;
  IDENTTO = s.IDENTTO;
  TYPEREL = s.TYPEREL;
  INTEGPARINSERT = s.INTEGPARINSERT;
  INTEGPARUPDATE = s.INTEGPARUPDATE;
  INTEGPARDELETE = s.INTEGPARDELETE;
  INTEGCHINSERT = s.INTEGCHINSERT;
  INTEGCHUPDATE = s.INTEGCHUPDATE;
  INTEGCHDELETE = s.INTEGCHDELETE;
}

void TRelace::WriteBeginTag(TStreamWriter& stream) const {
  stream.Tag(dynamic_cast<const TList_relace_inherit*>(OwnerList()) ? 112 : 107);
}

std::unique_ptr<TBase> TList_relace::CreateItemWithId() {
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

std::unique_ptr<TRelace> TList_relace_inherit::AddRelation() {
  std::unique_ptr<TRelace> link = std::make_unique<TRelace>();
  link->ID = NextId();
  return link;
}

void TList_relace_inherit::DeleteLinksOf(int32_t entity) {
  DeleteIf([entity](const TBase& b) {
    const auto& r = static_cast<const TRelace&>(b);
    return (r.TYPEREL == kInheritSuperToNode && r.IDENTFROM == entity) ||
           (r.TYPEREL == kInheritNodeToSubtype && r.IDENTTO == entity);
  });
}

}  // namespace dravelin
