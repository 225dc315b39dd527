// The catalogue reader on recorded catalogue rows: what each kind of row becomes in the model.
#include "core/reverse/rev_interb.h"

#include <gtest/gtest.h>

#include "core/platform/text.h"
#include "core/project/projekt.h"
#include "reverse/recorded_catalogue.h"

namespace dravelin {
namespace {

using testing::Padded;
using testing::RecordedSource;

// Field type codes of the catalogue.
constexpr int32_t kInt = 8, kChar = 14, kVarchar = 37, kTimestamp = 35;

// A shop: customers, orders with lines (an identifying key), a product with a two-column unique
// key, a domain, a computed column, an index, checks, a trigger, a procedure, a view, grants.
RecordedSource Shop() {
  // Rows go in as the catalogue would hold them, names padded with blanks. Their order matters:
  // tests address lists by position, so CUSTOMER must stay the first table and D_MONEY the first
  // domain.
  RecordedSource s;
  tFields2 money;
  money.Name = Padded("D_MONEY");
  money.FieldType = kInt;
  // The scale is a negative power of ten, so -2 means two decimals. With a 4-byte integer the
  // model shows 9 digits and 2 decimals.
  money.FieldScale = -2;
  money.FieldLength = 4;
  money.NullFlag = 1;
  // The stored text includes its keyword, and the reader strips it, leaving "0". This one is lower
  // case and COUNTRY's is upper case, so both spellings are covered.
  money.DefaultSource = "default 0";
  money.ValidationSource = "CHECK (VALUE >= 0)";
  s.fields.push_back(money);

  s.Table("CUSTOMER");
  s.Column("CUSTOMER", "CUSTOMER_ID", kInt, 4, 0, true);
  s.Column("CUSTOMER", "EMAIL", kVarchar, 80);
  s.Column("CUSTOMER", "COUNTRY", kChar, 2, 0, false, "DEFAULT 'CZ'");
  s.Constraint("PRIMARY KEY", "PK_CUSTOMER", "CUSTOMER", {"CUSTOMER_ID"});
  // A unique key on one column becomes a flag on that column. UQ_PRODUCT below has two columns and
  // becomes an alternate key instead.
  s.Constraint("UNIQUE", "UQ_EMAIL", "CUSTOMER", {"EMAIL"});

  s.Table("ORDERS");
  s.Column("ORDERS", "ORDER_ID", kInt, 4, 0, true);
  s.Column("ORDERS", "CUST_ID", kInt, 4);
  s.DomainColumn("ORDERS", "AMOUNT", "D_MONEY");
  s.Column("ORDERS", "PLACED", kTimestamp, 8);
  s.Column("ORDERS", "TAX", kInt, 4);
  // Column() has just appended one row to fields and one to relation_fields. These two edits reach
  // TAX through back(), so they must stay directly behind its Column() call.
  s.fields.back().ComputedSource = "(AMOUNT / 5)";
  s.relation_fields.back().UpdateFlag = 0;
  s.Constraint("PRIMARY KEY", "PK_ORDERS", "ORDERS", {"ORDER_ID"});
  // The update action comes before the delete action: CASCADE is expected as 3 on update, SET
  // DEFAULT as 4 on delete.
  s.ForeignKey("FK_ORDERS_CUSTOMER", "ORDERS", {"CUST_ID"}, "PK_CUSTOMER", "CASCADE",
               "SET DEFAULT");
  // The two flags are unique, then descending.
  s.Index("IX_ORDERS_PLACED", "ORDERS", {"PLACED", "AMOUNT"}, false, true);
  s.relation_constraints.push_back({Padded("CK_AMOUNT"), "CHECK", Padded("ORDERS"), ""});
  // One check constraint is enforced by two triggers, one for insert and one for update, with the
  // same source. The reader has to follow both rows and still write the check once.
  s.check_constraints.push_back({Padded("CK_AMOUNT"), Padded("CHECK_1")});
  s.check_constraints.push_back({Padded("CK_AMOUNT"), Padded("CHECK_2")});
  s.triggers.push_back({Padded("CHECK_1"), Padded("ORDERS"), 0, 1, "CHECK (AMOUNT < 1000)"});
  s.triggers.push_back({Padded("CHECK_2"), Padded("ORDERS"), 0, 3, "CHECK (AMOUNT < 1000)"});
  s.triggers.push_back(
      {Padded("TR_ORDERS_BI"), Padded("ORDERS"), 0, 1, "AS\nBEGIN\n  NEW.PLACED = 'NOW';\nEND"});
  // Type 17 combines two events and must read "Before Insert or Update"; position 5 must appear in
  // the text, while the 0 of the trigger above is left out.
  s.triggers.push_back({Padded("TR_ORDERS_BIU"), Padded("ORDERS"), 5, 17, "AS BEGIN END"});

  s.Table("ORDER_LINE");
  s.Column("ORDER_LINE", "ORDER_ID", kInt, 4, 0, true);
  s.Column("ORDER_LINE", "LINE_NO", kInt, 4, 0, true);
  s.Column("ORDER_LINE", "SKU", kChar, 8);
  s.Column("ORDER_LINE", "VARIANT", kChar, 4);
  s.Constraint("PRIMARY KEY", "PK_ORDER_LINE", "ORDER_LINE", {"ORDER_ID", "LINE_NO"});
  // ORDER_ID is part of ORDER_LINE's own primary key, which makes this relationship identifying.
  // SKU and VARIANT in the next key are ordinary columns, so that one is non-identifying.
  s.ForeignKey("FK_LINE_ORDER", "ORDER_LINE", {"ORDER_ID"}, "PK_ORDERS", "NO ACTION", "CASCADE");
  // UQ_PRODUCT is recorded further down, after this reference to it, so a foreign key can't be
  // resolved while rows are still being read in order. No actions are given here, and the model is
  // expected to hold the same value as for NO ACTION.
  s.ForeignKey("FK_LINE_PRODUCT", "ORDER_LINE", {"SKU", "VARIANT"}, "UQ_PRODUCT");

  s.Table("PRODUCT");
  s.Column("PRODUCT", "PRODUCT_ID", kInt, 4, 0, true);
  s.Column("PRODUCT", "SKU", kChar, 8);
  s.Column("PRODUCT", "VARIANT", kChar, 4);
  s.Constraint("PRIMARY KEY", "PK_PRODUCT", "PRODUCT", {"PRODUCT_ID"});
  s.Constraint("UNIQUE", "UQ_PRODUCT", "PRODUCT", {"SKU", "VARIANT"});

  // Source text on the relation row is what tells a view from a table. The view's own column rows
  // below supply the column list of its Create view text.
  s.relations.push_back({99, Padded("V_BIG_ORDERS"), "SELECT ORDER_ID, AMOUNT FROM ORDERS"});
  s.Column("V_BIG_ORDERS", "ORDER_ID", kInt, 4);
  s.Column("V_BIG_ORDERS", "AMOUNT", kInt, 4);

  s.triggers.push_back({Padded("TR_VIEW"), Padded("V_BIG_ORDERS"), 0, 1, "AS BEGIN END"});
  s.exceptions.push_back({Padded("E_NOSTOCK"), 1, "Out of 'stock'"});
  s.generators.push_back({Padded("GEN_ID_CUST"), 1});

  // Procedure parameters take their types from domains, found by these names. The integer needs no
  // length; the varchar's 20 ends up in "Varchar(20)".
  tFields2 in, out;
  in.Name = Padded("RDB$90");
  in.FieldType = kInt;
  out.Name = Padded("RDB$91");
  out.FieldType = kVarchar;
  out.FieldLength = 20;
  s.fields.push_back(in);
  s.fields.push_back(out);
  s.procedures.push_back({Padded("GET_NAME"), 1, 1, "BEGIN\n  SUSPEND;\nEND"});
  // The fourth value separates inputs (0) from outputs (1): ID goes into the parameter list, NAME
  // into Returns.
  s.procedure_parameters.push_back({Padded("ID"), Padded("GET_NAME"), 0, 0, Padded("RDB$90")});
  s.procedure_parameters.push_back({Padded("NAME"), Padded("GET_NAME"), 0, 1, Padded("RDB$91")});

  s.roles.push_back({Padded("CLERK"), Padded("SYSDBA")});
  // In these rows user type 8 is a user and 13 a role; object type 0 is a table or view, 5 a
  // procedure and 13 a role. An empty field name means the grant covers the whole object.
  auto grant = [&](const char* user, const char* privilege, const char* object, int32_t user_type,
                   int32_t object_type, const char* field = "") {
    s.privileges.push_back({Padded(user), Padded("SYSDBA"), privilege, 0, Padded(object),
                            Padded(field), user_type, object_type});
  };
  grant("CLERK", "S", "ORDERS", 13, 0);
  grant("CLERK", "I", "ORDERS", 13, 0);
  grant("CLERK", "U", "ORDERS", 13, 0, "AMOUNT");  // a column grant: not taken
  // Privilege M on a role is membership, so it links ALICE to CLERK and adds no permission row.
  grant("ALICE", "M", "CLERK", 8, 13);
  grant("ALICE", "X", "GET_NAME", 8, 5);
  grant("ALICE", "S", "GET_NAME", 8, 5);  // not a procedure's privilege
  // The object type is 0 as for a table, so the reader must look the name up among the views to
  // file this as a view permission.
  grant("BOB", "S", "V_BIG_ORDERS", 8, 0);
  return s;
}

// Ties a project, a reader and its log together. The reader holds a pointer to project and the log
// callback captures this, so an instance must stay where it was built: a copy or move would leave
// both pointing at the old object. Loading happens in the constructor and reading in Run(), which
// lets a test change switches or selection in between.
struct Reversed {
  TProjekt project;
  tRevInterb reader;
  std::vector<std::string> log;

