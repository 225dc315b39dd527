/*
 * Builds synthetic models from a seeded random generator, so the same shape gives the same
 * sequence of draws on each run. Entities come first, as one big tree and then short identifying
 * chains; references are added between them until the relationship count is reached. The platform
 * variant then replaces the provisional type numbers and runs key migration, and the diagram
 * variant places that result on a grid. Adding, removing or reordering a draw changes everything
 * generated after it.
 */
#include "model_maker.h"

#include <random>
#include <unordered_map>

#include "core/model/typ.h"
#include "core/project/submodel_ops.h"

namespace dravelin::bench {

namespace {

// Unique attribute and alternate key of each entity, for the references made later.
struct Keys {
  // Both maps go from an entity's ID to the ID of its attribute or alternate key.
  std::unordered_map<int32_t, int32_t> unique, alternate;
};

TEntita* NewEntity(TProjekt& p, const ModelShape& shape, std::mt19937& rng, Keys& keys) {
  TEntita* e = p.Entities.AddNew();
  // With 12 attributes per entity this gives 10 to 14. The count must stay above zero, because the
  // last attribute becomes the unique one.
  const int n = shape.attributes_per_entity - 2 + static_cast<int>(rng() % 5);
  std::vector<int32_t> plain;
  for (int i = 0; i < n; ++i) {
    TAtribut* a = p.Attributes.AddNew();
    a->IDENT = e->ID;
    a->NAME = "attr_" + std::to_string(i);
    a->COLNAME = a->NAME.str();
    // Attribute 0 is in the key every time and attribute 1 about half the time. The draw is made
    // for every i, even where it cannot matter.
    a->PK = i < 1 + static_cast<int>(rng() % 2);
    a->UNIQUE = i == n - 1;
    a->IDTYPE = 1 + static_cast<int32_t>(rng() % 8);
    a->LENGTH = 20;
    a->NOTNULL = a->PK;
    if (a->UNIQUE) keys.unique[e->ID] = a->ID;
    if (!a->PK) plain.push_back(a->ID);
  }
  // About one entity in four gets an alternate key, made of its first two attributes outside the
  // primary key.
  if (rng() % 4 == 0 && plain.size() >= 2) {
    TAlterKey* key = p.AlterKeys.AddNew();
    key->IDENTITA = e->ID;
    keys.alternate[e->ID] = key->ID;
    for (int i = 0; i < 2; ++i) {
      TAlterKeyItem* item = p.AlterKeyItems.AddNew();
      item->IDALTERKEY = key->ID;
      item->IDATR = plain[static_cast<size_t>(i)];
    }
  }
  return e;
}

}  // namespace

MadeModel MakeLargeModel(TProjekt& p, const ModelShape& shape) {
  std::mt19937 rng(shape.seed);
  MadeModel made;
  Keys keys;
  // These pointers are kept while more entities are added, so AddNew must not move existing ones.
  std::vector<TEntita*> all;
  int relationships = 0;
  // the big tree: a root and three levels of identifying children
  TEntita* root = NewEntity(p, shape, rng, keys);
  made.big_root = root->ID;
  all.push_back(root);
  std::vector<TEntita*> level{root};
  // The tree is built whatever the requested entity count is: a fanout of 8 gives 1 + 8 + 64 + 512
  // = 585 entities, which is then the smallest model possible.
  for (int depth = 0; depth < 3; ++depth) {
    std::vector<TEntita*> next;
    for (TEntita* parent : level)
      for (int i = 0; i < shape.big_tree_fanout; ++i) {
        TEntita* child = NewEntity(p, shape, rng, keys);
        p.Relations.AddRelation(parent->ID, child->ID)->TYPEREL = kIdentifying;
        ++relationships;
        next.push_back(child);
        all.push_back(child);
      }
    level = std::move(next);
  }
  // identifying chains of 3 to 5 entities
  while (static_cast<int>(all.size()) < shape.entities) {
    const int length = 3 + static_cast<int>(rng() % 3);
    TEntita* parent = NewEntity(p, shape, rng, keys);
    all.push_back(parent);
    // The last chain is cut short once the model has its full number of entities.
    for (int i = 1; i < length && static_cast<int>(all.size()) < shape.entities; ++i) {
      TEntita* child = NewEntity(p, shape, rng, keys);
      p.Relations.AddRelation(parent->ID, child->ID)->TYPEREL = kIdentifying;
      ++relationships;
      all.push_back(child);
      parent = child;
    }
  }
  // non-identifying references, some to a unique attribute or an alternate key; they point
  // from earlier to later entities so that no identifying cycle can arise
  for (; relationships < shape.relationships; ++relationships) {
    // Positions in creation order decide the direction: draws 9 and 4 give a reference from 4 to
    // 9. Equal draws make an entity refer to itself.
    const size_t a = rng() % all.size(), b = rng() % all.size();
    TRelace* r = p.Relations.AddRelation(all[std::min(a, b)]->ID, all[std::max(a, b)]->ID);
    r->TYPEREL = kNonIdentifying;
    const unsigned choice = rng() % 10;
    // One reference in ten tries the unique attribute and one in ten the alternate key; a parent
    // without such a key leaves the reference with its default parent key.
    if (choice == 0 && keys.unique.count(r->IDENTFROM)) {
      r->ParentKeyKind = kUniqueAttribute;
      r->ParentKeyId = keys.unique[r->IDENTFROM];
    } else if (choice == 1 && keys.alternate.count(r->IDENTFROM)) {
      r->ParentKeyKind = kAlternateKey;
      r->ParentKeyId = keys.alternate[r->IDENTFROM];
    }
  }
  return made;
}

TGlobal& BenchPlatforms() {
  static TGlobal global;
  static const bool loaded = [] {
    global.ReadSettings();
    global.LoadTypeSets();
    return true;
  }();
  (void)loaded;
  return global;
}

std::unique_ptr<TProjekt> MakeLargeModelOn(int32_t platform, const ModelShape& shape) {
  TGlobal& g = BenchPlatforms();
  // Projects receive a pointer into the shared settings object, which therefore has to outlive
  // them.
  auto p = std::make_unique<TProjekt>(&g.Models, g.MakeProjectDefaults());
  p->SetServer(platform);
  MakeLargeModel(*p, shape);
  static const char* const kCodes[] = {"INTEGER",        "VARCHAR", "DECIMAL",   "DATE;TIMESTAMP",
                                       "BIGINT;INTEGER", "CHAR",    "TIMESTAMP", "SMALLINT"};
  int32_t ids[8];
  for (int i = 0; i < 8; ++i) {
    const TTyp* t = p->Types->FindTypeByCodes(kCodes[i]);
    // A platform with none of the listed codes falls back to its first type, so its type list must
    // not be empty.
    ids[i] = t ? t->ID : p->Types->Get(0)->ID;
  }
  for (TAtribut& a : p->Attributes) {
    // Provisional numbers 1 to 8 become indexes 0 to 7. This has to precede the migration below,
    // so that the copies are derived from attributes with their final types.
    a.IDTYPE = ids[(a.IDTYPE - 1) & 7];
    a.LENGTH = 40;
    a.DECIMAL = 2;
  }
  p->MigrateAllEntities();
  return p;
}

std::unique_ptr<TProjekt> MakeDiagramModel(int entities) {
  constexpr int32_t kFirebird3 = 80, kColumns = 45, kCellWidth = 320, kCellHeight = 480;
  ModelShape shape;
  shape.entities = entities;
  // The division comes first and drops the remainder: 2,000 entities give 2,400 relationships, and
  // 2,004 give the same.
  shape.relationships = entities / 5 * 6;
  auto project = MakeLargeModelOn(kFirebird3, shape);
  EnsureMainSubmodel(*project);
  project->Submodels.FindById(0)->LDATATYPE = true;
  int i = 0;
  for (TEntita& e : project->Entities) {
    // Cells fill row by row: entity 47 falls in column 2 of row 1, at x = 40 + 2 * 320 = 680 and y
    // = 40 + 480 = 520.
    e.POS = {40 + i % kColumns * kCellWidth, 40 + i / kColumns * kCellHeight};
    ++i;
  }
  return project;
}

}  // namespace dravelin::bench
