/*
 * Evaluates generator expressions and templates on a small in-memory model and compares the exact
 * text, or the exact error message, that comes back. The fixture joins platform definitions, user
 * customisation and project before the generator is used, and the tests then set a current table
 * and evaluate one expression at a time. Evaluated template lines end in "\r", while files on disk
 * and whole scripts from GenerateScript end theirs in "\n". A second fixture adds a temporary
 * folder tree for the macros that read and write files. The last tests cover the limits of a run
 * and the steps GenerateScript puts around the templates.
 */
#include "core/generator/generator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/generator/generation_run.h"
#include "core/platform/calc_error.h"
#include "core/platform/dialogs.h"
#include "core/platform/text_file.h"
#include "core/platforms/list_sady.h"
#include "core/project/list_models.h"
#include "core/project/projekt.h"

namespace dravelin {
namespace {

namespace fs = std::filesystem;

// The value sits in CDATA, so a template such as "user <@TEMPLATE(INHERITED)>" needs no escaping;
// a value containing "]]>" would end the section early. The name is inserted as it is and must be
// plain text.
std::string Template(const char* name, const char* value, int level) {
  return std::string("<TEMPLATE><NAME>") + name + "</NAME><ENABLED>1</ENABLED><LEVEL>" +
         std::to_string(level) + "</LEVEL><VALUE><![CDATA[" + value + "]]></VALUE></TEMPLATE>";
}

// A platform (ID 5) with two types and no views, its user customisation, common templates, and a
// project on it with an entity "orders" of columns a, b, c.
class Generator : public ::testing::Test {
 protected:
  Generator() {
    // "layered" exists here on level 2 and level 0, and the user set adds level 3, which gives the
    // inheritance test its steps. The variables and the column name limit matter later: lViewsSupp
    // 0 masks the view option of a run, and 31 is where a constraint name is cut.
    shipped.ReadDefinitions(
        "<SERVERS><SERVER><NAME>P</NAME><ID>5</ID><TEMPLATES>" +
            Template("layered", "platform", 2) + Template("createdatabase", "%DATABASETYPE%", 2) +
            "</TEMPLATES><VARIABLES><![CDATA[lViewsSupp 0\r\nlTriggerSupp 1\r\nplatformvar "
            "from platform\r\n]]></VARIABLES><TYPELIST>"
            "<TYPE><NAME>INT</NAME><ID>40</ID><PHNAME>INTEGER</PHNAME></TYPE>"
            "<TYPE><NAME>VC</NAME><ID>20</ID><PHNAME>VARCHAR</PHNAME><LLENGTH>1</LLENGTH>"
            "<MAXLENGTH>100</MAXLENGTH></TYPE></TYPELIST><MAXLENGTHCOLNAME>31</MAXLENGTHCOLNAME>"
            "</SERVER><SYSTEM><TEMPLATES>" +
            Template("layered", "system", 0) + Template("selfinherit", "@TEMPLATE(INHERITED)", 0) +
            "</TEMPLATES></SYSTEM></SERVERS>",
        "ts2");
    shipped.RebuildVariables();
    user.ReadDefinitions("<SERVERS><SERVER><NAME>P</NAME><ID>5</ID><TEMPLATES>" +
                             Template("layered", "user <@TEMPLATE(INHERITED)>", 3) +
                             "</TEMPLATES></SERVER></SERVERS>",
                         "tu2");
    user.RebuildVariables();
    // The user set holds just one template for platform 5, without types or variables. It is
    // completed after both sets are read and before the model gets them, so that SetServer(5)
    // finds the platform prepared.
    user.CompleteFrom(shipped);
    models.SetTypeSets(&shipped, &user);
    project.SetServer(5);
    // orders comes first, so its columns a and b get the attribute ids 1 and 2, which later tests
    // pass to FindById.
    orders = AddTable("orders", {"a", "b", "c"});
  }

