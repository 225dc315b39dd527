// The decisions of the entity and attribute editors, driven without a window on the example
// model: the checks of OK with their exact messages, the double-click toggles and the controls the
// platform offers per capability flag, quick add, what may be deleted, and what OK writes back —
// down to the key copies of every child and grandchild.
#include <QTest>
#include <functional>
#include <map>

#include "core/model/dict_item.h"
#include "core/model/typ.h"
#include "core/platform/dialogs.h"
#include "core/project/projekt.h"
#include "example_model.h"
#include "gui/editors/attribute_form.h"
#include "gui/editors/entity_form.h"
#include "gui/workspace.h"

using dravelin::ScopedDialogs;
using dravelin::ScriptedDialogs;
using dravelin::TAtribut;
using dravelin::TEntita;
using dravelin::TProjekt;
using namespace dravelin::gui;

namespace {

// Returns the first match as a borrowed pointer, or null when nothing matches. The list keeps
// ownership; its elements sit behind smart pointers, so attributes added later do not move the one
// found here.
TAtribut* Find(WorkingList<TAtribut>& list, const std::function<bool(const TAtribut&)>& pred) {
  for (auto& a : list)
    if (pred(*a)) return a.get();
  return nullptr;
}

// Capability flags are stored as the texts "1" and "0" among the project's variables. A change
// touches only the current test's model.
void SetFlag(TProjekt& p, const char* name, bool on) {
  p.VarList.SetText(name, on ? "1" : "0");
}

// Hands the messages over as a plain vector, so that one comparison covers their texts, number and
// order.
std::vector<std::string> Messages(const ValidationMessages& m) {
  return m.messages();
}

}  // namespace

