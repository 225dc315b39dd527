/*
 * Checks the behaviour model objects share, with TEntita as the sample: identity, name length,
 * change marks, storage forms and automation access. The round trips write one object and read it
 * into a new one. Because a new object starts with a GUID of its own, comparing GUIDs afterwards
 * shows that the stored one was really read. Tests of obsolete data replace the dialogs with
 * scripted ones, so a warning can be checked as text.
 */
#include "core/model/base.h"

#include <gtest/gtest.h>

#include "core/format/stream.h"
#include "core/format/xml_parser.h"
#include "core/model/entita.h"
#include "core/platform/dialogs.h"
#include "core/platform/errors.h"

namespace dravelin {
namespace {

TEST(Base, NewObjectHasNoIdentifierAndAFreshGuid) {
  TEntita a, b;
  EXPECT_EQ(a.ID, 0);
  EXPECT_EQ(a.EditState, kUnchanged);
  EXPECT_TRUE(a.VARIABLES.empty());
  EXPECT_NE(a.GUID, b.GUID);
}

TEST(Base, NamesKeepTheirFirst50Characters) {
  TEntita e;
  e.NAME = std::string(60, 'x');
  EXPECT_EQ(e.NAME.str().size(), 50u);
  // The limit counts characters, not bytes: 49 letters and "ě" make 50 characters but 51 bytes in
  // UTF-8.
  e.NAME = std::string(49, 'x') + "ěšč";  // never cut inside a character
  EXPECT_EQ(e.NAME.str(), std::string(49, 'x') + "ě");
  // A name set through automation is cut in the same way instead of being refused.
  ASSERT_TRUE(e.PutProperty("NAME", Variant(std::string(60, 'y'))).ok());
  EXPECT_EQ(e.NAME.str(), std::string(50, 'y'));
}

TEST(Base, ChangeMarksFollowTheirTable) {
  struct Case {
    uint8_t from;
    uint8_t after_new, after_modified, after_deleted;
  };
  // The second row is the special one: a new object stays new when modified, and deleting it gives
  // kNewDeleted, which tells ApplyChange that the list never held it.
  const Case cases[] = {{kUnchanged, kNew, kModified, kDeleted},
                        {kNew, kNew, kNew, kNewDeleted},
                        {kModified, kNew, kModified, kDeleted},
                        {kDeleted, kNew, kModified, kDeleted},
                        {kNewDeleted, kNew, kModified, kDeleted}};
  for (const Case& c : cases) {
    TEntita e;
    // The state is set again before each mark, so every column starts from c.from and not from the
    // previous result.
    e.EditState = c.from;
    e.MarkNew();
    EXPECT_EQ(e.EditState, c.after_new) << int(c.from);
    e.EditState = c.from;
    e.MarkModified();
    EXPECT_EQ(e.EditState, c.after_modified) << int(c.from);
    e.EditState = c.from;
    e.MarkDeleted();
    EXPECT_EQ(e.EditState, c.after_deleted) << int(c.from);
  }
}

TEST(Base, XmlTextEscapesTheName) {
  TEntita e;
  e.NAME = "A&B";
  e.ID = 7;
  const std::string xml = e.XmlText();
  EXPECT_NE(xml.find("<NAME>A&amp;B</NAME>"), std::string::npos);
  EXPECT_EQ(xml.substr(0, 5), "<ENT>");

  TXmlParser p;
  p.Parse(xml);
  TEntita back;
  back.ReadXml(p.Root().Child(0));
  EXPECT_EQ(back.NAME.str(), "A&B");
  EXPECT_EQ(back.ID, 7);
  EXPECT_EQ(back.GUID, e.GUID);
}

TEST(Base, ReadXmlRejectsBadNumbersAndGuids) {
  for (const char* doc : {"<ENT><ID>x</ID></ENT>", "<ENT><GUID>{nope}</GUID></ENT>"}) {
    TXmlParser p;
    p.Parse(std::string_view(doc));
    TEntita e;
    EXPECT_THROW(e.ReadXml(p.Root().Child(0)), EConvertError) << doc;
  }
}

TEST(Base, TaggedRecordReadsBackAndUnknownTagsNameTheClass) {
  TEntita e;
  e.ID = 3;
  e.NAME = "Zákazník";
  TStreamWriter w;
  e.WriteTagged(w);
  TStreamReader r(w.bytes());
  EXPECT_EQ(r.Tag(), 103);
  TEntita back;
  // 103 opens the record and 501 ends it. ReadTaggedField has to take exactly the value of its
  // tag, or the next Tag() would read from the middle of a value.
  for (uint16_t tag = r.Tag(); tag != 501; tag = r.Tag()) back.ReadTaggedField(r, tag);
  EXPECT_EQ(back.ID, 3);
  EXPECT_EQ(back.NAME.str(), "Zákazník");
  EXPECT_EQ(back.GUID, e.GUID);

  // The stream is empty, so the error has to come from the tag number and not from an attempt to
  // read a value.
  TStreamReader none("");
  try {
    back.ReadTaggedField(none, 1099);
    FAIL();
  } catch (const EStreamTagError& err) {
    EXPECT_STREQ(err.what(), "V TEntita SST je chyba u polozky cislo 1099");
  }
}

TEST(Base, CompactFormWarnsThatItIsObsolete) {
  TEntita e;
  e.ID = 9;
  e.NAME = "X";
  TStreamWriter w;
  e.WriteCompact(w);
  ScriptedDialogs d;
  ScopedDialogs scope(d);
  // Queued before the read, because ReadCompact shows its message while it runs.
  d.Answer(DialogResult::Yes);
  TStreamReader r(w.bytes());
  TEntita back;
  back.ReadCompact(r);
  EXPECT_EQ(back.ID, 9);
  EXPECT_EQ(d.messages(), std::vector<std::string>{"zastarale"});
}

TEST(Base, UnknownPropertiesResolveToVariables) {
  TEntita e;
  // The first blank ends the variable's name and the rest is its value, so "Owner Sales team"
  // gives Owner the value "Sales team". Lookup ignores case.
  e.VARIABLES = {"Owner Sales team", "Audited 1"};
  e.RefreshVars();
  Variant v;
  ASSERT_TRUE(e.GetProperty("owner", v).ok());
  EXPECT_EQ(v.AsString(), "Sales team");
  EXPECT_EQ(e.GetIdOfName("Audited"), 2002);
  EXPECT_EQ(e.GetProperty("Nothing", v).status, DispStatus::UnknownName);
  // a number of no variable still answers, with nothing
  Variant empty(int32_t{5});
  // The variant starts out holding 5, so finding it empty shows that Invoke cleared it.
  EXPECT_TRUE(e.Invoke(2099, DispKind::Get, {}, &empty).ok());
  EXPECT_TRUE(empty.IsEmpty());
}

// Surrounding blanks and case don't count, and differing NAME values don't matter to SameName,
// though SameAs still sees them.
TEST(Base, SameNameComparesPhysicalNamesLoosely) {
  TEntita a, b;
  a.PHNAME = " Orders ";
  b.PHNAME = "ORDERS";
  a.NAME = "x";
  b.NAME = "y";
  EXPECT_TRUE(a.SameName(a, b));
  EXPECT_FALSE(a.SameAs(b));
}

}  // namespace
}  // namespace dravelin
