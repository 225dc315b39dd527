// The neutral catalogue's builder on recorded catalogues, onto the shipped SQLite type set: what
// each record becomes in the model, and catalogues it refuses whole.
#include "core/reverse/rev_catalogue.h"

#include <gtest/gtest.h>

#include "core/platforms/list_sady.h"
#include "core/project/list_models.h"
#include "core/project/projekt.h"

namespace dravelin {
namespace {

// Builds small catalogues by hand, runs tRevCatalogue over them and checks what it leaves in a
// TProjekt. Shop gives most tests their catalogue, and the RevCatalogue fixture loads the shipped
// type sets, ties them to the project and collects the reader's log lines. A test sets
// reader.Catalogue and any switches, calls Run, then looks up the results by name. The server
// number has to be set before Run, because the column types are found in that server's set.
constexpr int32_t kSqlite = 50;

// The first number fills both Length and Precision, as a reported type text does, and -1 means
// that the server gave none. So a DECIMAL with 12 and 2 has precision 12 and scale 2.
DbColumn Col(const std::string& name, const std::string& type, int32_t a = -1, int32_t b = -1,
             bool not_null = false) {
  DbColumn c;
  c.Name = name;
  c.Type = type;
  c.Length = c.Precision = a;
  c.Scale = b;
  c.NotNull = not_null;
  return c;
}

// A small shop: a customer with a self-reference and a two-column unique key, an order with two
// foreign keys to the customer (one nullable), order lines keyed by their order (identifying),
// a product referenced through its unique code, checks, indexes, a view, a trigger and grants.
DbCatalogue Shop() {
  DbCatalogue c;
  // Each table is filled completely before the next is added, since adding one may move the
  // earlier ones and leave this reference dangling.
  DbTable& customer = c.Tables.emplace_back();
  customer.Name = "customer";
  customer.Columns = {Col("id", "INTEGER"), Col("name", "VARCHAR", 60, -1, true),
                      Col("country", "CHAR", 2), Col("vat_no", "varchar", 20),
                      Col("referrer", "INTEGER")};
  // Columns are addressed by position here: 0 is id and 2 is country. A column inserted into the
  // list above would shift both settings.
  customer.Columns[0].Identity = true;
  customer.Columns[2].Default = "'CZ'";
  customer.PrimaryKey = {"pk_customer", {"id"}};
  customer.Uniques = {{"uq_vat", {"country", "vat_no"}}};
  // One check names a single column and the other names two, which the test of keys and checks
  // tells apart.
  customer.Checks = {{"ck_country", "length(country) = 2"}, {"ck_pair", "country <> vat_no"}};
  // The last two texts are the delete rule and then the update rule. An empty one means that no
  // action was reported.
  customer.ForeignKeys = {{"fk_referrer", {"referrer"}, "", "customer", {"id"}, "SET NULL", ""}};

  DbTable& product = c.Tables.emplace_back();
  product.Name = "product";
  product.Columns = {Col("product_id", "INTEGER"), Col("code", "CHARACTER", 8, -1, true),
                     Col("price", "DECIMAL", 12, 2)};
  product.PrimaryKey = {"", {"product_id"}};
  product.Uniques = {{"", {"code"}}};

  DbTable& order = c.Tables.emplace_back();
  order.Name = "orders";
  order.Columns = {Col("order_id", "INTEGER"), Col("customer_id", "INTEGER", -1, -1, true),
                   Col("billed_to", "INTEGER"), Col("placed", "timestamp")};
  order.PrimaryKey = {"", {"order_id"}};
  // The first key names no parent columns, which stands for the parent's primary key. The second
  // spells the same column out, so both forms are covered.
  order.ForeignKeys = {{"fk_customer", {"customer_id"}, "", "customer", {}, "CASCADE", "CASCADE"},
                       {"", {"billed_to"}, "", "customer", {"id"}, "", ""}};
  // An index item holds a column name or an expression, then its descending flag. The second index
  // has an expression and a filter but no plain column.
  order.Indexes = {{"ix_orders_placed", false, {{"placed", "", true}, {"order_id", "", false}}, ""},
                   {"ix_orders_day", false, {{"", "date(placed)", false}}, "placed IS NOT NULL"}};

  DbTable& line = c.Tables.emplace_back();
  line.Name = "order_line";
  line.Columns = {Col("order_no", "INTEGER", -1, -1, true), Col("line_no", "SMALLINT"),
                  Col("product_code", "CHARACTER", 8), Col("mystery", "GEOMETRY")};
  // order_no is part of this key and also of fk_order below, and that overlap is what makes the
  // relationship identifying.
  line.PrimaryKey = {"pk_line", {"order_no", "line_no"}};
  // product_code refers to the unique code of product and not to its primary key, so the reader
  // has to match a parent key other than the primary one.
  line.ForeignKeys = {{"fk_order", {"order_no"}, "", "orders", {"order_id"}, "CASCADE", ""},
                      {"fk_product", {"product_code"}, "", "product", {"code"}, "", "RESTRICT"}};

  c.Views = {{"", "v_orders", "", "CREATE VIEW v_orders AS SELECT * FROM orders"}};
  c.Triggers = {{"", "tr_touch", "orders",
                 "CREATE TRIGGER tr_touch AFTER UPDATE ON orders BEGIN "
                 "SELECT 1; END"}};
  c.Roles = {"clerk"};
  // Two privileges on one table for the same role, one role membership and one privilege on a
  // view: four grants, from which two permissions and one membership are expected.
  c.Grants = {{"clerk", "SELECT", "", "orders", true},
              {"clerk", "INSERT", "", "orders", true},
              {"anna", "MEMBER", "", "clerk", false},
              {"anna", "SELECT", "", "v_orders", false}};
  return c;
}

class RevCatalogue : public ::testing::Test {
 protected:
  // The order matters: user is completed from shipped, so the definitions are loaded first, and
  // the project can find its server's types only once models knows both sets.
  RevCatalogue() {
    shipped.LoadDefinitions(std::string(DRAVELIN_SOURCE_DATA_DIR) + "/Dravelin.TS2");
    shipped.RebuildVariables();
    user.CompleteFrom(shipped);
    models.SetTypeSets(&shipped, &user);
    project.SetServer(kSqlite);
    reader.Project = &project;
    reader.OnLog = [this](const std::string& line) { log.push_back(line); };
  }