// Each private slot is one test, and a slot ending in _data supplies the rows of its namesake. The
// forms are built inside the tests on the shared project, so they are gone before cleanup()
// destroys the model they refer to.
class EditorFormsTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this before each test and before each row of a data-driven one, so flags and
  // accepted edits never carry over.
  void init() { m_ = std::make_unique<ExampleModel>(); }
  void cleanup() { m_.reset(); }

  void entityChecksSayEveryProblemAtOnce() {
    const TEntita& customer = EntityNamed(m_->project, "customer");
    const TEntita& country = EntityNamed(m_->project, "country");
    // The text in what is the label of a failure and also the key by which the loop below
    // recognizes the case whose messages are computed there.
    struct Case {
      const char* what;
      std::function<void(EntityForm&)> change;
      std::vector<std::string> messages;
    } cases[] = {
        {"nothing", [](EntityForm&) {}, {}},
        {"blank names",
         [](EntityForm& f) {
           // A name made of blanks counts as empty, just like one with no characters.
           f.Working().NAME = "  ";
           f.Working().PHNAME = "";
         },
         {"Název entity je prázdný", "Název tabulky je prázdný"}},
        {"another entity's name and table, letter case and blanks aside",
         [&](EntityForm& f) {
           // " COUNTRY " has to collide with "country". The table name is copied unchanged, so
           // only the entity name exercises the tolerance for case and blanks.
           f.Working().NAME = " COUNTRY ";
           f.Working().PHNAME = country.PHNAME.str();
         },
         {"Duplicitní název entity", "Duplicitni název tabulky"}},
        {"a table name the platform refuses",
         [](EntityForm& f) { f.Working().PHNAME = "bad-name"; },
         {"Špatný název tabulky \"bad-name\""}},
        {"two attributes shown and stored alike",
         [](EntityForm& f) {
           // Attribute 1 takes the shown name of attribute 0 in capitals between blanks, and its
           // column name as it is. The expected list stays empty here because its texts depend on
           // the model's first attribute.
           auto& list = f.Attributes();
           list[1]->NAME = " " + dravelin::UpperCase(list[0]->RoleOrName()) + " ";
           list[1]->COLNAME = list[0]->COLNAME.str();
         },
         {}},
    };
    for (Case& c : cases) {
      // A new form for each case starts again from the stored entity; edits of the previous case
      // went only into the form that is now gone.
      EntityForm form(m_->project, customer.ID);
      c.change(form);
      // Built after the change, which leaves attribute 0 alone: the messages quote that first
      // attribute in its original spelling, not the capitals given to the second. The std::string
      // makes this a comparison of text instead of pointers.
      if (std::string(c.what) == "two attributes shown and stored alike") {
        const TAtribut& first = *form.Attributes()[0];
        c.messages = {"Duplicitní název atributu \"" + first.NAME.str() + "\"",
                      "Duplicitní název sloupce \"" + first.COLNAME.str() + "\" v atributu \"" +
                          first.NAME.str() + "\""};
      }
      QVERIFY2(Messages(form.Validate()) == c.messages, c.what);
    }
  }

  void atMostTwentyDuplicateMessagesThenTheRest() {
    EntityForm form(m_->project, EntityNamed(m_->project, "customer").ID);
    // Compared pair by pair, eight equal attributes make 8 × 7 / 2 = 28 pairs. With one message
    // for the name and one for the column that would be 56, well beyond the limit of twenty.
    for (int i = 0; i < 8; ++i) form.QuickAdd("note", form.Working().PHNAME.str());
    // Adds a problem of the entity itself, to show that the limit on attribute messages does not
    // swallow the checks that follow.
    form.Working().NAME = "country";
    const std::vector<std::string> messages = Messages(form.Validate());
    // Twenty duplicate messages at indexes 0 to 19, then the entity name at index 20.
    QCOMPARE(messages.size(), size_t{21});
    QCOMPARE(messages[0], std::string("Duplicitní název atributu \"note\""));
    // The expected column comes from the project's own naming rule, so the test does not fix how a
    // column name is formed.
    const std::string column = m_->project.MakeColumnName("note", form.Working().PHNAME.str());
    QCOMPARE(messages[1], "Duplicitní název sloupce \"" + column + "\" v atributu \"note\"");
    QCOMPARE(messages[20], std::string("Duplicitní název entity"));
  }

  // The first four columns are the situation, the last three the outcome. Values are streamed in
  // the order the columns are declared, and Qt Test checks their types, hence the int() around the
  // column constants.
  void gridDoubleClickTogglesKeyAndNotNull_data() {
    QTest::addColumn<bool>("pkNotNull");
    QTest::addColumn<bool>("notNullSupp");
    QTest::addColumn<bool>("foreign");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("handled");
    QTest::addColumn<bool>("pk");
    QTest::addColumn<bool>("notNull");
    // a plain attribute starts without key and NOT NULL; a foreign one as a non-key copy
    QTest::newRow("key, key columns NOT NULL")
        << true << true << false << int(kColKey) << true << true << true;
    // Without lPkNotNull the attribute becomes a key but its NOT NULL stays off.
    QTest::newRow("key, NOT NULL free")
        << false << true << false << int(kColKey) << true << true << false;
    // The key of a foreign attribute cannot be toggled here even with both flags on; the click is
    // reported as not handled.
    QTest::newRow("key of a foreign key")
        << true << true << true << int(kColKey) << false << false << false;
    QTest::newRow("NOT NULL") << false << true << false << int(kColNotNull) << true << false
                              << true;
    // With lAtrNotNullSupp off the click is not handled and the value stays as it was.
    QTest::newRow("NOT NULL not offered")
        << false << false << false << int(kColNotNull) << false << false << false;
    QTest::newRow("name opens the editor")
        << true << true << false << int(kColName) << false << false << false;
  }

  void gridDoubleClickTogglesKeyAndNotNull() {
    QFETCH(bool, pkNotNull);
    QFETCH(bool, notNullSupp);
    QFETCH(bool, foreign);
    QFETCH(int, column);
    QFETCH(bool, handled);
    QFETCH(bool, pk);
    QFETCH(bool, notNull);
    SetFlag(m_->project, "lPkNotNull", pkNotNull);
    SetFlag(m_->project, "lAtrNotNullSupp", notNullSupp);
    EntityForm form(m_->project, EntityNamed(m_->project, "customer_address").ID);
    // Looks for a non-key attribute of the wanted kind, so a handled click on the key column can
    // only switch the key on.
    TAtribut* a = Find(form.Attributes(),
                       [&](const TAtribut& x) { return x.IsForeignKey() == foreign && !x.PK; });
    QVERIFY(a);
    // Fixes the starting point whatever the model holds. Without it, a true afterwards would not
    // prove that the toggle had set it.
    a->NOTNULL = false;
    QCOMPARE(form.ToggleCell(*a, column), handled);
    QCOMPARE(bool(a->PK), pk);
    QCOMPARE(a->NOTNULL, notNull);
    // A click that was not handled must not mark the form as changed; the direct assignment to
    // NOTNULL above does not do so either.
    QCOMPARE(form.Changed, handled);
  }

  void notNullOfAKeyStaysWhenKeyColumnsMustBeNotNull() {
    SetFlag(m_->project, "lPkNotNull", true);
    SetFlag(m_->project, "lAtrNotNullSupp", true);
    EntityForm form(m_->project, EntityNamed(m_->project, "customer").ID);
    TAtribut* key =
        Find(form.Attributes(), [](const TAtribut& x) { return x.PK && !x.IsForeignKey(); });
    // The key has to be NOT NULL already, otherwise the last check would say nothing about the
    // click leaving it alone.
    QVERIFY(key && key->NOTNULL);
    // The click still counts as handled although the value does not move, unlike a click on a
    // platform that offers no NOT NULL.
    QVERIFY(form.ToggleCell(*key, kColNotNull));
    QVERIFY(key->NOTNULL);
  }

  void whatMayBeDeleted() {
    EntityForm form(m_->project, EntityNamed(m_->project, "customer_address").ID);
    TAtribut* foreign = Find(form.Attributes(), [](const TAtribut& x) { return x.IsForeignKey(); });
    QVERIFY(foreign);
    // QuickAdd appends, so the last element is the new attribute. The form still owns it; the
    // pointer is only borrowed.
    const auto added = [&](const char* name) {
      form.QuickAdd(name, "t");
      return form.Attributes().back().get();
    };
    TAtribut* inherited = added("inherited_copy");
    inherited->INHERIT = true;
    // The three attributes start alike. What tells them apart is whether an index column or an
    // alternate-key column below refers to their ID.
    TAtribut* indexed = added("indexed");
    TAtribut* keyed = added("keyed");
    TAtribut* plain = added("spare");
    // an index column on one attribute and an alternate-key column on another
    auto column = std::make_unique<dravelin::TIndex_item>();
    // The link is the attribute's ID alone; no index has to exist for the attribute to count as
    // used.
    column->IDATR = indexed->ID;
    form.IndexColumns().push_back(std::move(column));
    auto item = std::make_unique<dravelin::TAlterKeyItem>();
    item->IDATR = keyed->ID;
    form.AlterKeyColumns().push_back(std::move(item));

    // The texts are compared exactly, including the line breaks and the leading blank of the last
    // one.
    const std::pair<TAtribut*, std::string> cases[] = {
        {foreign, "Cizi klic nemohu mazat"},
        {inherited, "Zdedeny atribut nemohu mazat"},
        {indexed, "Atribut indexed je pouzivan v indexu\nNemohu ho smazat"},
        {keyed, " Atribut keyed je používán v indexu.\nNemohu ho smazat"},
    };
    // DeleteRefusal only returns the reason. DeleteAttribute makes the check itself and shows the
    // same text in a dialog, which the scripted dialogs of the model record.
    for (const auto& [attribute, refusal] : cases) {
      QCOMPARE(form.DeleteRefusal(*attribute), refusal);
      QVERIFY(!form.DeleteAttribute(*attribute));
      QCOMPARE(m_->dialogs.messages().back(), refusal);
    }
    const size_t count = form.Attributes().size();
    QVERIFY(form.DeleteAttribute(*plain));
    QCOMPARE(form.Attributes().size(), count - 1);
  }

  void quickAddUsesTheNamingRuleAndTheDefaultType() {
    EntityForm form(m_->project, EntityNamed(m_->project, "carrier").ID);
    // A form just opened has nothing to lose; this is the base for the opposite result at the end
    // of the test.
    QVERIFY(form.EditsEmpty());
    // The offer depends on the typed text alone, so no form is needed: blanks do not count, but
    // one other character is enough.
    QVERIFY(!EntityForm::QuickAddOffered("   "));
    QVERIFY(EntityForm::QuickAddOffered(" x "));
    // Blanks around the name are dropped and the one inside is kept, giving "tracking url".
    form.QuickAdd("  tracking url ", "carrier");
    const TAtribut& a = *form.Attributes().back();
    QCOMPARE(a.NAME.str(), std::string("tracking url"));
    QCOMPARE(a.COLNAME.str(), m_->project.MakeColumnName("tracking url", "carrier"));
    // The remembered column name starts out equal to the current one.
    QCOMPARE(a.PrevValues.COLNAME, a.COLNAME.str());
    QCOMPARE(a.IDENT.value(), EntityNamed(m_->project, "carrier").ID);
    const dravelin::TTyp* type = m_->project.Types->FindById(m_->project.TypeSet->DEFAULTTYPEID);
    QVERIFY(type);
    QCOMPARE(a.IDTYPE, type->ID);
    // The default length applies only to a type that has a length; for others the attribute keeps
    // 0.
    QCOMPARE(a.LENGTH, type->LLENGTH ? type->DEFAULTLENGTH : 0);
    // only the parts changed, yet Cancel has something to lose
    QVERIFY(form.Working().SameAs(form.Entity()));
    QVERIFY(!form.EditsEmpty());
  }

  void indexRowsShowColumnsOrTheExpression() {
    EntityForm form(m_->project, EntityNamed(m_->project, "carrier").ID);
    // The index is never added to the form. IndexRow gets it directly and finds its columns among
    // the form's by the shared number 900.
    auto index = std::make_unique<dravelin::TIndex>();
    index->ID = 900;
    index->NAME = "ix_carrier";
    index->UNIQUE = true;
    for (int i = 0; i < 2; ++i) {
      auto column = std::make_unique<dravelin::TIndex_item>();
      column->IDINDEX = 900;
      column->IDATR = form.Attributes()[i]->ID;
      form.IndexColumns().push_back(std::move(column));
    }
    // The new columns carry only attribute IDs, so the names have to be refreshed after they are
    // added and before a row is asked for.
    form.RefreshIndexColumnNames();
    const std::string columns =
        form.Attributes()[0]->COLNAME.str() + "," + form.Attributes()[1]->COLNAME.str();
    // The expression is shown only when it is supported and not empty; otherwise the columns
    // appear, joined by commas without blanks. With both flags off the cell is empty, even though
    // columns and an expression exist.
    struct Case {
      bool stand, expr;
      const char* expression;
      std::string shown;
    } cases[] = {
        {true, false, "upper(name)", columns},
        {true, true, "", columns},
        {true, true, "upper(name)", "upper(name)"},
        {false, false, "upper(name)", ""},
    };
    for (const Case& c : cases) {
      // The form already exists at this point, so the flags must be read when the row is built and
      // not remembered from the constructor.
      SetFlag(m_->project, "lIndexStandSupp", c.stand);
      SetFlag(m_->project, "lIndexExprSupp", c.expr);
      index->EXPR = c.expression;
      QCOMPARE(form.IndexRow(*index),
               (std::vector<std::string>{"ix_carrier", c.shown, "Unique", "Asc", ""}));
    }
  }

  void relativesOncePerRelationship() {
    EntityForm form(m_->project, EntityNamed(m_->project, "sales_order").ID);
    // Whole lists are compared, so a relative named twice or in another order fails as well as a
    // missing one.
    QCOMPARE(form.Parents(), (std::vector<std::string>{"order_status", "employee", "customer"}));
    QCOMPARE(form.Children(), (std::vector<std::string>{"order_line", "payment", "invoice",
                                                        "shipment", "order_event"}));
  }

  void okReplacesThePartsAndTheKeyReachesEveryChild() {
    const TEntita& order = EntityNamed(m_->project, "sales_order");
    // The ID serves to open both forms. The reference order is read again after Accept, which
    // therefore has to update the stored entity in place.
    const int32_t order_id = order.ID;
    const int attributes_before = m_->project.Attributes.Count();
    {
      EntityForm cancelled(m_->project, order_id);  // dropped without OK: the model stays as it was
      cancelled.QuickAdd("branch_no", "sales_order");
      cancelled.Working().NAME = "orders";
    }
    // Neither the added attribute nor the new name may reach the project, and it must not be
    // marked as modified, which would make the same check after Accept meaningless.
    QCOMPARE(m_->project.Attributes.Count(), attributes_before);
    QCOMPARE(order.NAME.str(), std::string("sales_order"));
    QVERIFY(!m_->project.Modified);

    EntityForm form(m_->project, order_id);
    form.QuickAdd("branch_no", "sales_order");
    TAtribut* branch = form.Attributes().back().get();
    // Only as a key does the new attribute have to be copied into the children.
    QVERIFY(form.ToggleCell(*branch, kColKey));
    // Taken before Accept, because afterwards the attribute is looked up in the project by this ID
    // and no longer through the form's working copy.
    const int32_t branch_id = branch->ID;
    // Moves the last attribute to the front. Its position becomes the stored order, hence ORD 0
    // below.
    form.MoveAttribute(static_cast<int>(form.Attributes().size()) - 1, 0);
    form.Working().NAME = "orders";
    QVERIFY(form.Validate().empty());
    form.Accept();

    QCOMPARE(order.NAME.str(), std::string("orders"));
    QVERIFY(m_->project.Modified);
    const TAtribut* stored = m_->project.Attributes.FindById(branch_id);
    QVERIFY(stored && stored->PK && stored->ORD == 0);
    // every child has a copy; down the identifying chain the grandchild copies the copy
    const auto copy_in = [&](const char* entity, int32_t source) -> const TAtribut* {
      // A copy is recognized by two links: IDENT names the entity it belongs to, IDFKATR the
      // attribute it was copied from. The result points into the project, or is null when there is
      // no copy.
      for (const TAtribut& a : m_->project.Attributes)
        if (a.IDENT == EntityNamed(m_->project, entity).ID && a.IDFKATR == source) return &a;
      return nullptr;
    };
    for (const char* child : {"order_line", "payment", "invoice", "shipment", "order_event"})
      QVERIFY2(copy_in(child, branch_id), child);
    const TAtribut* in_line = copy_in("order_line", branch_id);
    // The copy has to be part of the key of order_line, or it would not be passed on to the next
    // level.
    QVERIFY(in_line->PK);
    // The search uses the ID of the copy in order_line, not branch_id: each level refers to its
    // direct parent, so the chain is sales_order, order_line, shipment_line.
    QVERIFY(copy_in("shipment_line", in_line->ID));
  }

  // --- the attribute editor ---

  void newAttributeStartsWithTheDefaultType() {
    EntityForm entity(m_->project, EntityNamed(m_->project, "carrier").ID);
    // The test owns this attribute. It must outlive the form, which works on a copy and refers
    // back to the original.
    std::unique_ptr<TAtribut> fresh = entity.NewAttribute();
    AttributeForm form(m_->project, *fresh, "carrier");
    const dravelin::TTyp* type = m_->project.Types->FindById(m_->project.TypeSet->DEFAULTTYPEID);
    QCOMPARE(form.Working().IDTYPE, type->ID);
    QCOMPARE(form.Working().LENGTH, type->DEFAULTLENGTH);
    AttributeControls controls = form.LoadControls();
    // The choice is a position in Choices(), not the ID of a type.
    QCOMPARE(form.Choices()[controls.choice].type, type->ID);
    QVERIFY(form.EditsEmpty());  // the default type alone is no edit
    QCOMPARE(fresh->IDTYPE, 0);  // nothing written before OK
  }

  void platformFlagsDecideWhatIsOffered_data() {
    QTest::addColumn<QString>("flag");
    QTest::addColumn<bool>("on");
    // Seven flags, each off and on, give fourteen rows.
    for (const char* flag :
         {"lAtrNotNullSupp", "lAtrDefaultSupp", "lAtrCheckSupp", "lAtrUniqueSupp",
          "lAtrCheckConstraintSupp", "lAtrDefaultConstraintSupp", "lAtrUniqueConstraintSupp"})
      for (bool on : {false, true})
        QTest::newRow(qPrintable(QString("%1 %2").arg(flag).arg(on))) << QString(flag) << on;
  }

  void platformFlagsDecideWhatIsOffered() {
    QFETCH(QString, flag);
    QFETCH(bool, on);
    SetFlag(m_->project, qPrintable(flag), on);
    TAtribut* a = nullptr;
    // Takes the first attribute that is neither a foreign key nor based on a domain, since those
    // two have rules of their own that would hide the effect of the flag.
    for (TAtribut& x : m_->project.Attributes)
      if (!x.IsForeignKey() && !x.IDDICT && !a) a = &x;
    // Each value is filled in, so that a control emptied by the rules differs from one that never
    // had content.
    a->NOTNULL = true;
    a->DEFAULT = "0";
    a->CHECK = "x > 0";
    a->CONSTRAINTCHECK = "ck_x";
    a->CONSTRAINTDEFAULT = "df_x";
    a->CONSTRAINTUNIQUE = "uq_x";
    AttributeForm form(m_->project, *a, "t");
    AttributeControls c = form.LoadControls();
    // ApplyRules also changes the controls it is given, so the table of shown values below has to
    // be built after this call.
    const AttributeOffer offer = form.ApplyRules(c);
    struct Rule {
      bool offered;
      std::string value;  // what the control shows afterwards
      std::string kept;   // what it shows when the flag is off ("" when it is emptied)
    };
    // With its flag off, a control is disabled but not always emptied: the check keeps "x > 0" and
    // the unique constraint "uq_x", while the default and the other two constraint names are
    // cleared.
    const std::map<QString, Rule> rules = {
        {"lAtrNotNullSupp", {offer.not_null, c.not_null ? "1" : "0", "0"}},
        {"lAtrDefaultSupp", {offer.default_value, c.default_value, ""}},
        {"lAtrCheckSupp", {offer.check, c.check, "x > 0"}},
        {"lAtrUniqueSupp", {offer.unique, "", ""}},
        {"lAtrCheckConstraintSupp", {offer.constraint_check, c.constraint_check, ""}},
        {"lAtrDefaultConstraintSupp", {offer.constraint_default, c.constraint_default, ""}},
        {"lAtrUniqueConstraintSupp", {offer.constraint_unique, c.constraint_unique, "uq_x"}},
    };
    const std::map<QString, std::string> when_on = {{"lAtrNotNullSupp", "1"},
                                                    {"lAtrDefaultSupp", "0"},
                                                    {"lAtrCheckSupp", "x > 0"},
                                                    {"lAtrUniqueSupp", ""},
                                                    {"lAtrCheckConstraintSupp", "ck_x"},
                                                    {"lAtrDefaultConstraintSupp", "df_x"},
                                                    {"lAtrUniqueConstraintSupp", "uq_x"}};
    // Only the rule of the row's own flag is checked; the other flags stay as the model sets them.
    const Rule& rule = rules.at(flag);
    QCOMPARE(rule.offered, on);
    QCOMPARE(rule.value, on ? when_on.at(flag) : rule.kept);
  }

  void copiesOfferOnlyWhatKeyMigrationLeavesToTheUser_data() {
    QTest::addColumn<int>("synchronization");
    QTest::addColumn<bool>("key");
    QTest::newRow("sync 0, key copy") << 0 << true;
    QTest::newRow("sync 1, non-key copy") << 1 << false;
  }

  void copiesOfferOnlyWhatKeyMigrationLeavesToTheUser() {
    QFETCH(int, synchronization);
    QFETCH(bool, key);
    m_->project.SYNCHRONIZATION = static_cast<uint8_t>(synchronization);
    // With the platform offering all of these, whatever is still refused is due to the attribute
    // being a copy.
    for (const char* flag :
         {"lAtrNotNullSupp", "lAtrDefaultSupp", "lAtrCheckSupp", "lAtrCheckConstraintSupp"})
      SetFlag(m_->project, flag, true);
    const int32_t address = EntityNamed(m_->project, "customer_address").ID;
    TAtribut* copy = nullptr;
    for (TAtribut& x : m_->project.Attributes)
      if (x.IDENT == address && x.IsForeignKey() && bool(x.PK) == key) copy = &x;
    QVERIFY(copy);
    AttributeForm form(m_->project, *copy, "customer_address");
    AttributeControls c = form.LoadControls();
    const AttributeOffer offer = form.ApplyRules(c);
    // These come from the parent's attribute and stay closed in both rows; the role name is what
    // the user may give a copy.
    QVERIFY(!offer.name && !offer.type && !offer.key && !offer.length && !offer.decimals);
    QVERIFY(offer.role);
    // NOT NULL is open only on the copy outside the key.
    QCOMPARE(offer.not_null, !key);
    const bool user_values = synchronization != 0;
    // For synchronization 1 all four have to be offered together.
    QCOMPARE(offer.default_value && offer.check && offer.def && offer.def2, user_values);
    QCOMPARE(offer.constraint_check, user_values);
    const TEntita* parent = m_->project.Entities.FindById(copy->IDFKENT);
    QCOMPARE(offer.parent, "Parent - " + parent->NAME.str());

    // an attribute of the entity's own has no role name to give, and no parent
    TAtribut* own = nullptr;
    for (TAtribut& x : m_->project.Attributes)
      if (x.IDENT == address && !x.IsForeignKey() && !x.INHERIT) own = &x;
    AttributeForm plain(m_->project, *own, "customer_address");
    AttributeControls pc = plain.LoadControls();
    const AttributeOffer plain_offer = plain.ApplyRules(pc);
    QVERIFY(!plain_offer.role && plain_offer.name && plain_offer.key && plain_offer.parent.empty());
  }

  void aDomainShowsItsOwnValuesReadOnly() {
    TAtribut* a = nullptr;
    for (TAtribut& x : m_->project.Attributes)
      if (!x.IsForeignKey() && !x.IDDICT && !a) a = &x;
    // Differs from the domain's text, so the checks below can tell which of the two is shown and
    // which is stored.
    a->DEFAULT = "own default";
    dravelin::TDict_item* domain = m_->project.Dictionary.Get(0);
    domain->DEFAULT = "domain default";
    domain->CHECK = "domain check";
    AttributeForm form(m_->project, *a, "t");
    AttributeControls c = form.LoadControls();
    // Selects the domain by its position in the choices, as picking it from the list would.
    for (size_t i = 0; i < form.Choices().size(); ++i)
      if (form.Choices()[i].dict == domain->ID) c.choice = static_cast<int>(i);
    AttributeOffer offer = form.ApplyRules(c);
    QVERIFY(!offer.length_visible && !offer.decimals_visible);
    QVERIFY(!offer.default_value && !offer.check);
    QCOMPARE(c.default_value, std::string("domain default"));
    QCOMPARE(c.check, std::string("domain check"));
    QCOMPARE(offer.type_text, m_->project.DictItemTypeText(*domain));
    // The control now shows the domain's default. Storing it must not copy that text into the
    // attribute, and IDTYPE becomes 0 because a domain replaces the type.
    form.StoreControls(c);
    QCOMPARE(form.Working().IDDICT, domain->ID);
    QCOMPARE(form.Working().IDTYPE, 0);
    QCOMPARE(form.Working().DEFAULT,
             std::string("own default"));  // the domain's stays the domain's
    // choosing a type again brings the attribute's own values back
    for (size_t i = 0; i < form.Choices().size(); ++i)
      if (form.Choices()[i].type == m_->project.TypeSet->DEFAULTTYPEID)
        c.choice = static_cast<int>(i);
    // The control still holds "domain default" before this call, so the attribute's own text has
    // to come back from the form's working copy.
    offer = form.ApplyRules(c);
    QCOMPARE(c.default_value, std::string("own default"));
    QVERIFY(offer.type_text.empty());
  }

  void attributeChecksSayEveryProblemAtOnce() {
    SetFlag(m_->project, "lPkNotNull", true);
    SetFlag(m_->project, "lAtrNotNullSupp", true);
    const dravelin::TTyp* sized = nullptr;
    // A minimum above zero is needed, so that a length read as 0 is certain to be too short.
    for (const dravelin::TTyp& t : *m_->project.Types)
      if (t.LLENGTH && t.MINLENGTH > 0 && !sized) sized = &t;
    QVERIFY(sized);
    // Belongs to no list of the project. It can serve all cases because none of them calls Accept.
    TAtribut a;
    a.IDENT = EntityNamed(m_->project, "carrier").ID;
    struct Case {
      const char* what;
      std::function<void(AttributeControls&)> change;
      std::vector<std::string> messages;
    } cases[] = {
        {"all well", [](AttributeControls&) {}, {}},
        {"a length typed as abc",
         [](AttributeControls& c) { c.length = "abc"; },
         {"Delka minimalne " + std::to_string(sized->MINLENGTH)}},
        {"blank names and a key without NOT NULL",
         [](AttributeControls& c) {
           // Three problems in one go. The third arises only because lPkNotNull was switched on
           // above.
           c.name = " ";
           c.column = "";
           c.key = true;
           c.not_null = false;
         },
         {"Název atributu je prázdný", "Název sloupce je prázdný",
          "Klíčový atribut musí být NOT NULL"}},
        {"a column name the platform refuses",
         [](AttributeControls& c) { c.column = "bad-name"; },
         {"Špatný název atributu \"bad-name\""}},
    };
    for (const Case& c : cases) {
      AttributeForm form(m_->project, a, "carrier");
      AttributeControls controls = form.LoadControls();
      // A valid starting point for each case; the change comes afterwards and overrides just what
      // it is about.
      controls.name = "code";
      controls.column = "code";
      controls.length = "12";
      for (size_t i = 0; i < form.Choices().size(); ++i)
        if (form.Choices()[i].type == sized->ID) controls.choice = static_cast<int>(i);
      c.change(controls);
      // Validate takes no controls and judges the working copy, so they have to be stored first.
      // The length "abc" becomes 0 on this way.
      form.StoreControls(controls);
      QVERIFY2(Messages(form.Validate()) == c.messages, c.what);
    }
  }

  void okWritesBackAndRemembersTheFirstColumnName() {
    TAtribut a;
    a.NAME = "code";
    AttributeForm form(m_->project, a, "carrier");
    AttributeControls c = form.LoadControls();
    // Sixty characters go in and fifty are expected in the attribute after OK: a longer name is
    // cut, not refused.
    c.name = std::string(60, 'n');
    c.column = "code_col";
    // Only the leading digits count, so the stored length is 7.
    c.length = "7x";
    form.StoreControls(c);
    QCOMPARE(a.COLNAME.str(), std::string());  // nothing before OK
    QVERIFY(!form.EditsEmpty());
    form.Accept();
    QCOMPARE(a.NAME.str(), std::string(50, 'n'));
    QCOMPARE(a.COLNAME.str(), std::string("code_col"));
    QCOMPARE(a.LENGTH, 7);
    // The attribute had no column name before, so the first one given is also recorded as the
    // previous value.
    QCOMPARE(a.PrevValues.COLNAME, std::string("code_col"));
  }

  void leadingIntegers() {
    // Leading blanks and a sign are accepted, and reading stops at the first character that is no
    // digit: " 7x" gives 7. Text without leading digits gives 0, the same as an empty one.
    const std::pair<const char*, int32_t> cases[] = {{"12", 12}, {" 7x", 7}, {"abc", 0},
                                                     {"", 0},    {"-3", -3}, {"+4", 4}};
    for (const auto& [text, value] : cases) QCOMPARE(LeadingInteger(text), value);
  }

 private:
  // Holds the project and the recorded dialogs of the running test; null between cleanup() and the
  // next init().
  std::unique_ptr<ExampleModel> m_;
};

// Supplies main(), which runs the slots. The generated .moc file is included below because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(EditorFormsTest)
#include "editor_forms_test.moc"
