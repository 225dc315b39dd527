/*
 * Tests TSchranka, which carries a part of a model from one project to another. A copy is made by
 * StartCopy, CopyObject for each object and FinishCopy, and is then readable through Fragment.
 * Paste prepares objects for a target project, with new IDs, shifted positions and converted
 * types, readable through Pasted; PasteIntoProject also adds them to the target and migrates keys.
 * The fragment can instead travel as XML bytes or be read from a binary stream, and input that is
 * refused must leave the previous fragment as it was. Clipboard supplies two projects on different
 * platforms, and ClipboardChain adds linked tables to the source.
 */
#include "core/project/schranka.h"

#include <gtest/gtest.h>

#include <unordered_set>

#include "core/files/model_dump.h"
#include "core/format/stream.h"
#include "core/platforms/list_sady.h"
#include "core/project/clipboard_bytes.h"
#include "core/project/convert_model.h"
#include "core/project/list_models.h"
#include "core/project/paste.h"
#include "core/project/projekt.h"
#include "project/model_fixture.h"
#include "project/platform_fixture.h"

namespace dravelin {
namespace {

using testing::AddEntityWith;
using testing::AttributeNamed;
using testing::AttributesOf;
using testing::Server;
using testing::Type;

// Every field of every object of the fragment, one line per object, in list order.
std::vector<std::string> Describe(const FragmentLists& f) {
  // Comparing two such vectors compares whole fragments, including IDs, GUIDs and the order of
  // objects. A difference appears as the text of the object concerned.
  std::vector<std::string> out;
  for (const TListCleared* list : f.All())
    for (int i = 0; i < list->Count(); ++i) {
      const TBase& b = *list->Get(i);
      std::string line = std::string(b.ClassName()) + " " + std::to_string(b.ID) + " " +
                         b.NAME.str() + " " + b.GUID.ToString();
      b.DescribeFields([&](const char* name, const std::string& value) {
        line += std::string(" ") + name + "=" + value;
      });
      out.push_back(line);
    }
  return out;
}

// A set drops duplicates, so comparing its size with the list's Count shows whether the IDs are
// unique. The sets also serve to look up whether a reference has a target.
template <class List>
std::unordered_set<int32_t> Ids(const List& list) {
  std::unordered_set<int32_t> ids;
  for (const auto& item : list) ids.insert(item.ID);
  return ids;
}

// Platform 1 is the source; platform 2 has other types, wants unique index names and has
// INTEGER (ID 13, default length 9) as its default type.
class Clipboard : public ::testing::Test {
 protected:
  Clipboard() {
    // The type strings of platform 1 decide the conversions: MONEY lists "decimal,30,6" and then
    // "numeric,20,2" as fallbacks, and GEOMETRY lists none. Platform 3 has no types at all, so its
    // default type 99 names nothing.
    shipped.ReadDefinitions(
        "<SERVERS>" +
            Server(1, "Source",
                   Type(1, "VARCHAR", "VARCHAR", "", true, 1, 1000, 50) +
                       Type(3, "MONEY", "MONEY", "decimal,30,6;numeric,20,2", false, 0, 0, 0) +
                       Type(5, "GEOMETRY", "GEOMETRY", "", false, 0, 0, 0) +
                       Type(6, "INT", "INT", "", false, 0, 0, 0),
                   6, "lIndexStandSupp 1\n") +
            Server(2, "Narrow",
                   Type(10, "VARCHAR2", "VARCHAR", "", true, 1, 255, 30) +
                       Type(11, "NUMBER", "numeric", "", true, 1, 38, 10, true, 0, 10, 0) +
                       Type(13, "INTEGER", "INT", "", true, 0, 0, 9),
                   13, "lIndexStandSupp 1\nlIndexNameUnique 1\n") +
            Server(3, "NoTypes", "", 99, "") + "</SERVERS>",
        "ts2");
    shipped.RebuildVariables();
    models.SetTypeSets(&shipped, nullptr);
    source.SetServer(1);
    target.SetServer(2);
  }

