// Key migration: foreign-key copies of parent keys in child entities are created, kept in step
// with their source, re-keyed and deleted; copies follow the parent key down identifying chains.
#include <algorithm>

#include "core/model/typ.h"
#include "core/platform/dialogs.h"
#include "core/platform/pump.h"
#include "core/project/key_names.h"
#include "core/project/migration_state.h"

namespace dravelin {

namespace {

// Whether a belongs to the key that r carries from its parent.
bool InParentKey(const TProjekt& p, const TAtribut& a, const TRelace& r) {
  switch (r.ParentKeyKind) {
    case kPrimaryKey:
      return a.PK.value();
    case kUniqueAttribute:
      return a.ID == r.ParentKeyId;
    case kAlternateKey:
      for (const TAlterKeyItem& i : p.AlterKeyItems)
        if (i.IDALTERKEY == r.ParentKeyId && i.IDATR == a.ID) return true;
      return false;
    default:
      return false;
  }
}

// Whether the unifying mode may make a carry the copy of source for r: never the source itself
// and, when the relationship leads back to its own entity, never a key it carries, or the key
// would become its own foreign key and lose its key flag at the next migration.
bool MayCarryCopy(const TProjekt& p, const TAtribut& a, const TAtribut& source,
                  const TRelace* r) {
  if (a.ID == source.ID) return false;
  return !r || r->IDENTFROM != r->IDENTTO || !InParentKey(p, a, *r);
}

// Whether a is a copy of b, for one of its relationships.
bool CopiesFrom(const TAtribut& a, const TAtribut& b) {
  return a.IDFKATR == b.ID || std::any_of(a.ExtraFkSources.begin(), a.ExtraFkSources.end(),
                                          [&](const FkSource& s) { return s.attribute == b.ID; });
}

}  // namespace

void TProjekt::TakeAttributeSnapshots() {
  for (TAtribut& a : Attributes) a.TakeSnapshot();
}

void TProjekt::SyncMigratedAttribute(const TAtribut& k, TAtribut& x, bool new_copy,
                                     bool not_null) {
  x.NAME = k.RoleOrName();
  // a column name follows its source only while the user has not changed it
  if (x.COLNAME.empty() || x.COLNAME.str() == k.PrevValues.COLNAME) x.COLNAME = k.COLNAME.str();
  const AttributeSnapshot& prev = k.PrevValues;
  switch (SYNCHRONIZATION) {
    case 0:
      x.DEFAULT = k.DEFAULT;
      x.CHECK = k.CHECK;
      x.CONSTRAINTCHECK = k.CONSTRAINTCHECK;
      x.CONSTRAINTUNIQUE = k.CONSTRAINTUNIQUE;
      x.CONSTRAINTDEFAULT = k.CONSTRAINTDEFAULT;
      x.DEF = k.DEF;
      x.DEF2 = k.DEF2;
      x.DEF3 = k.DEF3;
      break;
    case 1: {
      // a copy keeps a value the user gave it; one still equal to the source's last value follows
      auto follow = [&](auto& field, const auto& source, const auto& previous) {
        if (new_copy || field == previous) field = source;
      };
      follow(x.IDCHECK, k.IDCHECK, prev.IDCHECK);
      follow(x.IDDEFAULT, k.IDDEFAULT, prev.IDDEFAULT);
      follow(x.DEFAULT, k.DEFAULT, prev.DEFAULT);
      follow(x.CHECK, k.CHECK, prev.CHECK);
      follow(x.CONSTRAINTCHECK, k.CONSTRAINTCHECK, prev.CONSTRAINTCHECK);
      follow(x.CONSTRAINTDEFAULT, k.CONSTRAINTDEFAULT, prev.CONSTRAINTDEFAULT);
      follow(x.CONSTRAINTUNIQUE, k.CONSTRAINTUNIQUE, prev.CONSTRAINTUNIQUE);
      follow(x.DEF, k.DEF, prev.DEF);
      follow(x.DEF2, k.DEF2, prev.DEF2);
      follow(x.DEF3, k.DEF3, prev.DEF3);
      break;
    }
    default:
      break;
  }
  x.IDTYPE = k.IDTYPE;
  x.IDDICT = k.IDDICT;
  x.LENGTH = k.LENGTH;
  x.DECIMAL = k.DECIMAL;
  // an identity or auto-increment key arrives in the child as its plain export type
  const TTyp* type = x.IDTYPE > 0 && Types ? Types->FindById(x.IDTYPE) : nullptr;
  if (type && type->EXPORTTO != 0) {
    x.IDTYPE = type->EXPORTTO;
    if (const TTyp* exported = Types->FindById(type->EXPORTTO)) {
      if (exported->LLENGTH) x.LENGTH = type->EXPORTTOLENGTH;
      if (exported->LDECIMAL) x.DECIMAL = type->EXPORTTODECIMAL;
      exported->ClampLengthDecimals(x.LENGTH, x.DECIMAL);
    }
  }
  if (Trim(x.COLNAME.str()).empty()) {
    x.COLNAME = DefaultColumnName(x.RoleOrName());
    x.PrevValues.COLNAME = x.COLNAME.str();
  }
  if (not_null) x.NOTNULL = k.NOTNULL;
}

int TProjekt::FindMigrationTarget(const TAtribut& source, int32_t relationship,
                                  int32_t child) const {
  if (KeyMigrationMode == 0) {
    for (int i = 0; i < Attributes.Count(); ++i) {
      const TAtribut* a = Attributes.Get(i);
      if (AttributeAlive(a) && a->IDFKATR == source.ID && a->IDFKREL == relationship) return i;
    }
    return -1;
  }
  if (KeyMigrationMode != 3) return -1;
  const std::string shown = source.RoleOrName();
  const TRelace* r = Relations.FindById(relationship);
  for (int i = 0; i < Attributes.Count(); ++i) {
    const TAtribut* a = Attributes.Get(i);
    if (AttributeAlive(a) && a->IDENT == child && MayCarryCopy(*this, *a, source, r) &&
        (a->IDFKATR == source.ID || a->RoleOrName() == shown))
      return i;
  }
  return -1;
}

void TProjekt::MergeSameNamedAttributes(int32_t entity) {
  const bool own_state = !migration_;
  if (own_state) migration_ = std::make_unique<MigrationState>();
  MigrationState& st = *migration_;
  std::vector<TAtribut*> attrs;
  for (TAtribut& a : Attributes)
    if (a.IDENT == entity && AttributeAlive(&a)) attrs.push_back(&a);
  std::vector<std::pair<TAtribut*, TAtribut*>> pairs;
  for (size_t i = 0; i < attrs.size(); ++i)
    for (size_t j = i + 1; j < attrs.size(); ++j)
      // a copy of an attribute of its own entity (a relationship to itself) stays apart from it
      if (attrs[i]->ID != attrs[j]->ID && !CopiesFrom(*attrs[i], *attrs[j]) &&
          !CopiesFrom(*attrs[j], *attrs[i]) &&
          SameText(Trim(attrs[i]->NAME.str()), Trim(attrs[j]->NAME.str())))
        pairs.emplace_back(attrs[i], attrs[j]);
  for (auto [p, q] : pairs) {
    // an attribute already folded into another is gone; its later pairs have nothing to fold
    if (!AttributeAlive(p) || !AttributeAlive(q)) continue;
    p->AddFkSource(q->IDFKATR, q->IDFKREL);
    for (TAtribut& a : Attributes) {
      if (!AttributeAlive(&a)) continue;
      if (a.IDFKATR == q->ID) {
        st.RemoveCopy(&a);
        a.IDFKATR = p->ID;
        st.RekeyCopy(&a);
      }
      a.ExtraFkSources.ReplaceSource(q->ID, p->ID);
    }
    DropAttribute(*q);
    st.links_exact = false;
  }
  if (own_state) {
    PurgeDroppedAttributes();
    migration_.reset();
  }
}

bool TProjekt::MigrateOne(int32_t entity_id, bool rebuild, bool recompute_dependent,
                          bool top_level) {
  MigrationState& st = *migration_;
  if (rebuild && !(st.in_bulk && st.links_exact)) RebuildLinks();
  TEntita* e = Entities.FindById(entity_id);
  if (!e) return true;

  // 2. DEPENDENT: is the entity the child of an identifying relationship?
  if (recompute_dependent) {
    e->DEPENDENT = false;
    if (st.links_trusted) {
      for (const TRelace* r : e->ChildRelationships)
        if (r->TYPEREL == kIdentifying) {
          e->DEPENDENT = true;
          break;
        }
    } else {
      for (const TRelace& r : Relations)
        if (r.IDENTTO == entity_id && r.TYPEREL == kIdentifying) {
          e->DEPENDENT = true;
          break;
        }
    }
  }

  // 3. Drop the entity's copies whose source left the referenced key or whose relationship went.
  const std::vector<TAtribut*> copies = e->MigratedCopies;
  for (auto it = copies.rbegin(); it != copies.rend(); ++it) {
    TAtribut* x = *it;
    if (!AttributeAlive(x)) continue;
    auto keeps = [&](int32_t source_id, int32_t rel_id) {
      const TAtribut* s = Attributes.FindById(source_id);
      const TRelace* r = Relations.FindById(rel_id);
      if (!AttributeAlive(s) || !r) return false;
      switch (r->ParentKeyKind) {
        case kPrimaryKey:
          return s->PK.value();
        case kUniqueAttribute:
          return s->UNIQUE && r->ParentKeyId == s->ID;
        case kAlternateKey: {
          auto items = st.key_items.find(r->ParentKeyId);
          if (items == st.key_items.end()) return false;
          return std::any_of(items->second.begin(), items->second.end(),
                             [&](const TAlterKeyItem* i) { return i->IDATR == s->ID; });
        }
        default:
          return true;
      }
    };
    bool keep = true;
    if (KeyMigrationMode == 3)
      for (const FkSource& src : x->ExtraFkSources)
        if (!(keep = keeps(src.attribute, src.relationship))) break;
    if (keep) keep = keeps(x->IDFKATR, x->IDFKREL);
    if (!keep) DropAttribute(*x);
  }

  // 4. The key flag of a copy follows its relationship's kind; copies of relationships that
  //    migrate nothing go. Within a run only re-pointed copies can be out of step.
  if (top_level && !st.full_check_done && st.links_fresh) {
    // the foreign keys as the rebuild met them; nothing has changed their key flags since
    for (auto it = st.foreign_keys.rbegin(); it != st.foreign_keys.rend(); ++it) {
      if (st.dropped.count(it->attribute)) continue;
      if (!it->relationship) {
        ShowError("Chyba v kontrole atributu");
        return false;
      }
      const uint8_t kind = it->relationship->TYPEREL;
      if (kind == kIdentifying && !it->pk)
        it->attribute->PK = true;
      else if (kind == kNonIdentifying && it->pk)
        it->attribute->PK = false;
      else if (kind == kNoMigration)
        DropAttribute(*it->attribute);
    }
    st.full_check_done = true;
  } else if (top_level && !st.full_check_done) {
    for (int i = Attributes.Count() - 1; i >= 0; --i) {
      TAtribut* x = Attributes.Get(i);
      if (!AttributeAlive(x) || x->IDFKATR == 0) continue;
      const TRelace* r = Relations.FindById(x->IDFKREL);
      if (!r) {
        ShowError("Chyba v kontrole atributu");
        return false;
      }
      if (r->TYPEREL == kIdentifying)
        x->PK = true;
      else if (r->TYPEREL == kNonIdentifying)
        x->PK = false;
      else if (r->TYPEREL == kNoMigration)
        DropAttribute(*x);
    }
    st.full_check_done = true;
  } else {
    for (TAtribut* x : st.pending_pk) {
      if (!AttributeAlive(x) || x->IDFKATR == 0) continue;
      if (const TRelace* r = Relations.FindById(x->IDFKREL)) {
        if (r->TYPEREL == kIdentifying) x->PK = true;
        if (r->TYPEREL == kNonIdentifying) x->PK = false;
      }
    }
  }
  st.pending_pk.clear();

  // 5. Create and update the copies in the children.
  std::vector<TRelace*> parent_of;
  if (st.links_trusted) {
    parent_of = e->ParentRelationships;
  } else {
    for (TRelace& r : Relations)
      if (r.IDENTFROM == entity_id) parent_of.push_back(&r);
  }
  for (TRelace* r : parent_of) {
    if (!r->IsKeyMigrating()) continue;
    // copies made for an earlier relationship to the entity itself count as its attributes
    std::vector<TAtribut*> own;
    if (st.links_trusted) {
      own = e->OwnAttributes;
    } else {
      for (TAtribut& a : Attributes)
        if (a.IDENT == entity_id && AttributeAlive(&a)) own.push_back(&a);
    }
    const bool identifying = r->TYPEREL == kIdentifying;
    TEntita* child = Entities.FindById(r->IDENTTO);
    auto create_copy = [&](TAtribut& k) {
      if (!child) return;  // a relationship to a missing entity has nowhere to put copies
      std::unique_ptr<TBase> item = Attributes.CreateItemWithId();
      auto* x = static_cast<TAtribut*>(item.get());
      x->IDENT = r->IDENTTO;
      x->SetForeignKey(k.ID, r->ID, entity_id);
      SyncMigratedAttribute(k, *x, true, true);
      if (identifying) x->PK = true;
      x->ListOrder = ++st.next_order;
      Attributes.Append(std::move(item));
      child->OwnAttributes.push_back(x);
      e->MigratedCopies.push_back(x);
      st.AddCopy(x);
    };
    auto target_of = [&](TAtribut& k) -> TAtribut* {
      if (KeyMigrationMode == 0) return st.FindCopy(k.ID, r->ID, child);
      if (KeyMigrationMode != 3) return nullptr;
      if (!st.links_trusted || !child) {
        const int pos = FindMigrationTarget(k, r->ID, r->IDENTTO);
        return pos < 0 ? nullptr : Attributes.Get(pos);
      }
      const std::string shown = k.RoleOrName();
      for (TAtribut* a : child->OwnAttributes)
        if (AttributeAlive(a) && MayCarryCopy(*this, *a, k, r) &&
            (a->IDFKATR == k.ID || a->RoleOrName() == shown))
          return a;
      return nullptr;
    };
    if (r->ParentKeyKind == kPrimaryKey || r->ParentKeyKind == kUniqueAttribute) {
      for (TAtribut* k : own) {
        if (!AttributeAlive(k)) continue;
        const bool source = r->ParentKeyKind == kPrimaryKey ? k->PK
                                                            : k->UNIQUE && k->ID == r->ParentKeyId;
        if (!source) continue;
        if (TAtribut* found = st.FindCopy(k->ID, r->ID, child)) {
          SyncMigratedAttribute(*k, *found, false, identifying);
          continue;
        }
        if (KeyMigrationMode != 0) {
          if (TAtribut* t = target_of(*k)) {
            if (t->IsForeignKey()) {
              t->AddFkSource(k->ID, r->ID);
            } else {
              st.RemoveCopy(t);
              t->SetForeignKey(k->ID, r->ID, entity_id);
              st.RekeyCopy(t);
              st.pending_pk.push_back(t);
            }
            st.links_exact = false;
            continue;
          }
        }
        create_copy(*k);
      }
    } else if (r->ParentKeyKind == kAlternateKey) {
      auto items = st.key_items.find(r->ParentKeyId);
      if (items == st.key_items.end()) continue;
      const std::vector<TAlterKeyItem*> key_items = items->second;
      for (const TAlterKeyItem* item : key_items) {
        TAtribut* k = Attributes.FindById(item->IDATR);
        if (!AttributeAlive(k)) continue;
        if (TAtribut* t = target_of(*k))
          SyncMigratedAttribute(*k, *t, false, identifying);
        else
          create_copy(*k);
      }
    }
  }

  // 6. Unified copies: same-named attributes fold into one.
  if (KeyMigrationMode != 0) MergeSameNamedAttributes(entity_id);
  return true;
}

void TProjekt::MigrateKeys(int32_t entity, bool rebuild, bool recompute_dependent) {
  const bool own_run = !migration_ || !migration_->in_bulk;
  if (!migration_) migration_ = std::make_unique<MigrationState>();
  MigrationState& st = *migration_;
  if (!st.in_bulk) {
    st.full_check_done = false;
    st.links_trusted = rebuild;
    st.links_current = false;
    st.dropped_any = false;
  }
  bool rebuilt = false;
  bool recorded = false;  // the links the last run left still hold
  st.links_fresh = false;
  if (!st.in_bulk || !st.index_built) {
    // the links tell where copies live, so the first step's rebuild comes first
    if (rebuild && !(st.in_bulk && st.links_exact)) {
      if (RecordedLinksHold()) {
        // nothing linked changed since: the lists are exact and every key flag is in step
        recorded = true;
        RefreshIndexColumnTexts();
        st.misplaced_copies = links_record_.misplaced_copies;
        st.links_exact = true;
        st.full_check_done = true;
      } else {
        RebuildLinks();
        rebuilt = true;
        st.links_fresh = true;
      }
      st.links_current = true;
    }
    st.local_copies = st.links_trusted && st.misplaced_copies == 0;
    st.by_fk.clear();
    st.key_items.clear();
    st.next_order = 0;
    if (!st.local_copies)
      for (TAtribut& a : Attributes) {
        a.ListOrder = ++st.next_order;
        if (AttributeAlive(&a)) st.AddCopy(&a);
      }
    for (TAlterKeyItem& item : AlterKeyItems) st.key_items[item.IDALTERKEY].push_back(&item);
    st.index_built = true;
  }
  // following identifying relationships down would never end on a cycle of them; the recorded
  // links were checked for one
  if (own_run && !recorded) {
    int32_t on_cycle = 0;
    if (rebuilt ? IdentifyingCycleThroughLinks(&on_cycle) : HasIdentifyingCycle(&on_cycle)) {
      const TEntita* e = Entities.FindById(on_cycle);
      ShowError(FormatMsg("Identifikační relace tvoří cyklus přes entitu \"%s\"; klíče nelze převést.",
                          {e ? e->NAME.str() : std::to_string(on_cycle)}));
      st.index_built = false;
      return;
    }
  }

  // depth-first over identifying relationships, without recursion
  struct Frame {
    TEntita* entity;
    size_t next = 0;
  };
  std::vector<Frame> stack;
  if (MigrateOne(entity, rebuild && !rebuilt && !recorded, recompute_dependent, true))
    if (TEntita* e = Entities.FindById(entity)) stack.push_back({e});
  while (!stack.empty()) {
    Frame& top = stack.back();
    const std::vector<TRelace*>& rels = top.entity->ParentRelationships;
    if (top.next >= rels.size()) {
      stack.pop_back();
      if (!stack.empty()) ProcessMessages();
      continue;
    }
    const TRelace* r = rels[top.next++];
    if (r->TYPEREL != kIdentifying) continue;
    ProcessMessages();
    const int32_t child = r->IDENTTO;
    if (MigrateOne(child, false, recompute_dependent, false)) {
      if (TEntita* c = Entities.FindById(child)) {
        stack.push_back({c});
        continue;
      }
    }
    ProcessMessages();
  }

  if (own_run) {
    PurgeDroppedAttributes();
    st.index_built = false;
    RecordRun();
  }
}

void TProjekt::RecordRun() {
  MigrationState& st = *migration_;
  // unified copies can sit in the lists of a dropped source's entity, which a rebuild leaves out
  const bool exact = st.links_current && st.links_exact && st.full_check_done &&
                     (KeyMigrationMode == 0 || !st.dropped_any);
  RecordLinks(exact, st.misplaced_copies);
  st.foreign_keys.clear();  // they may name purged attributes; the next rebuild lists them anew
}

bool TProjekt::MigrateAllEntities() {
  std::vector<int32_t> ids;
  for (const TEntita& e : Entities) ids.push_back(e.ID);
  return MigrateEntities(ids);
}

bool TProjekt::MigrateEntities(const std::vector<int32_t>& ids) {
  if (ids.empty()) return true;
  int32_t on_cycle = 0;
  if (HasIdentifyingCycle(&on_cycle)) {
    MigrateKeys(on_cycle, true, true);  // reports the cycle
    return false;
  }
  // nothing but key migration changes the model between these calls, so what the first call
  // builds stays true for the next
  migration_ = std::make_unique<MigrationState>();
  migration_->in_bulk = true;
  migration_->links_trusted = true;
  migration_->links_current = true;
  bool ok = true;
  for (int32_t id : ids) {
    MigrateKeys(id, true, true);
    // a failed whole-list check would fail again in every following call: stop at the first
    if (!migration_->full_check_done) {
      ok = false;
      break;
    }
  }
  PurgeDroppedAttributes();
  migration_->full_check_done = migration_->full_check_done && ok;
  RecordRun();
  migration_.reset();
  return ok;
}

}  // namespace dravelin