  // Attributes of all entities share one project-wide list and belong to their entity through
  // IDENT. Type 40 is the platform's INTEGER, and an empty column list gives an entity without
  // columns. Callers keep the returned pointer while adding further entities, so the list must not
  // move its elements.
  TEntita* AddTable(const std::string& name, std::initializer_list<const char*> columns) {
    TEntita* e = project.Entities.AddNew();
    e->NAME = name;
    e->PHNAME = name;
    for (const char* column : columns) {
      TAtribut* a = project.Attributes.AddNew();
      a->IDENT = e->ID;
      a->NAME = column;
      a->COLNAME = column;
      a->IDTYPE = 40;
    }
    return e;
  }

  // The caller fills in NAME and VALUE afterwards. A project-level template is taken before the
  // platform's one of the same name, which the run test uses to replace "createdatabase".
  TTemplate* AddProjectTemplate() {
    TTemplate* t = project.AddTemplate();
    t->LEVEL = kLevelProject;
    return t;
  }

  // Triggers, procedures and views share one list and differ by TRIGTYPE, so an iteration over one
  // kind has to filter out the others.
  TTrigger* AddDbObject(const char* name, uint8_t kind) {
    TTrigger* t = project.Triggers.AddNew();
    t->NAME = name;
    t->TRIGTYPE = kind;
    return t;
  }

  // Evaluates the expression with the entity as the current table.
  std::string Eval(const std::string& expression, TEntita* table = nullptr) {
    // The table is set on each call, to null as well, so the table of an earlier evaluation cannot
    // carry over into the next one.
    gen.SetCurrentEntity(table);
    return gen.EvalText(expression);
  }

  // The message of the ECalcError the expression fails with ("" when it does not fail).
  std::string ErrorOf(const std::string& expression, TEntita* table = nullptr) {
    // An exception of another type leaves the helper and fails the test, so it cannot pass as an
    // expected message.
    try {
      Eval(expression, table);
    } catch (const ECalcError& e) {
      return e.what();
    }
    return "";
  }

  // The order of the members matters: project is built with a pointer to models and gen with
  // project, and members are constructed from top to bottom and destroyed in reverse.
  tlist_sady shipped;
  TCustomList_Sady user;
  TListModels models;
  TProjekt project{&models};
  TEntita* orders = nullptr;
  Tgenerator gen{project};
};

TEST_F(Generator, IterationsUseFirstOtherMiddleAndLastArguments) {
  // The first item is preceded by the first argument and later items by the second; the third is
  // the item's own text and the fifth follows the last item. So "(" a, ", " b, ", " c and ")" make
  // "(a, b, c)".
  EXPECT_EQ(Eval("FORCOL('(', ', ', '%COLNAME%', '', ')')", orders), "(a, b, c)");
  // Without items even the opening and closing arguments are left out, so no empty "()" appears.
  TEntita* empty = AddTable("empty", {});
  EXPECT_EQ(Eval("FORCOL('(', ', ', '%COLNAME%', '', ')')", empty), "");
  // variables are read anew for every item, in every argument
  EXPECT_EQ(Eval("FORCOL('<%COLNAME%', '|%COLNAME%', '', '', '>')", orders), "<a|b|c>");
  // FORTABLE walks the client's list in its order and leaves no current table behind
  TEntita* second = AddTable("second", {"x"});
  // second goes in before orders although it was created later, which tells the list's order from
  // the order in the project.
  gen.Tables().Add(second);
  gen.Tables().Add(orders);
  EXPECT_EQ(Eval("FORTABLE('', ',', '%TABLENAME%', '', '')"), "second,orders");
  EXPECT_EQ(ErrorOf("ITABLE.NAME"), "Volání neinicializovaného COM objektu ITABLE");
}

// After an iteration its item's values are gone again; the values of the enclosing context and
// the direction of FORPARENT/FORCHILD stay.
TEST_F(Generator, IterationsLeaveNoContextValuesBehind) {
  TEntita* child = AddTable("child", {"x"});
  TRelace* r = project.AddRelationship(orders->ID, child->ID, kNonIdentifying);
  r->PhysicalName = "fk_child";
  AddDbObject("t1", kUserTrigger);
  AddDbObject("p1", kProcedure);
  gen.Tables().Add(orders);
  // The iterations have empty arguments, so the text after them shows what they left behind. A
  // cleared name answers with empty text, giving "[]", and does not raise the error for an unknown
  // variable. FORCOL keeps the TABLENAME of its surroundings, hence "orders[]".
  const struct {
    const char* expression;
    TEntita* table;
    const char* expected;
  } cases[] = {
      {"FORTABLE('', '', '', '', '') + '[' + TABLENAME + ']'", nullptr, "[]"},
      {"FORCOL('', '', '', '', '') + TABLENAME + '[' + COLNAME + TYPSQL + ']'", orders,
       "orders[]"},
      {"FORPARENT('', '', '', '', '') + '[' + RELNAME + FRELNAME + PARENTTABLENAME + ']' + "
       "YESNO(ISPARENT)",
       child, "[]YES"},
      {"FORTRIGGER('', '', '', '', '') + '[' + TRIGGERNAME + ']'", nullptr, "[]"},
      {"FORPROCEDURE('', '', '', '', '') + '[' + PROCEDURENAME + ']'", nullptr, "[]"},
      // an inner iteration gives back the outer one's value of a name both set
      {"FORCOL('', '', '@TEMPLATE(coltype)', '', '')", orders,
       "INTEGER/INTEGER;\rINTEGER/INTEGER;\rINTEGER/INTEGER;\r"},
  };
  TTemplate* t = AddProjectTemplate();
  t->NAME = "coltype";
  // TYPSQL is printed before and after an inner FORDICT, which prints "/" for the single
  // dictionary item. That item has type 20, so if its TYPSQL stayed behind, the second half would
  // no longer read INTEGER. The three columns of orders give three lines.
  t->VALUE = {"%TYPSQL%@FORDICT('', '', '/', '', '')%TYPSQL%;"};
  TDict_item* d = project.Dictionary.AddNew();
  d->NAME = "money";
  d->PHNAME = "money";
  d->IDTYPE = 20;
  d->LENGTH = 12;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expression);
    EXPECT_EQ(Eval(c.expression, c.table), c.expected);
  }
}