  // Copies the entities of those names from the source and finishes the copy.
  void Copy(std::initializer_list<const char*> names) {
    clip.StartCopy(source);
    // Each name must belong to an entity of the source, because the pointer found is dereferenced.
    // The order of the names is the order of the entities in the fragment.
    for (const char* name : names) clip.CopyObject(*source.Entities.FindByName(name));
    clip.FinishCopy();
  }

  // Gives every attribute of the source a type (INT) so that pastes onto platform 2 convert.
  void TypeAll() {
    // Only attributes without a type are touched. Call this after the relationships are made, so
    // that the migrated key copies get a type as well.
    for (TAtribut& a : source.Attributes)
      if (a.IDTYPE == 0) a.IDTYPE = 6;
  }

  // The projects are declared after the models list they join, and clip after the projects it
  // copies from. Destruction runs the other way round, so nothing outlives what it refers to.
  tlist_sady shipped;
  TListModels models;
  TProjekt source{&models};
  TProjekt target{&models};
  TSchranka clip;
};

TEST_F(Clipboard, CopyCarriesDomainValuesAndCutsLinksToEntitiesLeftBehind) {
  TEntita* p = AddEntityWith(source, "P", {"*id"});
  TEntita* c = AddEntityWith(source, "C", {"*cid", "x"});
  TEntita* d = AddEntityWith(source, "D", {"*did"});
  // AddRelationship also migrates keys. C receives id as a plain foreign key column, and D
  // receives id from P and cid from C, both in its primary key. These three copies are what the
  // loop at the end looks for.
  source.AddRelationship(p->ID, c->ID, kNonIdentifying);
  source.AddRelationship(p->ID, d->ID, kIdentifying);
  source.AddRelationship(c->ID, d->ID, kIdentifying);
  TDict_item* domain = source.Dictionary.AddNew();
  domain->IDTYPE = 1;
  domain->LENGTH = 77;
  domain->CHECK = "x > 0";
  domain->DEFAULT = "1";
  // x itself has no type, length, check or default; they exist only in the domain. The copy must
  // hold the domain's values as well as the reference, so that it can be pasted where the domain
  // is missing.
  AttributeNamed(source, c, "x")->IDDICT = domain->ID;
  TIndex* index = source.Indexes.AddNew();
  index->IDENT = c->ID;
  TIndex_item* column = source.IndexItems.AddNew();
  column->IDINDEX = index->ID;
  column->IDATR = AttributeNamed(source, c, "x")->ID;
  TAlterKey* key = source.AlterKeys.AddNew();
  key->IDENTITA = d->ID;
  TAlterKeyItem* item = source.AlterKeyItems.AddNew();
  item->IDALTERKEY = key->ID;
  item->IDATR = AttributeNamed(source, d, "did")->ID;
  // Makes sure D starts out dependent, or the check that the copied D is still dependent would
  // show nothing.
  ASSERT_TRUE(d->DEPENDENT);

  Copy({"C", "D"});

  const FragmentLists& f = clip.Fragment();
  EXPECT_EQ(f.Entities.Count(), 2);
  ASSERT_EQ(f.Relations.Count(), 1);  // C → D only
  EXPECT_EQ(f.Relations.Get(0)->IDENTFROM, c->ID);
  EXPECT_EQ(f.Indexes.Count(), 1);
  EXPECT_EQ(f.IndexItems.Count(), 1);
  EXPECT_EQ(f.AlterKeys.Count(), 1);
  EXPECT_EQ(f.AlterKeyItems.Count(), 1);
  // Objects keep their source IDs inside the fragment; new ones are given only when pasting. That
  // is why source IDs can be used for lookups here.
  const TAtribut* x = f.Attributes.FindById(AttributeNamed(source, c, "x")->ID);
  EXPECT_EQ(x->IDDICT, domain->ID);
  EXPECT_EQ(x->IDTYPE, 1);
  EXPECT_EQ(x->LENGTH, 77);
  EXPECT_EQ(x->CHECK, "x > 0");
  EXPECT_EQ(x->DEFAULT, "1");
  // The loop skips attributes that match no case, so it would pass even if the columns were
  // missing. The counters prove that the two cut links and the kept one were really met.
  int plain = 0, kept = 0;
  for (const TAtribut& a : f.Attributes) {
    if (a.NAME.str() != "id" && a.NAME.str() != "cid") continue;
    if (a.IDENT == c->ID && a.NAME.str() == "id") {  // from P, left behind: a plain column
      EXPECT_FALSE(a.IsForeignKey());
      EXPECT_EQ(a.IDFKREL, 0);
      EXPECT_EQ(a.IDFKENT, 0);
      EXPECT_FALSE(a.PK);
      ++plain;
    }
    if (a.IDENT == d->ID && a.NAME.str() == "id") {  // P's key in D: still in D's key
      EXPECT_FALSE(a.IsForeignKey());
      EXPECT_TRUE(a.PK);
      ++plain;
    }
    if (a.IDENT == d->ID && a.NAME.str() == "cid") {  // C's key in D: C was copied too
      EXPECT_TRUE(a.IsForeignKey());
      EXPECT_EQ(a.IDFKREL, f.Relations.Get(0)->ID);
      ++kept;
    }
  }
  EXPECT_EQ(plain, 2);
  EXPECT_EQ(kept, 1);
  EXPECT_TRUE(f.Entities.FindById(d->ID)->DEPENDENT);  // the child of C → D, identifying
  EXPECT_FALSE(f.Entities.FindById(c->ID)->DEPENDENT);
  EXPECT_FALSE(clip.HoldsOneObject());
  EXPECT_FALSE(clip.IsEmpty());
}

TEST_F(Clipboard, PastingTwiceIntoItsOwnProjectShiftsAndNumbersTheCopies) {
  TEntita* e = AddEntityWith(source, "E", {"*id", "typed"});
  e->POS = {100, 200};
  TEntita* f = AddEntityWith(source, "F", {"*fid"});
  f->POS = {50, 60};
  TRelace* r = source.AddRelationship(e->ID, f->ID, kNonIdentifying);
  r->NAME = "R";
  TIndex* index = source.Indexes.AddNew();
  index->IDENT = e->ID;
  index->NAME = "IX";
  TDict_item* domain = source.Dictionary.AddNew();
  domain->IDTYPE = 1;
  AttributeNamed(source, e, "typed")->IDDICT = domain->ID;
  TFreetext* text = source.FreeTexts.AddNew();
  text->POS = {7, 8};
  clip.StartCopy(source);
  // The relationship and the index are not copied by hand: FinishCopy gathers what belongs to the
  // chosen entities. Free text stands alone and has to be passed itself.
  clip.CopyObject(*e);
  clip.CopyObject(*f);
  clip.CopyObject(*text);
  clip.FinishCopy();

  // The paste count starts at 1 and is raised for each paste, so the first copy is number 2.
  // Shifts are measured from the original, not from the last paste: E at (100, 200) goes to (110,
  // 210) and then to (115, 215).
  for (int n : {2, 3}) {
    PasteIntoProject(source, clip, true);
    const FragmentLists& p = clip.Pasted();
    SCOPED_TRACE(n);
    EXPECT_EQ(p.Entities.Get(0)->NAME.str(), "E" + std::to_string(n));
    EXPECT_EQ(p.Entities.Get(0)->PHNAME.str(), "E" + std::to_string(n));
    EXPECT_EQ(p.Entities.Get(0)->POS, (TPoint{100 + 5 * n, 200 + 5 * n}));
    EXPECT_EQ(p.FreeTexts.Get(0)->POS, (TPoint{7 + 5 * n, 8 + 5 * n}));
    EXPECT_EQ(p.Relations.Get(0)->NAME.str(), "R" + std::to_string(n));
    EXPECT_EQ(p.Indexes.Get(0)->NAME.str(), "IX");  // the platform allows repeated index names
    const TAtribut* typed = AttributeNamed(source, p.Entities.Get(0), "typed");
    EXPECT_EQ(typed->IDDICT, domain->ID);  // the domain is there: kept, the type comes from it
    EXPECT_EQ(typed->IDTYPE, 0);
  }
  // Two originals and two pastes of two entities make six. Equal set sizes show that no pasted
  // object took an ID already in use.
  EXPECT_EQ(source.Entities.Count(), 6);
  EXPECT_EQ(Ids(source.Entities).size(), 6u);
  EXPECT_EQ(Ids(source.Attributes).size(), static_cast<size_t>(source.Attributes.Count()));
  EXPECT_TRUE(source.Modified);

  // PlaceAt moves the pasted group as a whole. After paste 3 the text lies at (22, 23) and E at
  // (115, 215); with the text moved to the origin, E lands at (115 - 22, 215 - 23) = (93, 192).
  clip.PlaceAt({0, 0});
  EXPECT_EQ(clip.Pasted().FreeTexts.Get(0)->POS, (TPoint{0, 0}));  // the top-left object
  EXPECT_EQ(clip.Pasted().Entities.Get(0)->POS, (TPoint{93, 192}));
}

TEST_F(Clipboard, PastingOntoAnotherPlatformConvertsEveryType) {
  struct Case {
    int type, length, decimals;
    int want_type, want_length, want_decimals;
  } cases[] = {
      {1, 300, 0, 10, 255, 0},  // same code, clamped to the target's range
      {1, 40, 0, 10, 40, 0},
      {3, 0, 0, 11, 20, 2},  // the first fallback the target has, with its parameters
      {5, 3, 3, 13, 9, 0},   // no counterpart: the default type with its default length
      {77, 3, 3, 13, 9, 0},  // a type the source platform does not have
  };
  TEntita* e = AddEntityWith(source, "E", {});
  // The attributes are added in the order of the cases, and pasting keeps that order, so the
  // result at index i belongs to case i. The attribute typed by its domain comes after them all.
  for (const Case& c : cases) {
    TAtribut* a = source.Attributes.AddNew();
    a->IDENT = e->ID;
    a->IDTYPE = c.type;
    a->LENGTH = c.length;
    a->DECIMAL = c.decimals;
  }
  TDict_item* domain = source.Dictionary.AddNew();
  // The domain has type 3, so its attribute follows the MONEY fallbacks: platform 2 has nothing
  // for "decimal", but NUMBER answers to "numeric", hence type 11.
  domain->IDTYPE = 3;
  TAtribut* by_domain = source.Attributes.AddNew();
  by_domain->IDENT = e->ID;
  by_domain->IDDICT = domain->ID;
  Copy({"E"});

  clip.Paste(target, false);

  const FragmentLists& p = clip.Pasted();
  ASSERT_EQ(p.Attributes.Count(), static_cast<int>(std::size(cases)) + 1);
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    const TAtribut* a = p.Attributes.Get(static_cast<int>(i));
    EXPECT_EQ(a->IDTYPE, cases[i].want_type);
    EXPECT_EQ(a->LENGTH, cases[i].want_length);
    EXPECT_EQ(a->DECIMAL, cases[i].want_decimals);
  }
  const TAtribut* converted_domain = p.Attributes.Get(static_cast<int>(std::size(cases)));
  EXPECT_EQ(converted_domain->IDDICT, 0);  // the target has no such domain
  EXPECT_EQ(converted_domain->IDTYPE, 11);
  EXPECT_EQ(clip.TargetServer, 2);

