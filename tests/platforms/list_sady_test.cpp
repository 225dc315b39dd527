/*
 * Checks reading and writing of platform definition files, and how a user's list is completed from
 * the shipped one. Text is parsed into a list of type sets, each with its templates, variables and
 * types, and the list can produce the same text again. Reading replaces what the list held, and a
 * failed read leaves it empty. The dialog test swaps in scripted dialogs to capture the message
 * for an unknown set.
 */
#include "core/platforms/list_sady.h"

#include <gtest/gtest.h>

#include "core/format/xml_parser.h"
#include "core/platform/dialogs.h"
#include "core/platform/errors.h"

namespace dravelin {
namespace {

// One server with one template and one type, plus one common template under SYSTEM. The element
// order, CR LF line ends, CDATA sections and escapes follow the writer's own layout, because a
// test compares its output with this text byte for byte. A change to the writer's layout needs the
// same change here.
constexpr const char* kSmallFile =
    "<SERVERS>\r\n"
    "<SERVER>\r\n<NAME>Test &amp; db</NAME>\r\n<ID>7</ID>\r\n"
    "<GUID>{00000000-0000-0000-0000-000000000007}</GUID>\r\n"
    "<TEMPLATES>\r\n<TEMPLATE>\r\n<NAME>createtable</NAME>\r\n<ID>1</ID>\r\n"
    "<GUID>{00000000-0000-0000-0000-000000000001}</GUID>\r\n<ENABLED>1</ENABLED>\r\n"
    "<LEVEL>0</LEVEL>\r\n<IDPARENT>0</IDPARENT>\r\n"
    "<VALUE><![CDATA[create table %TABLENAME%\r\n(]]></VALUE>\r\n</TEMPLATE>\r\n</TEMPLATES>\r\n"
    "<VARIABLES><![CDATA[lDomainSupp 1\r\nlTriggerSupp 0\r\n]]></VARIABLES>\r\n"
    "<USEREDITS>\r\n</USEREDITS>\r\n"
    "<TYPELIST>\r\n<TYPE>\r\n<NAME>Integer</NAME>\r\n<ID>40</ID>\r\n"
    "<GUID>{00000000-0000-0000-0000-000000000040}</GUID>\r\n<PHNAME>INTEGER</PHNAME>\r\n"
    "<LLENGTH>0</LLENGTH>\r\n<LDECIMAL>0</LDECIMAL>\r\n<MAXLENGTH>0</MAXLENGTH>\r\n"
    "<MINLENGTH>0</MINLENGTH>\r\n<MAXDECIMAL>0</MAXDECIMAL>\r\n<MINDECIMAL>0</MINDECIMAL>\r\n"
    "<DEFAULTLENGTH>0</DEFAULTLENGTH>\r\n<DEFAULTDECIMAL>0</DEFAULTDECIMAL>\r\n"
    "<TRANSFORMCODE>INTEGER</TRANSFORMCODE>\r\n<TRANSFORMTO>NUMERIC,9,0</TRANSFORMTO>\r\n"
    "<EXPORTTO>0</EXPORTTO>\r\n<EXPORTTOLENGTH>0</EXPORTTOLENGTH>\r\n"
    "<EXPORTTODECIMAL>0</EXPORTTODECIMAL>\r\n<ODBCTYPE>4</ODBCTYPE>\r\n<BDETYPE>6</BDETYPE>\r\n"
    "</TYPE>\r\n</TYPELIST>\r\n"
    "<MAXLENGTHTABLENAME>31</MAXLENGTHTABLENAME>\r\n<MAXLENGTHCOLNAME>30</MAXLENGTHCOLNAME>\r\n"
    "<MAXLENGTHINDEXNAME>29</MAXLENGTHINDEXNAME>\r\n<DEFAULTCHAR>_</DEFAULTCHAR>\r\n"
    "<INVALIDCHARACTERS>&lt;&gt;&amp;#</INVALIDCHARACTERS>\r\n"
    "<DELIMCHARACTERSPARSER>'</DELIMCHARACTERSPARSER>\r\n"
    "<DELIMCHARACTERSSCRIPT>;^</DELIMCHARACTERSSCRIPT>\r\n<DEFAULTTYPEID>40</DEFAULTTYPEID>\r\n"
    "</SERVER>\r\n"
    "<SYSTEM>\r\n<TEMPLATES>\r\n<TEMPLATE>\r\n<NAME>common</NAME>\r\n<ID>3</ID>\r\n"
    "<GUID>{00000000-0000-0000-0000-000000000003}</GUID>\r\n<ENABLED>0</ENABLED>\r\n"
    "<LEVEL>0</LEVEL>\r\n<IDPARENT>0</IDPARENT>\r\n<VALUE><![CDATA[x]]></VALUE>\r\n"
    "</TEMPLATE>\r\n</TEMPLATES>\r\n</SYSTEM>\r\n"
    "</SERVERS>\r\n";

TEST(ListSady, ReadsEveryFieldAndWritesTheSameTextBack) {
  tlist_sady list;
  list.ReadDefinitions(kSmallFile, "small");
  ASSERT_EQ(list.Count(), 1);
  const TTyp_sady& set = *list.Get(0);
  EXPECT_EQ(set.NAME.str(), "Test & db");
  EXPECT_EQ(set.INVALIDCHARACTERS, "<>&#");
  EXPECT_EQ(set.MAXLENGTHCOLNAME, 30);
  EXPECT_EQ(set.DEFAULTTYPEID, 40);
  EXPECT_EQ(set.Types.FindById(40)->TRANSFORMTO, "NUMERIC,9,0");
  // The CR LF inside the CDATA section splits the value into two lines; there is none after the
  // bracket, so no third line appears.
  EXPECT_EQ(set.Templates.Get(0)->VALUE, (TextLines{"create table %TABLENAME%", "("}));
  EXPECT_EQ(list.CommonTemplates.Count(), 1);
  EXPECT_FALSE(list.CommonTemplates.Get(0)->ENABLED);
  // VALUE ends without a line break and VARIABLES with one, and the writer has to keep that
  // difference.
  EXPECT_EQ(list.DefinitionsText(), kSmallFile);
}

TEST(ListSady, MissingElementsTakeDefaultsAndUnknownOnesAreSkipped) {
  tlist_sady list;
  // FUTURE and SOMETHING are made-up elements; skipping FUTURE must take its nested X along, or
  // the SERVER after it would not be read properly.
  list.ReadDefinitions(
      "<SERVERS><FUTURE><X>1</X></FUTURE><SERVER><ID>3</ID><DEFAULTCHAR>-+</DEFAULTCHAR>"
      "<TEMPLATES><TEMPLATE><NAME>t</NAME><SOMETHING>9</SOMETHING></TEMPLATE></TEMPLATES>"
      "</SERVER></SERVERS>",
      "minimal");
  ASSERT_EQ(list.Count(), 1);
  const TTyp_sady& set = *list.Get(0);
  EXPECT_EQ(set.ID, 3);
  EXPECT_EQ(set.DEFAULTCHAR, "-");  // only the first character is kept
  EXPECT_EQ(set.MAXLENGTHTABLENAME, 0);
  // A missing ENABLED means true, unlike the missing number above, which reads as 0.
  EXPECT_TRUE(set.Templates.Get(0)->ENABLED);
  EXPECT_EQ(list.CommonTemplates.Count(), 0);
}

TEST(ListSady, BadFilesFailWithClearErrorsAndLeaveTheListEmpty) {
  tlist_sady list;
  // The list is filled before each failing read, so a count of 0 afterwards proves that the old
  // content was dropped and no half-read server was kept.
  list.ReadDefinitions(kSmallFile, "small");
  EXPECT_THROW(list.ReadDefinitions("<SERVERS><SERVER><ID>x1</ID></SERVER></SERVERS>", "f"),
               EConvertError);
  EXPECT_EQ(list.Count(), 0);
  list.ReadDefinitions(kSmallFile, "small");
  try {
    list.ReadDefinitions("<MODEL></MODEL>", "/tmp/model.dmx");
    FAIL() << "a file without SERVERS was accepted";
  } catch (const EDefinitionFileError& e) {
    EXPECT_STREQ(e.what(),
                 "Soubor \"/tmp/model.dmx\" není definiční soubor: chybí v něm element SERVERS");
  }
  EXPECT_EQ(list.Count(), 0);
  list.ReadDefinitions(kSmallFile, "small");
  // The text stops inside a tag, so the parser fails rather than the field conversion.
  EXPECT_THROW(list.ReadDefinitions("<SERVERS><SERVER", "cut"), EXmlParserError);
  EXPECT_EQ(list.Count(), 0);
}

TEST(ListSady, CompletingTheUserListForcesLevelTwoAndAddsEmptyCustomisations) {
  tlist_sady shipped;
  shipped.ReadDefinitions(kSmallFile, "small");
  TCustomList_Sady user;
  user.ReadDefinitions("<SERVERS><SERVER><NAME>Other</NAME><ID>9</ID></SERVER></SERVERS>", "u");
  // The user's list has set 9 only, so set 7 is added to it, giving two.
  user.CompleteFrom(shipped);
  // The argument is changed as well: this template was read with LEVEL 0.
  EXPECT_EQ(shipped.Get(0)->Templates.Get(0)->LEVEL, kLevelShippedPlatform);
  ASSERT_EQ(user.Count(), 2);
  const TCustom_Typ_Sady* added = user.FindCustomTypeSet(7);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->NAME.str(), "Test & db");
  // The name and ID are taken over, but not the shipped template or variables, so the new entry
  // overrides nothing yet.
  EXPECT_EQ(added->Templates.Count(), 0);
  EXPECT_TRUE(added->VARIABLES.empty());
  // a customisation is written without the shipped set's type list and name rules
  EXPECT_EQ(user.DefinitionsText().find("TYPELIST"), std::string::npos);
}

TEST(ListSady, FindTypeSetReportsAMissingSet) {
  tlist_sady list;
  list.ReadDefinitions(kSmallFile, "small");
  // The scripted dialogs record the message instead of showing it, and the scope must be in place
  // before the failing lookup.
  ScriptedDialogs dialogs;
  ScopedDialogs scope(dialogs);
  EXPECT_EQ(list.FindTypeSet(7), list.Get(0));
  // Only this lookup may add a message; the successful one before it stays silent.
  EXPECT_EQ(list.FindTypeSet(8), nullptr);
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"Tahle sada neexistuje"});
}

}  // namespace
}  // namespace dravelin
