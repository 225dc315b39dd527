// Key migration reuses the links its last run left when nothing linked changed since; an edit of a
// link field made directly between runs must still be seen, with the result of a rebuild.
#include <gtest/gtest.h>

#include <functional>

#include "core/platform/dialogs.h"
#include "migrate_reference.h"
#include "model_fixture.h"

namespace dravelin {
namespace {

using testing::AddEntityWith;
using testing::AttributeNamed;
using testing::AttributesOf;

// A → B identifying, B → C identifying, A → C non-identifying, with copies derived.
struct Chain {
  TProjekt p;
  TEntita *a, *b, *c;
  TRelace *ab, *bc, *ac;
  Chain(uint8_t mode, bool reference) {
    p.KeyMigrationMode = mode;
    a = AddEntityWith(p, "A", {"*a1", "*a2", "note"});
    b = AddEntityWith(p, "B", {"*b1", "x"});
    c = AddEntityWith(p, "C", {"*c1"});
    ab = p.Relations.AddRelation(a->ID, b->ID);
    bc = p.Relations.AddRelation(b->ID, c->ID);
    ac = p.Relations.AddRelation(a->ID, c->ID);
    ac->TYPEREL = kNonIdentifying;
    for (TEntita* e : {a, b, c}) Migrate(e->ID, reference);
  }
  void Migrate(int32_t entity, bool reference) {
    if (reference)
      ReferenceMigrateKeys(p, entity, true, true);
    else
      p.MigrateKeys(entity, true, true);
  }
  TAtribut* CopyIn(TEntita* e, const char* name) { return AttributeNamed(p, e, name); }
};

TEST(RecordedLinks, DirectEditsBetweenMigrationsAreSeen) {
  struct Case {
    const char* edit;
    std::function<void(Chain&)> apply;
  };
  const Case cases[] = {
      {"key flag of a copy cleared", [](Chain& m) { m.CopyIn(m.b, "a1")->PK = false; }},
      {"relationship made non-identifying", [](Chain& m) { m.ab->TYPEREL = kNonIdentifying; }},
      {"relationship migrates nothing", [](Chain& m) { m.ab->TYPEREL = kNoMigration; }},
      {"copy moved to another entity", [](Chain& m) { m.CopyIn(m.b, "a2")->IDENT = m.c->ID; }},
      {"relationship pointed at another child", [](Chain& m) { m.ab->IDENTTO = m.c->ID; }},
      {"relationship removed", [](Chain& m) { m.p.Relations.DeleteById(m.ab->ID); }},
      {"copy carried by another relationship", [](Chain& m) { m.CopyIn(m.b, "a1")->IDFKREL = m.ac->ID; }},
      {"copy of another source", [](Chain& m) { m.CopyIn(m.c, "a1")->IDFKATR = m.CopyIn(m.a, "note")->ID; }},
      {"attribute given a new identifier", [](Chain& m) { m.CopyIn(m.a, "a1")->ID = 90; }},
      {"entity given a new identifier", [](Chain& m) { m.b->ID = 91; }},
      {"attribute appended", [](Chain& m) {
         TAtribut* k = m.p.Attributes.AddNew();
         k->IDENT = m.a->ID;
         k->NAME = "a3";
         k->PK = true;
       }},
      {"key migration mode changed", [](Chain& m) { m.p.KeyMigrationMode = 3 - m.p.KeyMigrationMode; }},
      {"further source added", [](Chain& m) { m.CopyIn(m.c, "a1")->AddFkSource(m.CopyIn(m.b, "b1")->ID, m.bc->ID); }},
  };
  ScriptedDialogs dialogs;  // a removed relationship leaves a dangling key: its box is answered
  ScopedDialogs scope(dialogs);
  for (uint8_t mode : {uint8_t{0}, uint8_t{3}}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.edit) + ", mode " + std::to_string(mode));
      Chain real(mode, false), ref(mode, true);
      // a second run of the real one starts from the links the first left
      real.Migrate(real.a->ID, false);
      ref.Migrate(ref.a->ID, true);
      c.apply(real);
      c.apply(ref);
      for (Chain* m : {&real, &ref})
        for (int32_t id : {m->a->ID.value(), m->b->ID.value()}) m->Migrate(id, m == &ref);
      ExpectSameModel(real.p, ref.p);
      if (HasFatalFailure()) return;
    }
  }
}

}  // namespace
}  // namespace dravelin
