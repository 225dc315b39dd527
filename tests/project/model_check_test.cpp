// The model check: the findings of small models, and the same report as the plain comparison of
// every pair on random models full of colliding names.
#include "core/project/model_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "core/project/projekt.h"

namespace dravelin {
namespace {

// The constraint name after filling in the placeholders, whose case does not matter. PK_%ENTNAME%
// on an entity named c gives PK_c, and pk_%tablename% on table t gives pk_t.
std::string PkName(const TEntita& e) {
  return ReplaceAllNoCase(ReplaceAllNoCase(e.PKCONSTRAINT, "%tablename%", e.PHNAME.str()),
                          "%entname%", e.NAME.str());
}

// Ignores case and outer blanks, so "A " equals "a". Two blank names are equal as well; callers
// that don't want that must test for it.
bool SameName(std::string_view a, std::string_view b) {
  return SameText(Trim(a), Trim(b));
}

// An unknown ID gives an empty name, so a message about a dangling reference can still be written.
std::string EntityName(const TProjekt& p, int32_t id) {
  const TEntita* e = p.Entities.FindById(id);
  return e ? e->NAME.str() : "";
}

// The entity part of the check written as the plain loops over every pair.
TextLines ReferenceEntityCheck(const TProjekt& p, bool pk_not_null, bool index_names_unique) {
  // The reports are compared as ordered lists, so the nesting of these loops is part of the
  // expected result: dictionary, then each entity with its attributes, indexes and relationships,
  // then unnamed relationships, then index names.
  TextLines out;
  const auto dict = p.Dictionary.items();
  // Each pair is visited once and the message names the earlier item. Three equal names therefore
  // give three messages, for the pairs (0,1), (0,2) and (1,2).
  for (size_t i = 0; i < dict.size(); ++i)
    for (size_t j = i + 1; j < dict.size(); ++j) {
      const auto* a = static_cast<const TDict_item*>(dict[i]);
      const auto* b = static_cast<const TDict_item*>(dict[j]);
      if (a->NAME.str() == b->NAME.str())
        out.push_back("Chyba - stejný název položek slovníku " + a->NAME.str());
      if (a->PHNAME == b->PHNAME)
        out.push_back("Chyba - stejný název fyzických názvu položek slovníku " + a->NAME.str());
    }
  const auto entities = p.Entities.items();
  for (size_t i = 0; i < entities.size(); ++i) {
    const auto& e = *static_cast<const TEntita*>(entities[i]);
    for (size_t j = i + 1; j < entities.size(); ++j) {
      const auto& f = *static_cast<const TEntita*>(entities[j]);
      if (SameName(e.NAME.str(), f.NAME.str()))
        out.push_back("Chyba - Stejný název entit \"" + e.NAME.str() + "\"");
      if (SameName(e.PHNAME.str(), f.PHNAME.str()))
        out.push_back("Chyba - Stejný název tabulek \"" + e.PHNAME.str() + "\" v entitách \"" +
                      e.NAME.str() + "\" a \"" + f.NAME.str() + "\"");
      // Blank constraint names are left out, unlike blank table names just above, which do
      // collide.
      if (!Trim(PkName(e)).empty() && SameName(PkName(e), PkName(f)))
        out.push_back("Chyba - Stejný název constraintu primárního klíče \"" + PkName(e) +
                      "\" v entitách \"" + e.NAME.str() + "\" a \"" + f.NAME.str() + "\"");
    }
    std::vector<const TAtribut*> attributes;
    for (const TAtribut& a : p.Attributes)
      if (a.IDENT == e.ID) attributes.push_back(&a);
    bool key = false;
    for (size_t i2 = 0; i2 < attributes.size(); ++i2) {
      const TAtribut& a = *attributes[i2];
      key = key || a.PK;
      if (a.PK && !a.NOTNULL && pk_not_null)
        out.push_back("Chyba - V entitě \"" + e.NAME.str() + "\" klíčový atribut \"" +
                      a.NAME.str() + "\" není NON NULL");
      // Column names and attribute names have a loop each, so for one attribute the column
      // messages all come before the name messages. One shared loop would mix them and change the
      // order.
      for (size_t j = i2 + 1; j < attributes.size(); ++j)
        if (SameName(a.COLNAME.str(), attributes[j]->COLNAME.str()))
          out.push_back("Chyba - Stejný název sloupce \"" + a.COLNAME.str() + "\" v entitě \"" +
                        e.NAME.str() + "\"");
      for (size_t j = i2 + 1; j < attributes.size(); ++j)
        if (SameName(a.RoleOrName(), attributes[j]->RoleOrName()))
          out.push_back("Chyba - Stejný název atributu \"" + a.NAME.str() + "\" v entitě \"" +
                        e.NAME.str() + "\"");
    }
    // An entity without attributes gets both lines, this warning first and then the error.
    if (!key) out.push_back("Varování - V entitě \"" + e.NAME.str() + "\" není primární klíč");
    if (attributes.empty()) out.push_back("Chyba - Entita \"" + e.NAME.str() + "\" je prázdná");
    std::vector<const TIndex*> indexes;
    for (const TIndex& x : p.Indexes)
      if (x.IDENT == e.ID) indexes.push_back(&x);
    for (size_t i2 = 0; i2 < indexes.size(); ++i2) {
      const TIndex& x = *indexes[i2];
      // Here both tests share one loop, so the messages for a pair stay together.
      for (size_t j = i2 + 1; j < indexes.size(); ++j) {
        if (SameName(x.NAME.str(), indexes[j]->NAME.str()))
          out.push_back("Chyba - Stejný název indexu \"" + x.NAME.str() + "\" v entitě \"" +
                        e.NAME.str() + "\"");
        if (x.CLUSTERED && indexes[j]->CLUSTERED)
          out.push_back("Varovani - V entitě \"" + e.NAME.str() + "\" dva CLUSTERED indexy (" +
                        x.NAME.str() + " + " + indexes[j]->NAME.str() + ")");
      }
      bool filled = false;
      for (const TIndex_item& c : p.IndexItems) filled = filled || c.IDINDEX == x.ID;
      if (!filled)
        out.push_back("Chyba - Index \"" + x.NAME.str() + "\" v entitě \"" + e.NAME.str() +
                      "\" je prázdný");
    }
    for (const TRelace& r : p.Relations) {
      // Relationships are reported under their parent entity, so one whose IDENTFROM matches no
      // entity is skipped here.
      if (r.IDENTFROM != e.ID) continue;
      if (r.TYPEREL == kIdentifying && r.PARC1 == 1)
        out.push_back("Varování - V relaci \"" + r.NAME.str() +
                      "\" je nesprávná parcialita vůči entitě \"" + e.NAME.str() + "\"");
      // True if the update, delete or insert rule has the given action. Several rules with the
      // same action still give one message per attribute.
      const auto any = [&](int action) {
        return r.INTEGPARUPDATE == action || r.INTEGPARDELETE == action ||
               r.INTEGPARINSERT == action;
      };
      // Action 1 is reported as SET NULL and action 4 as SET DEFAULT. Both can apply to one
      // relationship, and the SET NULL lines then come first.
      if (any(1))
        for (const TAtribut& a : p.Attributes)
          if (a.IDFKREL == r.ID && a.NOTNULL)
            out.push_back("Varování - v relaci \"" + r.NAME.str() +
                          "\" je integrita SET NULL na atribut \"" + a.NAME.str() +
                          "\" v entitě \"" + EntityName(p, a.IDENT) + "\", ktery je NOT NULL");
      if (any(4))
        for (const TAtribut& a : p.Attributes)
          if (a.IDFKREL == r.ID && Trim(a.DEFAULT).empty())
            out.push_back("Chyba - v relaci \"" + r.NAME.str() +
                          "\" je integrita SET DEFAULT na atribut \"" + a.NAME.str() +
                          "\" v entitě \"" + EntityName(p, a.IDENT) +
                          "\", který nemá DEFAULT hodnotu");
    }
  }
  for (const TRelace& r : p.Relations)
    if (Trim(r.NAME.str()).empty())
      out.push_back("Varování - relace mezi \"" + EntityName(p, r.IDENTFROM) + "\" a \"" +
                    EntityName(p, r.IDENTTO) + "\" nemá název");
  // Compares index names across the whole project. A pair inside one entity, already reported
  // above, is reported again here.
  if (index_names_unique) {
    const auto all = p.Indexes.items();
    for (size_t i = 0; i < all.size(); ++i)
      for (size_t j = i + 1; j < all.size(); ++j) {
        const auto& x = *static_cast<const TIndex*>(all[i]);
        const auto& y = *static_cast<const TIndex*>(all[j]);
        if (SameName(x.NAME.str(), y.NAME.str()))
          out.push_back("Chyba - Stejné indexy \"" + x.NAME.str() + "\" v entitách \"" +
                        EntityName(p, x.IDENT) + "\" a \"" + EntityName(p, y.IDENT) + "\"");
      }
  }
  return out;
}

// Sets the platform flags the check reads through the project's own variables.
void SetFlags(TProjekt& p, bool pk_not_null, bool index_names_unique) {
  // Each line is a variable name and its value. RefreshVars has to follow, so that the new lines
  // are taken over.
  p.VARIABLES = {std::string("lPkNotNull ") + (pk_not_null ? "1" : "0"),
                 std::string("lIndexNameUnique ") + (index_names_unique ? "1" : "0")};
  p.RefreshVars();
}

// Checks two things on 40 random models: that the findings list matches the report without its
// summary, and that the report equals the pair loops line for line. The name lists are short and
// differ mainly in case and blanks, so collisions are frequent.
TEST(ModelCheck, GroupedLookupsGiveThePairLoopsReport) {
  // A fixed seed gives the same models on each run, so a failing round number can be reproduced.
  std::mt19937 random(7);
  const auto pick = [&](std::initializer_list<const char*> names) {
    return std::string(*(names.begin() + random() % names.size()));
  };
  for (int round = 0; round < 40; ++round) {
    TProjekt p;
    // The reference covers only the entity part, so the data-flow checks are switched off to keep
    // their findings out of the report.
    p.LVALIDDFD = p.LVALIDERDDFD = false;
    // Rounds 0 to 3 already give the four combinations of the two flags: neither, both, unique
    // names only, and NOT NULL keys only.
    const bool pk_not_null = round % 2, unique = round % 3 != 0;
    SetFlags(p, pk_not_null, unique);
    for (int i = 0; i < 6; ++i) {
      TDict_item* d = p.Dictionary.AddNew();
      d->NAME = pick({"d", "D", "d2"});
      d->PHNAME = pick({"", "x", "X"});
    }
    for (int i = 0; i < 12; ++i) {
      TEntita* e = p.Entities.AddNew();
      e->NAME = pick({"a", "A ", " b", "c"});
      e->PHNAME = pick({"t", "T", "", "u"});
      e->PKCONSTRAINT = pick({"", "pk_%tablename%", "PK_%ENTNAME%", "fixed"});
      // Zero to four attributes, so some entities are empty and others have no key.
      for (int k = random() % 5; k > 0; --k) {
        TAtribut* a = p.Attributes.AddNew();
        a->IDENT = e->ID;
        a->NAME = pick({"n", "N", "m"});
        // The empty string is listed twice so that about half of the attributes have no role and
        // are compared by name.
        a->ROLENAME = pick({"", "", "n", "r"});
        a->COLNAME = pick({"c", "C ", "k"});
        a->PK = random() % 2;
        a->NOTNULL = random() % 2;
        a->IDFKREL = random() % 6;  // the relationships made below have the IDs 1 to 5
        a->DEFAULT = pick({"", " ", "0"});
      }
      for (int k = random() % 4; k > 0; --k) {
        TIndex* x = p.Indexes.AddNew();
        x->IDENT = e->ID;
        x->NAME = pick({"i", "I", "j"});
        x->CLUSTERED = random() % 2;
        // About half of the indexes get a column; the others should be reported as empty.
        if (random() % 2) p.IndexItems.AddNew()->IDINDEX = x->ID;
      }
    }
    for (int i = 0; i < 5; ++i) {
      TRelace* r = p.Relations.AddNew();
      // The twelve entities made above have the IDs 1 to 12, so both ends exist. They may be the
      // same entity.
      r->IDENTFROM = 1 + random() % 12;
      r->IDENTTO = 1 + random() % 12;
      r->NAME = pick({"", "r"});
      r->TYPEREL = random() % 2 ? kIdentifying : kNonIdentifying;
      r->PARC1 = random() % 2;
      // Picks a digit as text and turns it into a number, '4' - '0' being 4. Of the four values, 1
      // and 4 lead to findings and 0 and 2 do not.
      const auto action = [&] { return static_cast<uint8_t>(pick({"0", "1", "4", "2"})[0] - '0'); };
      r->INTEGPARUPDATE = action();
      r->INTEGPARDELETE = action();
      r->INTEGPARINSERT = action();
    }
    std::vector<CheckFinding> findings;
    CheckModel(p, {}, &findings);
    // The report has one line more than the findings, the summary. The assertion stops the test
    // before the loop below could run past the end.
    ASSERT_EQ(findings.size() + 1, p.CheckMessages.size());
    for (size_t i = 0; i < findings.size(); ++i) EXPECT_EQ(findings[i].message, p.CheckMessages[i]);
    TextLines expected = ReferenceEntityCheck(p, pk_not_null, unique);
    // Also makes sure there is a line to take off before pop_back.
    ASSERT_EQ(p.CheckMessages.size(), expected.size() + 1) << round;
    p.CheckMessages.pop_back();  // the summary
    EXPECT_EQ(p.CheckMessages, expected) << round;
  }
}

// An entity with a NOT NULL key attribute, so that it draws no finding of its own.
TEntita* KeyedEntity(TProjekt& p, const char* name, const char* table) {
  TEntita* e = p.Entities.AddNew();
  e->NAME = name;
  e->PHNAME = table;
  TAtribut* a = p.Attributes.AddNew();
  a->IDENT = e->ID;
  // Two such entities can share the name id, as attribute and column names are compared only
  // within one entity.
  a->NAME = a->COLNAME = "id";
  a->PK = a->NOTNULL = true;
  return e;
}

// Each case builds a small project and states its full report, summary included. A check that adds
// a line, drops one or changes the order shows up here under the name of the case.
TEST(ModelCheck, ReportsOfSmallModels) {
  struct Case {
    const char* what;
    std::function<void(TProjekt&)> build;
    TextLines report;
  };
  // The summary is the last line of each report: a single sentence when nothing was found,
  // otherwise the numbers of errors and warnings.
  const Case cases[] = {
      {"empty project", [](TProjekt&) {}, {"Model \"m.dmx\" je v poradku"}},
      {"attribute outside the key",
       [](TProjekt& p) {
         // The attribute is not a key, so the entity is not empty but still lacks a primary key.
         // That is one warning and no error.
         TEntita* e = p.Entities.AddNew();
         e->NAME = "E";
         TAtribut* a = p.Attributes.AddNew();
         a->IDENT = e->ID;
         a->NAME = "a";
       },
       {"Varování - V entitě \"E\" není primární klíč",
        "V Modelu \"m.dmx\" je 0 chyb a 1 varování"}},
      {"empty entity: the warning first",
       [](TProjekt& p) { p.Entities.AddNew()->NAME = "E"; },
       {"Varování - V entitě \"E\" není primární klíč", "Chyba - Entita \"E\" je prázdná",
        "V Modelu \"m.dmx\" je 1 chyb a 1 varování"}},
      {"entity names equal but for case and blanks, reported once with the earlier",
       [](TProjekt& p) {
         // The message quotes the earlier name as it was typed, with its leading blank, although
         // blanks are ignored in the comparison.
         KeyedEntity(p, " Zakaznik", "A");
         KeyedEntity(p, "zakaznik ", "B");
       },
       {"Chyba - Stejný název entit \" Zakaznik\"", "V Modelu \"m.dmx\" je 1 chyb a 0 varování"}},
      {"blank table names collide",
       [](TProjekt& p) {
         KeyedEntity(p, "A", "");
         KeyedEntity(p, "B", " ");
       },
       {"Chyba - Stejný název tabulek \"\" v entitách \"A\" a \"B\"",
        "V Modelu \"m.dmx\" je 1 chyb a 0 varování"}},
      {"dictionary names are compared exactly, blank physical names collide",
       [](TProjekt& p) {
         // d and D count as different names, so the only finding is about the two physical names,
         // both left blank.
         p.Dictionary.AddNew()->NAME = "d";
         p.Dictionary.AddNew()->NAME = "D";
       },
       {"Chyba - stejný název fyzických názvu položek slovníku d",
        "V Modelu \"m.dmx\" je 1 chyb a 0 varování"}},
      {"SET NULL onto NOT NULL copies: one warning per copy",
       [](TProjekt& p) {
         TEntita* parent = KeyedEntity(p, "P", "P");
         TEntita* child = KeyedEntity(p, "C", "C");
         TRelace* r = p.Relations.AddNew();
         r->NAME = "r";
         r->IDENTFROM = parent->ID;
         r->IDENTTO = child->ID;
         r->TYPEREL = kNonIdentifying;
         // Setting the action on the delete rule alone is enough to bring the warning.
         r->INTEGPARDELETE = 1;
         for (const char* name : {"p1", "p2", "p3"}) {
           TAtribut* copy = p.Attributes.AddNew();
           copy->IDENT = child->ID;
           copy->NAME = copy->COLNAME = name;
           copy->IDFKREL = r->ID;
           // p1 and p2 are NOT NULL and draw a warning each. p3 accepts NULL and draws none, so
           // the summary counts 2.
           copy->NOTNULL = std::string_view(name) != "p3";
         }
       },
       {"Varování - v relaci \"r\" je integrita SET NULL na atribut \"p1\" v entitě \"C\", ktery "
        "je NOT NULL",
        "Varování - v relaci \"r\" je integrita SET NULL na atribut \"p2\" v entitě \"C\", ktery "
        "je NOT NULL",
        "V Modelu \"m.dmx\" je 0 chyb a 2 varování"}},
      {"a self reference whose copy keeps the key's name",
       [](TProjekt& p) {
         TEntita* e = KeyedEntity(p, "Employee", "EMPLOYEE");
         TRelace* r = p.Relations.AddNew();
         r->NAME = "manages";
         r->IDENTFROM = r->IDENTTO = e->ID;
         r->TYPEREL = kNonIdentifying;
         TAtribut* copy = p.Attributes.AddNew();
         copy->IDENT = e->ID;
         copy->NAME = copy->COLNAME = "id";
         // Being a foreign key does not excuse the copy: its column name and its attribute name
         // each collide with the key's, which makes two errors.
         copy->IDFKREL = r->ID;
       },
       {"Chyba - Stejný název sloupce \"id\" v entitě \"Employee\"",
        "Chyba - Stejný název atributu \"id\" v entitě \"Employee\"",
        "V Modelu \"m.dmx\" je 2 chyb a 0 varování"}},
      {"a terminator at the top level without flows",
       [](TProjekt& p) { p.Terminators.AddNew()->NAME = "Bank"; },
       {"Chyba - v hlavním procesu nevedou do nebo z terminátoru \"Bank\" žádné datové toky",
        "V Modelu \"m.dmx\" je 1 chyb a 0 varování"}},
      {"a process without flows, its terminator inside, a data store without entity",
       [](TProjekt& p) {
         TProces* process = p.Processes.AddNew();
         process->NAME = "Orders";
         process->ProcessNumber = "1";
         TTerminator* t = p.Terminators.AddNew();
         t->NAME = "Bank";
         // Places the terminator inside the process, so it is reported with that process and not
         // with the main one. The data store below has no parent set and is reported at the top
         // level.
         t->PROCESSPARENT = process->ID;
         p.DataStores.AddNew()->NAME = "S";
         TDataFlow* loose = p.DataFlows.AddNew();
         loose->NAME = "f";
         loose->PROCESSPARENT = process->ID;
         // Only the start of the flow is set. It is reported as leading nowhere, and since it
         // leaves the process it does not count as a flow into it, so that error appears too.
         loose->FromKind = kEndProcess;
         loose->FromId = process->ID;
       },
       {"Chyba - V procesu \"1 - Orders\" je dataflow \"f\", který nikam nemíří",
        "Chyba - Do procesu \"1 - Orders\" nevede žádný datový tok",
        "Chyba - v procesu \"1 - Orders\" nevedou z nebo do terminátoru \"Bank\" žádné datové toky",
        "Chyba - v hlavním procesu nevedou do nebo z datastoru \"S\" žádné datové toky",
        "Chyba - datastoru \"S\" není přiřazena entita",
        "V Modelu \"m.dmx\" je 5 chyb a 0 varování"}},
  };
  for (const Case& c : cases) {
    TProjekt p;
    p.FileName = "m.dmx";
    c.build(p);
    const bool clean = CheckModel(p);
    EXPECT_EQ(p.CheckMessages, c.report) << c.what;
    // The result is true only if the summary stands alone. A warning is enough for false, as in
    // the case with 0 errors and 1 warning.
    EXPECT_EQ(clean, c.report.size() == 1) << c.what;
  }
}

// The terminator without flows and the empty entity would each draw findings, so the test can tell
// which part of the check has run.
TEST(ModelCheck, SwitchedOffPartsAndFindingObjects) {
  TProjekt p;
  p.FileName = "m.dmx";
  p.Terminators.AddNew()->NAME = "Bank";
  p.Entities.AddNew()->NAME = "E";
  // With both parts off, neither object is reported and the check succeeds.
  p.LVALIDDFD = p.LVALIDERD = false;
  EXPECT_TRUE(CheckModel(p));
  p.LVALIDERD = true;
  std::vector<CheckFinding> findings;
  EXPECT_FALSE(CheckModel(p, {}, &findings));
  // Only the entity part is on again, so Bank stays unreported. The two findings are the missing
  // key as a warning and the empty entity as an error, in that order.
  ASSERT_EQ(findings.size(), 2u);
  EXPECT_EQ(findings[0].severity, CheckSeverity::Warning);
  EXPECT_EQ(findings[1].severity, CheckSeverity::Error);
  // A finding names the objects it concerns by kind and name, so a caller need not take them out
  // of the message text.
  EXPECT_EQ(findings[1].objects, (std::vector<CheckObject>{{"entity", "E"}}));
}

// Builds one entity without findings and adds an attribute and an index column that refer to
// things that don't exist. The ordinary check passes over both, and only the diagnostic section
// mentions them.
TEST(ModelCheck, DiagnosticSectionFollowsTheSummaryAndCountsNothing) {
  TProjekt p;
  p.FileName = "m.dmx";
  KeyedEntity(p, "E", "E");
  TAtribut* orphan = p.Attributes.AddNew();
  orphan->NAME = orphan->COLNAME = "o";
  // No entity has the ID 99 and no relationship the ID 7, so the attribute belongs to nothing and
  // its foreign key leads nowhere.
  orphan->IDENT = 99;
  orphan->IDFKREL = 7;
  TIndex_item* column = p.IndexItems.AddNew();
  // The column refers to an attribute that does not exist; its own ID 1 and this 42 appear in the
  // line checked as r[5].
  column->IDATR = 42;
  // Still true, because the diagnostic lines do not count as findings.
  EXPECT_TRUE(CheckModel(p, {.diagnostic = true}));
  const TextLines& r = p.CheckMessages;
  ASSERT_EQ(r.size(), 29u);  // findings none, summary, 7 diagnostic lines, 21 counts
  // The summary comes first here because there are no findings, and the diagnostic lines follow it
  // as r[1] to r[7].
  EXPECT_EQ(r[0], "Model \"m.dmx\" je v poradku");
  EXPECT_EQ(r[1], "Tady se objevi pripadne chyby zpusobene chybnou funkci verzi 0.98 a 0.981");
  EXPECT_EQ(r[2], "Konci vypis problemu z verzi 0.98 a 0.981");
  EXPECT_EQ(r[3], "Interni chyba 1");
  EXPECT_EQ(r[4], "Interni chyba 6");
  EXPECT_EQ(r[5], "Interni chyba 31 IndIt.id=1 IndIt.IdAtr=42");
  EXPECT_EQ(r[6], "Interni chyba 32");
  EXPECT_EQ(r[7], std::string(50, '='));
  // The counts start here and run to r[28], 21 lines.
  EXPECT_EQ(r[8], "Entity   1 ");
  EXPECT_EQ(r[10], "Atributy 2 ");
  // The count of attributes above is 2, the key of E and the orphan, so objects without an owner
  // are counted too.
  EXPECT_EQ(r.back(), "Projekt.UserRoleUser 0");
}

}  // namespace
}  // namespace dravelin
