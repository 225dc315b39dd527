// Every class whose fields are listed in a field table keeps every field through copying, the
// binary stream and XML (where XML carries it), and exposes its automation fields.
#include <gtest/gtest.h>

#include "core/files/verze.h"
#include "core/format/stream.h"
#include "core/format/xml_parser.h"
#include "core/model/alter_key.h"
#include "core/model/atribut.h"
#include "core/model/check_dict.h"
#include "core/model/data_flow.h"
#include "core/model/data_store.h"
#include "core/model/dict_item.h"
#include "core/model/entita.h"
#include "core/model/freetext.h"
#include "core/model/index.h"
#include "core/model/inherit.h"
#include "core/model/proces.h"
#include "core/model/razitko.h"
#include "core/model/relace.h"
#include "core/model/security.h"
#include "core/model/submodel.h"
#include "core/model/terminator.h"
#include "core/model/trigger.h"
#include "core/model/user_edit.h"

namespace dravelin {
namespace {

// Chooses the fields FillFields sets: all of them for Memory, those with a tag other than 0 for
// Stream, and those with an XML encoding for Xml.
enum class Form { Memory, Stream, Xml };

// Gives every field the form carries a value of its type that differs from the default and from
// the other fields.
template <class T>
void FillFields(T& object, Form form) {
  // Counts table positions, including fields that are skipped, so a field gets the same value
  // whatever the form. CheckRoundTrips relies on this when it builds the expected object
  // separately. The first field has n = 2: an integer becomes 3, a point (2,-2), a text "text 2
  // ř&<".
  int n = 1;
  for (const auto& f : T::Fields().fields()) {
    ++n;
    if ((form == Form::Xml && f.xml == XmlEnc::None) || (form == Form::Stream && f.tag == 0))
      continue;
    std::visit(
        [&](auto m) {
          using V = std::remove_reference_t<decltype(object.*m)>;
          // A flag has just two values, so it takes the opposite of its default in a new T. This
          // branch must come before the integral one: bool is an integral type, and n + 1 would
          // turn into true, which may be the default.
          if constexpr (std::is_same_v<V, bool> || std::is_same_v<V, KeyFlag>) {
            object.*m = !(T().*m);
          } else if constexpr (std::is_same_v<V, LinkId> || std::is_same_v<V, LinkKind>) {
            // These wrapper types aren't integral themselves, so the number is converted to the
            // value type inside them.
            object.*m = static_cast<typename V::value_type>(n + 1);
          } else if constexpr (std::is_integral_v<V>) {
            object.*m = static_cast<V>(n + 1);
          } else if constexpr (std::is_same_v<V, TextLines>) {
            // The empty line in the middle and the markup characters show that line breaks and
            // escaping survive.
            object.*m = {"line " + std::to_string(n), "", "ž & <x>"};
          } else if constexpr (std::is_same_v<V, TPoint>) {
            // The negative half shows that the sign is kept.
            object.*m = TPoint{n, -n};
          } else if constexpr (std::is_same_v<V, TFont>) {
            // The flags alternate, so two neighbouring ones that were swapped would show up.
            object.*m = TFont{"Font" + std::to_string(n), n, 238, true, false, true, false};
          } else if constexpr (std::is_same_v<V, double>) {
            // The half can be represented exactly, so it must come back unchanged, and a form that
            // kept whole numbers would fail.
            object.*m = 40000.5 + n;
          } else if constexpr (std::is_same_v<V, Guid>) {
            object.*m = Guid::New();
          } else {
            // Any other type ends up here, so a field type that can't take a string stops the
            // build until it gets a branch of its own.
            object.*m = "text " + std::to_string(n) + " ř&<";
          }
        },
        f.member);
  }
}

template <class T>
void CheckRoundTrips() {
  // Sends one filled object through Assign and through the tagged stream, then tests SameAs
  // itself, on which the first two checks depend.
  SCOPED_TRACE(T().ClassName());
  T source;
  source.ID = 42;
  source.NAME = "Žlutá <tabulka>";
  FillFields(source, Form::Memory);

  T copy;
  copy.Assign(source);
  EXPECT_TRUE(copy.SameAs(source));
  // Compared separately because SameAs doesn't cover the GUID: further down, expected has a GUID
  // of its own and still has to match.
  EXPECT_EQ(copy.GUID, source.GUID);

  T stream_source;
  stream_source.Assign(source);
  FillFields(stream_source, Form::Stream);
  TStreamWriter w;
  stream_source.WriteTagged(w);
  TStreamReader r(w.bytes());
  r.Tag();  // the record kind
  T streamed;
  for (uint16_t tag = r.Tag(); tag != 501; tag = r.Tag()) streamed.ReadTaggedField(r, tag);
  // Shows that the fields took exactly the bytes written for them and that nothing follows the end
  // tag.
  EXPECT_TRUE(r.AtEnd());
  T expected;  // fields the stream does not carry keep their defaults
  expected.ID = 42;
  expected.NAME = source.NAME.str();
  FillFields(expected, Form::Stream);
  EXPECT_TRUE(streamed.SameAs(expected));
  EXPECT_EQ(streamed.GUID, source.GUID);

  // a field missing from the comparison would let a changed copy pass as the same
  for (size_t i = 0; i < T::Fields().fields().size(); ++i) {
    // One field at a time goes back to its default while the rest stay equal. FillFields gave it a
    // different value, so SameAs has to notice; if it doesn't, the message names the field.
    T changed;
    changed.Assign(source);
    std::visit(
        [&](auto m) {
          T fresh;
          changed.*m = fresh.*m;
        },
        T::Fields().fields()[i].member);
    EXPECT_FALSE(changed.SameAs(source)) << T::Fields().fields()[i].name;
  }
}

template <class T>
void CheckXmlRoundTrip() {
  SCOPED_TRACE(T().ClassName());
  // Fields without an XML encoding stay at their defaults here and in the object read back, so the
  // two can be compared whole.
  T source;
  source.ID = 7;
  source.NAME = "a&b";
  FillFields(source, Form::Xml);
  TextLines lines;
  source.WriteXml(lines);
  TXmlParser p;
  // WriteXml gives lines without their breaks; joining puts breaks between them, and the last one
  // is added by hand.
  p.Parse(JoinLines(lines, "\r\n") + "\r\n");
  T back;
  back.ReadXml(p.Root().Child(0));
  EXPECT_TRUE(back.SameAs(source)) << JoinLines(lines, "\n");
}

// A class is covered only if it is named here, so a new class with a field table has to be added
// by hand, and to the XML list below as well if it is stored there.
TEST(FieldTables, EveryFieldSurvivesCopyAndStream) {
  CheckRoundTrips<TEntita>();
  CheckRoundTrips<TAtribut>();
  CheckRoundTrips<TIndex>();
  CheckRoundTrips<TIndex_item>();
  CheckRoundTrips<TAlterKey>();
  CheckRoundTrips<TAlterKeyItem>();
  CheckRoundTrips<TRelace>();
  CheckRoundTrips<TInherit>();
  CheckRoundTrips<TDict_item>();
  CheckRoundTrips<TDefaultDict>();
  CheckRoundTrips<TCheckDict>();
  CheckRoundTrips<TUserEdit>();
  CheckRoundTrips<TTrigger>();
  CheckRoundTrips<TUserRole>();
  CheckRoundTrips<TUser>();
  CheckRoundTrips<TUserRoleUser>();
  CheckRoundTrips<TSubmodel>();
  CheckRoundTrips<Tsubmod_item>();
  CheckRoundTrips<TRazitko>();
  CheckRoundTrips<TRazitko_item>();
  CheckRoundTrips<TFreetext>();
  CheckRoundTrips<TProces>();
  CheckRoundTrips<TTerminator>();
  CheckRoundTrips<TDataStore>();
  CheckRoundTrips<TDataFlow>();
}

TEST(FieldTables, XmlFieldsSurviveXml) {
  CheckXmlRoundTrip<TEntita>();
  CheckXmlRoundTrip<TAtribut>();
  CheckXmlRoundTrip<TIndex>();
  CheckXmlRoundTrip<TIndex_item>();
  CheckXmlRoundTrip<TAlterKey>();
  CheckXmlRoundTrip<TAlterKeyItem>();
  CheckXmlRoundTrip<TRelace>();
  CheckXmlRoundTrip<TDict_item>();
  CheckXmlRoundTrip<TUserEdit>();
  // the fields the specified XML form lacks follow its elements, so XML keeps them too
  CheckXmlRoundTrip<TInherit>();
  CheckXmlRoundTrip<TCheckDict>();
  CheckXmlRoundTrip<TTrigger>();
  CheckXmlRoundTrip<TUserRole>();
  CheckXmlRoundTrip<TUser>();
  CheckXmlRoundTrip<TUserRoleUser>();
  CheckXmlRoundTrip<TSubmodel>();
  CheckXmlRoundTrip<Tsubmod_item>();
  CheckXmlRoundTrip<TRazitko>();
  CheckXmlRoundTrip<TRazitko_item>();
  CheckXmlRoundTrip<TFreetext>();
  CheckXmlRoundTrip<TProces>();
  CheckXmlRoundTrip<TTerminator>();
  CheckXmlRoundTrip<TDataStore>();
  CheckXmlRoundTrip<TDataFlow>();
  // TVerze is checked in XML alone; it isn't in the list for copy and stream.
  CheckXmlRoundTrip<TVerze>();
}

TEST(FieldTables, ElementOrderFollowsTheFileFormat) {
  TEntita e;
  TextLines lines;
  e.WriteXml(lines);
  std::vector<std::string> tags;
  // Keeps the text up to the first ">", so "<ID>0</ID>" becomes "<ID>". In a line without one,
  // find gives npos, npos + 1 wraps to 0, and the empty string breaks the comparison.
  for (const std::string& l : lines) tags.push_back(l.substr(0, l.find('>') + 1));
  EXPECT_EQ(tags, (std::vector<std::string>{"<ENT>", "<NAME>", "<ID>", "<GUID>", "<PHNAME>",
                                            "<DEPENDENT>", "<POS>", "<LGENER>", "<TRIGGERUSER>",
                                            "<STORAGE>", "<COLOR>", "<COR>", "<PKCONSTRAINT>",
                                            "<VARIABLES>", "<DESCR>", "</ENT>"}));
}

TEST(FieldTables, AutomationReadsAndWritesWithoutSideEffects) {
  TAtribut a;
  // The property name is found regardless of case, and the value is cut to 50 characters as in a
  // direct assignment.
  ASSERT_TRUE(a.PutProperty("colname", Variant(std::string(60, 'c'))).ok());
  EXPECT_EQ(a.COLNAME.str(), std::string(50, 'c'));
  ASSERT_TRUE(a.PutProperty("PK", Variant(true)).ok());
  EXPECT_TRUE(a.PK);
  Variant v;
  ASSERT_TRUE(a.GetProperty("ISFKREL", v).ok());
  EXPECT_FALSE(v.AsBool());
  EXPECT_EQ(a.GetProperty("InheritedFrom", v).status, DispStatus::UnknownName);  // not exposed
  TEntita e;
  // A single text is split at its line breaks into the lines of the field.
  ASSERT_TRUE(e.PutProperty("DESCR", Variant("one\r\ntwo")).ok());
  EXPECT_EQ(e.DESCR, (TextLines{"one", "two"}));
}

TEST(Attributes, ShownNameAndForeignKeyLinks) {
  TAtribut a;
  a.NAME = "customer";
  // A role name made of blanks counts as none, so the attribute's own name is shown.
  a.ROLENAME = "   ";
  EXPECT_EQ(a.RoleOrName(), "customer");
  a.ROLENAME = "buyer";
  EXPECT_EQ(a.RoleOrName(), "buyer");
  a.SetForeignKey(3, 4, 5);
  a.PK = true;
  EXPECT_TRUE(a.IsForeignKey());
  a.AddFkSource(6, 7);
  // Adding the same pair again leaves the list as it was.
  a.AddFkSource(6, 7);
  EXPECT_EQ(a.ExtraFkSources.size(), 1u);
  // Clears the key flag too, although it was set separately after SetForeignKey.
  a.ClearForeignKey();
  EXPECT_FALSE(a.IsForeignKey());
  EXPECT_FALSE(a.PK);
  EXPECT_EQ(a.IDFKENT, 0);
}

TEST(Attributes, StreamTagsOfOtherClassesAreErrors) {
  TInherit node;
  // Holds no data, so the exception has to come from the tag and not from reading past the end.
  TStreamReader none("");
  EXPECT_THROW(node.ReadTaggedField(none, 1001), EStreamTagError);
  TAlterKey key;  // the key's position has no stream tag: tag 0 is unknown too
  EXPECT_THROW(key.ReadTaggedField(none, 0), EStreamTagError);
}

}  // namespace
}  // namespace dravelin