  // a target without a default type refuses before anything changes
  TProjekt broken{&models};
  broken.SetServer(3);
  // A refused paste must not use up a number, or the next successful one would be named and
  // shifted one step too far.
  const int count = clip.PasteCount;
  EXPECT_THROW(clip.Paste(broken, false), EConversionError);
  EXPECT_EQ(clip.PasteCount, count);
  // Still 0, so the refusal came before any ID was drawn from the target's attribute list.
  EXPECT_EQ(broken.Attributes.LastId(), 0);
}

// A ← B ← C identifying, A ← D non-identifying, B's alternate key referenced by E.
class ClipboardChain : public Clipboard {
 protected:
  // The relationships are made before the index, so the index spans C's own c1 and note as well as
  // the migrated a1, a2 and b1. Typing follows for the same reason: the migrated copies need a
  // type too. The snapshots come last and therefore see the finished attributes.
  ClipboardChain() {
    a = AddEntityWith(source, "A", {"*a1", "*a2"});
    b = AddEntityWith(source, "B", {"*b1"});
    c = AddEntityWith(source, "C", {"*c1", "note"});
    d = AddEntityWith(source, "D", {"*d1"});
    source.AddRelationship(a->ID, b->ID, kIdentifying);
    source.AddRelationship(b->ID, c->ID, kIdentifying);
    source.AddRelationship(a->ID, d->ID, kNonIdentifying);
    TIndex* index = source.Indexes.AddNew();
    index->IDENT = c->ID;
    for (TAtribut* x : AttributesOf(source, c)) {
      TIndex_item* column = source.IndexItems.AddNew();
      column->IDINDEX = index->ID;
      column->IDATR = x->ID;
    }
    TypeAll();
    source.TakeAttributeSnapshots();
  }

