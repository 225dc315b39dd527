// The model check: the findings of small models, and the same report as the plain comparison of
// every pair on random models full of colliding names.
#include "core/project/model_check.h"

#include <gtest/gtest.h>

#include <random>

#include "core/project/projekt.h"

namespace dravelin {
namespace {

std::string PkName(const TEntita& e) {
  return ReplaceAllNoCase(ReplaceAllNoCase(e.PKCONSTRAINT, "%tablename%", e.PHNAME.str()),
                          "%entname%", e.NAME.str());
}

bool SameName(std::string_view a, std::string_view b) {
  return SameText(Trim(a), Trim(b));
}

std::string EntityName(const TProjekt& p, int32_t id) {
  const TEntita* e = p.Entities.FindById(id);
  return e ? e->NAME.str() : "";
}

// The entity part of the check written as the plain loops over every pair.
TextLines ReferenceEntityCheck(const TProjekt& p, bool pk_not_null, bool index_names_unique) {
  TextLines out;
  const auto dict = p.Dictionary.items();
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
      for (size_t j = i2 + 1; j < attributes.size(); ++j)
        if (SameName(a.COLNAME.str(), attributes[j]->COLNAME.str()))
          out.push_back("Chyba - Stejný název sloupce \"" + a.COLNAME.str() + "\" v entitě \"" +
                        e.NAME.str() + "\"");
      for (size_t j = i2 + 1; j < attributes.size(); ++j)
        if (SameName(a.RoleOrName(), attributes[j]->RoleOrName()))
          out.push_back("Chyba - Stejný název atributu \"" + a.NAME.str() + "\" v entitě \"" +
                        e.NAME.str() + "\"");
    }
    if (!key) out.push_back("Varování - V entitě \"" + e.NAME.str() + "\" není primární klíč");
    if (attributes.empty()) out.push_back("Chyba - Entita \"" + e.NAME.str() + "\" je prázdná");
    std::vector<const TIndex*> indexes;
    for (const TIndex& x : p.Indexes)
      if (x.IDENT == e.ID) indexes.push_back(&x);
    for (size_t i2 = 0; i2 < indexes.size(); ++i2) {
      const TIndex& x = *indexes[i2];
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
  }
  for (const TRelace& r : p.Relations)
    if (Trim(r.NAME.str()).empty())
      out.push_back("Varování - relace mezi \"" + EntityName(p, r.IDENTFROM) + "\" a \"" +
                    EntityName(p, r.IDENTTO) + "\" nemá název");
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
  p.VARIABLES = {std::string("lPkNotNull ") + (pk_not_null ? "1" : "0"),
                 std::string("lIndexNameUnique ") + (index_names_unique ? "1" : "0")};
  p.RefreshVars();
}

TEST(ModelCheck, GroupedLookupsGiveThePairLoopsReport) {
  std::mt19937 random(7);
  const auto pick = [&](std::initializer_list<const char*> names) {
    return std::string(*(names.begin() + random() % names.size()));
  };
  for (int round = 0; round < 40; ++round) {
    TProjekt p;
    p.LVALIDDFD = p.LVALIDERDDFD = false;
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
      for (int k = random() % 5; k > 0; --k) {
        TAtribut* a = p.Attributes.AddNew();
        a->IDENT = e->ID;
        a->NAME = pick({"n", "N", "m"});
        a->ROLENAME = pick({"", "", "n", "r"});
        a->COLNAME = pick({"c", "C ", "k"});
        a->PK = random() % 2;
        a->NOTNULL = random() % 2;
      }
      for (int k = random() % 4; k > 0; --k) {
        TIndex* x = p.Indexes.AddNew();
        x->IDENT = e->ID;
        x->NAME = pick({"i", "I", "j"});
        x->CLUSTERED = random() % 2;
        if (random() % 2) p.IndexItems.AddNew()->IDINDEX = x->ID;
      }
    }
    for (int i = 0; i < 5; ++i) {
      TRelace* r = p.Relations.AddNew();
      r->IDENTFROM = 1 + random() % 12;
      r->IDENTTO = 1 + random() % 12;
      r->NAME = pick({"", "r"});
    }
    CheckModel(p);
    TextLines expected = ReferenceEntityCheck(p, pk_not_null, unique);
    ASSERT_EQ(p.CheckMessages.size(), expected.size() + 1) << round;
    p.CheckMessages.pop_back();  // the summary
    EXPECT_EQ(p.CheckMessages, expected) << round;
  }
}

}  // namespace
}  // namespace dravelin
