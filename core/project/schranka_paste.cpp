// Pasting the clipboard's fragment: copies with the target's identifiers, names, positions,
// domains and types, whose references are carried over to the other copies.
#include <string>
#include <unordered_map>

#include "core/platforms/list_sady.h"
#include "core/project/convert_model.h"
#include "core/project/platform_lookup.h"
#include "core/project/projekt.h"
#include "core/project/schranka.h"
#include "core/project/type_route.h"

namespace dravelin {

namespace {

// Fragment identifiers to pasted ones, for one kind of object; an identifier the fragment does
// not have maps to 0.
class IdMap {
 public:
  void Add(int32_t from, int32_t to) { map_.try_emplace(from, to); }
  int32_t operator()(int32_t from) const {
    auto it = map_.find(from);
    return it == map_.end() ? 0 : it->second;
  }

 private:
  std::unordered_map<int32_t, int32_t> map_;
};

// "%s%d" of the name and the counter.
std::string Numbered(const std::string& name, int32_t n) {
  return name + std::to_string(n);
}

// Copies every object of the fragment list into the paste list with the next identifier of the
// target list, recording the pair, and lets adjust change each copy.
template <class List, class Adjust>
void CopyWithNewIds(const List& fragment, List& pasted, TListCleared& target, IdMap& ids,
                    Adjust adjust) {
  for (const auto& object : fragment) {
    auto copy = std::make_unique<typename List::Element>();
    copy->Assign(object);
    copy->ID = target.NextId();
    ids.Add(object.ID, copy->ID);
    adjust(*copy);
    pasted.Append(std::move(copy));
  }
}

}  // namespace

void TSchranka::Paste(TProjekt& target, bool rename) {
  const bool same_project = SourceInstance == target.InstanceGUID;
  const bool convert = SourceServer != target.IDSERVER;
  const TTyp* fallback = nullptr;
  if (convert) {
    if (!target.TypeSet)
      throw EConversionError("Cílový model nemá platformu (platforma " +
                             std::to_string(target.IDSERVER) + ")");
    fallback = target.TypeSet->Types.FindById(target.TypeSet->DEFAULTTYPEID);
    if (!fallback)
      throw EConversionError("Platforma \"" + target.TypeSet->NAME.str() +
                             "\" nemá výchozí typ (DEFAULTTYPEID " +
                             std::to_string(target.TypeSet->DEFAULTTYPEID) + ")");
  }
  const bool unique_index_names = rename && PlatformFlag(target, "lIndexNameUnique");

  TargetProject = &target;
  TargetServer = target.IDSERVER;
  const int32_t n = ++PasteCount;
  const int32_t shift = 5 * n;
  FragmentLists& f = *fragment_;
  FragmentLists& p = *pasted_;
  p.Clear();
  IdMap entities, relations, attributes, keys, indexes, unused;

  CopyWithNewIds(f.Relations, p.Relations, target.Relations, relations, [&](TRelace& r) {
    if (rename && !r.NAME.str().empty()) r.NAME = Numbered(r.NAME.str(), n);
  });
  CopyWithNewIds(f.FreeTexts, p.FreeTexts, target.FreeTexts, unused, [&](TFreetext& t) {
    t.POS.x += shift;
    t.POS.y += shift;
  });
  CopyWithNewIds(f.Entities, p.Entities, target.Entities, entities, [&](TEntita& e) {
    e.POS.x += shift;
    e.POS.y += shift;
    if (rename && target.Entities.FindByName(e.NAME.str())) {
      e.NAME = Numbered(e.NAME.str(), n);
      e.PHNAME = Numbered(e.PHNAME.str(), n);
    }
  });
  CopyWithNewIds(f.Indexes, p.Indexes, target.Indexes, indexes, [&](TIndex& x) {
    if (unique_index_names) x.NAME = Numbered(x.NAME.str(), n);
  });
  CopyWithNewIds(f.IndexItems, p.IndexItems, target.IndexItems, unused, [](TIndex_item&) {});
  CopyWithNewIds(f.AlterKeys, p.AlterKeys, target.AlterKeys, keys, [](TAlterKey&) {});
  CopyWithNewIds(f.AlterKeyItems, p.AlterKeyItems, target.AlterKeyItems, unused,
                 [](TAlterKeyItem&) {});

  std::unique_ptr<TypeRoutes> types;
  if (convert) {
    const tlist_sady* sets = target.TypeSets();
    const auto* source =
        sets ? static_cast<const TTyp_sady*>(sets->TListCleared::FindById(SourceServer)) : nullptr;
    types = std::make_unique<TypeRoutes>(source, *target.TypeSet, *fallback);
  }
  CopyWithNewIds(f.Attributes, p.Attributes, target.Attributes, attributes, [&](TAtribut& a) {
    if (!same_project) {
      a.IDDICT = 0;
    } else if (a.IDDICT != 0) {
      if (target.Dictionary.FindById(a.IDDICT))
        a.IDTYPE = 0;
      else
        a.IDDICT = 0;
    }
    if (types) types->Move(a);
  });

  for (TAtribut& a : p.Attributes) {
    a.IDENT = entities(a.IDENT);
    a.IDFKENT = entities(a.IDFKENT);
    a.IDFKREL = relations(a.IDFKREL);
    a.IDFKATR = attributes(a.IDFKATR);
    if (a.IDFKATR == 0 || a.IDFKREL == 0 || a.IDFKENT == 0) {
      // a link the fragment cannot complete is no link
      a.IDFKATR = 0;
      a.IDFKREL = 0;
      a.IDFKENT = 0;
    }
    // inheritance links do not travel: a copy of a super-type's attribute left behind is a
    // column of its own
    a.InheritedFrom = attributes(a.InheritedFrom);
    if (a.InheritedFrom == 0) a.INHERIT = false;
  }
  for (TAlterKey& k : p.AlterKeys) k.IDENTITA = entities(k.IDENTITA);
  for (TIndex& x : p.Indexes) x.IDENT = entities(x.IDENT);
  for (TRelace& r : p.Relations) {
    r.IDENTFROM = entities(r.IDENTFROM);
    r.IDENTTO = entities(r.IDENTTO);
    if (r.ParentKeyKind == kUniqueAttribute) r.ParentKeyId = attributes(r.ParentKeyId);
    if (r.ParentKeyKind == kAlternateKey) r.ParentKeyId = keys(r.ParentKeyId);
  }
  for (TAlterKeyItem& i : p.AlterKeyItems) {
    i.IDATR = attributes(i.IDATR);
    i.IDALTERKEY = keys(i.IDALTERKEY);
  }
  for (TIndex_item& i : p.IndexItems) {
    i.IDATR = attributes(i.IDATR);
    i.IDINDEX = indexes(i.IDINDEX);
  }
}

}  // namespace dravelin