  TEntita *a, *b, *c, *d;
};

TEST_F(ClipboardChain, EveryPastedReferenceNamesAPastedObject) {
  Copy({"A", "B", "C", "D"});
  clip.Paste(target, true);
  const FragmentLists& p = clip.Pasted();
  // The sets are taken from the pasted lists alone, so a reference to some other object, one of
  // the target's own for instance, does not count as resolved.
  const auto entities = Ids(p.Entities), attributes = Ids(p.Attributes),
             relations = Ids(p.Relations), indexes = Ids(p.Indexes);
  int foreign_keys = 0;
  for (const TAtribut& x : p.Attributes) {
    EXPECT_TRUE(entities.contains(x.IDENT));
    if (!x.IsForeignKey()) continue;
    ++foreign_keys;
    EXPECT_TRUE(attributes.contains(x.IDFKATR));
    EXPECT_TRUE(relations.contains(x.IDFKREL));
    EXPECT_TRUE(entities.contains(x.IDFKENT));
  }
  // Guards the loop above against passing for lack of foreign keys. B holds a1 and a2, C holds a1,
  // a2 and b1, and D holds a1 and a2, which makes 7.
  EXPECT_EQ(foreign_keys, 2 + 3 + 2);  // A's key in B; A's and B's in C; A's in D
  for (const TRelace& r : p.Relations)
    EXPECT_TRUE(entities.contains(r.IDENTFROM) && entities.contains(r.IDENTTO));
  for (const TIndex_item& i : p.IndexItems)
    EXPECT_TRUE(indexes.contains(i.IDINDEX) && attributes.contains(i.IDATR));
  for (const TIndex& x : p.Indexes) EXPECT_TRUE(entities.contains(x.IDENT));
}

TEST_F(ClipboardChain, ForeignKeysStayForeignKeysAfterKeyMigrationInTheTarget) {
  // the target already has a table of the same name; without rename both stay, apart by ID
  TEntita* existing = AddEntityWith(target, "A", {"*other"});
  // Building the target's own table may have set the flag; it is reset so that the later check
  // speaks for the paste alone.
  target.SetModified(false);
  Copy({"A", "B", "C", "D"});

  const PasteResult result = PasteIntoProject(target, clip, false);

  ASSERT_EQ(result.entities.size(), 4u);
  EXPECT_EQ(result.relationships, 3);
  EXPECT_TRUE(target.Modified);
  EXPECT_EQ(target.Entities.Count(), 5);
  EXPECT_EQ(Ids(target.Entities).size(), 5u);
  EXPECT_EQ(Ids(target.Attributes).size(), static_cast<size_t>(target.Attributes.Count()));
  // The target's own A still has its single column: pasting a table of the same name does not
  // merge the two.
  EXPECT_EQ(AttributesOf(target, existing).size(), 1u);
  EXPECT_EQ(target.Entities.FindById(result.entities[0])->NAME.str(), "A");
  // each pasted table has the columns of its source, the keys it carried among them
  const TEntita* sources[] = {a, b, c, d};
  // result.entities follows the order in which the tables were copied, so entry i matches
  // sources[i].
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(sources[i]->NAME.str());
    const TEntita* pasted = target.Entities.FindById(result.entities[i]);
    const auto before = AttributesOf(source, sources[i]);
    const auto after = AttributesOf(target, pasted);
    // The sizes are asserted, not just expected, because the loop below indexes both vectors with
    // the same k.
    ASSERT_EQ(after.size(), before.size());
    for (size_t k = 0; k < before.size(); ++k) {
      EXPECT_EQ(after[k]->NAME.str(), before[k]->NAME.str());
      EXPECT_EQ(after[k]->IsForeignKey(), before[k]->IsForeignKey());
      EXPECT_EQ(static_cast<bool>(after[k]->PK), static_cast<bool>(before[k]->PK));
      if (after[k]->IsForeignKey()) {
        // The parent must be one of the tables just pasted. A link resolved by name could reach
        // the target's own A instead, which has the same name.
        EXPECT_NE(std::find(result.entities.begin(), result.entities.end(),
                            static_cast<int32_t>(after[k]->IDFKENT)),
                  result.entities.end());
      }
      EXPECT_EQ(after[k]->IDTYPE, 13);  // INT became INTEGER
    }
    EXPECT_EQ(pasted->DEPENDENT, sources[i]->DEPENDENT);
  }
  // a second migration finds nothing to change
  const TextLines dump = DumpModel(target);
  target.MigrateAllEntities();
  // Migration rebuilds key copies from the relationships, so a wrongly linked pasted column would
  // be dropped or doubled here and the dumps would differ.
  EXPECT_EQ(DumpModel(target), dump);
}