TEST_F(Generator, ReverseIterationMirrorsTheArguments) {
  for (const char* name : {"t1", "t2", "t3"}) AddDbObject(name, kUserTrigger);
  // Neither object may count as an item. Both follow t3 in the list, yet t3 has to receive the
  // closing argument, so the last item is determined after filtering.
  AddDbObject("disabled", kUserTrigger)->ENABLED = false;
  AddDbObject("a view", kView);
  // Items are visited from the end, but each keeps the arguments of its forward position: t3 is
  // the last one and gives ", t3)", t2 gives ", t2", and t1 is the first one and gives "(t1".
  EXPECT_EQ(Eval("FORTRIGGERR('(', ', ', '%TRIGGERNAME%', '', ')')"), ", t3), t2(t1");
  EXPECT_EQ(Eval("FORTRIGGER('(', ', ', '%TRIGGERNAME%', '', ')')"), "(t1, t2, t3)");
}

TEST_F(Generator, MacrosCheckTheirArgumentCount) {
  EXPECT_EQ(ErrorOf("FORCOL('a', 'b')", orders), "V makru FORCOL je 2 parametru, ma byt 5");
  // The macro is found in lower case too, and the message names it in upper case.
  EXPECT_EQ(ErrorOf("iff(TRUE, 'a')"), "V makru IFF je 2 parametru, ma byt 3");
  EXPECT_EQ(Eval("IFF(1 = 2, 'yes', 'no')"), "no");
}

