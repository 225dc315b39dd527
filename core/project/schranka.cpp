// Copying objects into the clipboard and the operations on its fragment as a whole.
#include "core/project/schranka.h"

#include <algorithm>
#include <limits>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "core/model/owner_groups.h"
#include "core/platforms/list_sady.h"
#include "core/project/projekt.h"

namespace dravelin {

// Assign pairs the lists of two fragments by their position here, so both overloads must keep the
// same order.
std::array<TListCleared*, 8> FragmentLists::All() {
  return {&Entities,  &Attributes, &Indexes,   &IndexItems,
          &Relations, &FreeTexts,  &AlterKeys, &AlterKeyItems};
}

std::array<const TListCleared*, 8> FragmentLists::All() const {
  return {&Entities,  &Attributes, &Indexes,   &IndexItems,
          &Relations, &FreeTexts,  &AlterKeys, &AlterKeyItems};
}

void FragmentLists::Clear() {
  for (TListCleared* list : All()) list->Clear();
}

// The source's attributes, indexes, index columns, alternate keys and key items by owner, each
// group in list order, so that copying many entities reads each list once.
struct TSchranka::SourceParts {
  // The groups hold pointers to the source's own objects, not copies, which is why they are
  // dropped as soon as the copy is finished.
  explicit SourceParts(const TProjekt& p)
      : attributes(GroupBy(p.Attributes, &TAtribut::IDENT)),
        indexes(GroupBy(p.Indexes, &TIndex::IDENT)),
        index_items(GroupBy(p.IndexItems, &TIndex_item::IDINDEX)),
        keys(GroupBy(p.AlterKeys, &TAlterKey::IDENTITA)),
        key_items(GroupBy(p.AlterKeyItems, &TAlterKeyItem::IDALTERKEY)) {}