TEST_F(ClipboardChain, APasteThatWouldCloseAnIdentifyingCycleAddsNothing) {
  // Together with A → B and B → C this closes a ring of identifying relationships, in which each
  // key would have to contain itself.
  TRelace* back = source.Relations.AddRelation(c->ID, a->ID);  // made without key migration
  back->TYPEREL = kIdentifying;
  Copy({"A", "B", "C"});
  // The target is given some content, so the comparison of dumps also shows that existing objects
  // survive the refused paste.
  AddEntityWith(target, "T", {"*t"});
  target.SetModified(false);
  const TextLines before = DumpModel(target);

  EXPECT_THROW(PasteIntoProject(target, clip, true), EFragmentError);

  // The dump covers the model's content and the flag is checked apart from it: a refused paste
  // must not make the project look edited either.
  EXPECT_EQ(DumpModel(target), before);
  EXPECT_FALSE(target.Modified);
}

TEST_F(ClipboardChain, TheFragmentTravelsThroughTheClipboardBytes) {
  TFreetext* text = source.FreeTexts.AddNew();
  // The text holds a letter outside ASCII, markup characters and "]]>", the sequence that ends a
  // CDATA section in XML, so it comes back intact only if encoding and escaping both work.
  text->TEXT = {"poznámka", "<b> & ]]>"};
  clip.StartCopy(source);
  for (const TEntita& e : source.Entities) clip.CopyObject(e);
  clip.CopyObject(*text);
  clip.FinishCopy();

  const std::string bytes = FragmentToBytes(clip);
  TSchranka other;
  FragmentFromBytes(other, bytes);

  EXPECT_EQ(other.SourceServer, 1);
  // A pointer means nothing in another process, so what was read knows its source only by platform
  // number. The name is then looked up in the type set.
  EXPECT_EQ(other.SourceProject, nullptr);
  // Writing the read fragment again must give the same bytes, which covers all the written fields
  // without listing them.
  EXPECT_EQ(FragmentToBytes(other), bytes);
  EXPECT_EQ(other.Fragment().FreeTexts.Count(), 1);
  EXPECT_EQ(other.Fragment().FreeTexts.Get(0)->TEXT, text->TEXT);
  EXPECT_EQ(other.Fragment().Entities.Count(), 4);
  EXPECT_EQ(other.SourcePlatformName(shipped), "Source");

  // what was read pastes as the original does
  clip.Paste(target, true);
  other.Paste(target, true);
  EXPECT_EQ(other.Pasted().Attributes.Count(), clip.Pasted().Attributes.Count());
  for (int i = 0; i < clip.Pasted().Attributes.Count(); ++i)
    EXPECT_EQ(other.Pasted().Attributes.Get(i)->IsForeignKey(),
              clip.Pasted().Attributes.Get(i)->IsForeignKey());
}