TEST_F(Generator, FlagsAreNumberedOneToTen) {
  // SETFLAG yields empty text, so a template can call it without leaving a trace in the output.
  // The flag outlives the evaluation that set it: the next one reads it as FLAG2.
  EXPECT_EQ(Eval("SETFLAG(2, TRUE)"), "");
  EXPECT_TRUE(gen.Flag(2));
  EXPECT_EQ(Eval("YESNO(FLAG2)"), "YES");
  EXPECT_EQ(ErrorOf("SETFLAG(11, TRUE)"), "Flags index 11 out of bounds");
  EXPECT_EQ(ErrorOf("SETFLAG(0, TRUE)"), "Flags index 0 out of bounds");
  // A position that is not a number has its own message, apart from the one for a number out of
  // range.
  EXPECT_EQ(ErrorOf("SETFLAG(x, TRUE)"), "Poradi \"flagu\" musi byt numerickeho typu");
}

TEST_F(Generator, InheritedCallsTheSameTemplateOneLevelDown) {
  // the user customisation (level 3) wraps the platform's template (level 2)
  // (the inherited lines stay indented under the "@" that called them)
  EXPECT_EQ(Eval("TEMPLATE(layered)"), "user <platform\r      >\r");
  // below level 0 there is nothing to inherit
  EXPECT_EQ(ErrorOf("TEMPLATE(selfinherit)"),
            "Makro selfinherit nenalezeno\nŠablona: selfinherit\nŠablona: selfinherit");
}

TEST_F(Generator, ErrorsNameEveryTemplateTheyPassThrough) {
  TTemplate* outer = AddProjectTemplate();
  outer->NAME = "outer";
  outer->VALUE = {"line", "@TEMPLATE(inner)"};
  TTemplate* inner = AddProjectTemplate();
  inner->NAME = "inner";
  inner->VALUE = {"%NOSUCHVARIABLE%"};
  // The lines are added while the error travels outwards, so the innermost template comes first.
  EXPECT_EQ(ErrorOf("TEMPLATE(outer)"),
            "Proměnná \"NOSUCHVARIABLE\" není nalezena\nŠablona: inner\nŠablona: outer");
  TTemplate* expression = AddProjectTemplate();
  expression->NAME = "expression";
  expression->VALUE = {"'a' +", "NOSUCHVARIABLE"};  // a macro is one expression over its lines
  // A macro adds its line with the word "Makro" where a template has "Šablona".
  EXPECT_EQ(ErrorOf("MACRO(expression)"),
            "Proměnná \"NOSUCHVARIABLE\" není nalezena\nMakro: expression");
  EXPECT_EQ(ErrorOf("TEMPLATE(missing)"), "Makro missing nenalezeno\nŠablona: missing");
}

TEST_F(Generator, ParentAndChildKeysAlignByTheColumnsTheyCopy) {
  TEntita* parent = AddTable("parent", {"k1", "k2"});
  TEntita* child = AddTable("child", {"own"});
  std::vector<TAtribut*> keys;
  for (TAtribut& a : project.Attributes)
    if (a.IDENT == parent->ID) {
      // The key columns are marked before MigrateKeys runs, because the two copies counted below
      // are made from them. The child's column "own" is no copy.
      a.PK = true;
      keys.push_back(&a);
    }
  TRelace* r = project.AddRelationship(parent->ID, child->ID, kNonIdentifying);
  ASSERT_NE(r, nullptr);
  project.MigrateKeys(child->ID, true, true);
  // put the copy of k2 before the copy of k1 in the attribute list
  std::vector<TAtribut*> copies;
  for (TAtribut& a : project.Attributes)
    if (a.IDFKREL == r->ID) copies.push_back(&a);
  ASSERT_EQ(copies.size(), 2u);
  // Each copy is named after the column it was made from, found through IDFKATR. The link and the
  // name are then swapped together, so the name still tells the source while the order in the list
  // is reversed.
  copies[0]->COLNAME = "copy_of_" + std::string(project.Attributes.FindById(copies[0]->IDFKATR)->COLNAME);
  copies[1]->COLNAME = "copy_of_" + std::string(project.Attributes.FindById(copies[1]->IDFKATR)->COLNAME);
  std::swap(copies[0]->IDFKATR, copies[1]->IDFKATR);
  std::swap(copies[0]->COLNAME, copies[1]->COLNAME);
  // The child's columns have to follow the parent's k1,k2 by their links. Taken in list order they
  // would read copy_of_k2,copy_of_k1 and pair each key with the wrong column.
  EXPECT_EQ(Eval("FORPARENT('', '', '%PARENTKEYS% / %CHILDKEYS%', '', '')", child),
            "k1,k2 / copy_of_k1,copy_of_k2");
  EXPECT_EQ(Eval("FORCHILD('', '', '%CHILDTABLENAME%', '', '') + YESNO(ISCHILD)", parent),
            "childYES");
}