  std::unordered_map<int32_t, std::vector<const TAtribut*>> attributes;
  std::unordered_map<int32_t, std::vector<const TIndex*>> indexes;
  std::unordered_map<int32_t, std::vector<const TIndex_item*>> index_items;
  std::unordered_map<int32_t, std::vector<const TAlterKey*>> keys;
  std::unordered_map<int32_t, std::vector<const TAlterKeyItem*>> key_items;
};

TSchranka::TSchranka()
    : fragment_(std::make_unique<FragmentLists>()), pasted_(std::make_unique<FragmentLists>()) {}

// Defined here, where SourceParts is a complete type; the unique_ptr to it could not be destroyed
// from the header, which merely declares it.
TSchranka::~TSchranka() = default;

void TSchranka::Clear() {
  fragment_->Clear();
  pasted_->Clear();
  PasteCount = 1;
}

bool TSchranka::IsEmpty() const {
  // The other six lists need no check, as their objects come into a fragment as parts of entities
  // or as links between them.
  return fragment_->Entities.Count() == 0 && fragment_->FreeTexts.Count() == 0;
}

bool TSchranka::HoldsOneObject() const {
  return fragment_->Entities.Count() + fragment_->FreeTexts.Count() <= 1;
}

void TSchranka::StartCopy(const TProjekt& source) {
  Clear();
  // Drops an index left by a copy that never reached FinishCopy; CopyObject would otherwise go on
  // looking parts up in the earlier source.
  source_parts_.reset();
  SourceProject = &source;
  SourceInstance = source.InstanceGUID;
  SourceServer = source.IDSERVER;
}

namespace {

// Creates an element of the list's own type, fills it through Assign and hands it to the list. The
// list owns the copy; the returned pointer is for adjusting it afterwards.
template <class List>
typename List::Element* AppendCopy(List& list, const TBase& object) {
  auto copy = std::make_unique<typename List::Element>();
  copy->Assign(object);
  return list.Append(std::move(copy));
}

}  // namespace

void TSchranka::CopyObject(const TBase& object) {
  FragmentLists& f = *fragment_;
  if (const auto* free_text = dynamic_cast<const TFreetext*>(&object)) {
    AppendCopy(f.FreeTexts, *free_text);
    return;
  }
  const auto* entity = dynamic_cast<const TEntita*>(&object);
  if (!entity) return;
  AppendCopy(f.Entities, *entity);
  const TProjekt* p = SourceProject;
  if (!p) return;
  // Built at the first entity, so copying free texts alone never groups the source's lists.
  if (!source_parts_) source_parts_ = std::make_unique<SourceParts>(*p);
  const SourceParts& parts = *source_parts_;
  for (const TAtribut* a : GroupOf(parts.attributes, entity->ID)) {
    TAtribut* copy = AppendCopy(f.Attributes, *a);
    copy->ExtraFkSources.clear();  // identifiers of the source's run-time links
    const TDict_item* domain = a->IDDICT > 0 ? p->Dictionary.FindById(a->IDDICT) : nullptr;
    if (domain) {
      copy->IDTYPE = domain->IDTYPE;
      copy->LENGTH = domain->LENGTH;
      copy->DECIMAL = domain->DECIMAL;
      copy->CHECK = domain->CHECK;
      copy->DEFAULT = domain->DEFAULT;
    }
  }
  for (const TIndex* index : GroupOf(parts.indexes, entity->ID)) {
    AppendCopy(f.Indexes, *index);
    for (const TIndex_item* item : GroupOf(parts.index_items, index->ID))
      AppendCopy(f.IndexItems, *item);
  }
  for (const TAlterKey* key : GroupOf(parts.keys, entity->ID)) {
    AppendCopy(f.AlterKeys, *key);
    for (const TAlterKeyItem* item : GroupOf(parts.key_items, key->ID))
      AppendCopy(f.AlterKeyItems, *item);
  }
}

// The order of steps matters: the relationships must have joined before the foreign keys are
// checked against them, and DEPENDENT is derived from the relationships that joined.
void TSchranka::FinishCopy() {
  FragmentLists& f = *fragment_;
  std::unordered_set<int32_t> entities, relations;
  for (const TEntita& e : f.Entities) entities.insert(e.ID);
  // Relationships already in the fragment count as seen, so a second call adds no duplicates.
  for (const TRelace& r : f.Relations) relations.insert(r.ID);
  if (SourceProject)
    for (const TRelace& r : SourceProject->Relations)
      if (entities.contains(r.IDENTFROM) && entities.contains(r.IDENTTO) &&
          relations.insert(r.ID).second)
        AppendCopy(f.Relations, r);
  // When an order is copied without its customer, their relationship stays behind and the order's
  // customer column becomes an ordinary one, with all three link fields set to 0. If both are
  // copied, the link stays.
  for (TAtribut& a : f.Attributes)
    if ((a.IDFKATR != 0 || a.IDFKREL != 0 || a.IDFKENT != 0) && !relations.contains(a.IDFKREL)) {
      a.IDFKATR = 0;
      a.IDFKREL = 0;
      a.IDFKENT = 0;
    }
  // Judged by the fragment, not by the source: a dependent entity copied without its identifying
  // parent becomes independent.
  std::unordered_set<int32_t> dependent;
  for (const TRelace& r : f.Relations)
    if (r.TYPEREL == kIdentifying) dependent.insert(r.IDENTTO);
  for (TEntita& e : f.Entities) e.DEPENDENT = dependent.contains(e.ID);
  source_parts_.reset();
}

// The corner is the smallest x and the smallest y, which may come from different objects. Objects
// at (30, 50) and (10, 80) have the corner (10, 50); placed at (100, 100) they all move by (90,
// 50), to (120, 100) and (100, 130), and so keep their distances.
void TSchranka::PlaceAt(TPoint point) {
  FragmentLists& p = *pasted_;
  int32_t left = std::numeric_limits<int32_t>::max(), top = left;
  auto corner = [&](const TPoint& pos) {
    left = std::min(left, pos.x);
    top = std::min(top, pos.y);
  };
  for (const TEntita& e : p.Entities) corner(e.POS);
  for (const TFreetext& t : p.FreeTexts) corner(t.POS);
  if (p.Entities.Count() + p.FreeTexts.Count() == 0) return;
  auto move = [&](TPoint& pos) {
    pos.x += point.x - left;
    pos.y += point.y - top;
  };
  for (TEntita& e : p.Entities) move(e.POS);
  for (TFreetext& t : p.FreeTexts) move(t.POS);
}

std::string TSchranka::SourcePlatformName(const tlist_sady& type_sets) const {
  const TBase* set = type_sets.TListCleared::FindById(SourceServer);
  return set ? set->NAME.str() : std::string();
}

// The lists are appended to, not replaced, so objects already in this fragment stay; call Clear
// first for an exact copy. The paste lists and a running copy's index are not carried over.
void TSchranka::Assign(const TSchranka& other) {
  SourceProject = other.SourceProject;
  SourceInstance = other.SourceInstance;
  TargetProject = other.TargetProject;
  SourceServer = other.SourceServer;
  TargetServer = other.TargetServer;
  const auto from = std::as_const(*other.fragment_).All();
  const auto to = fragment_->All();
  for (size_t i = 0; i < to.size(); ++i) to[i]->AppendCopies(*from[i]);
  PasteCount = other.PasteCount;
}

}  // namespace dravelin
