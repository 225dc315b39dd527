// The SQL Server reader on recorded catalogues: the rows the fixed queries returned for two
// databases, read through the catalogue module, and the model built from them object by object.
#include "core/reverse/rev_mssql.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <tuple>

#include "core/platforms/list_sady.h"
#include "core/project/list_models.h"
#include "core/project/model_check.h"
#include "core/project/projekt.h"
#include "core/reverse/mssql_module.h"
#include "core/reverse/reverse_run.h"

namespace dravelin {
namespace {

// The RevMssql tests share one path: recorded text is loaded into the reader's lists, the reader
// turns those lists into a project, and lookup helpers fetch the results by name for comparison
// with tables of expected values. Switches and table choices must be set before the reader runs,
// because one run builds the model from them. The remaining tests leave that fixture aside and
// check what lies under it: how often queries are asked, how recorded text is split, how bad
// fields are read and how tables are selected.
constexpr int32_t kSqlServer = 20;
// At 128 characters this is as long as a SQL Server identifier may be, so it forces the cut to 50
// characters that the tests look for with substr(0, 50).
const std::string kAudit =
    "CustomerOrderChangeAuditEntriesKeptForTheComplianceReviewOfEveryOrderPlacedChangedOr"
    "CancelledByCustomersClerksOrNightlyImportJob";

// Binary mode keeps the carriage returns of the recording, so the parser sees the same bytes on
// each platform. A file that cannot be opened gives an empty string rather than an error here.
std::string ReadFixture(const std::string& name) {
  std::ifstream in(std::string(DRAVELIN_TEST_DATA_DIR) + "/mssql/" + name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Members are destroyed in reverse order of declaration, so the reader goes before the project it
// points to, and the project before the models it was built on. Keep that order when adding
// members.
class RevMssql : public ::testing::Test {
 protected:
  // The type sets come first: the shipped definitions are loaded, the user set is completed from
  // them, and both are handed to the models before the project chooses its server. The reader then
  // gets its project and a log callback, but no catalogue yet; Build supplies that.
  RevMssql() {
    shipped.LoadDefinitions(std::string(DRAVELIN_SOURCE_DATA_DIR) + "/Dravelin.TS2");
    shipped.RebuildVariables();
    user.CompleteFrom(shipped);
    models.SetTypeSets(&shipped, &user);
    project.SetServer(kSqlServer);
    reader.Project = &project;
    reader.OnLog = [this](const std::string& line) { log.push_back(line); };
  }

  // Loads the recorded catalogue and builds the model of every user table.
  void Build(const std::string& fixture) {
    // The runner must exist before the module that is built on it, and the lists must be loaded
    // before Run reads them. Run starts at once, so a test that changes a reader switch does so
    // before calling Build.
    runner = std::make_unique<MssqlRecordedRunner>(ReadFixture(fixture));
    module = std::make_unique<MssqlCatalogueModule>(*runner);
    module->Load(reader.Lists, nullptr);
    reader.Catalogue = module.get();
    reader.Run();
  }

  // Names are compared exactly, with the schema in front for tables outside dbo, as in
  // "sales.Customer". A missing name gives null, which tests that dereference the result directly
  // do not expect.
  TEntita* Entity(const std::string& name) {
    for (TEntita& e : project.Entities)
      if (e.NAME.str() == name) return &e;
    return nullptr;
  }
  // The search goes by COLNAME and not NAME, since a migrated key column may carry its parent's
  // name in NAME: Employee.ManagerId has the NAME EmployeeId. An unknown entity leaves e null, so
  // no attribute matches and the result is null.
  TAtribut* Attribute(const std::string& entity, const std::string& column) {
    const TEntita* e = Entity(entity);
    for (TAtribut& a : project.Attributes)
      if (e && a.IDENT == e->ID && a.COLNAME.str() == column) return &a;
    return nullptr;
  }
  TRelace* Relation(const std::string& name) {
    for (TRelace& r : project.Relations)
      if (r.NAME.str() == name) return &r;
    return nullptr;
  }
  TIndex* Index(const std::string& name) {
    for (TIndex& i : project.Indexes)
      if (i.NAME.str() == name) return &i;
    return nullptr;
  }
  // The columns come out in the order the project stores the items, so a comparison with this list
  // also checks the key order. A descending column gets " desc" after its name.
  std::vector<std::string> IndexColumns(const TIndex& index) {
    std::vector<std::string> out;
    for (const TIndex_item& item : project.IndexItems)
      if (item.IDINDEX == index.ID) out.push_back(item.NAME.str() + (item.DESCEND ? " desc" : ""));
    return out;
  }
  const TTrigger* Trigger(const std::string& name) {
    for (const TTrigger& t : project.Triggers)
      if (t.NAME.str() == name) return &t;
    return nullptr;
  }
  // A part of a line is enough, so callers can leave out the prefix of a message they are not
  // testing.
  bool Logged(const std::string& part) {
    for (const std::string& line : log)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  tlist_sady shipped;
  TCustomList_Sady user;
  TListModels models;
  TProjekt project{&models};
  TRevBdeMSSQL reader;
  std::unique_ptr<MssqlRecordedRunner> runner;
  std::unique_ptr<MssqlCatalogueModule> module;
  std::vector<std::string> log;
};

TEST_F(RevMssql, TablesBecomeEntitiesOnAGridNamedBySchema) {
  Build("shop.rows");
  std::vector<std::string> names;
  for (const TEntita& e : project.Entities) names.push_back(e.NAME.str());
  // The order matters, because grid places are handed out in it. Tables of dbo have no prefix;
  // those of sales and sklad keep theirs, so the two Customer tables stay apart.
  const std::vector<std::string> expected = {
      "Customer", kAudit.substr(0, 50), "Employee",       "OrderLine",    "Orders",
      "Product",  "sales.Customer",     "sales.Shipment", "sklad.Položka"};
  EXPECT_EQ(names, expected);
  EXPECT_EQ(Entity("Customer")->POS, (TPoint{20, 20}));
  // Seven entities fit in a row, 90 units apart. sales.Customer is the seventh: 20 + 6 * 90 = 560.
  // The eighth, sales.Shipment, starts the next row at x 20 and y 20 + 90 = 110.
  EXPECT_EQ(Entity("sales.Customer")->POS, (TPoint{560, 20}));
  EXPECT_EQ(Entity("sales.Shipment")->POS, (TPoint{20, 110}));
  EXPECT_EQ(Entity("sklad.Položka")->POS, (TPoint{110, 110}));
  EXPECT_EQ(Entity(kAudit.substr(0, 50))->PHNAME.str(), kAudit.substr(0, 50));
  // The warning spells the full name, since the model keeps only the shortened one.
  EXPECT_TRUE(Logged("Warning: the name " + kAudit + " is cut to 50 characters"));
  EXPECT_TRUE(Logged("Table sales.Shipment"));
  // every table record is linked to its entity, and nothing but user tables was selected
  for (const tSpTable& o : reader.Lists.Objects) {
    EXPECT_EQ(o.Selected, o.ObjectType == "U") << o.Name;
    EXPECT_EQ(o.Entity != 0, o.ObjectType == "U") << o.Name;
  }
}

TEST_F(RevMssql, ColumnsTakeTheTypeSetsTypesLengthsAndNullability) {
  Build("shop.rows");
  const std::string audit = kAudit.substr(0, 50);
  // Each case gives the type set's id for the column, then length and decimals. For a decimal
  // column these are precision and scale, as in Price with 10 and 2. The identity columns have ids
  // of their own, 47 for int and 48 for bigint.
  const struct {
    std::string table, column;
    int32_t type, length, decimals;
    bool not_null;
  } cases[] = {
      {"Customer", "CustomerId", 47, 0, 0, true},  // int identity
      {"Customer", "Email", 25, 120, 0, true},
      {"Customer", "Country", 10, 2, 0, true},
      {"Customer", "CreatedAt", 74, 0, 0, true},
      {"Employee", "ManagerId", 40, 0, 0, false},
      {"OrderLine", "LineNo", 30, 0, 0, true},
      {"OrderLine", "UnitPrice", 110, 0, 0, true},
      {"Orders", "OrderDate", 72, 0, 0, true},
      {"Orders", "Notes", 27, 0, 0, false},
      {"Orders", "RowVer", 170, 0, 0, true},
      {"Product", "Sku", 20, 20, 0, true},
      {"Product", "Price", 90, 10, 2, true},
      {"Product", "Photo", 28, 0, 0, false},
      {"sklad.Položka", "Množství", 90, 12, 3, true},
      {"sklad.Položka", "Název", 25, 80, 0, true},
      {audit, "AuditId", 48, 0, 0, true},  // bigint identity
      {audit, "Payload", 180, 0, 0, false},
      {audit, "ChangedBy", 25, 128, 0, true},  // sysname
      {audit, "ChangedAt", 75, 0, 0, true},
      {audit, "Amount", 100, 18, 4, false},
      {audit, "IsReversal", 120, 0, 0, true},
      {audit, "Ratio", 50, 0, 0, false},
      {audit, "Score", 60, 0, 0, false},
      {audit, "Attempt", 35, 0, 0, true},
      {audit, "LegacyStamp", 71, 0, 0, false},
      {audit, "Fee", 111, 0, 0, false},
      {audit, "RowGuid", 160, 0, 0, true},
      {audit, "LegacyNote", 80, 0, 0, false},
      {audit, "LegacyNoteN", 85, 0, 0, false},
      {audit, "Scan", 150, 0, 0, false},
      {audit, "Digest", 130, 32, 0, false},
      {audit, "AtTime", 73, 0, 0, false},
      {audit, "LoggedAt", 70, 0, 0, true},
      {audit, "Code", 15, 10, 0, false},
  };
  for (const auto& c : cases) {
    const TAtribut* a = Attribute(c.table, c.column);
    // An assertion that stops the test, because the lines after it dereference the attribute.
    ASSERT_NE(a, nullptr) << c.table << "." << c.column;
    EXPECT_EQ(a->IDTYPE, c.type) << c.column;
    // Zero means that the type comes straight from the type set and not through a dictionary item;
    // columns of user-defined types have it the other way round, with IDTYPE 0 and IDDICT set.
    EXPECT_EQ(a->IDDICT, 0) << c.column;
    EXPECT_EQ(a->LENGTH, c.length) << c.column;
    EXPECT_EQ(a->DECIMAL, c.decimals) << c.column;
    EXPECT_EQ(a->NOTNULL, c.not_null) << c.column;
    EXPECT_EQ(a->RoleOrName(), c.column);
  }
  // each column record is linked to its attribute
  for (const tSpColumn& c : reader.Lists.Columns) EXPECT_NE(c.Attribute, 0) << c.Name;
}

TEST_F(RevMssql, IdentityAndComputedColumns) {
  Build("shop.rows");
  // The identity property is kept as a line of text among the attribute's variables; a column
  // without it, such as Email below, has an empty list.
  EXPECT_EQ(Attribute("Customer", "CustomerId")->VARIABLES, TextLines{"identity 1"});
  EXPECT_EQ(Attribute("sales.Shipment", "ShipmentId")->VARIABLES, TextLines{"identity 1"});
  // the type set's identity types make the script declare them again
  EXPECT_EQ(Attribute("sales.Shipment", "ShipmentId")->IDTYPE, 47);
  EXPECT_TRUE(Attribute("Customer", "Email")->VARIABLES.empty());
  const TAtribut* full = Attribute("Employee", "FullName");
  // A computed column gets the type id 200, and its expression goes into DEF after the word AS
  // with the catalogue's brackets and parentheses unchanged.
  EXPECT_EQ(full->IDTYPE, 200);
  EXPECT_EQ(full->DEF, "AS (([FirstName]+' ')+[LastName])");
  EXPECT_EQ(Attribute("OrderLine", "LineTotal")->DEF, "AS ([Qty]*[UnitPrice])");
}

TEST_F(RevMssql, UserDefinedTypesBecomeDictionaryItemsMadeOnceAndReused) {
  Build("shop.rows");
  // A later item replaces an earlier one of the same name in this map. A type made twice would
  // therefore show in the comparison of IDDICT further down, where one of its columns would still
  // hold the other item's ID.
  std::map<std::string, const TDict_item*> items;
  for (const TDict_item& d : project.Dictionary) items[d.NAME.str()] = &d;
  ASSERT_EQ(items.size(), 4u);  // two made by users, and the two types the map does not know
  // The two types unknown to the map are expected as type 10 with their size as length: 892 for
  // hierarchyid and 8016 for sql_variant.
  const struct {
    const char* name;
    int32_t type, length, decimals;
  } cases[] = {
      {"PhoneNumber", 20, 20, 0},
      {"Amount", 90, 12, 2},
      {"hierarchyid", 10, 892, 0},
      {"sql_variant", 10, 8016, 0},
  };
  for (const auto& c : cases) {
    // Checked before the lookups, because operator[] on a missing name would insert a null pointer
    // that the next line dereferences.
    ASSERT_TRUE(items.count(c.name)) << c.name;
    EXPECT_EQ(items[c.name]->PHNAME, c.name);
    EXPECT_EQ(items[c.name]->IDTYPE, c.type) << c.name;
    EXPECT_EQ(items[c.name]->LENGTH, c.length) << c.name;
    EXPECT_EQ(items[c.name]->DECIMAL, c.decimals) << c.name;
  }
  // PhoneNumber and Amount each occur in two tables, which is what shows the reuse of one
  // dictionary item.
  const struct {
    const char *table, *column, *item;
  } columns[] = {
      {"Customer", "Phone", "PhoneNumber"},   {"Orders", "ContactPhone", "PhoneNumber"},
      {"Orders", "Discount", "Amount"},       {"sklad.Položka", "Cena", "Amount"},
      {"Employee", "OrgNode", "hierarchyid"},
  };
  for (const auto& c : columns) {
    const TAtribut* a = Attribute(c.table, c.column);
    EXPECT_EQ(a->IDTYPE, 0) << c.column;
    EXPECT_EQ(a->IDDICT, items[c.item]->ID) << c.column;
  }
}

TEST_F(RevMssql, KeysUniqueColumnsChecksAndDefaults) {
  Build("shop.rows");
  EXPECT_EQ(Entity("Customer")->PKCONSTRAINT, "PK_Customer");
  EXPECT_EQ(Entity("OrderLine")->PKCONSTRAINT, "PK_OrderLine");
  // Both columns of the composite key carry the flag, while the constraint's name is held once, on
  // the entity.
  for (const char* column : {"OrderId", "LineNo"}) EXPECT_TRUE(Attribute("OrderLine", column)->PK);
  EXPECT_FALSE(Attribute("OrderLine", "Sku")->PK);

  // A unique constraint over one column becomes a flag and a constraint name on that attribute. It
  // makes no alternate key, which is why the count below is 1 although the catalogue has two
  // unique constraints.
  const TAtribut* email = Attribute("Customer", "Email");
  EXPECT_TRUE(email->UNIQUE);
  EXPECT_EQ(email->CONSTRAINTUNIQUE, "UQ_Customer_Email");

  ASSERT_EQ(project.AlterKeys.Count(), 1);
  // The constraint over Sku and Variant becomes an alternate key with one item for each column, in
  // key order. Neither column is unique by itself, so Sku must not get the UNIQUE flag.
  const TAlterKey& key = *project.AlterKeys.begin();
  EXPECT_EQ(key.IDENTITA, Entity("Product")->ID);
  EXPECT_EQ(key.NAME.str(), "UQ_Product_Sku_Variant");
  EXPECT_EQ(key.PHNAME, "UQ_Product_Sku_Variant");
  std::vector<std::string> key_columns;
  for (const TAlterKeyItem& item : project.AlterKeyItems) {
    EXPECT_EQ(item.IDALTERKEY, key.ID);
    EXPECT_EQ(item.IDATR, Attribute("Product", item.NAME.str())->ID);
    key_columns.push_back(item.NAME.str());
  }
  EXPECT_EQ(key_columns, (std::vector<std::string>{"Sku", "Variant"}));
  EXPECT_FALSE(Attribute("Product", "Sku")->UNIQUE);

  const TAtribut* country = Attribute("Customer", "Country");
  // A check on a single column is stored on the attribute without enclosing parentheses. Defaults
  // differ: Qty keeps both pairs in "((1))".
  EXPECT_EQ(country->CHECK, "len([Country])=(2)");
  EXPECT_EQ(country->CONSTRAINTCHECK, "CK_Customer_Country");
  const TAtribut* qty = Attribute("OrderLine", "Qty");
  EXPECT_EQ(qty->CHECK, "[Qty]>(0)");
  EXPECT_EQ(qty->DEFAULT, "((1))");
  EXPECT_EQ(qty->CONSTRAINTDEFAULT, "DF_OrderLine_Qty");
  EXPECT_EQ(Attribute("Customer", "CreatedAt")->DEFAULT, "(sysdatetime())");
  // This check compares two columns, so no single attribute can hold it. It goes to the entity as
  // an ALTER TABLE statement, with the batch separator "go" as a line of its own. The trailing
  // space after the closing parenthesis is part of the expected text.
  EXPECT_EQ(
      Entity("Orders")->TRIGGERUSER,
      (TextLines{"ALTER TABLE Orders ADD CONSTRAINT CK_Orders_Shipped CHECK ([ShippedDate] IS "
                 "NULL OR [ShippedDate]>=[OrderDate]) ",
                 "go"}));
  // Customer has a check too, but it sits on the Country attribute, so nothing may be repeated at
  // the entity.
  EXPECT_TRUE(Entity("Customer")->TRIGGERUSER.empty());
}

TEST_F(RevMssql, IndexesOtherThanKeyIndexesAreImported) {
  Build("shop.rows");
  std::vector<std::string> names;
  for (const TIndex& i : project.Indexes) names.push_back(i.NAME.str());
  // the indexes behind primary keys and unique constraints are not
  EXPECT_EQ(names, (std::vector<std::string>{"UX_Employee_Name", "IX_Orders_Customer_Date",
                                             "IX_Product_Price_Active"}));
  const TIndex* clustered = Index("UX_Employee_Name");
  EXPECT_TRUE(clustered->UNIQUE);
  EXPECT_TRUE(clustered->CLUSTERED);
  EXPECT_EQ(clustered->IDENT, Entity("Employee")->ID);
  // Ascending columns carry no mark, so this also shows that neither column was read as
  // descending.
  EXPECT_EQ(IndexColumns(*clustered), (std::vector<std::string>{"LastName", "FirstName"}));
  const TIndex* orders = Index("IX_Orders_Customer_Date");
  EXPECT_FALSE(orders->UNIQUE);
  EXPECT_FALSE(orders->CLUSTERED);
  EXPECT_EQ(IndexColumns(*orders), (std::vector<std::string>{"CustomerId", "OrderDate desc"}));
  // The items of all indexes lie in one list, so those of other indexes are skipped. Each
  // remaining item must point to the attribute of the same name in Orders.
  for (const TIndex_item& item : project.IndexItems) {
    if (item.IDINDEX != orders->ID) continue;
    EXPECT_EQ(item.IDATR, Attribute("Orders", item.NAME.str())->ID);
  }
  // a filtered index keeps its condition; included columns have no place in the model
  const TIndex* filtered = Index("IX_Product_Price_Active");
  // Unlike a column check, the filter keeps its outer parentheses.
  EXPECT_EQ(filtered->FILTER, "([Price]>(0))");
  EXPECT_EQ(IndexColumns(*filtered), (std::vector<std::string>{"Price"}));
  EXPECT_TRUE(
      Logged("Warning: the included columns of the index IX_Product_Price_Active are not kept: "
             "Sku, Name"));
  EXPECT_TRUE(
      Logged("included columns of the index IX_Orders_Customer_Date are not kept: "
             "ShippedDate"));
}

TEST_F(RevMssql, NoIndexesWhenSwitchedOff) {
  // Set before Build, since Build runs the reader and the switch would come too late afterwards.
  reader.WithIndexes = false;
  Build("shop.rows");
  EXPECT_EQ(project.Indexes.Count(), 0);
  EXPECT_EQ(project.IndexItems.Count(), 0);
}

TEST_F(RevMssql, ForeignKeysBecomeRelationshipsWithKeyMigration) {
  Build("shop.rows");
  // A key is identifying when its child columns belong to the child's primary key:
  // OrderLine.OrderId does, OrderLine.Sku does not. FK_OrderLine_Product refers to Sku and
  // Variant, the columns of a unique constraint, so its parent key is the alternate one. Employee
  // is parent and child of the same relationship.
  const struct {
    const char *name, *parent, *child;
    uint8_t kind, parent_key, on_delete;
  } cases[] = {
      {"FK_Orders_Customer", "Customer", "Orders", kNonIdentifying, kPrimaryKey, 3},
      {"FK_OrderLine_Orders", "Orders", "OrderLine", kIdentifying, kPrimaryKey, 3},
      {"FK_OrderLine_Product", "Product", "OrderLine", kNonIdentifying, kAlternateKey, 2},
      {"FK_Employee_Manager", "Employee", "Employee", kNonIdentifying, kPrimaryKey, 2},
      {"FK_SalesCustomer_Customer", "Customer", "sales.Customer", kIdentifying, kPrimaryKey, 2},
      {"FK_Shipment_OrderLine", "OrderLine", "sales.Shipment", kNonIdentifying, kPrimaryKey, 2},
      {"FK_Shipment_Orders", "Orders", "sales.Shipment", kNoMigration, kPrimaryKey, 2},
  };
  // The count is compared first, so a relationship beyond the listed ones fails the test as well.
  EXPECT_EQ(project.Relations.Count(), int(std::size(cases)));
  for (const auto& c : cases) {
    const TRelace* r = Relation(c.name);
    ASSERT_NE(r, nullptr) << c.name;
    EXPECT_EQ(r->PhysicalName, c.name);
    EXPECT_EQ(r->IDENTFROM, Entity(c.parent)->ID) << c.name;
    EXPECT_EQ(r->IDENTTO, Entity(c.child)->ID) << c.name;
    EXPECT_EQ(r->TYPEREL, c.kind) << c.name;
    EXPECT_EQ(r->ParentKeyKind, c.parent_key) << c.name;
    EXPECT_EQ(r->INTEGPARUPDATE, 2) << c.name;
    EXPECT_EQ(r->INTEGPARDELETE, c.on_delete) << c.name;
  }
  // (relationship, parent column, child column, the child column's name and role name)
  const struct {
    const char *rel, *parent, *parent_column, *child, *child_column, *name, *role;
  } copies[] = {
      {"FK_Orders_Customer", "Customer", "CustomerId", "Orders", "CustomerId", "CustomerId", ""},
      {"FK_OrderLine_Orders", "Orders", "OrderId", "OrderLine", "OrderId", "OrderId", ""},
      {"FK_OrderLine_Product", "Product", "Sku", "OrderLine", "Sku", "Sku", ""},
      {"FK_OrderLine_Product", "Product", "Variant", "OrderLine", "Variant", "Variant", ""},
      {"FK_Employee_Manager", "Employee", "EmployeeId", "Employee", "ManagerId", "EmployeeId",
       "ManagerId"},
      {"FK_Shipment_OrderLine", "OrderLine", "OrderId", "sales.Shipment", "OrderId", "OrderId", ""},
      {"FK_Shipment_OrderLine", "OrderLine", "LineNo", "sales.Shipment", "LineNo", "LineNo", ""},
  };
  for (const auto& c : copies) {
    const TAtribut* a3 = Attribute(c.child, c.child_column);
    const TRelace* r = Relation(c.rel);
    EXPECT_EQ(a3->IDFKATR, Attribute(c.parent, c.parent_column)->ID) << c.child_column;
    EXPECT_EQ(a3->IDFKENT, Entity(c.parent)->ID) << c.child_column;
    // An attribute has room for one source relationship. Shipment.OrderId belongs to
    // FK_Shipment_OrderLine here, which leaves FK_Shipment_Orders with kNoMigration in the cases
    // above.
    EXPECT_EQ(a3->IDFKREL, r->ID) << c.child_column;
    EXPECT_EQ(a3->NAME.str(), c.name);
    EXPECT_EQ(a3->ROLENAME.str(), c.role);
  }
  EXPECT_EQ(Relation("FK_OrderLine_Product")->ParentKeyId, (*project.AlterKeys.begin()).ID);
  // The identifying key from Orders makes OrderLine dependent; Orders itself is reached only by a
  // non-identifying key.
  EXPECT_TRUE(Entity("OrderLine")->DEPENDENT);
  EXPECT_FALSE(Entity("Orders")->DEPENDENT);
  // the key whose child column another key carried already stays without key migration
  EXPECT_TRUE(
      Logged("Foreign key FK_Shipment_Orders: sales.Shipment.OrderId references "
             "Orders.OrderId"));
  // The warning is framed in the log: an empty line, fifty stars, the message, fifty stars and an
  // empty line. The iterator stands on the first row of stars.
  auto star = std::find(log.begin(), log.end(), std::string(50, '*'));
  ASSERT_NE(star, log.end());
  // These bounds keep star - 1 and star + 3 inside the log before they are read.
  ASSERT_GE(star - log.begin(), 1);
  ASSERT_LE(star + 3, log.end() - 1);
  EXPECT_EQ(*(star - 1), "");
  EXPECT_NE(star[1].find("FK_Shipment_Orders"), std::string::npos);
  EXPECT_EQ(star[2], std::string(50, '*'));
  EXPECT_EQ(star[3], "");
  // Two rows of stars make exactly one framed warning, so no other foreign key of this catalogue
  // raised one.
  EXPECT_EQ(std::count(log.begin(), log.end(), std::string(50, '*')), 2);
}

TEST_F(RevMssql, ForeignKeyToAUniqueColumnAndANonClusteredPrimaryKey) {
  Build("library.rows");
  const TRelace* book = Relation("FK_Loan_Book");
  ASSERT_NE(book, nullptr);
  EXPECT_EQ(book->ParentKeyKind, kUniqueAttribute);
  // ParentKeyId depends on ParentKeyKind: for a unique column it is the attribute's ID, for an
  // alternate key it is that key's ID.
  EXPECT_EQ(book->ParentKeyId, Attribute("Book", "Isbn")->ID);
  EXPECT_EQ(book->TYPEREL, kNonIdentifying);
  EXPECT_EQ(Attribute("Loan", "Isbn")->IDFKATR, Attribute("Book", "Isbn")->ID);
  EXPECT_EQ(Relation("FK_Loan_Member")->INTEGPARDELETE, 3);
  EXPECT_EQ(Relation("FK_Book_Author")->ParentKeyKind, kPrimaryKey);
  // the clustered unique index is imported, the non-clustered primary key's index is not
  ASSERT_EQ(project.Indexes.Count(), 1);
  const TIndex& index = *project.Indexes.begin();
  EXPECT_EQ(index.NAME.str(), "CUX_Author_Name");
  EXPECT_TRUE(index.UNIQUE);
  EXPECT_TRUE(index.CLUSTERED);
  EXPECT_EQ(Attribute("Loan", "LoanedOn")->DEFAULT, "(getdate())");
  EXPECT_EQ(
      Entity("Loan")->TRIGGERUSER,
      (TextLines{"ALTER TABLE Loan ADD CONSTRAINT CK_Loan_Due CHECK ([DueOn]>[LoanedOn]) ", "go"}));
}

// Build is not used because the choice of tables has to fall between Load, which marks the user
// tables as selected, and Run, which takes the selected ones.
TEST_F(RevMssql, ForeignKeysToTablesNotTakenAreLeftOut) {
  runner = std::make_unique<MssqlRecordedRunner>(ReadFixture("library.rows"));
  module = std::make_unique<MssqlCatalogueModule>(*runner);
  module->Load(reader.Lists, nullptr);
  ReverseOptions options;
  options.exclude = {"book"};
  // An empty result means that each given name matched a table; "book" matches Book because case
  // is ignored.
  EXPECT_TRUE(SelectTables(reader.Lists, options).empty());
  reader.Catalogue = module.get();
  reader.Run();
  EXPECT_EQ(project.Entities.Count(), 3);
  // A key is dropped when either end is missing: Book is the parent in FK_Loan_Book and the child
  // in FK_Book_Author. FK_Loan_Member has both of its tables and stays.
  EXPECT_EQ(Relation("FK_Loan_Book"), nullptr);
  EXPECT_EQ(Relation("FK_Book_Author"), nullptr);
  EXPECT_NE(Relation("FK_Loan_Member"), nullptr);
  // The column itself stays in Loan, as an ordinary attribute.
  EXPECT_FALSE(Attribute("Loan", "Isbn")->IsForeignKey());
}

TEST_F(RevMssql, TriggersProceduresAndViewsBecomeScriptTexts) {
  Build("shop.rows");
  const struct {
    const char* name;
    uint8_t kind;
  } cases[] = {
      {"trg_Orders_Audit", kUserTrigger},
      {"usp_PlaceOrder", kProcedure},
      {"sales.usp_ShipOrder", kProcedure},
      {"vCustomerOrders", kView},
  };
  EXPECT_EQ(project.Triggers.Count(), int(std::size(cases)));
  for (const auto& c : cases) {
    const TTrigger* t = Trigger(c.name);
    ASSERT_NE(t, nullptr) << c.name;
    EXPECT_EQ(t->TRIGTYPE, c.kind);
    // At least one line of source and the closing "go".
    ASSERT_GE(t->VALUE.size(), 2u);
    EXPECT_EQ(t->VALUE.back(), "go");
    // The recorded sources use carriage return and line feed; the split must remove both, or a
    // stray carriage return would end up in the script.
    for (const std::string& line : t->VALUE) EXPECT_EQ(line.find('\r'), std::string::npos);
  }
  EXPECT_EQ(Trigger("sales.usp_ShipOrder")->VALUE,
            (TextLines{"CREATE PROCEDURE sales.usp_ShipOrder @OrderId int AS",
                       "UPDATE dbo.Orders SET ShippedDate = CONVERT(date, GETDATE()) WHERE OrderId "
                       "= @OrderId;",
                       "go"}));
  // the procedure's source arrives in three pieces, cut in the middle of lines
  int pieces = 0;
  std::string source;
  // The number is the object id of usp_PlaceOrder in the recording. Its pieces are joined with
  // nothing between them, since a break can fall inside a line.
  for (const tSysComment& c : reader.Lists.Comments)
    if (c.Id == 869578136) {
      ++pieces;
      source += c.Text;
    }
  EXPECT_EQ(pieces, 3);
  std::string joined;
  const TTrigger* place = Trigger("usp_PlaceOrder");
  for (const std::string& line : place->VALUE) joined += line + "\r\n";
  // Rejoining the lines with carriage return and line feed must give the source back, followed by
  // "go". This shows that no line was lost, added or broken where two pieces meet.
  EXPECT_EQ(joined, source + "\r\ngo\r\n");
  EXPECT_EQ(place->VALUE.front(),
            "CREATE PROCEDURE dbo.usp_PlaceOrder @CustomerId int, @Lines xml AS");
  EXPECT_TRUE(Logged("Procedura usp_PlaceOrder"));
  EXPECT_TRUE(Logged("Trigger trg_Orders_Audit"));
}

TEST_F(RevMssql, SourceObjectsOnlyOfTheKindsSwitchedOn) {
  reader.WithTriggers = false;
  reader.WithViews = false;
  Build("shop.rows");
  for (const TTrigger& t : project.Triggers) EXPECT_EQ(t.TRIGTYPE, kProcedure) << t.NAME;
  // The two procedures remain, one of dbo and one of sales.
  EXPECT_EQ(project.Triggers.Count(), 2);
}

TEST_F(RevMssql, UsersRolesMembershipsAndPermissions) {
  Build("shop.rows");
  // The ids are collected by name so that memberships and grants can be written by name below and
  // still be compared by id.
  std::map<std::string, int32_t> users, roles;
  for (const TUser& u : project.Users) {
    EXPECT_TRUE(u.Generate);
    EXPECT_EQ(u.PhysicalName, u.NAME.str());
    users[u.NAME.str()] = u.ID;
  }
  for (const TUserRole& r : project.UserRoles) roles[r.NAME.str()] = r.ID;
  EXPECT_EQ(users.size(), 2u);
  EXPECT_TRUE(users.count("app_user") && users.count("CORP\\reporting"));
  EXPECT_EQ(roles.size(), 2u);
  EXPECT_TRUE(roles.count("clerk") && roles.count("auditor"));
  // a role inside a role, and fixed roles, are not memberships of the model
  std::set<std::pair<int32_t, int32_t>> members;
  for (const TUserRoleUser& m : project.UserRoleUsers) members.insert({m.IDUSER, m.IDROLE});
  EXPECT_EQ(members,
            (std::set<std::pair<int32_t, int32_t>>{{users["app_user"], roles["clerk"]},
                                                   {users["CORP\\reporting"], roles["auditor"]}}));

  // The order uses the object, the grantee and their kinds, but not the permission flags. Equal
  // ids of different kinds stay distinct, and find locates a grant even when its flags are wrong,
  // so the mismatch is reported by the comparison of flags.
  struct Grant {
    int32_t object, grantee;
    uint8_t object_kind, grantee_kind;
    bool select, insert, update, del, exec, dri;
    bool operator<(const Grant& o) const {
      return std::tie(object, object_kind, grantee, grantee_kind) <
             std::tie(o.object, o.object_kind, o.grantee, o.grantee_kind);
    }
  };
  std::set<Grant> grants;
  for (const TUserPermiss& p : project.UserPermissions)
    grants.insert({p.IDOBJECT, p.IDGRANTEE, p.ObjectKind, p.GranteeKind, p.Select, p.Insert,
                   p.Update, p.Delete, p.Exec, p.Dri});
  const Grant expected[] = {
      {Entity("Customer")->ID, roles["clerk"], kPermTable, kGranteeRole, true, false, false, false,
       false, true},
      {Entity("Orders")->ID, roles["clerk"], kPermTable, kGranteeRole, true, true, true, false,
       false, false},
      {Trigger("usp_PlaceOrder")->ID, users["app_user"], kPermProcedure, kGranteeUser, false, false,
       false, false, true, false},
      {Trigger("sales.usp_ShipOrder")->ID, users["app_user"], kPermProcedure, kGranteeUser, false,
       false, false, false, true, false},
      {Trigger("vCustomerOrders")->ID, users["CORP\\reporting"], kPermView, kGranteeUser, true,
       false, false, false, false, false},
      {Entity(kAudit.substr(0, 50))->ID, roles["auditor"], kPermTable, kGranteeRole, true, false,
       false, false, false, false},
  };
  // Together with the lookups below, the equal size rules out grants that are not listed.
  ASSERT_EQ(grants.size(), std::size(expected));  // the grant to public has no grantee
  for (const Grant& e : expected) {
    auto it = grants.find(e);
    ASSERT_NE(it, grants.end());
    EXPECT_EQ(it->object_kind, e.object_kind);
    EXPECT_EQ(it->grantee_kind, e.grantee_kind);
    // tie compares the six flags in one step; the object id is printed to tell which grant
    // differs.
    EXPECT_EQ(std::tie(it->select, it->insert, it->update, it->del, it->exec, it->dri),
              std::tie(e.select, e.insert, e.update, e.del, e.exec, e.dri))
        << e.object;
  }
}

TEST_F(RevMssql, NoSecurityWhenSwitchedOff) {
  reader.WithPermissions = false;
  Build("shop.rows");
  // One sum is enough, because counts cannot cancel each other out.
  EXPECT_EQ(project.Users.Count() + project.UserRoles.Count() + project.UserPermissions.Count(), 0);
}

TEST_F(RevMssql, TheBuiltModelsPassTheModelCheck) {
  for (const char* fixture : {"shop.rows", "library.rows"}) {
    // Each catalogue gets a project of its own, so objects of the first do not mix with those of
    // the second. The reader must be pointed at it before Build, as the project of the previous
    // pass no longer exists.
    TProjekt fresh{&models};
    fresh.SetServer(kSqlServer);
    reader.Project = &fresh;
    Build(fixture);
    TextLines broken;
    ModelCheck(fresh).CheckInternal(broken);
    // The message is built only when the expectation fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(broken.empty()) << fixture << ": " << broken.front();
    EXPECT_TRUE(CheckModel(fresh)) << fixture << ": " << fresh.CheckMessages.front();
  }
}

TEST_F(RevMssql, RunNeedsAProjectAndACatalogueModule) {
  TRevBdeMSSQL bare;
  EXPECT_THROW(bare.Run(), std::logic_error);
  // With the project set, the second throw can only come from the missing catalogue.
  bare.Project = &project;
  EXPECT_THROW(bare.Run(), std::logic_error);
}

// A recorded catalogue of n tables, each with a key, a column and a foreign key to the one
// before.
std::string ManyTables(int n) {
  // Each string starts with its section heading, so one loop can add rows to all four and the
  // sections still come out whole. Fields are separated by tabs.
  std::string objects = "[objects]\n", columns = "[columns]\n", keys = "[primary_keys]\n",
              fks = "[foreign_keys]\n";
  for (int i = 1; i <= n; ++i) {
    const std::string id = std::to_string(1000 + i), name = "T" + std::to_string(i);
    objects += id + "\tDb\tdbo\t" + name + "\tU\n";
    columns += "Id\t" + id + "\t1\t56\t56\t0\t4\t0\t\n";
    columns += "Prev\t" + id + "\t2\t56\t56\t8\t4\t0\t\n";
    keys += id + "\tDb\tdbo\t" + name + "\tId\t1\tPK_" + name + "\n";
    // The first table has no predecessor, so n tables give n - 1 foreign keys: T2 refers to T1, T3
    // to T2 and so on.
    if (i > 1)
      fks += id + "\tDb\tdbo\tT" + std::to_string(i - 1) + "\tId\tDb\tdbo\t" + name +
             "\tPrev\t1\t1\t1\tFK_" + name + "\tPK_T" + std::to_string(i - 1) + "\n";
  }
  return objects + columns + keys + fks;
}

TEST(MssqlCatalogueModule, RunsEachFixedQueryOnceWhateverTheNumberOfTables) {
  // One table and sixty must lead to the same number of queries; a query per table would show at
  // 60.
  for (int n : {1, 60}) {
    // Notes each query asked and lets the recorded runner answer it.
    struct Counting : MssqlQueryRunner {
      MssqlRecordedRunner inner;
      std::vector<MssqlQuery> asked;
      explicit Counting(const std::string& text) : inner(text) {}
      std::vector<MssqlRow> Run(MssqlQuery q) override {
        asked.push_back(q);
        return inner.Run(q);
      }
    } runner(ManyTables(n));
    MssqlCatalogueModule module(runner);
    MssqlCatalogue lists;
    std::vector<std::string> progress;
    module.Load(lists, [&](const char* name) { progress.push_back(name); });
    TProjekt project;
    TRevBdeMSSQL reader;
    reader.Lists = lists;
    reader.Catalogue = &module;
    reader.Project = &project;
    reader.Run();
    // Counted after the reader has run, so a query made while building the model would be caught
    // as well as one made during loading.
    EXPECT_EQ(module.QueryCount(), kMssqlQueryCount);
    // Stops the test on a wrong size, because the loop reads asked by index.
    ASSERT_EQ(runner.asked.size(), size_t(kMssqlQueryCount));
    for (int q = 0; q < kMssqlQueryCount; ++q) {
      // The queries are asked in the order of their enum values, and the progress callback
      // receives their names in that same order.
      EXPECT_EQ(runner.asked[q], MssqlQuery(q));
      EXPECT_EQ(progress[q], MssqlQueryName(MssqlQuery(q)));
      EXPECT_NE(std::string(MssqlQueryText(MssqlQuery(q))).find("ORDER BY"), std::string::npos);
    }
    EXPECT_EQ(project.Entities.Count(), n);
    EXPECT_EQ(project.Relations.Count(), n - 1);
  }
}

TEST(MssqlRecordedRunner, RowsColumnsEscapesAndComments) {
  // In the text, a backslash before t, n or another backslash is an escape, while a real tab
  // separates columns. The second [users] section continues the first. The last row ends in a
  // single backslash with nothing to escape.
  MssqlRecordedRunner runner(
      "# a comment\r\n"
      "[users]\r\n"
      "a\\tb\\\\c\\nd\t1\t\r\n"
      "\n"
      "[members]\n"
      "x\ty\n"
      "[users]\n"
      "tail\\\n");
  const std::vector<MssqlRow> users = runner.Run(MssqlQuery::Users);
  ASSERT_EQ(users.size(), 2u);
  // The tab at the end of the row gives an empty third column, and the carriage return does not
  // become part of it.
  EXPECT_EQ(users[0], (MssqlRow{"a\tb\\c\nd", "1", ""}));
  EXPECT_EQ(users[1], (MssqlRow{"tail\\"}));
  EXPECT_EQ(runner.Run(MssqlQuery::Members), (std::vector<MssqlRow>{{"x", "y"}}));
  // A section that does not occur in the recording gives no rows and no error.
  EXPECT_TRUE(runner.Run(MssqlQuery::Objects).empty());
}

TEST(MssqlRecordedRunner, UnknownSectionsAndRowsOutsideSectionsAreRefusedByLine) {
  const struct {
    const char *text, *message;
  } cases[] = {
      {"[objects]\n[tables]\n", "line 2: unknown section [tables]"},
      {"# header\n1\tDb\n", "line 2: a row outside any section"},
  };
  for (const auto& c : cases) {
    try {
      MssqlRecordedRunner runner(c.text);
      // Reached only if the constructor accepts the text.
      ADD_FAILURE() << c.text;
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

TEST(MssqlCatalogueModule, ShortRowsAndBadNumbersReadAsEmptyAndZero) {
  // The rows cover a number with trailing letters, a number between blanks, one too large for 32
  // bits, and rows that end early.
  MssqlRecordedRunner runner(
      "[objects]\n"
      "12x\tDb\n"
      " 7 \tDb\tdbo\tT\tU \n"
      "99999999999\tDb\tdbo\tV\tV\n"
      "[columns]\n"
      "c\t7\t1\t-\t56\n");
  MssqlCatalogueModule module(runner);
  MssqlCatalogue lists;
  module.Load(lists, nullptr);
  ASSERT_EQ(lists.Objects.size(), 3u);
  // "12x" reads as 0 and not as 12. The row also ends before the owner, so the name is empty and,
  // without a type, the object is not selected.
  EXPECT_EQ(lists.Objects[0].ObjectId, 0);
  EXPECT_EQ(lists.Objects[0].Name, "");
  EXPECT_FALSE(lists.Objects[0].Selected);
  EXPECT_EQ(lists.Objects[1].ObjectId, 7);
  // The type is recorded as "U " and still counts as a user table.
  EXPECT_TRUE(lists.Objects[1].Selected);
  EXPECT_EQ(lists.Objects[2].ObjectId, 0);
  ASSERT_EQ(lists.Columns.size(), 1u);
  EXPECT_EQ(lists.Columns[0].TypeCode, 0);
  EXPECT_EQ(lists.Columns[0].UserType, 56);
  // The row ends after the user type, so the status is missing and reads as 0.
  EXPECT_EQ(lists.Columns[0].Status, 0);
}

TEST(ReverseRunMssql, OnlyUserTablesAreTickedByNameOrSchemaAndName) {
  MssqlCatalogue c;
  c.Objects = {{1, "Db", "dbo", "Orders", "U"},
               {2, "Db", "sales", "Orders", "U"},
               {3, "Db", "dbo", "vOrders", "V"},
               {4, "Db", "sales", "Účet", "U"}};
  // No table names means all user tables. A bare name matches in every schema, so "orders" ticks
  // two; a name with its schema ticks one. Case is ignored beyond ASCII too, as "účet" shows. A
  // view cannot be chosen, so "vOrders" is reported like a name that does not exist.
  const struct {
    std::vector<std::string> tables, exclude;
    std::vector<bool> selected;
    std::vector<std::string> unknown;
  } cases[] = {
      {{}, {}, {true, true, false, true}, {}},
      {{"orders"}, {}, {true, true, false, false}, {}},
      {{"SALES.orders", "účet"}, {}, {false, true, false, true}, {}},
      {{}, {"dbo.Orders"}, {false, true, false, true}, {}},
      {{"vOrders"}, {"none"}, {false, false, false, false}, {"vOrders", "none"}},
  };
  // The same catalogue serves all cases, so SelectTables has to set the flags anew each time:
  // table 4 is off after the second case and on again in the third.
  for (const auto& k : cases) {
    ReverseOptions options;
    options.tables = k.tables;
    options.exclude = k.exclude;
    EXPECT_EQ(SelectTables(c, options), k.unknown);
    for (size_t i = 0; i < k.selected.size(); ++i)
      EXPECT_EQ(c.Objects[i].Selected, k.selected[i]) << c.Objects[i].Owner << c.Objects[i].Name;
  }
}

}  // namespace
}  // namespace dravelin