TEST_F(ClipboardChain, DamagedBytesChangeNothing) {
  Copy({"A", "B"});
  const std::string good = FragmentToBytes(clip);
  // The first five inputs fail as text or XML, for example by being cut short or by a byte that is
  // not UTF-8. The next two have a wrong root or a number that is none. The rest are well formed
  // but inconsistent: an attribute of entity 2 where only entity 1 exists, an ID used twice, or a
  // relationship, index column or alternate key that leads nowhere.
  const std::string cases[] = {
      "",
      "<FRAGMENT><ENT><ID>1</ID>",
      "no xml <",
      "<?xml version=\"1.0\" encoding=\"UTF-16\"?><FRAGMENT/>",
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><FRAGMENT><ENT><NAME>\xff</NAME></ENT></FRAGMENT>",
      "<OTHER/>",
      "<FRAGMENT><IDSERVER>x</IDSERVER></FRAGMENT>",
      "<FRAGMENT><ENT><ID>1</ID><ATR><ID>1</ID><IDENT>2</IDENT></ATR></ENT></FRAGMENT>",
      "<FRAGMENT><ENT><ID>1</ID></ENT><ENT><ID>1</ID></ENT></FRAGMENT>",
      "<FRAGMENT><ENT><ID>1</ID><REL><ID>1</ID><IDENTFROM>1</IDENTFROM><IDENTTO>9</IDENTTO></REL>"
      "</ENT></FRAGMENT>",
      "<FRAGMENT><ENT><ID>1</ID><INDEX><ID>1</ID><IDENT>1</IDENT><INDIT><ID>1</ID><IDINDEX>4"
      "</IDINDEX></INDIT></INDEX></ENT></FRAGMENT>",
      "<FRAGMENT><ENT><ID>1</ID><ALTERKEY><ID>1</ID><IDENTITA>3</IDENTITA></ALTERKEY></ENT>"
      "</FRAGMENT>",
  };
  for (const std::string& bytes : cases) {
    SCOPED_TRACE(bytes);
    EXPECT_THROW(FragmentFromBytes(clip, bytes), EFragmentError);
    // The same clip goes through all the cases, so the reader must build and check the new
    // fragment completely before replacing the old one.
    EXPECT_EQ(FragmentToBytes(clip), good);
  }
}