TEST_F(Generator, VariablesAnswerFromTheContextAliasesAndUserLists) {
  TAtribut* a = project.Attributes.FindById(1);
  // The stored texts are templates themselves and are expanded for the current column: the default
  // of a becomes 'orders.a', and "%value%" in the check becomes the column name. The columns b and
  // c have no such texts and add nothing.
  a->DEFAULT = "'%tablename%.%colname%'";
  a->CONSTRAINTCHECK = "ck_%TABLENAME%_with_a_name_well_beyond_the_limit";
  a->CHECK = "%value% > 0";
  // The entity and the project both define "owner", so the test can show which one wins. A line is
  // a name, a space and the value; RefreshVars follows each change of the lines.
  orders->VARIABLES = {"owner sales"};
  orders->RefreshVars();
  project.VARIABLES = {"owner project", "projectonly yes"};
  project.RefreshVars();
  EXPECT_EQ(Eval("FORCOL('', '', '%ATTRNAME%=%DEFAULT%;', '', '')", orders),
            "a='orders.a';b=;c=;");
  // The cut comes after the expansion. Cutting the stored text at 31 characters first would end
  // the name at "ck_orders_with_a_name_well".
  EXPECT_EQ(Eval("FORCOL('', '', '%CONSTRAINT%', '', '')", orders),
            "ck_orders_with_a_name_well_beyo");  // cut to the platform's 31 characters
  EXPECT_EQ(Eval("FORCOL('', '', '%EVALCHECK%', '', '')", orders), "a > 0");
  // Names are searched from the inside out: "sales" comes from the entity, "yes" from the project
  // and the rest from the platform. Without a current table, as in the next check, OWNER falls
  // back to the project's value.
  EXPECT_EQ(Eval("OWNER + PROJECTONLY + PLATFORMVAR", orders), "salesyesfrom platform");
  EXPECT_EQ(Eval("OWNER"), "project");
  EXPECT_EQ(ErrorOf("NOWHERE"), "Proměnná \"NOWHERE\" není nalezena");
  // A live object answers for its members. An object name without a current item and an unknown
  // member of a live object fail with different messages, so a template's writer can tell them
  // apart.
  EXPECT_EQ(Eval("ITABLE.NAME", orders), "orders");
  EXPECT_EQ(ErrorOf("IVIEW.NAME"), "Volání neinicializovaného COM objektu IVIEW");
  EXPECT_EQ(ErrorOf("ITABLE.NOSUCH", orders), "COM objekt ITABLE nezná metodu NOSUCH");
}

TEST_F(Generator, StopRequestAsksAndYesCancels) {
  for (const DialogResult answer : {DialogResult::No, DialogResult::Yes}) {
    ScriptedDialogs dialogs;
    // The answer is queued before the evaluation, since the question comes up in the middle of the
    // iteration.
    dialogs.Answer(answer);
    ScopedDialogs scope(dialogs);
    // The request is made anew for each answer, because asking uses it up: after No all three
    // columns are still produced and the question is recorded just once.
    gen.RequestStop(true);
    if (answer == DialogResult::Yes) {
      EXPECT_THROW(Eval("FORCOL('', '', '%COLNAME%', '', '')", orders), EGenerationCancelled);
    } else {
      EXPECT_EQ(Eval("FORCOL('', '', '%COLNAME%', '', '')", orders), "abc");
    }
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"Přerušit generování scriptu ?"});
  }
}

