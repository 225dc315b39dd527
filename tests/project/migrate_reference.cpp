/*
 * Migrates keys by direct scans over a project's lists, as a yardstick to compare another
 * migration with. ReferenceMigrateKeys refuses a project with an identifying cycle, then runs
 * Migrate on one entity, which drops outdated copies, fixes key flags, makes or updates copies and
 * descends through identifying relationships. The lookup tables in Links are built once at the
 * start and kept current by Create and Delete during the recursion. The order of steps and of list
 * walks decides which identifiers are given out and which duplicate survives, so it is part of the
 * result. ExpectSameModel then compares two projects item by item.
 */
#include "migrate_reference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "core/platform/dialogs.h"
#include "core/project/projekt.h"

namespace dravelin {

namespace {

// Tables keyed by entity ID that hold plain pointers to objects owned by the project. A deleted
// attribute must be taken out of them before it is destroyed.
struct Links {
  std::map<int32_t, std::vector<TAtribut*>> own, copies;
  std::map<int32_t, std::vector<TRelace*>> parent_of, child_of;
};

struct Reference {
  TProjekt& p;
  Links links;

  // Besides building the tables, this changes the model: mode 0 clears the further sources. In
  // other modes an attribute can be listed twice under one entity, once through IDFKENT and once
  // through a further source; Migrate copes with that through Alive.
  void Rebuild() {
    links = {};
    for (TAtribut& a : p.Attributes) {
      links.own[a.IDENT].push_back(&a);
      if (a.IDFKENT != 0) links.copies[a.IDFKENT].push_back(&a);
      if (p.KeyMigrationMode == 0) {
        a.ExtraFkSources.clear();
      } else {
        for (const FkSource& s : a.ExtraFkSources)
          if (const TAtribut* src = p.Attributes.FindById(s.attribute))
            links.copies[src->IDENT].push_back(&a);
      }
    }
    for (TRelace& r : p.Relations) {
      links.parent_of[r.IDENTFROM].push_back(&r);
      links.child_of[r.IDENTTO].push_back(&r);
    }
  }

  // The table entries, index columns and alternate-key items go before the attribute itself, while
  // its ID can still be read. Copies made from x stay for now; they fail Keeps once the entity
  // that owned x is migrated, because their source is no longer found.
  void Delete(TAtribut* x) {
    for (auto* m : {&links.own, &links.copies})
      for (auto& [id, list] : *m) std::erase(list, x);
    const int32_t id = x->ID;
    p.IndexItems.DeleteIf([id](const TBase& b) { return static_cast<const TIndex_item&>(b).IDATR == id; });
    p.AlterKeyItems.DeleteIf(
        [id](const TBase& b) { return static_cast<const TAlterKeyItem&>(b).IDATR == id; });
    p.Attributes.DeleteAt(p.Attributes.IndexOfId(id));
  }

  // Compares addresses and never looks inside a, so it can be asked about an attribute that has
  // already been deleted.
  bool Alive(const TAtribut* a) const {
    for (const TAtribut& x : p.Attributes)
      if (&x == a) return true;
    return false;
  }

  // A copy is kept while its source still belongs to the key the relationship refers to: the
  // primary key, one unique attribute or an alternate key. A missing source or relationship means
  // no. The kind of relationship is not looked at here; the flag pass in Migrate handles that.
  bool Keeps(int32_t source, int32_t rel) {
    const TAtribut* s = p.Attributes.FindById(source);
    const TRelace* r = p.Relations.FindById(rel);
    if (!s || !r) return false;
    switch (r->ParentKeyKind) {
      case 0:
        return s->PK;
      case 1:
        return s->UNIQUE && r->ParentKeyId == s->ID;
      case 2:
        for (const TAlterKeyItem& i : p.AlterKeyItems)
          if (i.IDALTERKEY == r->ParentKeyId && i.IDATR == s->ID) return true;
        return false;
      default:
        return true;
    }
  }

  // In a relationship of an entity to itself the source and the keys it carries never take a
  // copy: the key would become its own foreign key.
  bool Excluded(const TAtribut& a, const TAtribut& k, int32_t rel) {
    if (a.ID == k.ID) return true;
    const TRelace* r = p.Relations.FindById(rel);
    // Between two different entities only the source itself is ruled out. In a self-reference on
    // keys a and b, neither key may serve as the copy of the other.
    if (!r || r->IDENTFROM != r->IDENTTO) return false;
    switch (r->ParentKeyKind) {
      case 0:
        return a.PK;
      case 1:
        return a.ID == r->ParentKeyId;
      case 2:
        for (const TAlterKeyItem& i : p.AlterKeyItems)
          if (i.IDALTERKEY == r->ParentKeyId && i.IDATR == a.ID) return true;
        return false;
      default:
        return false;
    }
  }

