/*
 * Checks the lists that own model objects: how they number, find, sort, copy and delete items, and
 * how they read and write them as a whole. AddNew creates and appends in one step, while
 * CreateItem gives an item the caller fills in and hands over with Append. Identifiers can also be
 * changed directly on an item, so lookups have to follow such changes as well as those made
 * through the list. The storage tests write one list and fill another from the result.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

#include "core/format/stream.h"
#include "core/format/xml_parser.h"
#include "core/model/atribut.h"
#include "core/model/entita.h"
#include "core/model/index.h"
#include "core/model/relace.h"
#include "core/model/security.h"
#include "core/platform/dialogs.h"

namespace dravelin {
namespace {

TEST(Lists, IdentifiersStartAt1AndContinueAfterTheLargestLoaded) {
  TList_entity list(nullptr);
  EXPECT_EQ(list.AddNew()->ID, 1);
  auto loaded = list.CreateItem();
  loaded->ID = 9;
  list.Append(std::move(loaded));
  auto other = list.CreateItem();
  other->ID = 3;
  list.Append(std::move(other));
  // Appended items keep the identifiers they bring, so the counter has to be moved past them. It
  // follows the largest and not the last: 1, 9 and 3 give 10.
  list.RecalcNextId();
  EXPECT_EQ(list.AddNew()->ID, 10);
  list.DeleteById(10);
  EXPECT_EQ(list.AddNew()->ID, 11);  // deleting never lowers the counter
}

TEST(Lists, IdentifierCounterWrapsAfterTheLargestIdentifier) {
  TList_entity list(nullptr);
  auto loaded = list.CreateItem();
  loaded->ID = INT32_MAX;
  list.Append(std::move(loaded));
  list.RecalcNextId();
  // The step past INT32_MAX goes to INT32_MIN, so negative identifiers are valid and numbering
  // goes on upwards from there.
  EXPECT_EQ(list.AddNew()->ID, INT32_MIN);
  EXPECT_EQ(list.AddNew()->ID, INT32_MIN + 1);
}

TEST(Lists, NewEntitiesAndRelationshipsGetDefaultNames) {
  TList_entity entities(nullptr);
  TEntita* e = entities.AddNew();
  EXPECT_EQ(e->NAME.str(), "Entita_1");
  EXPECT_EQ(e->PHNAME, "Entita_1");
  TList_relace rels(nullptr);
  TRelace* r = rels.AddRelation(4, 5);
  EXPECT_EQ(r->NAME.str(), "Relace_1");
  EXPECT_EQ(r->IDENTFROM, 4);
  EXPECT_EQ(r->IDENTTO, 5);
  TList_index indexes(nullptr);
  // AddNew sets these flags on new items, just as it names new entities and relationships.
  EXPECT_TRUE(indexes.AddNew()->STAND);
  TList_UserRole roles(nullptr);
  EXPECT_TRUE(roles.AddNew()->Generate);
}

TEST(Lists, LookupsStayInStepWithEveryChange) {
  TList_atrib list(nullptr);
  for (int i = 0; i < 6; ++i) list.AddNew()->IDENT = i % 2;
  // The identifiers are 1 to 6, so 4 is at index 3 and moves to 2 once the first item is gone.
  EXPECT_EQ(list.IndexOfId(4), 3);
  list.DeleteAt(0);
  EXPECT_EQ(list.IndexOfId(4), 2);
  EXPECT_EQ(list.IndexOfId(1), -1);
  list.Get(2)->ID = 40;  // an identifier changed in place
  EXPECT_EQ(list.IndexOfId(40), 2);
  EXPECT_EQ(list.FindById(4), nullptr);
  // True means that a belongs after b, so "less than" sorts in descending order.
  list.OnCompare = [](const TNewList&, const TBase* a, const TBase* b) { return a->ID < b->ID; };
  list.Sort();  // descending by ID
  EXPECT_EQ(list.IndexOfId(40), 0);
  // An index of -1, the answer of a failed IndexOfId, gives null, while one past the end throws.
  EXPECT_EQ(list.Get(-1), nullptr);
  EXPECT_THROW(list.Get(99), std::out_of_range);
  EXPECT_EQ(list.IndexOfId(-1), -1);
}

TEST(Lists, SortIsStableAndNeedsAnOrder) {
  TList_entity list(nullptr);
  // Gives a, b, a, b, a to identifiers 1 to 5, so the sorted list must hold 1, 3, 5 and then 2, 4,
  // with equal names in their old order.
  for (int i = 0; i < 5; ++i) list.AddNew()->PHNAME = i % 2 ? "b" : "a";
  EXPECT_THROW(list.Sort(), std::runtime_error);
  list.OnCompare = [](const TNewList&, const TBase* a, const TBase* b) {
    return static_cast<const TEntita*>(a)->PHNAME.str() > static_cast<const TEntita*>(b)->PHNAME.str();
  };
  list.Sort();
  std::vector<int> ids;
  for (const TEntita& e : list) ids.push_back(e.ID);
  EXPECT_EQ(ids, (std::vector<int>{1, 3, 5, 2, 4}));
  // With no item belonging after another, sorting has to leave the order alone.
  list.OnCompare = [](const TNewList&, const TBase*, const TBase*) { return false; };
  list.Sort();
  EXPECT_EQ(list.Get(0)->ID, 1);
}

TEST(Lists, FindByNameIsCaseSensitive) {
  TList_entity list(nullptr);
  list.AddNew()->NAME = "Orders";
  EXPECT_NE(list.FindByName("Orders"), nullptr);
  EXPECT_EQ(list.FindByName("ORDERS"), nullptr);
}

TEST(Lists, OwnerQueries) {
  TList_atrib list(nullptr);
  // Identifiers 1 to 3 belong to owner 7, and 4 and 5 to owner 8.
  for (int i = 0; i < 5; ++i) list.AddNew()->IDENT = i < 3 ? 7 : 8;
  EXPECT_EQ(list.CountOwned(7), 3);
  TTempList copies;
  list.CopyOwnedTo(8, copies);
  ASSERT_EQ(copies.Count(), 2);
  EXPECT_EQ(copies.Get(0)->ID, 4);  // identifiers are copied, not renewed
  EXPECT_NE(copies.Get(0), list.Get(3));
  list.DeleteOwned(7);
  EXPECT_EQ(list.Count(), 2);
  list.DeleteOwned(8);  // every item belongs to the owner: nothing skipped
  EXPECT_EQ(list.Count(), 0);
}

TEST(Lists, ApplyChangeFollowsTheMarkOfTheCopy) {
  TList_entity list(nullptr);
  list.AddNew()->NAME = "keep";
  list.AddNew()->NAME = "drop";
  TEntita added, gone, changed, fleeting;
  added.ID = list.NextId();
  added.NAME = "added";
  added.MarkNew();
  gone.ID = 2;
  gone.MarkDeleted();
  changed.ID = 1;
  changed.NAME = "changed";
  changed.MarkModified();
  fleeting.ID = list.NextId();
  fleeting.MarkNew();
  // Marked new and then deleted, so applying it must neither add an item nor look for one to
  // remove.
  fleeting.MarkDeleted();
  // Existing items are matched by identifier: 2 is removed, 1 is overwritten in place and the new
  // one goes to the end.
  for (const TEntita* w : {&added, &gone, &changed, &fleeting}) list.ApplyChange(*w);
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Get(0)->NAME.str(), "changed");
  EXPECT_EQ(list.Get(1)->NAME.str(), "added");
  EXPECT_EQ(list.Get(1)->ID, 3);
}

TEST(Lists, AllIdsUniqueAndCountLive) {
  TList_entity list(nullptr);
  list.AddNew();
  // The mark alone doesn't remove the item; it stays in the list and CountLive leaves it out.
  list.AddNew()->MarkDeleted();
  EXPECT_TRUE(list.AllIdsUnique());
  EXPECT_EQ(list.CountLive(), 1);
  list.Get(1)->ID = 1;
  EXPECT_FALSE(list.AllIdsUnique());
}

TEST(Lists, StreamRecordsAreCommittedAtTheirEndTag) {
  TList_entity source(nullptr);
  source.AddNew();
  source.AddNew();
  TStreamWriter w;
  source.WriteStream(w);

  TList_entity target(nullptr);
  TStreamReader r(w.bytes());
  while (!r.AtEnd()) {
    const uint16_t tag = r.Tag();
    // 103 opens a record. The other tags, with the end tag among them, go to ReadStreamTag, which
    // adds the item to the list when the record ends.
    if (tag == 103)
      target.BeginStreamItem();
    else
      target.ReadStreamTag(r, tag);
  }
  ASSERT_EQ(target.Count(), 2);
  EXPECT_EQ(target.Get(1)->GUID, source.Get(1)->GUID);

  ScriptedDialogs d;
  ScopedDialogs scope(d);
  target.BeginStreamItem();
  // Reported through a dialog and not by an exception, hence the scripted dialogs.
  target.BeginStreamItem();  // the first record never ended
  EXPECT_EQ(d.messages(), std::vector<std::string>{"Chyba, SSTwrk je jiz naplnen TList_entity"});
}

TEST(Lists, XmlListsReadOnlyTheirItemElements) {
  TList_relace rels(nullptr);
  rels.AddRelation(1, 2)->NAME = "a<b";
  TextLines lines;
  rels.WriteXmlList(lines);
  EXPECT_EQ(lines.front(), "<LISTREL>");
  TXmlParser p;
  p.Parse(JoinLines(lines, "\r\n") + "\r\n");
  TList_relace back(nullptr);
  back.ReadXmlList(p.Root().Child(0));
  ASSERT_EQ(back.Count(), 1);
  EXPECT_EQ(back.Get(0)->NAME.str(), "a<b");
  EXPECT_EQ(back.Get(0)->ID, 1);
  TList_entity entities(nullptr);
  // Entities have no list element of their own, so asking for its tag is a programming error.
  EXPECT_THROW(entities.ListTag(), std::logic_error);
}

TEST(Lists, InheritanceLinksAreNotAppendedByAddRelation) {
  TList_relace_inherit links(nullptr);
  // The caller owns the new link, which already has its identifier, and must append it after
  // setting its kind and ends.
  auto link = links.AddRelation();
  EXPECT_EQ(link->ID, 1);
  EXPECT_EQ(links.Count(), 0);
  link->TYPEREL = kInheritSuperToNode;
  link->IDENTFROM = 5;
  links.Append(std::move(link));
  auto sub = links.AddRelation();
  sub->TYPEREL = kInheritNodeToSubtype;
  sub->IDENTTO = 5;
  links.Append(std::move(sub));
  TStreamWriter w;
  links.Get(0)->WriteBeginTag(w);
  // The tag is two bytes, low byte first: 0x70 is 112. The length is given because the second byte
  // is zero and would otherwise end the string.
  EXPECT_EQ(w.bytes(), std::string("\x70\x00", 2));  // kind 112 in the list of links
  // Entity 5 is the start of one link and the end of the other, so both ends have to be checked.
  links.DeleteLinksOf(5);
  EXPECT_EQ(links.Count(), 0);
}

}  // namespace
}  // namespace dravelin