// Adds a folder to read from, another to write to and a file that lies in neither.
class GeneratorFiles : public Generator {
 protected:
  GeneratorFiles() {
    // The process id keeps test processes running side by side apart. Tests within one process
    // reuse the path, so the destructor has to remove the tree.
    root = fs::temp_directory_path() / ("dravelin-gen-" + std::to_string(::getpid()));
    fs::create_directories(root / "out");
    fs::create_directories(root / "model");
    std::ofstream(root / "model" / "part.sql") << "included";
    // The file lies beside "out" and "model", one step up from either, so "../secret.txt" would
    // reach it if the path were not checked.
    std::ofstream(root / "secret.txt") << "secret";
    gen.FileAccess.write_dir = (root / "out").string();
    gen.FileAccess.read_dirs = {(root / "model").string()};
    TTemplate* t = AddProjectTemplate();
    t->NAME = "piece";
    t->VALUE = {"piece of %TABLENAME%"};
  }
  ~GeneratorFiles() override { fs::remove_all(root); }
  fs::path root;
};

TEST_F(GeneratorFiles, FileMacrosStayInsideTheirFolders) {
  EXPECT_EQ(Eval("INCLUDEFROMFILE('part.sql')"), "included");
  // The macro leaves nothing in the script; its result goes to the write folder, a different one
  // from the folder part.sql was read from.
  EXPECT_EQ(Eval("TEMPLATETOFILE(piece, 'sub.sql')", orders), "");
  EXPECT_EQ(ReadWholeFile((root / "out" / "sub.sql").string()), "piece of orders\n");
  // The file's text is run as template lines here, so its line gets an end, while INCLUDEFROMFILE
  // above gives the content unchanged.
  EXPECT_EQ(Eval("TEMPLATEFROMFILE(x, part.sql)"), "included\r");

  const std::string outside = (root / "secret.txt").string();
  // Each folder rule is tried with a relative path that climbs out and with an absolute one. For
  // writing, the two are refused with different messages. An expression that does not fail gives
  // "", which lacks the fragment and so fails the check as well.
  const std::pair<std::string, const char*> refused[] = {
      {"INCLUDEFROMFILE('../secret.txt')", "mimo povolené složky"},
      {"INCLUDEFROMFILE('" + outside + "')", "mimo povolené složky"},
      {"TEMPLATEFROMFILE(x, ../secret.txt)", "mimo povolené složky"},
      {"TEMPLATETOFILE(piece, '../escaped.sql')", "tečkou"},
      {"TEMPLATETOFILE(piece, '" + (root / "escaped.sql").string() + "')", "mimo složku"}};
  for (const auto& [expression, message] : refused)
    EXPECT_NE(ErrorOf(expression, orders).find(message), std::string::npos) << expression;
  // The refusal has to come before the file is created, not after.
  EXPECT_FALSE(fs::exists(root / "escaped.sql"));
  EXPECT_NE(ErrorOf("INCLUDEFROMFILE('missing.sql')").find("IncludeFromFile: 'missing.sql'"),
            std::string::npos);

  // the user's explicit permission opens reading, never writing
  gen.FileAccess.read_anywhere = true;
  EXPECT_EQ(Eval("INCLUDEFROMFILE('" + outside + "')"), "secret");
  EXPECT_NE(ErrorOf("TEMPLATETOFILE(piece, '" + (root / "escaped.sql").string() + "')", orders)
                .find("mimo složku"),
            std::string::npos);
}

// A run writes a file once; writing it again in a later run, or a file that was there before,
// needs the user's leave; without a folder for template files nothing is written at all.
TEST_F(GeneratorFiles, WritesOnlyNewFilesOfTheRunUnlessAllowed) {
  // Two writes within one evaluation belong to the same run, so the second is accepted. The next
  // evaluation is a new run and finds the file already there.
  EXPECT_EQ(Eval("TEMPLATETOFILE(piece, 'a.sql') + TEMPLATETOFILE(piece, 'a.sql')", orders), "");
  EXPECT_NE(ErrorOf("TEMPLATETOFILE(piece, 'a.sql')", orders).find("--overwrite-template-files"),
            std::string::npos);
  gen.FileAccess.overwrite = true;
  EXPECT_EQ(Eval("TEMPLATETOFILE(piece, 'a.sql')", orders), "");
  // The missing folder is refused even though overwriting is still allowed from the step before.
  gen.FileAccess.write_dir.clear();
  EXPECT_NE(ErrorOf("TEMPLATETOFILE(piece, 'b.sql')", orders).find("--template-output"),
            std::string::npos);
  EXPECT_FALSE(fs::exists(root / "out" / "b.sql"));
}