// The binary form, written here record by record as a gallery file of the stream form holds it.
TEST_F(ClipboardChain, TheBinaryFormReadsEveryRecordKind) {
  TFreetext* text = source.FreeTexts.AddNew();
  text->TEXT = {"t"};
  clip.StartCopy(source);
  for (const TEntita& e : source.Entities) clip.CopyObject(e);
  clip.CopyObject(*text);
  clip.FinishCopy();
  // Gives the physical names a value, so that the field by field comparison below would notice if
  // the stream lost them.
  for (TRelace& r : clip.Fragment().Relations) r.PhysicalName = "fk_" + r.NAME.str();

  auto stream_of = [&](const std::function<void(TStreamWriter&)>& extra) {
    TStreamWriter w;
    const FragmentLists& f = clip.Fragment();
    // The casts to the common base are needed because a braced list of different pointer types has
    // no single element type to deduce.
    for (const TListCleared* list : {static_cast<const TListCleared*>(&f.Entities),
                                     static_cast<const TListCleared*>(&f.Attributes),
                                     static_cast<const TListCleared*>(&f.Indexes),
                                     static_cast<const TListCleared*>(&f.IndexItems),
                                     static_cast<const TListCleared*>(&f.Relations),
                                     static_cast<const TListCleared*>(&f.FreeTexts)})
      list->WriteStream(w);
    w.Tag(119);
    w.Tag(1000);
    w.I32(7);
    w.Tag(501);
    // The extra records go after the valid ones and before the end tag. The reader has thus
    // already taken in a whole good fragment when it meets the damage.
    extra(w);
    w.Tag(1);
    w.Tag(4242);  // what follows the end tag is not read
    return w.TakeBytes();
  };

  const std::string bytes = stream_of([](TStreamWriter&) {});
  TSchranka other;
  TStreamReader reader(bytes);
  other.ReadStream(reader);
  // The reader stops right behind the end tag. The two bytes left over are the tag 4242, so a
  // fragment can be followed by other data in the same stream.
  EXPECT_EQ(reader.position(), bytes.size() - 2);
  EXPECT_EQ(other.SourceServer, 7);
  // the stream form has no alternate keys; everything else comes back field by field
  clip.Fragment().AlterKeys.Clear();
  clip.Fragment().AlterKeyItems.Clear();
  EXPECT_EQ(Describe(other.Fragment()), Describe(clip.Fragment()));

  const std::vector<std::string> kept = Describe(other.Fragment());
  // The damages are tried on other, which holds the fragment read above. Each must throw and leave
  // that fragment unchanged, so the next case starts from the same state.
  const std::function<void(TStreamWriter&)> damages[] = {
      [](TStreamWriter& w) { w.Tag(109); },  // a stamp: not a fragment's
      [](TStreamWriter& w) {
        w.Tag(119);
        w.Tag(1001);
        w.I32(1);
      },  // unknown field of its own
      [](TStreamWriter& w) {
        w.Tag(104);
        w.Tag(600);
        w.I32(999);
        w.Tag(1000);
        w.I32(12345);
        w.Tag(501);
      },  // an attribute of no entity
      [](TStreamWriter& w) {
        w.Tag(103);
        w.Tag(601);
        w.I32(100000);
      },  // string count too big
  };
  for (const auto& damage : damages) {
    std::string bad = stream_of(damage);
    TStreamReader r(bad);
    EXPECT_ANY_THROW(other.ReadStream(r));
    EXPECT_EQ(Describe(other.Fragment()), kept);
  }
  // Half of the stream ends before its end tag, which must be reported as an error, not accepted
  // as a shorter fragment.
  std::string cut = bytes.substr(0, bytes.size() / 2);
  TStreamReader r(cut);
  EXPECT_THROW(other.ReadStream(r), EStreamError);
  EXPECT_EQ(Describe(other.Fragment()), kept);
}

TEST_F(Clipboard, AssignAppendsTheFragmentAndTakesTheIdentity) {
  AddEntityWith(source, "E", {"*id"});
  Copy({"E"});
  // A value other than the starting 1, so that the check on other shows the count was really taken
  // over.
  clip.PasteCount = 4;
  TSchranka other;
  other.Assign(clip);
  // Assign appends, so the two descriptions are equal only because other was empty before.
  EXPECT_EQ(Describe(other.Fragment()), Describe(clip.Fragment()));
  EXPECT_EQ(other.PasteCount, 4);
  EXPECT_EQ(other.SourceServer, 1);
  EXPECT_EQ(other.SourceInstance, source.InstanceGUID);
  EXPECT_TRUE(other.HoldsOneObject());
  other.Clear();
  EXPECT_TRUE(other.IsEmpty());
  // Clear returns the count to 1, not 0, which makes the first paste of the next copy number 2
  // again.
  EXPECT_EQ(other.PasteCount, 1);
}

}  // namespace
}  // namespace dravelin