  // The source is destroyed when the constructor's call ends, so Run() has to work from what
  // Load() put into Catalogue.
  explicit Reversed(RecordedSource source, int32_t platform = 80) {
    project.IDSERVER = platform;
    reader.Catalogue.Load(source);
    reader.Project = &project;
    reader.OnLog = [this](const std::string& line) { log.push_back(line); };
  }
  void Run() { reader.Run(); }
  // Returns the first match, or null when the name is absent; tests use the null to prove that
  // something was left out.
  TEntita* Entity(const std::string& name) const {
    for (TEntita& e : project.Entities)
      if (e.NAME.str() == name) return &e;
    return nullptr;
  }
  // Searches by COLNAME because NAME changes when a column becomes a foreign key: ORDERS.CUST_ID
  // then carries the NAME CUSTOMER_ID but is still found as CUST_ID. An unknown entity gives null
  // through the e test in the loop.
  TAtribut* Attribute(const std::string& entity, const std::string& column) const {
    const TEntita* e = Entity(entity);
    for (TAtribut& a : project.Attributes)
      if (e && a.IDENT == e->ID && a.COLNAME.str() == column) return &a;
    return nullptr;
  }
  // Searches the physical name, which is blank for constraints the server named itself. Such
  // relationships have to be fetched by position.
  TRelace* Relationship(const std::string& name) const {
    for (TRelace& r : project.Relations)
      if (r.PhysicalName == name) return &r;
    return nullptr;
  }
  // Triggers, procedures and views share the project's Triggers list and differ by TRIGTYPE, so
  // this one lookup serves all three.
  const TTrigger* Object(const std::string& name) const {
    for (const TTrigger& t : project.Triggers)
      if (t.NAME.str() == name) return &t;
    return nullptr;
  }
  bool Logged(const std::string& line) const {
    return std::find(log.begin(), log.end(), line) != log.end();
  }
};

TEST(InterbaseCatalogue, LoadTrimsNamesAndSplitsViewsFromTables) {
  InterbaseCatalogue c;
  std::vector<std::string> lists;
  // The temporary source lives until the end of this full expression, which is long enough for
  // Load() to read it.
  c.Load(*std::make_unique<RecordedSource>(Shop()),
         [&](const char* list) { lists.push_back(list); });
  EXPECT_EQ(lists.size(), 16u);  // one read per catalogue table
  ASSERT_EQ(c.Tables.size(), 4u);
  EXPECT_EQ(c.Tables[0].Name, "CUSTOMER");
  // Tables start out selected, so a run without any choice by the user takes them all.
  EXPECT_TRUE(c.Tables[0].Selected);
  ASSERT_EQ(c.Views.size(), 1u);
  EXPECT_EQ(c.Views[0].Name, "V_BIG_ORDERS");
  EXPECT_EQ(c.Views[0].Source, "SELECT ORDER_ID, AMOUNT FROM ORDERS");
  // D_MONEY takes the first domain row, so the first column's own domain is the second. The name
  // must also come out without its padding, or later lookups by name would miss.
  EXPECT_EQ(c.RelationFields[0].FieldSource, "RDB$2");
  EXPECT_EQ(c.IndexSegments[0].FieldName, "CUSTOMER_ID");
  EXPECT_EQ(c.Privileges[0].FieldName, "");
}

TEST(InterbaseCatalogue, AFailedReadLeavesEveryListEmpty) {
  RecordedSource s = Shop();
  // Makes the read of one list throw. The lists checked below are different ones, so a partly
  // filled catalogue would show up there.
  s.fail_at = "triggers";
  InterbaseCatalogue c;
  EXPECT_THROW(c.Load(s), std::runtime_error);
  EXPECT_TRUE(c.Tables.empty());
  EXPECT_TRUE(c.RelationFields.empty());
  EXPECT_TRUE(c.Indices.empty());
}

TEST(RevInterb, ColumnsTakeTheirDomainTypeDefaultAndComputedSource) {
  Reversed r(Shop());
  r.Run();
  const TDict_item* money = r.project.Dictionary.FindByName("D_MONEY");
  ASSERT_NE(money, nullptr);
  EXPECT_EQ(money->PHNAME, "D_MONEY");
  EXPECT_EQ(money->IDTYPE, 100);
  EXPECT_EQ(money->LENGTH, 9);
  EXPECT_EQ(money->DECIMAL, 2);
  EXPECT_EQ(money->DEFAULT, "0");
  EXPECT_EQ(money->CHECK, "VALUE >= 0");
  EXPECT_EQ(money->DEF2, "Not Null");
  EXPECT_EQ(r.project.Dictionary.Get(0), money);  // server-made domains make no items

  const TAtribut* amount = r.Attribute("ORDERS", "AMOUNT");
  ASSERT_NE(amount, nullptr);
  // A column on a named domain has no type of its own: IDTYPE stays 0 and IDDICT points to the
  // dictionary item. CUSTOMER.COUNTRY, on a server-made domain, gets its type and length directly.
  EXPECT_EQ(amount->IDTYPE, 0);
  EXPECT_EQ(amount->IDDICT, money->ID);
  const TAtribut* country = r.Attribute("CUSTOMER", "COUNTRY");
  EXPECT_EQ(country->IDTYPE, 10);
  EXPECT_EQ(country->LENGTH, 2);
  EXPECT_EQ(country->DEFAULT, "'CZ'");
  EXPECT_FALSE(country->NOTNULL);
  EXPECT_EQ(r.Attribute("ORDERS", "PLACED")->IDTYPE, 70);
  const TAtribut* tax = r.Attribute("ORDERS", "TAX");
  EXPECT_EQ(tax->IDTYPE, 200);
  // The comparison is exact, including the blank that ends the computed text.
  EXPECT_EQ(tax->DEF, "Computed by (AMOUNT / 5) ");
  EXPECT_TRUE(r.Logged("Domain D_MONEY"));
  EXPECT_TRUE(r.Logged("Entity ORDER_LINE"));
}

// Covers the whole path from constraint rows through indexes to model keys. The 15 attributes
// expected at the end are 3 + 5 + 4 + 3 for the four tables; the view's two columns add none.
TEST(RevInterb, KeysIndexesAndRelationshipsFollowTheConstraints) {
  Reversed r(Shop());
  r.Run();
  const TEntita* customer = r.Entity("CUSTOMER");
  const TEntita* orders = r.Entity("ORDERS");
  const TEntita* line = r.Entity("ORDER_LINE");
  const TEntita* product = r.Entity("PRODUCT");
  EXPECT_EQ(customer->PKCONSTRAINT, "PK_CUSTOMER");
  EXPECT_TRUE(r.Attribute("CUSTOMER", "CUSTOMER_ID")->PK);
  EXPECT_TRUE(r.Attribute("ORDER_LINE", "LINE_NO")->PK);
  const TAtribut* email = r.Attribute("CUSTOMER", "EMAIL");
  EXPECT_TRUE(email->UNIQUE);
  EXPECT_EQ(email->CONSTRAINTUNIQUE, "UQ_EMAIL");

  // only the stand-alone index is an index; constraint indexes are not
  ASSERT_EQ(r.project.Indexes.Count(), 1);
  const TIndex* index = r.project.Indexes.Get(0);
  EXPECT_EQ(index->NAME.str(), "IX_ORDERS_PLACED");
  EXPECT_EQ(index->IDENT, orders->ID);
  EXPECT_TRUE(index->DESCEND);
  ASSERT_EQ(r.project.IndexItems.Count(), 2);
  EXPECT_EQ(r.project.IndexItems.Get(1)->NAME.str(), "AMOUNT");
  // Positions count from 0, so AMOUNT, second in the index, has 1.
  EXPECT_EQ(r.project.IndexItems.Get(1)->ORD, 1);

  ASSERT_EQ(r.project.AlterKeys.Count(), 1);
  const TAlterKey* uq = r.project.AlterKeys.Get(0);
  EXPECT_EQ(uq->PHNAME, "UQ_PRODUCT");
  EXPECT_EQ(uq->IDENTITA, product->ID);
  EXPECT_EQ(r.project.AlterKeyItems.Count(), 2);

  struct RelCase {
    const char* name;
    const TEntita* parent;
    const TEntita* child;
    uint8_t kind, on_update, on_delete, parent_key;
  };
  // The action numbers follow the recorded rules: NO ACTION is 2, CASCADE 3 and SET DEFAULT 4. The
  // last column tells whether the parent's primary or alternate key is referenced.
  const RelCase rels[] = {
      {"FK_ORDERS_CUSTOMER", customer, orders, kNonIdentifying, 3, 4, kPrimaryKey},
      {"FK_LINE_ORDER", orders, line, kIdentifying, 2, 3, kPrimaryKey},
      {"FK_LINE_PRODUCT", product, line, kNonIdentifying, 2, 2, kAlternateKey},
  };
  for (const RelCase& c : rels) {
    const TRelace* rel = r.Relationship(c.name);
    ASSERT_NE(rel, nullptr) << c.name;
    EXPECT_EQ(rel->NAME.str(), c.name);
    EXPECT_EQ(rel->IDENTFROM, c.parent->ID) << c.name;
    EXPECT_EQ(rel->IDENTTO, c.child->ID) << c.name;
    EXPECT_EQ(rel->TYPEREL, c.kind) << c.name;
    EXPECT_EQ(rel->INTEGPARUPDATE, c.on_update) << c.name;
    EXPECT_EQ(rel->INTEGPARDELETE, c.on_delete) << c.name;
    EXPECT_EQ(rel->ParentKeyKind, c.parent_key) << c.name;
  }
  // An entity becomes dependent through an identifying relationship, here FK_LINE_ORDER.
  EXPECT_TRUE(line->DEPENDENT);
  // the child column keeps its own name as the role of the parent's key
  const TAtribut* cust = r.Attribute("ORDERS", "CUST_ID");
  ASSERT_NE(cust, nullptr);
  EXPECT_EQ(cust->NAME.str(), "CUSTOMER_ID");
  EXPECT_EQ(cust->ROLENAME.str(), "CUST_ID");
  EXPECT_EQ(cust->IDFKATR, r.Attribute("CUSTOMER", "CUSTOMER_ID")->ID);
  EXPECT_EQ(r.Attribute("ORDER_LINE", "SKU")->IDFKATR, r.Attribute("PRODUCT", "SKU")->ID);
  // key migration made no further copies: every column is the catalogue's
  EXPECT_EQ(r.project.Attributes.Count(), 15);
}

TEST(RevInterb, ScriptTextsCarryTheObjectsTheModelKeepsAsText) {
  Reversed r(Shop());
  r.Run();
  // exceptions first: the triggers that raise them come before the after-script
  EXPECT_EQ(r.project.SCRIPTBEFORE,
            (TextLines{"set term ^ ;", "Create Exception E_NOSTOCK 'Out of ''stock'''", "^",
                       "set term ; ^", "set term ^ ;", "Create Generator GEN_ID_CUST ", "^",
                       "set term ; ^"}));
  // Neither checks nor triggers land in the after-script: a check goes into its table's
  // TRIGGERUSER, and a trigger becomes an object of its own.
  EXPECT_TRUE(r.project.SCRIPTAFTER.empty());
  // the check is found once, from its first check trigger; the check triggers are not triggers
  EXPECT_EQ(r.Entity("ORDERS")->TRIGGERUSER,
            (TextLines{"Alter table ORDERS add Constraint CK_AMOUNT CHECK (AMOUNT < 1000)", "^"}));
  EXPECT_EQ(r.Object("CHECK_1"), nullptr);
  EXPECT_EQ(r.Object("TR_VIEW"), nullptr);  // a trigger on a view is no table's

  struct TextCase {
    const char* name;
    uint8_t kind;
    TextLines value;
  };
  // Blanks count in these lines. With position 0 there is no Position line and the body starts
  // with two blanks; with position 5 the line appears and the body starts with one. Source text is
  // split at its line breaks. Trigger and procedure texts end with the "^" terminator, the view
  // text does not.
  const TextCase cases[] = {
      {"TR_ORDERS_BI",
       kUserTrigger,
       {"Create Trigger TR_ORDERS_BI ", " for ORDERS", "Before Insert", "  AS", "BEGIN",
        "  NEW.PLACED = 'NOW';", "END", "^"}},
      {"TR_ORDERS_BIU",
       kUserTrigger,
       {"Create Trigger TR_ORDERS_BIU ", " for ORDERS", "Before Insert or Update", " Position 5",
        " AS BEGIN END", "^"}},
      {"GET_NAME",
       kProcedure,
       {"Create procedure GET_NAME    ( ID Integer  ) ", "   Returns ( NAME Varchar(20)  ) ", " AS",
        "BEGIN", "  SUSPEND;", "END", "^"}},
      {"V_BIG_ORDERS",
       kView,
       {"Create view V_BIG_ORDERS  (ORDER_ID, AMOUNT ) as ",
        "SELECT ORDER_ID, AMOUNT FROM ORDERS"}},
  };
  for (const TextCase& c : cases) {
    const TTrigger* t = r.Object(c.name);
    ASSERT_NE(t, nullptr) << c.name;
    EXPECT_EQ(t->TRIGTYPE, c.kind) << c.name;
    EXPECT_EQ(t->VALUE, c.value) << c.name;
  }
  EXPECT_TRUE(r.Logged("i 1"));
  EXPECT_TRUE(r.Logged("o 1"));
}

TEST(RevInterb, GrantsBecomeRolesUsersMembershipsAndPermissions) {
  Reversed r(Shop());
  r.Run();
  const TUserRole* clerk = r.project.UserRoles.FindByName("CLERK");
  const TUser* alice = r.project.Users.FindByName("ALICE");
  const TUser* bob = r.project.Users.FindByName("BOB");
  // No list of users is recorded: ALICE and BOB exist in the model because grants name them. The
  // check also guards the pointers used below.
  ASSERT_TRUE(clerk && alice && bob);
  EXPECT_EQ(r.project.UserRoles.Count(), 1);
  EXPECT_TRUE(alice->Generate);
  EXPECT_EQ(alice->PhysicalName, "ALICE");
  EXPECT_NE(r.project.UserRoleUsers.FindMembership(alice->ID, clerk->ID), nullptr);
  ASSERT_EQ(r.project.UserPermissions.Count(), 3);
  const TUserPermiss* on_orders = r.project.UserPermissions.FindPermission(
      r.Entity("ORDERS")->ID, clerk->ID, kGranteeRole, kPermTable);
  ASSERT_NE(on_orders, nullptr);
  EXPECT_TRUE(on_orders->Select && on_orders->Insert);
  EXPECT_FALSE(on_orders->Update);  // granted on one column only
  const TUserPermiss* exec = r.project.UserPermissions.FindPermission(
      r.Object("GET_NAME")->ID, alice->ID, kGranteeUser, kPermProcedure);
  ASSERT_NE(exec, nullptr);
  EXPECT_TRUE(exec->Exec);
  EXPECT_FALSE(exec->Select);
  const TUserPermiss* view = r.project.UserPermissions.FindPermission(
      r.Object("V_BIG_ORDERS")->ID, bob->ID, kGranteeUser, kPermView);
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->Select);
}

TEST(RevInterb, AForeignKeyKeyMigrationCannotExpressIsKeptAsScriptText) {
  RecordedSource s;
  s.Table("P");
  s.Column("P", "ID", kInt, 4, 0, true);
  s.Column("P", "CODE", kInt, 4);
  s.Constraint("PRIMARY KEY", "PK_P", "P", {"ID"});
  s.Table("C");
  s.Column("C", "ID", kInt, 4, 0, true);
  s.Column("C", "P_ID", kInt, 4);
  s.Column("C", "P_CODE", kInt, 4);
  s.Constraint("PRIMARY KEY", "PK_C", "C", {"ID"});
  s.ForeignKey("FK_C_P", "C", {"P_ID"}, "PK_P");
  s.ForeignKey("FK_C_P2", "C", {"P_ID"}, "PK_P");  // the column is a foreign key already
  // a key on a column with a plain (not unique-constraint) unique index
  s.Index("UX_P_CODE", "P", {"CODE"}, true);
  // The row is written by hand so that UQ_FAKE rests on the index recorded above. The parent
  // column of both keys below is then found from constraint to index to its segment, CODE.
  s.relation_constraints.push_back({Padded("UQ_FAKE"), "UNIQUE", Padded("P"), Padded("UX_P_CODE")});
  s.ForeignKey("FK_C_CODE", "C", {"P_CODE"}, "UQ_FAKE");
  s.ForeignKey("FK_C_CODE2", "C", {"P_CODE"}, "UQ_FAKE");
  Reversed r(std::move(s));
  r.Run();
  EXPECT_NE(r.Relationship("FK_C_P"), nullptr);
  EXPECT_EQ(r.Relationship("FK_C_P2"), nullptr);
  EXPECT_NE(r.Relationship("FK_C_CODE"), nullptr);
  EXPECT_EQ(r.Relationship("FK_C_CODE2"), nullptr);
  // The refused key on P_CODE survives as a statement that spells out the referenced column,
  // P(CODE), instead of a constraint name.
  EXPECT_EQ(
      r.Entity("C")->TRIGGERUSER,
      (TextLines{"Alter table C add constraint FK_C_CODE2 foreign key (P_CODE) references P(CODE)",
                 "^"}));
  // The column must still belong to the first relationship; the refused second key may not
  // overwrite the link.
  EXPECT_EQ(r.Attribute("C", "P_CODE")->IDFKREL, r.Relationship("FK_C_CODE")->ID);
  EXPECT_EQ(r.project.Relations.Count(), 2);
}

TEST(RevInterb, ATwoColumnKeyThatFailsHalfwayLeavesBothColumnsPlain) {
  RecordedSource s;
  s.Table("P");
  s.Column("P", "A", kInt, 4, 0, true);
  s.Column("P", "B", kInt, 4, 0, true);
  s.Constraint("PRIMARY KEY", "PK_P", "P", {"A", "B"});
  s.Table("C");
  s.Column("C", "X", kInt, 4);
  s.Column("C", "Y", kInt, 4);
  s.Column("C", "Z", kInt, 4);
  // Z pairs with A and Y with B, by position. X stays free, so the next key gets through its first
  // column and fails on its second.
  s.ForeignKey("FK_1", "C", {"Z", "Y"}, "PK_P");
  s.ForeignKey("FK_2", "C", {"X", "Y"}, "PK_P");  // Y belongs to FK_1 already
  Reversed r(std::move(s));
  r.Run();
  EXPECT_EQ(r.Relationship("FK_2"), nullptr);
  // X had already been matched to A when Y turned out to be taken. Without undoing that step X
  // would be left with the parent's name as NAME and its own as ROLENAME, as happens to a real
  // foreign key column.
  const TAtribut* x = r.Attribute("C", "X");
  EXPECT_EQ(x->NAME.str(), "X");
  EXPECT_TRUE(x->ROLENAME.empty());
  EXPECT_FALSE(x->IsForeignKey());
  EXPECT_EQ(r.Attribute("C", "Y")->IDFKREL, r.Relationship("FK_1")->ID);
}

TEST(RevInterb, ServerMadeConstraintNamesAreLeftForTheServerToGiveAgain) {
  RecordedSource s;
  s.Table("P");
  s.Column("P", "ID", kInt, 4, 0, true);
  s.Column("P", "CODE", kInt, 4);
  s.Column("P", "A", kInt, 4);
  s.Column("P", "B", kInt, 4);
  // Names of the form INTEG_n come from the server. Kept in the model, they could clash with
  // numbers the server hands out when the script is run, so they are read as blank.
  s.Constraint("PRIMARY KEY", "INTEG_7", "P", {"ID"});
  s.Constraint("UNIQUE", "INTEG_8", "P", {"CODE"});
  s.Constraint("UNIQUE", "INTEG_9", "P", {"A", "B"});
  s.relation_constraints.push_back({Padded("INTEG_10"), "CHECK", Padded("P"), ""});
  s.check_constraints.push_back({Padded("INTEG_10"), Padded("CHECK_5")});
  s.triggers.push_back({Padded("CHECK_5"), Padded("P"), 0, 1, "CHECK (CODE > 0)"});
  // The table references itself, and CODE is a unique column and a foreign key at once; both facts
  // have to survive.
  s.ForeignKey("INTEG_11", "P", {"CODE"}, "INTEG_7");
  Reversed r(std::move(s));
  r.Run();
  EXPECT_EQ(r.Entity("P")->PKCONSTRAINT, "");
  EXPECT_EQ(r.Attribute("P", "CODE")->CONSTRAINTUNIQUE, "");
  EXPECT_TRUE(r.Attribute("P", "CODE")->IsForeignKey());
  ASSERT_EQ(r.project.AlterKeys.Count(), 1);
  EXPECT_EQ(r.project.AlterKeys.Get(0)->PHNAME, "");
  // Without a name the statement drops the "Constraint" word as well, leaving a plain "add CHECK".
  EXPECT_EQ(r.Entity("P")->TRIGGERUSER, (TextLines{"Alter table P add CHECK (CODE > 0)", "^"}));
  ASSERT_EQ(r.project.Relations.Count(), 1);
  EXPECT_EQ(r.project.Relations.Get(0)->PhysicalName, "");
}

TEST(RevInterb, UnselectedTablesAndSwitchedOffKindsStayOut) {
  Reversed r(Shop());
  // Selection has to be set after loading, which fills Tables, and before Run(), which acts on it.
  for (tRelations& t : r.reader.Catalogue.Tables) t.Selected = t.Name != "ORDERS";
  r.reader.WithIndexes = false;
  r.reader.WithProcedures = false;
  r.reader.WithPermissions = false;
  r.Run();
  EXPECT_EQ(r.Entity("ORDERS"), nullptr);
  EXPECT_EQ(r.project.Entities.Count(), 3);
  // A table left out keeps entity id 0, while one that was taken records the id of the entity made
  // from it.
  EXPECT_EQ(r.reader.Catalogue.Tables[1].Entity, 0);
  EXPECT_EQ(r.reader.Catalogue.Tables[0].Entity, r.Entity("CUSTOMER")->ID);
  // A relationship needs both of its ends. ORDERS is the child of the first key and the parent of
  // the second, so both go; LINE and PRODUCT are both taken, so the third stays.
  EXPECT_EQ(r.Relationship("FK_ORDERS_CUSTOMER"), nullptr);
  EXPECT_EQ(r.Relationship("FK_LINE_ORDER"), nullptr);
  EXPECT_NE(r.Relationship("FK_LINE_PRODUCT"), nullptr);
  EXPECT_EQ(r.Object("TR_ORDERS_BI"), nullptr);  // its table is not taken
  EXPECT_EQ(r.Object("GET_NAME"), nullptr);
  EXPECT_NE(r.Object("V_BIG_ORDERS"), nullptr);  // views come whatever is selected
  EXPECT_EQ(r.project.Indexes.Count(), 0);
  EXPECT_EQ(r.project.UserRoles.Count(), 0);
  EXPECT_EQ(r.project.UserPermissions.Count(), 0);
  EXPECT_FALSE(r.project.SCRIPTBEFORE.empty());  // exceptions always
}

TEST(RevInterb, CharacterSetAndCollationFollowTheSwitches) {
  struct Case {
    bool charset, collation;
    const char* def;
    const char* def2;
  };
  // The two switches act separately: the character set goes to DEF and the collation to DEF2,
  // where "Not Null" stands in all four cases.
  const Case cases[] = {{true, true, "Character set UTF8", "Not Null Collate UNICODE_CI"},
                        {true, false, "Character set UTF8", "Not Null"},
                        {false, true, "", "Not Null Collate UNICODE_CI"},
                        {false, false, "", "Not Null"}};
  for (const Case& c : cases) {
    RecordedSource s;
    tFields2 name;
    name.Name = Padded("D_NAME");
    name.FieldType = kVarchar;
    // The length is 160 bytes for 40 characters of up to four bytes. The model must show the 40,
    // taken from CharacterLength.
    name.FieldLength = 160;
    name.CharacterLength = 40;
    name.NullFlag = 1;
    name.CharacterSetId = 4;
    name.CollationId = 3;
    s.fields.push_back(name);
    s.collations.push_back({0, 4, Padded("UTF8"), Padded("UTF8")});
    // A collation id has meaning within its character set, so the pair 3 and 4 selects this row;
    // the row before it shares the character set but has id 0.
    s.collations.push_back({3, 4, Padded("UNICODE_CI"), Padded("UTF8")});
    Reversed r(std::move(s));
    r.reader.WithCharacterSet = c.charset;
    r.reader.WithCollation = c.collation;
    r.Run();
    const TDict_item* d = r.project.Dictionary.Get(0);
    EXPECT_EQ(d->LENGTH, 40);
    EXPECT_EQ(d->DEF, c.def);
    EXPECT_EQ(d->DEF2, c.def2);
  }
}

TEST(RevInterb, EntitiesAreLaidOutWithoutOverlap) {
  RecordedSource s;
  for (int t = 0; t < 7; ++t) {
    const std::string name = "T" + std::to_string(t);
    s.Table(name);
    // Column counts run from 3 to 33, so box heights range from 88 to 568. A layout that assumed
    // equal heights would fail here.
    for (int c = 0; c < 3 + 5 * t; ++c) s.Column(name, "C" + std::to_string(c), kInt, 4);
  }
  Reversed r(std::move(s));
  r.Run();
  ASSERT_EQ(r.project.Submodels.Count(), 1);
  std::vector<const TEntita*> all;
  for (const TEntita& e : r.project.Entities) all.push_back(&e);
  // a box is 220 wide and 40 + 16 per column tall
  auto height = [&](const TEntita* e) { return 40 + 16 * r.project.Attributes.CountOwned(e->ID); };
  for (const TEntita* a : all)
    for (const TEntita* b : all) {
      if (a == b) continue;
      // Two boxes are apart when one ends before, or exactly where, the other begins on either
      // axis. Touching edges therefore pass.
      const bool apart = a->POS.x + 220 <= b->POS.x || b->POS.x + 220 <= a->POS.x ||
                         a->POS.y + height(a) <= b->POS.y || b->POS.y + height(b) <= a->POS.y;
      EXPECT_TRUE(apart) << a->NAME << " overlaps " << b->NAME;
    }
}

}  // namespace
}  // namespace dravelin