  // Mode 0 accepts only the copy of this very source and relationship. Mode 3 looks in the child
  // for a copy of the same source through another relationship, or for an attribute with the same
  // role or name, so a child's own id can stand in for the parent's id. The first match in list
  // order wins.
  TAtribut* Target(const TAtribut& k, int32_t rel, int32_t child) {
    for (TAtribut& a : p.Attributes) {
      if (p.KeyMigrationMode == 0 && a.IDFKATR == k.ID && a.IDFKREL == rel) return &a;
      if (p.KeyMigrationMode == 3 && a.IDENT == child && !Excluded(a, k, rel) &&
          (a.IDFKATR == k.ID || a.RoleOrName() == k.RoleOrName()))
        return &a;
    }
    return nullptr;
  }

  // Whether a copies b for one of its relationships.
  static bool Copies(const TAtribut& a, const TAtribut& b) {
    if (a.IDFKATR == b.ID) return true;
    for (const FkSource& s : a.ExtraFkSources)
      if (s.attribute == b.ID) return true;
    return false;
  }

  void Create(TAtribut& k, TRelace& r, int32_t e) {
    if (!p.Entities.FindById(r.IDENTTO)) return;
    // The new attribute has its ID but is not in the list yet. It is filled in first, and Append
    // then takes ownership while x stays usable for the tables.
    auto* x = static_cast<TAtribut*>(p.Attributes.CreateItemWithId().release());
    x->IDENT = r.IDENTTO;
    x->SetForeignKey(k.ID, r.ID, e);
    p.SyncMigratedAttribute(k, *x, true, true);
    if (r.TYPEREL == 0) x->PK = true;
    p.Attributes.Append(std::unique_ptr<TBase>(x));
    links.own[r.IDENTTO].push_back(x);
    // Entered by hand because the recursive calls do not rebuild the tables.
    links.copies[e].push_back(x);
  }

  void Merge(int32_t e) {
    std::vector<TAtribut*> attrs;
    for (TAtribut& a : p.Attributes)
      if (a.IDENT == e) attrs.push_back(&a);
    // Pairs are collected before anything is deleted. With three equal names the pairs are (1,2),
    // (1,3) and (2,3): 2 and 3 merge into 1, and the last pair is skipped because 2 is gone. A
    // copy and its own source are never paired, which keeps a self-reference's copy apart from its
    // key.
    std::vector<std::pair<TAtribut*, TAtribut*>> pairs;
    for (size_t i = 0; i < attrs.size(); ++i)
      for (size_t j = i + 1; j < attrs.size(); ++j)
        if (attrs[i]->ID != attrs[j]->ID && !Copies(*attrs[i], *attrs[j]) &&
            !Copies(*attrs[j], *attrs[i]) &&
            SameText(Trim(attrs[i]->NAME.str()), Trim(attrs[j]->NAME.str())))
          pairs.emplace_back(attrs[i], attrs[j]);
    for (auto [a, b] : pairs) {
      if (!Alive(a) || !Alive(b)) continue;
      a->AddFkSource(b->IDFKATR, b->IDFKREL);
      // Copies taken from b are pointed at a before b is deleted, otherwise they would lose their
      // source and be removed later.
      for (TAtribut& x : p.Attributes) {
        if (x.IDFKATR == b->ID) x.IDFKATR = a->ID;
        x.ExtraFkSources.ReplaceSource(b->ID, a->ID);
      }
      Delete(b);
    }
  }

