// Which edits count as edits of the links: the fields that tie objects together, the key flag of
// a foreign-key copy and the make-up of the lists; nothing else, and no assignment of the value a
// field already holds.
#include <gtest/gtest.h>

#include <functional>

#include "core/model/atribut.h"
#include "core/model/link_id.h"
#include "core/model/relace.h"

namespace dravelin {
namespace {

// The smallest model with every kind of link: an attribute, its foreign-key copy and the
// relationship between their entities. The lists own the objects and the pointers merely refer to
// them, so after the case that deletes attribute 0, plain must not be used again.
struct Objects {
  TList_atrib attributes{nullptr};
  TList_relace relations{nullptr};
  TAtribut* plain;  // an attribute of entity 1
  TAtribut* copy;   // a foreign-key copy carried by relationship 1
  TRelace* relationship;
  Objects() {
    plain = attributes.AddNew();
    plain->IDENT = 1;
    copy = attributes.AddNew();
    copy->IDENT = 2;
    copy->SetForeignKey(plain->ID, 1, 1);
    copy->PK = true;
    // Gives the copy one further source, so that the cases can add the same pair again, rename it
    // or empty the list.
    copy->AddFkSource(7, 8);
    // The first relationship of a new list gets identifier 1, the number the copy was given above.
    relationship = relations.AddRelation(1, 2);
  }
};

TEST(LinkEdits, CountLinkChangesOnly) {
  struct Case {
    const char* edit;
    std::function<void(Objects&)> apply;
    bool counts;
  };
  // Several edits come in pairs, one that changes a link and a similar one that doesn't, so a
  // counter that moved on every assignment would fail. The flag taken from plain checks that
  // assigning one field to another counts like assigning a value.
  const Case cases[] = {
      {"entity of an attribute", [](Objects& o) { o.plain->IDENT = 5; }, true},
      {"the same entity again", [](Objects& o) { o.plain->IDENT = 1; }, false},
      {"source of a copy", [](Objects& o) { o.copy->IDFKATR = 9; }, true},
      {"relationship of a copy", [](Objects& o) { o.copy->IDFKREL = 9; }, true},
      {"parent of a copy", [](Objects& o) { o.copy->IDFKENT = 9; }, true},
      {"key flag of a copy", [](Objects& o) { o.copy->PK = false; }, true},
      {"key flag of a copy copied", [](Objects& o) { o.copy->PK = o.plain->PK; }, true},
      {"key flag of a plain attribute", [](Objects& o) { o.plain->PK = true; }, false},
      {"a further source", [](Objects& o) { o.copy->AddFkSource(7, 9); }, true},
      {"a further source already there", [](Objects& o) { o.copy->AddFkSource(7, 8); }, false},
      {"further sources renamed", [](Objects& o) { o.copy->ExtraFkSources.ReplaceSource(7, 3); },
       true},
      {"further sources emptied", [](Objects& o) { o.copy->ExtraFkSources.clear(); }, true},
      {"whole attribute assigned", [](Objects& o) { o.plain->Assign(*o.copy); }, true},
      {"parent of a relationship", [](Objects& o) { o.relationship->IDENTFROM = 3; }, true},
      {"child of a relationship", [](Objects& o) { o.relationship->IDENTTO = 3; }, true},
      {"kind of a relationship", [](Objects& o) { o.relationship->TYPEREL = kNoMigration; }, true},
      {"identifier", [](Objects& o) { o.plain->ID = 40; }, true},
      {"attribute appended", [](Objects& o) { o.attributes.AddNew(); }, true},
      {"attribute deleted", [](Objects& o) { o.attributes.DeleteAt(0); }, true},
      {"nothing deleted", [](Objects& o) { o.attributes.DeleteWhere([](const TAtribut&) { return false; }); },
       false},
      {"name", [](Objects& o) { o.plain->NAME = "other"; }, false},
      {"column name and type", [](Objects& o) { o.copy->COLNAME = "X"; o.copy->IDTYPE = 4; }, false},
      {"relationship's actions", [](Objects& o) { o.relationship->INTEGPARDELETE = 3; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edit);
    // New objects for each case, so an edit can't be affected by an earlier one.
    Objects o;
    // Read after the objects are built, because setting them up edits links as well.
    const uint64_t before = LinkEdits();
    c.apply(o);
    // Asks whether the counter changed, not by how much, so an edit such as a whole assignment may
    // count several times.
    EXPECT_EQ(LinkEdits() != before, c.counts);
  }
}

TEST(LinkEdits, LinkFieldsReadAndCompareAsTheirValues) {
  TAtribut a, b;
  a.IDENT = 3;
  // Assigns one link field to another, which has to copy the value as a plain number would.
  b.IDENT = a.IDENT;
  a.PK = true;
  b.PK = a.PK;
  EXPECT_TRUE(b.SameAs(a));
  // A link field converts to an ordinary integer without a cast.
  const int32_t entity = a.IDENT;
  EXPECT_EQ(entity, 3);
  b.IDFKREL = 4;
  EXPECT_FALSE(b.SameAs(a));
}

}  // namespace
}  // namespace dravelin
