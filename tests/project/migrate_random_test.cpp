// The real key migration against the plain one on a few hundred random models and random edits:
// same attributes, same identifiers, same fields, same order.
#include <gtest/gtest.h>

#include <random>

#include "core/platform/dialogs.h"
#include "core/project/projekt.h"
#include "migrate_reference.h"

namespace dravelin {
namespace {

using Rng = std::mt19937;

int Pick(Rng& rng, int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

// Builds the same random model into a project (identical for identical seeds).
void BuildModel(TProjekt& p, Rng& rng) {
  static const char* kNames[] = {"id", "code", "Id", "name", " id ", "no"};
  const int entities = 3 + Pick(rng, 6);
  for (int i = 0; i < entities; ++i) {
    TEntita* e = p.Entities.AddNew();
    const int attrs = 1 + Pick(rng, 4);
    for (int j = 0; j < attrs; ++j) {
      TAtribut* a = p.Attributes.AddNew();
      a->IDENT = e->ID;
      a->NAME = kNames[Pick(rng, 6)];
      a->PK = Pick(rng, 2) == 0;
      a->UNIQUE = Pick(rng, 3) == 0;
      a->IDTYPE = Pick(rng, 4);
      a->LENGTH = Pick(rng, 30);
      a->COLNAME = Pick(rng, 3) ? "C" + std::to_string(a->ID) : "";
      a->DEFAULT = Pick(rng, 2) ? "0" : "";
      a->NOTNULL = Pick(rng, 2) == 0;
    }
    if (Pick(rng, 2)) {
      TAlterKey* k = p.AlterKeys.AddNew();
      k->IDENTITA = e->ID;
      for (const TAtribut& a : p.Attributes)
        if (a.IDENT == e->ID && Pick(rng, 2)) p.AlterKeyItems.AddNew()->IDALTERKEY = k->ID,
                                                p.AlterKeyItems.Get(p.AlterKeyItems.Count() - 1)->IDATR = a.ID;
    }
  }
  const int rels = Pick(rng, 2 * entities);
  for (int i = 0; i < rels; ++i) {
    int from = Pick(rng, entities), to = Pick(rng, entities);
    uint8_t kind = static_cast<uint8_t>(Pick(rng, 3));
    // identifying relationships only point down the list, so they never close a cycle
    if (kind == kIdentifying && from >= to) kind = kNonIdentifying;
    TRelace* r = p.Relations.AddRelation(p.Entities.Get(from)->ID, p.Entities.Get(to)->ID);
    r->TYPEREL = kind;
    r->ParentKeyKind = static_cast<uint8_t>(Pick(rng, 4) == 0 ? Pick(rng, 3) : 0);
    if (r->ParentKeyKind == kUniqueAttribute) r->ParentKeyId = 1 + Pick(rng, p.Attributes.Count());
    if (r->ParentKeyKind == kAlternateKey) r->ParentKeyId = 1 + Pick(rng, p.AlterKeys.Count() + 1);
  }
  // an index column on some attributes, so that deletions take columns along
  for (const TAtribut& a : p.Attributes)
    if (Pick(rng, 4) == 0) p.IndexItems.AddNew()->IDATR = a.ID;
}

// One random edit of the kind editors make between migrations.
void Edit(TProjekt& p, Rng& rng) {
  if (p.Attributes.Count() == 0 || p.Relations.Count() == 0) return;
  TAtribut* a = p.Attributes.Get(Pick(rng, p.Attributes.Count()));
  TRelace* r = p.Relations.Get(Pick(rng, p.Relations.Count()));
  switch (Pick(rng, 9)) {
    case 0:
      if (!a->IsForeignKey()) a->PK = !a->PK;
      break;
    case 1:
      a->COLNAME = "R" + std::to_string(Pick(rng, 5));
      break;
    case 2:
      a->DEFAULT = "D" + std::to_string(Pick(rng, 3));
      break;
    case 3:
      if (r->TYPEREL != kIdentifying) r->TYPEREL = static_cast<uint8_t>(1 + Pick(rng, 2));
      else r->TYPEREL = kNonIdentifying;
      break;
    case 4:
      p.TakeAttributeSnapshots();
      break;
    case 5:
      if (!a->IsForeignKey()) a->UNIQUE = !a->UNIQUE;
      break;
    case 6:
      a->ROLENAME = Pick(rng, 2) ? "role" : "";
      break;
    case 7:
      // a copy moved to another entity, as a hand-edited file may have it
      a->IDENT = p.Entities.Get(Pick(rng, p.Entities.Count()))->ID;
      break;
    default:
      // removed behind the model's back: its copies dangle until their parent migrates
      p.Relations.DeleteById(r->ID);
      break;
  }
}

TEST(MigrateKeysReference, RandomModelsAndEditsAgree) {
  ScriptedDialogs dialogs;  // the error boxes of dangling keys are answered OK
  ScopedDialogs scope(dialogs);
  for (int seed = 0; seed < 300; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Rng build_a(seed), build_b(seed);
    TProjekt real, ref;
    BuildModel(real, build_a);
    BuildModel(ref, build_b);
    Rng pick(seed * 7 + 1);
    const uint8_t mode = pick() % 2 ? 3 : 0;
    const uint8_t sync = static_cast<uint8_t>(pick() % 3);
    real.KeyMigrationMode = ref.KeyMigrationMode = mode;
    real.SYNCHRONIZATION = ref.SYNCHRONIZATION = sync;
    for (int step = 0; step < 12; ++step) {
      if (step > 0) {
        Rng edit_a(seed * 1000 + step), edit_b(seed * 1000 + step);
        Edit(real, edit_a);
        Edit(ref, edit_b);
      }
      const int i = static_cast<int>(pick() % real.Entities.Count());
      const bool recompute = pick() % 2;
      const int32_t id = real.Entities.Get(i)->ID;
      real.MigrateKeys(id, true, recompute);
      ReferenceMigrateKeys(ref, id, true, recompute);
      ExpectSameModel(real, ref);
      if (HasFatalFailure()) return;
    }
  }
}

TEST(MigrateKeysReference, MigratingEveryEntityAgreesWithOneCallEach) {
  for (int seed = 0; seed < 100; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Rng build_a(seed), build_b(seed);
    TProjekt real, ref;
    BuildModel(real, build_a);
    BuildModel(ref, build_b);
    real.KeyMigrationMode = ref.KeyMigrationMode = seed % 2 ? 3 : 0;
    ASSERT_TRUE(real.MigrateAllEntities());
    for (const TEntita& e : ref.Entities) ReferenceMigrateKeys(ref, e.ID, true, true);
    ExpectSameModel(real, ref);
    if (HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace dravelin