TEST_F(Generator, RunsStopAtTheirLimits) {
  TTemplate* t = AddProjectTemplate();
  t->NAME = "twice";
  t->VALUE = {"@FORCOL('', '', 'abcdefghij', '', '')@FORCOL('', '', 'abcdefghij', '', '')"};
  // Two calls over three columns with ten characters each make 60, and the line end makes 61.
  EXPECT_EQ(Eval("TEMPLATE(twice)", orders).size(), 61u);  // with the line's end
  EXPECT_EQ(gen.Expansions(), 9u);  // three macros and six items
  // The limit itself is still allowed: 9 expansions fail with 8 and pass with 9. Counting starts
  // anew for each evaluation, otherwise the last check would stop at the expansions and never
  // reach the size limit of 60.
  gen.Limits.max_expansions = 8;
  EXPECT_NE(ErrorOf("TEMPLATE(twice)", orders).find("--max-expansions"), std::string::npos);
  gen.Limits.max_expansions = 9;
  gen.Limits.max_script_size = 60;
  EXPECT_NE(ErrorOf("TEMPLATE(twice)", orders).find("--max-script-size"), std::string::npos);
}

TEST_F(Generator, RunMasksOptionsPostProcessesAndKeepsTablesOutsideIterations) {
  project.LVIEWSGENER = project.LTRIGGERSGENER = project.LTABLESGENER = true;
  // SettingsFromProject takes the tables marked for generation, so unmarking the single one leaves
  // the selection empty.
  orders->LGENER = false;
  RunSettings settings = SettingsFromProject(project);
  EXPECT_FALSE(settings.options.LVIEWSGENER);  // the platform has no views
  EXPECT_TRUE(settings.options.LTRIGGERSGENER);
  EXPECT_TRUE(settings.tables.empty());

  TTemplate* start = AddProjectTemplate();
  start->NAME = "createdatabase";
  start->VALUE = {"Header\tText", "@FORTABLE('', '', 'table %TABLENAME%', '', '')",
                  "{LVIEWSGENER}", "views"};
  settings.remove_tabs = true;
  settings.upper_mode = 2;
  // The tab becomes three spaces and the text lower case. FORTABLE has no table to walk and leaves
  // an empty line, and the masked view option switches off the line "views".
  EXPECT_EQ(GenerateScript(project, gen, settings), "header   text\n\n");
  // The selection in the settings decides, although the entity itself is still not marked for
  // generation.
  settings.tables = {orders->ID};
  settings.upper_mode = 1;
  settings.remove_tabs = false;
  EXPECT_EQ(GenerateScript(project, gen, settings), "HEADER\tTEXT\nTABLE ORDERS\n");

  // a project-level property the model stores no value for gives its default to the run
  TUserEdit* owner = project.UserEdits.AddNew();
  owner->NAME = "Owner";
  owner->LEVEL = kPropertyOfProject;
  owner->DEFAULT = "nobody";
  start->VALUE = {"owner %Owner%"};
  EXPECT_EQ(GenerateScript(project, gen, settings), "OWNER NOBODY\n");
  // The model's own value wins over the property's default. The run picks up the changed lines
  // without a call to RefreshVars here.
  project.VARIABLES = {"Owner dba"};
  EXPECT_EQ(GenerateScript(project, gen, settings), "OWNER DBA\n");

  // a type the platform lacks is named before anything runs
  project.Attributes.FindById(2)->IDTYPE = 999;
  try {
    GenerateScript(project, gen, settings);
    FAIL() << "a missing type went unnoticed";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("orders.b"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace dravelin