  void Migrate(int32_t e_id, bool rebuild, bool recompute) {
    if (rebuild) Rebuild();
    TEntita* e = p.Entities.FindById(e_id);
    if (!e) return;
    if (recompute) {
      e->DEPENDENT = false;
      for (const TRelace& r : p.Relations)
        if (r.IDENTTO == e_id && r.TYPEREL == 0) {
          e->DEPENDENT = true;
          break;
        }
    }
    // A copy of the list, since Delete erases from the original during the walk.
    const std::vector<TAtribut*> copies = links.copies[e_id];
    for (auto it = copies.rbegin(); it != copies.rend(); ++it) {
      TAtribut* x = *it;
      if (!Alive(x)) continue;
      bool keep = true;
      // One failing further source is enough to drop the whole attribute, even if its main source
      // still holds.
      if (p.KeyMigrationMode == 3)
        for (const FkSource& s : x->ExtraFkSources)
          if (!(keep = Keeps(s.attribute, s.relationship))) break;
      if (keep) keep = Keeps(x->IDFKATR, x->IDFKREL);
      if (!keep) Delete(x);
    }
    // Covers the whole project, not just this entity's copies, and runs backwards because Delete
    // shortens the list. A copy without its relationship ends this call before any copies are
    // made.
    for (int i = p.Attributes.Count() - 1; i >= 0; --i) {
      TAtribut* x = p.Attributes.Get(i);
      if (x->IDFKATR == 0) continue;
      const TRelace* r = p.Relations.FindById(x->IDFKREL);
      if (!r) {
        ShowError("Chyba v kontrole atributu");
        return;
      }
      if (r->TYPEREL == 0) x->PK = true;
      if (r->TYPEREL == 1) x->PK = false;
      if (r->TYPEREL == 2) Delete(x);
    }
    for (TRelace& r : p.Relations) {
      if (r.IDENTFROM != e_id || r.TYPEREL >= 2) continue;
      if (r.ParentKeyKind == 0 || r.ParentKeyKind == 1) {
        // Sources are gathered first because Create appends to the list being scanned; in a
        // self-reference an identifying copy would otherwise be picked up as a source.
        std::vector<TAtribut*> sources;
        for (TAtribut& k : p.Attributes)
          if (k.IDENT == e_id && (r.ParentKeyKind == 0 ? k.PK : k.UNIQUE && k.ID == r.ParentKeyId))
            sources.push_back(&k);
        for (TAtribut* k : sources) {
          TAtribut* found = nullptr;
          for (TAtribut& a : p.Attributes)
            if (a.IDFKATR == k->ID && a.IDFKREL == r.ID) {
              found = &a;
              break;
            }
          if (found) {
            p.SyncMigratedAttribute(*k, *found, false, r.TYPEREL == 0);
            continue;
          }
          if (p.KeyMigrationMode != 0) {
            if (TAtribut* t = Target(*k, r.ID, r.IDENTTO)) {
              // An attribute that is already a foreign key gains a further source; a plain one
              // becomes the foreign key itself.
              if (t->IsForeignKey())
                t->AddFkSource(k->ID, r.ID);
              else
                t->SetForeignKey(k->ID, r.ID, e_id);
              continue;
            }
          }
          Create(*k, r, e_id);
        }
      } else if (r.ParentKeyKind == 2) {
        // Follows the order of the key's items, not of the attributes, so the copies are made in
        // item order.
        std::vector<int32_t> key;
        for (const TAlterKeyItem& i : p.AlterKeyItems)
          if (i.IDALTERKEY == r.ParentKeyId) key.push_back(i.IDATR);
        for (int32_t id : key) {
          TAtribut* k = p.Attributes.FindById(id);
          if (!k) continue;
          if (TAtribut* t = Target(*k, r.ID, r.IDENTTO))
            p.SyncMigratedAttribute(*k, *t, false, r.TYPEREL == 0);
          else
            Create(*k, r, e_id);
        }
      }
    }
    if (p.KeyMigrationMode != 0) Merge(e_id);
    const std::vector<TRelace*> parent_of = links.parent_of[e_id];
    for (TRelace* r : parent_of)
      if (r->TYPEREL == 0) Migrate(r->IDENTTO, false, recompute);
  }
};

}  // namespace

void ReferenceMigrateKeys(TProjekt& project, int32_t entity, bool rebuild,
                          bool recompute_dependent) {
  // Migrate recurses along identifying relationships without a visited mark, so on a cycle it
  // would not end.
  if (project.HasIdentifyingCycle()) return;
  Reference ref{project, {}};
  ref.Migrate(entity, rebuild, recompute_dependent);
}

// A failed ASSERT leaves only this function, so a caller that loops has to check HasFatalFailure
// itself. Counts are compared first so that the index loops stay within both lists.
void ExpectSameModel(const TProjekt& real, const TProjekt& ref) {
  ASSERT_EQ(real.Attributes.Count(), ref.Attributes.Count());
  for (int i = 0; i < real.Attributes.Count(); ++i) {
    const TAtribut& x = *real.Attributes.Get(i);
    const TAtribut& y = *ref.Attributes.Get(i);
    ASSERT_TRUE(x.SameAs(y)) << "attribute " << i << ": " << x.XmlText() << "\nvs\n" << y.XmlText();
    ASSERT_EQ(x.ExtraFkSources, y.ExtraFkSources) << "attribute " << x.ID;
  }
  for (int i = 0; i < real.Entities.Count(); ++i)
    ASSERT_EQ(real.Entities.Get(i)->DEPENDENT, ref.Entities.Get(i)->DEPENDENT);
  ASSERT_EQ(real.IndexItems.Count(), ref.IndexItems.Count());
  ASSERT_EQ(real.AlterKeyItems.Count(), ref.AlterKeyItems.Count());
  for (int i = 0; i < real.AlterKeyItems.Count(); ++i)
    ASSERT_EQ(real.AlterKeyItems.Get(i)->ID, ref.AlterKeyItems.Get(i)->ID);
  // Shows a difference the lists cannot: an attribute created and deleted again on one side uses
  // up an ID.
  ASSERT_EQ(real.Attributes.LastId(), ref.Attributes.LastId());
}

}  // namespace dravelin