  // Finds the entity by its exact name in the fixture's own project, even while the reader points
  // at another one. Gives null when there is none, which tests of left-out tables rely on.
  TEntita* Entity(const std::string& name) {
    for (TEntita& e : project.Entities)
      if (e.NAME.str() == name) return &e;
    return nullptr;
  }
  // Matched by column name and not by attribute name, because a migrated key column keeps its own
  // column name while its attribute takes the parent's: order_no is found here although its
  // attribute is order_id. An unknown entity gives null as well.
  TAtribut* Attribute(const std::string& entity, const std::string& column) {
    const TEntita* e = Entity(entity);
    for (TAtribut& a : project.Attributes)
      if (e && a.IDENT == e->ID && a.COLNAME.str() == column) return &a;
    return nullptr;
  }
  // The attribute must not be null, so callers assert that first. The result is null if the
  // project's type set has no such ID.
  const TTyp* Type(const TAtribut* a) { return project.Types->FindById(a->IDTYPE); }
  // Looks for a part of a line, so a test need not repeat the whole wording of a message.
  bool Logged(const std::string& part) {
    for (const std::string& line : log)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  // Members are built in this order and destroyed in reverse. The project is given the address of
  // models, and models those of the two type sets, so each has to stand before the one that uses
  // it.
  tlist_sady shipped;
  TCustomList_Sady user;
  TListModels models;
  TProjekt project{&models};
  tRevCatalogue reader;
  std::vector<std::string> log;
};

// The cases cover exact names, other letter case, a synonym and an unknown name. The INTEGER key
// marked as identity gets a type of its own, while referrer, a plain INTEGER, does not.
TEST_F(RevCatalogue, ColumnsTakeTheSetsTypesByTheNamesTheServerReports) {
  reader.Catalogue = Shop();
  reader.Run();
  const struct {
    const char *table, *column, *type;
    int32_t length, decimals;
  } cases[] = {
      {"customer", "id", "Integer rowid", 0, 0},  // the rowid alias
      {"customer", "name", "Varchar", 60, 0},
      {"customer", "country", "Character", 2, 0},  // CHAR: the dialect's name for it
      {"customer", "vat_no", "Varchar", 20, 0},    // letter case ignored
      {"customer", "referrer", "Integer", 0, 0},
      {"product", "price", "Decimal", 12, 2},
      {"orders", "placed", "Datetime", 0, 0},
      {"order_line", "line_no", "Smallint", 0, 0},
      {"order_line", "mystery", "Text", 0, 0},  // unknown: the set's default type
  };
  for (const auto& c : cases) {
    const TAtribut* a = Attribute(c.table, c.column);
    // Asserted and not merely expected, as the pointer is read in the lines below.
    ASSERT_TRUE(a) << c.column;
    ASSERT_TRUE(Type(a)) << c.column;
    EXPECT_EQ(Type(a)->NAME.str(), c.type) << c.column;
    EXPECT_EQ(a->LENGTH, c.length) << c.column;
    EXPECT_EQ(a->DECIMAL, c.decimals) << c.column;
  }
  EXPECT_EQ(Attribute("customer", "country")->DEFAULT, "'CZ'");
  EXPECT_TRUE(Attribute("customer", "name")->NOTNULL);
  EXPECT_FALSE(Attribute("customer", "referrer")->NOTNULL);
}

// Both the server number and the dialect are changed from the fixture's SQLite settings before
// Run, since one chooses the type set and the other tells how the reported names are read.
TEST_F(RevCatalogue, MariadbsDataTypesTakeTheMysqlSetsTypes) {
  project.SetServer(40);
  reader.Dialect = CatalogueDialect::MySQL;
  DbTable& t = reader.Catalogue.Tables.emplace_back();
  t.Name = "item";
  // as the MariaDB reader fills them from information_schema.columns
  t.Columns = {Col("id", "int", -1, 0), Col("big_id", "bigint", 19, 0), Col("qty", "int", 10, 0),
               Col("price", "decimal", 12, 2), Col("label", "varchar", 60),
               Col("flag", "boolean"), Col("kind", "enum", 8), Col("picture", "mediumblob"),
               Col("shape", "geometry")};
  // Identity turns int into int auto_increment and bigint into bigint auto_increment. qty has no
  // such flag and stays a plain int.
  t.Columns[0].Identity = t.Columns[1].Identity = true;
  t.PrimaryKey = {"", {"id"}};
  reader.Run();
  const struct {
    const char *column, *type;
    int32_t length, decimals;
  } cases[] = {
      {"id", "int auto_increment", 0, 0},
      {"big_id", "bigint auto_increment", 0, 0},
      {"qty", "int", 0, 0},  // the precision of an integer is no length
      {"price", "decimal", 12, 2},
      {"label", "varchar", 60, 0},
      {"flag", "boolean", 0, 0},
      {"kind", "varchar", 8, 0},  // the longest value's length
      {"picture", "longblob", 0, 0},
      {"shape", "varchar", 50, 0},  // unknown: the set's default type
  };
  for (const auto& c : cases) {
    const TAtribut* a = Attribute("item", c.column);
    ASSERT_TRUE(a) << c.column;
    ASSERT_TRUE(Type(a)) << c.column;
    EXPECT_EQ(Type(a)->NAME.str(), c.type) << c.column;
    EXPECT_EQ(a->LENGTH, c.length) << c.column;
    EXPECT_EQ(a->DECIMAL, c.decimals) << c.column;
  }
}

// Shop has two unique keys, but only the one over two columns becomes an alternate key, with two
// items. The one over code alone becomes a flag on its column, so a single alternate key is
// expected.
TEST_F(RevCatalogue, KeysChecksAndIndexes) {
  reader.Catalogue = Shop();
  reader.Run();
  EXPECT_EQ(Entity("customer")->PKCONSTRAINT, "pk_customer");
  EXPECT_TRUE(Attribute("order_line", "line_no")->PK);
  // Shop does not mark line_no as NOT NULL; that follows from its place in the primary key.
  EXPECT_TRUE(Attribute("order_line", "line_no")->NOTNULL);
  EXPECT_TRUE(Attribute("product", "code")->UNIQUE);
  ASSERT_EQ(project.AlterKeys.Count(), 1);
  EXPECT_EQ(project.AlterKeys.Get(0)->PHNAME, "uq_vat");
  EXPECT_EQ(project.AlterKeyItems.Count(), 2);
  // a check on one column is that column's; one on two has no place on SQLite
  EXPECT_EQ(Attribute("customer", "country")->CHECK, "length(country) = 2");
  EXPECT_EQ(Attribute("customer", "country")->CONSTRAINTCHECK, "ck_country");
  EXPECT_TRUE(Attribute("customer", "vat_no")->CHECK.empty());
  // The check over two columns is left out of the model, but the log has to say so.
  EXPECT_TRUE(Logged("Check ck_pair"));
  ASSERT_EQ(project.Indexes.Count(), 2);
  const TIndex& plain = *project.Indexes.Get(0);
  // STAND holds for an index over plain columns. The one over date(placed) has it off and carries
  // its text in EXPR.
  EXPECT_TRUE(plain.STAND);
  EXPECT_TRUE(plain.EXPR.empty());
  std::vector<std::pair<std::string, bool>> items;
  // Items of all indexes share one list, so those of this index are picked by its ID. Their order
  // is compared too, because it is the order of the index columns.
  for (const TIndex_item& i : project.IndexItems)
    if (i.IDINDEX == plain.ID) items.emplace_back(i.NAME.str(), i.DESCEND);
  EXPECT_EQ(items,
            (std::vector<std::pair<std::string, bool>>{{"placed", true}, {"order_id", false}}));
  const TIndex& expression = *project.Indexes.Get(1);
  EXPECT_FALSE(expression.STAND);
  EXPECT_EQ(expression.EXPR, "date(placed)");
  EXPECT_EQ(expression.FILTER, "placed IS NOT NULL");
}

TEST_F(RevCatalogue, ForeignKeysBecomeRelationshipsThatCarryTheParentsKey) {
  reader.Catalogue = Shop();
  reader.Run();
  // A flat copy of one relationship, with names in place of IDs, so that the expectations below
  // can be read and compared in one line.
  struct Rel {
    std::string parent, child;
    uint8_t kind, on_update, on_delete;
    std::vector<std::string> columns;  // the child's foreign-key columns
  };
  std::vector<Rel> got;
  for (const TRelace& r : project.Relations) {
    Rel g{project.Entities.FindById(r.IDENTFROM)->NAME.str(),
          project.Entities.FindById(r.IDENTTO)->NAME.str(),
          r.TYPEREL,
          r.INTEGPARUPDATE,
          r.INTEGPARDELETE,
          {}};
    // A child column belongs to the relationship whose ID it holds in IDFKREL. These are the
    // existing columns of the child, taken over as migrated keys.
    for (const TAtribut& a : project.Attributes)
      if (a.IDFKREL == r.ID) g.columns.push_back(a.COLNAME.str());
    got.push_back(g);
  }
  // Five keys in Shop give five relationships, in catalogue order. Asserted because the checks
  // below index the list, and the log is printed to show which key was left out.
  ASSERT_EQ(got.size(), 5u) << testing::PrintToString(log);
  auto is = [](const Rel& r, const char* parent, const char* child, uint8_t kind,
               std::vector<std::string> columns) {
    return r.parent == parent && r.child == child && r.kind == kind && r.columns == columns;
  };
  EXPECT_TRUE(is(got[0], "customer", "customer", kNonIdentifying, {"referrer"}));  // self
  EXPECT_EQ(got[0].on_update, 0);  // NO ACTION: no clause
  // The rule codes seen here are 0 for none, 1 for SET NULL, 2 for RESTRICT and 3 for CASCADE.
  EXPECT_EQ(got[0].on_delete, 1);
  EXPECT_TRUE(is(got[1], "customer", "orders", kNonIdentifying, {"customer_id"}));
  EXPECT_EQ(got[1].on_delete, 3);
  EXPECT_TRUE(is(got[2], "customer", "orders", kNonIdentifying, {"billed_to"}));
  EXPECT_TRUE(is(got[3], "orders", "order_line", kIdentifying, {"order_no"}));
  EXPECT_TRUE(is(got[4], "product", "order_line", kNonIdentifying, {"product_code"}));
  EXPECT_EQ(got[4].on_update, 2);
  // a copy of a key column keeps its own column name as the role
  EXPECT_EQ(Attribute("order_line", "order_no")->ROLENAME.str(), "order_no");
  // The attribute is named after the parent's key column order_id, while the table's own name
  // order_no survives as column and role name.
  EXPECT_EQ(Attribute("order_line", "order_no")->NAME.str(), "order_id");
  // An identifying relationship makes its child dependent.
  EXPECT_TRUE(Entity("order_line")->DEPENDENT);
  // the keys are declared: a script of the model declares their actions, no triggers
  EXPECT_TRUE(project.LDRIPARDELCASCADE && project.LDRIPARUPDRESTRICT && project.LDRIPARDELSETNULL);
}

// A child column can carry the key of one relationship only, and the parent columns have to form a
// key. Of the four foreign keys just the first meets both rules; each of the others has to leave a
// log line and no half-built relationship.
TEST_F(RevCatalogue, KeysKeyMigrationCannotCarryAreLeftOutWhole) {
  DbCatalogue c;
  DbTable& parent = c.Tables.emplace_back();
  parent.Name = "p";
  parent.Columns = {Col("a", "INTEGER"), Col("b", "INTEGER"), Col("free", "INTEGER")};
  parent.PrimaryKey = {"", {"a", "b"}};
  DbTable& child = c.Tables.emplace_back();
  child.Name = "c";
  child.Columns = {Col("x", "INTEGER"), Col("y", "INTEGER")};
  // fk_ok comes first and takes x and y, so fk_shared finds them in use. fk_free refers to a
  // column that is in no key of p.
  child.ForeignKeys = {{"fk_ok", {"x", "y"}, "", "p", {"a", "b"}, "", ""},
                       {"fk_shared", {"x", "y"}, "", "p", {}, "", ""},    // x, y carry fk_ok
                       {"fk_free", {"y"}, "", "p", {"free"}, "", ""},     // no key of p
                       {"fk_gone", {"x"}, "", "elsewhere", {}, "", ""}};  // no such table
  reader.Catalogue = c;
  reader.Run();
  ASSERT_EQ(project.Relations.Count(), 1);
  EXPECT_EQ(project.Relations.Get(0)->PhysicalName, "fk_ok");
  EXPECT_TRUE(Logged("fk_shared removed"));
  EXPECT_TRUE(Logged("fk_free removed"));
  EXPECT_TRUE(Logged("fk_gone of c left out"));
  // x is paired with a by position, as the first column on both sides, and keeps its own name as
  // the role.
  EXPECT_EQ(Attribute("c", "x")->NAME.str(), "a");
  EXPECT_EQ(Attribute("c", "x")->ROLENAME.str(), "x");
}

// Views and triggers share one list in the project and differ by TRIGTYPE, with the view expected
// ahead of the trigger.
TEST_F(RevCatalogue, ScriptTextsRolesAndGrants) {
  reader.Catalogue = Shop();
  reader.Run();
  std::vector<std::pair<std::string, uint8_t>> objects;
  for (const TTrigger& t : project.Triggers) objects.emplace_back(t.NAME.str(), t.TRIGTYPE);
  EXPECT_EQ(objects, (std::vector<std::pair<std::string, uint8_t>>{{"v_orders", kView},
                                                                   {"tr_touch", kUserTrigger}}));
  ASSERT_EQ(project.UserRoles.Count(), 1);
  // The same user appears in two grants, the membership and the view, and still has to become a
  // single user.
  ASSERT_EQ(project.Users.Count(), 1);
  EXPECT_EQ(project.UserRoleUsers.Count(), 1);
  // SELECT and INSERT on orders are gathered into one permission, and the view gives the second.
  // The membership is not counted here, as it is kept in UserRoleUsers.
  ASSERT_EQ(project.UserPermissions.Count(), 2);
  const TUserPermiss& on_orders = *project.UserPermissions.Get(0);
  EXPECT_EQ(on_orders.GranteeKind, kGranteeRole);
  EXPECT_EQ(on_orders.ObjectKind, kPermTable);
  EXPECT_EQ(project.UserPermissions.Get(1)->ObjectKind, kPermView);
}

TEST_F(RevCatalogue, UnselectedTablesTheirTriggersAndSwitchedOffKindsStayOut) {
  reader.Catalogue = Shop();
  // Position 2 in Shop is orders, which has a trigger, two indexes, a view over it and a child
  // table, so leaving it out touches each of those.
  reader.Catalogue.Tables[2].Selected = false;  // orders
  reader.WithViews = false;
  reader.WithIndexes = false;
  reader.WithPermissions = false;
  reader.Run();
  EXPECT_FALSE(Entity("orders"));
  // Two causes meet in this zero: the view is switched off, and the trigger goes with its
  // unselected table although triggers are not switched off.
  EXPECT_EQ(project.Triggers.Count(), 0);
  EXPECT_EQ(project.Indexes.Count(), 0);
  EXPECT_EQ(project.UserPermissions.Count(), 0);
  // order_line itself is still taken, so order_no remains as an ordinary column without a
  // relationship.
  EXPECT_FALSE(Attribute("order_line", "order_no")->IsForeignKey());
  EXPECT_TRUE(Logged("its parent orders is not taken"));
}

TEST_F(RevCatalogue, AnyNameIsTakenAsItIsAndTheLongOnesAreCut) {
  // Quotes, a bracket, a line break, script text and letters outside ASCII in one name, used for
  // the table, a column, the key and the foreign key. It has to come through unchanged.
  const std::string odd = "we\"ird' ]\n; DROP TABLE x; -- Účet 表";
  const std::string long_name(80, 'n');
  DbCatalogue c;
  DbTable& t = c.Tables.emplace_back();
  t.Schema = "s p";
  t.Name = odd;
  t.Columns = {Col(odd, "INTEGER"), Col(long_name, "TEXT")};
  t.PrimaryKey = {odd, {odd}};
  t.ForeignKeys = {{odd, {odd}, "s p", odd, {odd}, "", ""}};
  reader.Catalogue = c;
  reader.Run();
  // A table with a schema is named by the schema, a dot and its own name.
  ASSERT_TRUE(Entity("s p." + odd));
  EXPECT_TRUE(Attribute("s p." + odd, odd)->PK);
  // The column name of 80 letters is cut to 50, so it has to be looked up by its cut form.
  EXPECT_EQ(Attribute("s p." + odd, std::string(50, 'n'))->COLNAME.str().size(), 50u);
  EXPECT_EQ(project.Relations.Count(), 0);  // a key column that references itself: no copy
}

// Each case spoils one detail of a sound catalogue. Run has to throw before it writes anything, so
// the project stays empty and not partly filled.
TEST_F(RevCatalogue, ACatalogueNoServerGivesIsRefusedBeforeTheProjectChanges) {
  const struct {
    const char* what;
    // A plain function pointer is enough, as the lambdas capture nothing and change only the
    // catalogue they are given.
    void (*spoil)(DbCatalogue&);
  } cases[] = {
      {"table without a name", [](DbCatalogue& c) { c.Tables[1].Name.clear(); }},
      {"column without a name", [](DbCatalogue& c) { c.Tables[3].Columns[1].Name.clear(); }},
      {"two tables of a name", [](DbCatalogue& c) { c.Tables[1].Name = "customer"; }},
      {"two columns of a name", [](DbCatalogue& c) { c.Tables[0].Columns[1].Name = "id"; }},
      {"unequal key columns",
       [](DbCatalogue& c) { c.Tables[3].ForeignKeys[0].ParentColumns.push_back("x"); }},
      {"a key of no columns", [](DbCatalogue& c) { c.Tables[3].ForeignKeys[0].Columns.clear(); }},
  };
  for (const auto& c : cases) {
    // A new project for each case, so the zero counts below speak for this case alone.
    TProjekt fresh{&models};
    fresh.SetServer(kSqlite);
    // This project ends with the loop pass, so the reader is pointed back at the fixture's own
    // before it runs again.
    reader.Project = &fresh;
    reader.Catalogue = Shop();
    // Works on the reader's own copy of a new Shop, so the damage of one case does not carry over
    // to the next.
    c.spoil(reader.Catalogue);
    EXPECT_THROW(reader.Run(), ECatalogueError) << c.what;
    EXPECT_EQ(fresh.Entities.Count(), 0) << c.what;
    EXPECT_EQ(fresh.Attributes.Count(), 0) << c.what;
  }
  // two tables of a name are fine when one of them is not taken
  reader.Project = &project;
  reader.Catalogue = Shop();
  reader.Catalogue.Tables[1].Name = "customer";
  // The check for repeated names looks only at the selected tables. order_line still refers to
  // product, which is now missing, and that too must not make Run throw.
  reader.Catalogue.Tables[1].Selected = false;
  EXPECT_NO_THROW(reader.Run());
}

}  // namespace
}  // namespace dravelin
