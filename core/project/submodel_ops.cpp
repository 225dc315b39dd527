/*
 * Keeps the project's submodels and the placements that show its objects in them. A placement
 * names its submodel by IDSUBMODEL and its object by TYPEOBJ and IDPARENT, while Placed points
 * straight at that object. Adding an object fills in all of these, and deleting one has to remove
 * its placements too. RepairSubmodelItems works on identifiers alone; CompleteSubmodels turns them
 * into pointers and brings the relationship placements of submodels other than 0 in line with the
 * entities placed there.
 */
#include "core/project/submodel_ops.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/project/dfd_ops.h"

namespace dravelin {

void EnsureMainSubmodel(TProjekt& p) {
  if (p.Submodels.Count() > 0) return;
  TSubmodel* main = p.Submodels.AddNew();
  main->NAME = "Hlavni model";
  // Set after AddNew so that 0 stands whatever identifier the list gave; CompleteSubmodels passes
  // over this ID.
  main->ID = 0;
  ApplyProjectDisplaySettings(p, *main);
}

void ApplyProjectDisplaySettings(const TProjekt& p, TSubmodel& s) {
  s.ZOOM = p.ZOOM;
  s.DISPLAYLEVEL = p.DISPLAYLEVEL;
  s.COLOR = p.COLOR;
  s.LFULLROLENAME = p.LFULLROLENAME;
  s.LSHADOW = p.LSHADOW;
  s.LDATATYPE = p.DATATYPE;
  s.FONT = p.FONT;
}

std::unique_ptr<TSubmodel> NewSubmodel(TProjekt& p) {
  // The released pointer goes straight into the new unique_ptr, so the downcast does not interrupt
  // ownership.
  std::unique_ptr<TSubmodel> s(static_cast<TSubmodel*>(p.Submodels.CreateItemWithId().release()));
  ApplyProjectDisplaySettings(p, *s);
  return s;
}

TSubmodel* CurrentSubmodel(const TProjekt& p) {
  return p.Submodels.FindById(p.IDSUBMOD);
}

Tsubmod_item* AddToCurrentSubmodel(TProjekt& p, TBase& object) {
  uint8_t kind;
  // The class is settled before anything is appended, so an object that cannot be placed leaves no
  // half-filled placement behind.
  if (dynamic_cast<TEntita*>(&object))
    kind = kPlacedEntity;
  else if (dynamic_cast<TRazitko_item*>(&object))
    kind = kPlacedStamp;
  else if (dynamic_cast<TFreetext*>(&object))
    kind = kPlacedFreeText;
  else
    return nullptr;
  Tsubmod_item* item = p.SubmodelItems.AddNew();
  item->IDSUBMODEL = p.IDSUBMOD;
  item->IDPARENT = object.ID;
  item->TYPEOBJ = kind;
  item->Placed = &object;
  return item;
}

void RemoveFromSubmodels(TProjekt& p, uint8_t kind, int32_t id) {
  p.SubmodelItems.DeletePlacementsOf(id, kind);
}

TRazitko_item* AddStamp(TProjekt& p) {
  TRazitko_item* stamp = p.Stamps.AddNew();
  AddToCurrentSubmodel(p, *stamp);
  p.SetModified(true);
  return stamp;
}

TFreetext* AddFreeText(TProjekt& p) {
  TFreetext* text = p.FreeTexts.AddNew();
  AddToCurrentSubmodel(p, *text);
  p.SetModified(true);
  return text;
}

void DeleteStamp(TProjekt& p, int32_t id) {
  p.Stamps.DeleteById(id);
  // Until this runs, Placed in those placements still points at the destroyed stamp.
  RemoveFromSubmodels(p, kPlacedStamp, id);
  p.SetModified(true);
}

void DeleteFreeText(TProjekt& p, int32_t id) {
  if (p.FreeTexts.FindById(id)) {
    p.FreeTexts.DeleteById(id);
    RemoveFromSubmodels(p, kPlacedFreeText, id);
  }
  p.SetModified(true);
}

void RecolorEntityPlacements(TProjekt& p, int32_t entity, uint32_t old_color, uint32_t new_color) {
  // A placement given a colour of its own no longer matches old_color and keeps it.
  for (Tsubmod_item& i : p.SubmodelItems)
    if (i.TYPEOBJ == kPlacedEntity && i.IDPARENT == entity && i.COLOR == old_color)
      i.COLOR = new_color;
}

void TProjekt::RepairSubmodelItems() {
  std::unordered_set<int32_t> placed_stamps, placed_texts;
  for (const Tsubmod_item& i : SubmodelItems) {
    if (i.TYPEOBJ == kPlacedStamp) placed_stamps.insert(i.IDPARENT);
    if (i.TYPEOBJ == kPlacedFreeText) placed_texts.insert(i.IDPARENT);
  }
  // Stamps and texts without a placement are dropped. The loops run downwards because DeleteAt
  // moves only the elements already visited.
  for (int i = Stamps.Count() - 1; i >= 0; --i)
    if (!placed_stamps.count(Stamps.Get(i)->ID)) Stamps.DeleteAt(i);
  for (int i = FreeTexts.Count() - 1; i >= 0; --i)
    if (!placed_texts.count(FreeTexts.Get(i)->ID)) FreeTexts.DeleteAt(i);

  // Duplicate identifiers, renumbered pass by pass as a scan that gives the first later duplicate
  // of each placement the next identifier would: within a group of placements sharing an ID, one
  // pass renumbers the second, fourth, … of them, in the order of the placements that precede them.
  std::unordered_map<int32_t, std::vector<Tsubmod_item*>> groups;
  for (Tsubmod_item& i : SubmodelItems) groups[i.ID].push_back(&i);
  std::vector<std::vector<Tsubmod_item*>> pending;
  for (auto& [id, group] : groups)
    if (group.size() > 1) pending.push_back(std::move(group));
  // Positions and pointers hold through the passes below, since no placement is added or deleted
  // until they end.
  std::unordered_map<const Tsubmod_item*, int> position;
  for (int i = 0; i < SubmodelItems.Count(); ++i) position[SubmodelItems.Get(i)] = i;
  while (!pending.empty()) {
    std::vector<std::pair<int, Tsubmod_item*>> renumber;  // (position of the trigger, item)
    for (auto& group : pending) {
      std::vector<Tsubmod_item*> kept;
      // For a group A B C D E the first pass keeps A, C, E and renumbers B and D; the second
      // renumbers C, the third E. A alone keeps the old ID.
      for (size_t r = 0; r < group.size(); r += 2) {
        kept.push_back(group[r]);
        if (r + 1 < group.size()) renumber.push_back({position[group[r]], group[r + 1]});
      }
      group = std::move(kept);
    }
    // The groups come out of an unordered_map in no fixed order; sorting by list position makes
    // the new identifiers repeatable.
    std::sort(renumber.begin(), renumber.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [at, item] : renumber) item->ID = SubmodelItems.NextId();
    std::erase_if(pending, [](const auto& g) { return g.size() < 2; });
  }

  for (int i = SubmodelItems.Count() - 1; i >= 0; --i)
    if (!Submodels.FindById(SubmodelItems.Get(i)->IDSUBMODEL)) SubmodelItems.DeleteAt(i);
}

void TProjekt::CompleteSubmodels() {
  for (Tsubmod_item& i : SubmodelItems) {
    switch (i.TYPEOBJ) {
      case kPlacedEntity:
        i.Placed = Entities.FindById(i.IDPARENT);
        break;
      case kPlacedStamp:
        i.Placed = Stamps.FindById(i.IDPARENT);
        break;
      case kPlacedFreeText:
        i.Placed = FreeTexts.FindById(i.IDPARENT);
        break;
      case kPlacedRelation:
        i.Placed = Relations.FindById(i.IDPARENT);
        break;
      default:
        i.Placed = nullptr;
    }
  }
  // Submodel 0 is left as it is. In the others, with entities 10 and 11 placed, a relationship
  // from 10 to 11 gains a placement if it has none, and one from 10 to 12 loses any it has.
  for (const TSubmodel& s : Submodels) {
    if (s.ID == 0) continue;
    std::unordered_set<int32_t> entities, relations;
    for (const Tsubmod_item& i : SubmodelItems) {
      if (i.IDSUBMODEL != s.ID) continue;
      if (i.TYPEOBJ == kPlacedEntity) entities.insert(i.IDPARENT);
      if (i.TYPEOBJ == kPlacedRelation) relations.insert(i.IDPARENT);
    }
    for (TRelace& r : Relations) {
      if (!entities.count(r.IDENTFROM) || !entities.count(r.IDENTTO) || relations.count(r.ID))
        continue;
      Tsubmod_item* i = SubmodelItems.AddNew();
      i->IDSUBMODEL = s.ID;
      i->IDPARENT = r.ID;
      i->TYPEOBJ = kPlacedRelation;
      i->Placed = &r;
      // Recorded at once, so a second relationship with the same ID gets no further placement.
      relations.insert(r.ID);
    }
    // a placement whose relationship is gone cannot be drawn: it goes with the others
    for (int k = SubmodelItems.Count() - 1; k >= 0; --k) {
      // This also visits the placements just added; they pass because both their ends are in
      // entities.
      const Tsubmod_item* i = SubmodelItems.Get(k);
      if (i->IDSUBMODEL != s.ID || i->TYPEOBJ != kPlacedRelation) continue;
      const TRelace* r = Relations.FindById(i->IDPARENT);
      if (!r || !entities.count(r->IDENTFROM) || !entities.count(r->IDENTTO))
        SubmodelItems.DeleteAt(k);
    }
  }
  for (TProces& x : Processes)
    if (x.MASTERID == 0) x.ProcessNumber = ProcessNumberText(*this, x);
}

}  // namespace dravelin
