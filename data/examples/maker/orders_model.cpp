/*
 * Builds the order-management model in dependency order: stamp and user properties, domains,
 * entities with their own columns, submodels, relationships, then the indexes, SQL objects and
 * grants that refer to them. Foreign-key columns are not declared with the entities; they arrive
 * when a relationship or the inheritance node passes on a parent's key, so some tables show no key
 * of their own. Diagram positions are assigned near the end, and the data-flow diagram comes last,
 * linking its order store to the order table by ID. View and procedure texts repeat table and
 * column names literally, including migrated ones, and must follow any rename.
 */
#include "core/project/dfd_ops.h"
#include "core/project/submodel_ops.h"
#include "data/examples/maker/example_models.h"
#include "data/examples/maker/platform_sql.h"

namespace dravelin::examples {

namespace {

const TypeSpec kInteger{"INTEGER"};
const TypeSpec kSmallInt{"SMALLINT"};
// Resolves to SERIAL where the platform has it and to INTEGER elsewhere, so code using it must not
// assume that the database numbers the rows.
const TypeSpec kIdentity{"SERIAL;INTEGER"};
const TypeSpec kDate{"DATE;TIMESTAMP"};
const TypeSpec kTimestamp{"TIMESTAMP"};
// Flag defaults must be made with TrueLiteral from this same spec: TRUE fits BOOLEAN, while the
// SMALLINT fallback needs 1.
const TypeSpec kFlag{"BOOLEAN;SMALLINT"};
const TypeSpec kCode2{"CHAR", 2};
const TypeSpec kCode3{"CHAR", 3};
const TypeSpec kText200{"VARCHAR", 200};
const TypeSpec kQuantity{"DECIMAL", 10, 3};
// Five digits with two decimals reach 999.99, so 100.00 fits; the 0 to 100 limit comes from the
// check on discount_pct.
const TypeSpec kPercent{"DECIMAL", 5, 2};

// The levelled data-flow diagram: the order process at the top level with its customer,
// supplier and order store, decomposed into three processes.
void AddDataFlowDiagram(TProjekt& p, const TEntita& orders_table) {
  // handle stays in use after three more AddNew calls on the same list, so this function relies on
  // the list keeping its items at fixed addresses.
  TProces* handle = p.Processes.AddNew();
  handle->NAME = "Handle orders";
  handle->NUMBERPROC = 1;
  handle->POS = {300, 200};
  handle->DESCRIPTION = {"Takes an order from its entry to its payment."};
  TTerminator* customer = p.Terminators.AddNew();
  customer->NAME = "Customer";
  customer->POS = {40, 200};
  customer->DESCR = "Places orders and pays invoices.";
  TTerminator* supplier = p.Terminators.AddNew();
  supplier->NAME = "Supplier";
  supplier->POS = {600, 60};
  supplier->DESCR = "Delivers products to the warehouses.";
  TDataStore* store = p.DataStores.AddNew();
  store->NAME = "Orders";
  store->POS = {600, 340};
  // Ties the store to the table by ID, so the entity must already be in the project when this
  // function runs.
  store->EntityId = orders_table.ID;
  store->DESCR = "The orders with their lines.";

  // the decomposition of "Handle orders"
  auto sub = [&p, handle](std::string_view name, int32_t number, int x, bool minispec) {
    TProces* x_proc = p.Processes.AddNew();
    x_proc->NAME = std::string(name);
    // The parent's ID is what puts the process inside the decomposition. Numbers restart there, so
    // "Check order" is 1 although its parent is 1 as well.
    x_proc->PROCESSPARENT = handle->ID;
    x_proc->NUMBERPROC = number;
    x_proc->POS = {x, 200};
    x_proc->LMINISPEC = minispec;
    if (minispec) x_proc->MINISPEC = {"FOR EACH order line", "  reserve the quantity in stock"};
    return x_proc;
  };
  TProces* check = sub("Check order", 1, 200, true);
  TProces* ship = sub("Ship goods", 2, 400, true);
  TProces* bill = sub("Bill customer", 3, 600, true);

  // a flow of the top level; its copy in the decomposition gets the inner process as the end
  // the decomposition leaves loose
  auto flow = [&p, handle](std::string_view name, FlowEnd from, FlowEnd to, TProces& inside) {
    TDataFlow* f = AddDataFlow(p, from, to, 0);
    f->NAME = std::string(name);
    // Both ends are also written from the arguments, so the top-level flow records exactly the two
    // objects named in the call.
    f->FromKind = from.kind;
    f->FromId = from.object->ID;
    f->ToKind = to.kind;
    f->ToId = to.object->ID;
    // Finds the flow's copy by two conditions: it was made from f, and it lies in the
    // decomposition of handle. Without the second, a copy belonging to another process would be
    // connected as well. If no copy matches, nothing is connected.
    for (TDataFlow& copy : p.DataFlows)
      if (copy.MASTERID == f->ID && copy.PROCESSPARENT == handle->ID)
        ConnectFlow(p, copy, EndOf(inside));
  };
  // On the top level this runs from Customer to "Handle orders"; in the decomposition the same
  // flow ends at "Check order". For "invoice" the loose end is the start, which becomes "Bill
  // customer".
  flow("order request", EndOf(*customer), EndOf(*handle), *check);
  flow("invoice", EndOf(*handle), EndOf(*customer), *bill);
  flow("purchase order", EndOf(*handle), EndOf(*supplier), *ship);
  flow("order record", EndOf(*handle), EndOf(*store), *check);

  auto inner = [&p, handle](std::string_view name, TProces& from, TProces& to) {
    TDataFlow* f = p.DataFlows.AddNew();
    f->NAME = std::string(name);
    f->PROCESSPARENT = handle->ID;
    // ConnectFlow is not told which side is meant, so the source is connected before the target;
    // keep this order.
    ConnectFlow(p, *f, EndOf(from));
    ConnectFlow(p, *f, EndOf(to));
  };
  inner("accepted order", *check, *ship);
  inner("shipped order", *ship, *bill);
  // Comes after the last AddNew, so that all four processes take part in the numbering.
  NumberProcesses(p);
}

}  // namespace

void BuildOrdersModel(ExampleBuilder& b) {
  TProjekt& p = b.project();
  p.Stamp.PROJECT = "Order management";
  p.Stamp.MODEL = "orders";
  p.Stamp.AUTHOR = "Dravelin examples";
  p.Stamp.COMPANY = "Example Trading Ltd.";
  p.Stamp.VERSION = "1.0";
  p.Stamp.DESCR = {"Customers, products, warehouses, orders, shipments, invoices and payments."};
  p.SCRIPTBEFORE = {"-- Order management: script before the tables"};
  p.SCRIPTAFTER = {"-- Order management: script after the tables"};
  // A property value is written as the name, a space and the value. This one replaces the default
  // "dbo" that SCHEMAOWNER gets below.
  p.VARIABLES = {"SCHEMAOWNER sales"};

  // user-defined properties
  for (auto [name, caption, type, level, def] :
       {std::tuple{"SCHEMAOWNER", "Schema owner", 0, kPropertyOfProject, "dbo"},
        std::tuple{"AUDITED", "Audited table", 1, kPropertyOfEntity, "0"},
        std::tuple{"PII", "Personal data", 1, kPropertyOfAttribute, "0"},
        std::tuple{"RETENTION", "Retention (years)", 0, kPropertyOfEntity, "10"}}) {
    TUserEdit* u = p.UserEdits.AddNew();
    u->NAME = std::string(name);
    u->CAPTION = caption;
    // The braced list compiles only if its tuples have one common type, so the property type
    // travels as a plain int and is narrowed here.
    u->TYPE = static_cast<uint8_t>(type);
    u->LEVEL = level;
    u->DEFAULT = def;
  }

  // domains
  TDict_item* d_id = b.Domain("d_id", kInteger, "", "", "Identifier of a row.");
  // Domain checks use the placeholder %value%, while checks set directly on a column use
  // %colname%, as in stock_item below.
  TDict_item* d_money = b.Domain("d_money", {"DECIMAL", 12, 2}, "0", "%value% >= 0",
                                 "An amount of money in the order's currency.");
  TDict_item* d_name = b.Domain("d_name", {"VARCHAR", 100}, "", "", "A person's or firm's name.");
  TDict_item* d_code = b.Domain("d_code", {"VARCHAR", 20}, "", "", "A short business code.");
  // The default is derived from the domain's own type spec, so type and literal cannot drift
  // apart: BOOLEAN gets TRUE and SMALLINT gets 1.
  TDict_item* d_flag = b.Domain("d_flag", kFlag, b.TrueLiteral(kFlag), "", "A yes/no flag.");
  TDict_item* d_email =
      b.Domain("d_email", {"VARCHAR", 120}, "", "%value% LIKE '%@%'", "An e-mail address.");
  (void)d_id;

  // reference data
  TEntita* country = b.Entity("country", "Countries of addresses and suppliers.");
  b.Key(b.Column(*country, "country_code", kCode2));
  b.Column(*country, "country_name", *d_name, true);

  TEntita* status = b.Entity("order_status", "The states an order passes through.");
  b.Key(b.Column(*status, "status_code", kCode3));
  b.Column(*status, "status_name", {"VARCHAR", 40}, true);
  b.Column(*status, "is_final", *d_flag, true);

  TEntita* method = b.Entity("payment_method", "Ways a customer can pay.");
  b.Key(b.Column(*method, "method_code", kCode3));
  b.Column(*method, "method_name", {"VARCHAR", 40}, true);

  TEntita* carrier = b.Entity("carrier", "Firms that deliver shipments.");
  b.Key(b.Column(*carrier, "carrier_id", kIdentity));
  b.Column(*carrier, "carrier_name", *d_name, true);

  TEntita* employee = b.Entity("employee", "Sales staff who take orders.");
  b.Key(b.Column(*employee, "employee_id", kIdentity));
  b.Column(*employee, "full_name", *d_name, true);
  b.Column(*employee, "email", *d_email);
  b.Column(*employee, "hired_on", kDate, true);

  // customers: a super-type with two subtypes
  TEntita* customer = b.Entity("customer", "Anyone who buys from us.");
  b.Key(b.Column(*customer, "customer_id", kIdentity));
  TAtribut* customer_code = b.Column(*customer, "customer_code", *d_code, true);
  // Uniqueness is a property of the single column here. The product's sku gets an alternate key
  // instead, because a relationship has to reference it.
  customer_code->UNIQUE = true;
  customer_code->CONSTRAINTUNIQUE = "uq_customer_code";
  TAtribut* customer_name = b.Column(*customer, "full_name", *d_name, true);
  TAtribut* email = b.Column(*customer, "email", *d_email);
  email->VARIABLES = {"PII 1"};
  b.Column(*customer, "credit_limit", *d_money);
  b.Column(*customer, "is_active", *d_flag, true);
  TAtribut* registered = b.Column(*customer, "registered_at", kTimestamp, true);
  registered->DEFAULT = "CURRENT_TIMESTAMP";
  // Overrides the defaults for this table: RETENTION is 7 instead of 10. sales_order sets only
  // AUDITED and so keeps 10.
  customer->VARIABLES = {"AUDITED 1", "RETENTION 7"};

  TEntita* person = b.Entity("person_customer", "A customer who is a private person.");
  // Neither subtype calls Key; they depend on the inheritance node below to pass on the key of
  // customer.
  b.Column(*person, "birth_day", kDate)->VARIABLES = {"PII 1"};
  TEntita* company = b.Entity("company_customer", "A customer that is a firm.");
  b.Column(*company, "vat_number", {"VARCHAR", 20}, true);
  TInherit* node = p.Inherits.AddNew();
  node->NAME = "customer_kind";
  node->POS = {1340, 300};
  auto link = [&p](int32_t from, int32_t to, uint8_t kind) {
    // The relation belongs to l until Append takes it over; leaving the lambda without that call
    // would delete it. Its ends and kind are filled in first, so the list receives a complete
    // relation.
    std::unique_ptr<TRelace> l = p.InheritRelations.AddRelation();
    l->IDENTFROM = from;
    l->IDENTTO = to;
    l->TYPEREL = kind;
    p.InheritRelations.Append(std::move(l));
  };
  // Inheritance goes through the node: one link leads in from the super-type and one leads out to
  // each subtype. Linking customer straight to a subtype would bypass the node.
  link(customer->ID, node->ID, kInheritSuperToNode);
  link(node->ID, person->ID, kInheritNodeToSubtype);
  link(node->ID, company->ID, kInheritNodeToSubtype);
  // Must follow the three links and the Key call on customer, since it works from the node's
  // connections and the super-type's key.
  p.PropagateThroughNode(node->ID);

  TEntita* address = b.Entity("customer_address", "Delivery and billing addresses of customers.");
  // Numbered within a customer: customer_address adds customer_id to the key, so customers 1 and 2
  // can both have an address 1.
  b.Key(b.Column(*address, "address_no", kSmallInt));
  b.Column(*address, "street", {"VARCHAR", 100}, true);
  b.Column(*address, "city", {"VARCHAR", 60}, true);
  b.Column(*address, "postal_code", {"VARCHAR", 12});

  // products and stock
  TEntita* category = b.Entity("product_category", "Groups of products.");
  b.Key(b.Column(*category, "category_id", kIdentity));
  b.Column(*category, "category_name", *d_name, true);

  TEntita* supplier = b.Entity("supplier", "Firms we buy products from.");
  b.Key(b.Column(*supplier, "supplier_id", kIdentity));
  TAtribut* supplier_name = b.Column(*supplier, "supplier_name", *d_name, true);

  TEntita* product = b.Entity("product", "Goods we sell.");
  b.Key(b.Column(*product, "product_id", kIdentity));
  TAtribut* sku = b.Column(*product, "sku", *d_code, true);
  TAtribut* product_name = b.Column(*product, "product_name", *d_name, true);
  TAtribut* list_price = b.Column(*product, "list_price", *d_money, true);
  list_price->CONSTRAINTCHECK = "ck_product_list_price";
  b.Column(*product, "is_discontinued", *d_flag, true);
  // The key is kept because line_product is switched to it once that relationship exists.
  TAlterKey* sku_key = b.AlternateKey(*product, "ak_product_sku", {sku});

  TEntita* warehouse = b.Entity("warehouse", "Places where stock is kept.");
  b.Key(b.Column(*warehouse, "warehouse_id", kIdentity));
  TAtribut* warehouse_code = b.Column(*warehouse, "warehouse_code", *d_code, true);
  b.Column(*warehouse, "warehouse_name", *d_name, true);
  b.AlternateKey(*warehouse, "ak_warehouse_code", {warehouse_code});

  TEntita* stock = b.Entity("stock_item", "How much of a product a warehouse holds.");
  // The key consists of warehouse_id and product_id, both brought by identifying relationships,
  // which allows one row per product in a warehouse.
  TAtribut* on_hand = b.Column(*stock, "quantity_on_hand", kQuantity, true);
  on_hand->DEFAULT = "0";
  on_hand->CHECK = "%colname% >= 0";
  on_hand->CONSTRAINTCHECK = "ck_stock_item_on_hand";
  b.Column(*stock, "reorder_level", kQuantity);

  // orders
  TEntita* order = b.Entity("sales_order", "An order of a customer.");
  b.Key(b.Column(*order, "order_id", kIdentity));
  TAtribut* order_no = b.Column(*order, "order_no", *d_code, true);
  order_no->UNIQUE = true;
  order_no->CONSTRAINTUNIQUE = "uq_sales_order_no";
  TAtribut* ordered_at = b.Column(*order, "ordered_at", kTimestamp, true);
  ordered_at->DEFAULT = "CURRENT_TIMESTAMP";
  // Nullable, unlike ordered_at, and without a default; its name is passed to TouchTrigger below.
  b.Column(*order, "modified_at", kTimestamp);
  b.Column(*order, "total_amount", *d_money, true);
  order->VARIABLES = {"AUDITED 1"};

  TEntita* line = b.Entity("order_line", "One product of an order.");
  // order_lines adds order_id to the key, so numbering can start at 1 in each order.
  b.Key(b.Column(*line, "line_no", kSmallInt));
  TAtribut* quantity = b.Column(*line, "quantity", kQuantity, true);
  quantity->CHECK = "%colname% > 0";
  quantity->CONSTRAINTCHECK = "ck_order_line_quantity";
  b.Column(*line, "unit_price", *d_money, true);
  TAtribut* discount = b.Column(*line, "discount_pct", kPercent, true);
  discount->DEFAULT = "0";
  discount->CHECK = "%colname% BETWEEN 0 AND 100";

  TEntita* payment = b.Entity("payment", "Money received for an order.");
  b.Key(b.Column(*payment, "payment_id", kIdentity));
  b.Column(*payment, "paid_at", kTimestamp, true);
  b.Column(*payment, "amount", *d_money, true);

  TEntita* invoice = b.Entity("invoice", "The bill of an order.");
  b.Key(b.Column(*invoice, "invoice_id", kIdentity));
  TAtribut* invoice_no = b.Column(*invoice, "invoice_no", *d_code, true);
  b.Column(*invoice, "issued_on", kDate, true);
  TAtribut* due_on = b.Column(*invoice, "due_on", kDate, true);
  b.Column(*invoice, "total_amount", *d_money, true);

  TEntita* shipment = b.Entity("shipment", "Goods sent out for an order.");
  b.Key(b.Column(*shipment, "shipment_id", kIdentity));
  TAtribut* shipped_at = b.Column(*shipment, "shipped_at", kTimestamp);
  b.Column(*shipment, "tracking_no", {"VARCHAR", 40});

  TEntita* shipment_line = b.Entity("shipment_line", "How much of an order line a shipment holds.");
  // No Key call: shipment_lines brings shipment_id, and shipped_line brings order_id and line_no.
  // One order line can thus be split over several shipments, but appears once in each.
  b.Column(*shipment_line, "shipped_quantity", kQuantity, true)->CHECK = "%colname% > 0";

  TEntita* event = b.Entity("order_event", "The history of an order's changes.");
  b.Key(b.Column(*event, "event_id", kIdentity));
  b.Column(*event, "event_time", kTimestamp, true)->DEFAULT = "CURRENT_TIMESTAMP";
  b.Column(*event, "note", kText200);

  // submodels before the relationships, which are then placed where both ends are
  b.Submodel("Sales", {customer, person, company, address, order, line, payment, invoice, employee,
                       status, method});
  // A relationship with its ends in different submodels is placed in neither: line_product joins
  // product here to order_line in Sales. order_event is listed in neither submodel.
  b.Submodel("Warehouse", {product, category, supplier, warehouse, stock, shipment, shipment_line,
                           carrier, country});

  // relationships: identifying chains and references with several referential actions
  b.Relate(*customer, *address, kIdentifying, kRestrict, kCascade, "customer_address");
  b.Relate(*country, *address, kNonIdentifying, kRestrict, kRestrict, "address_country");
  b.Relate(*country, *supplier, kNonIdentifying, kRestrict, kRestrict, "supplier_country");
  // The actions are given as update, then delete. Set null works only because the relationship is
  // optional, which makes category_id nullable: deleting a category keeps its products.
  b.Relate(*category, *product, kNonIdentifying, kCascade, kSetNull, "product_category", true);
  b.Relate(*supplier, *product, kNonIdentifying, kRestrict, kSetNull, "product_supplier", true);
  b.Relate(*warehouse, *stock, kIdentifying, kRestrict, kCascade, "warehouse_stock");
  b.Relate(*product, *stock, kIdentifying, kRestrict, kRestrict, "product_stock");
  b.Relate(*customer, *order, kNonIdentifying, kRestrict, kRestrict, "customer_order");
  b.Relate(*employee, *order, kNonIdentifying, kCascade, kSetNull, "order_employee", true);
  // Brings status_code into sales_order, the column that close_order sets.
  b.Relate(*status, *order, kNonIdentifying, kCascade, kRestrict, "order_state");
  b.Relate(*order, *line, kIdentifying, kRestrict, kCascade, "order_lines");
  TRelace* line_product =
      b.Relate(*product, *line, kNonIdentifying, kCascade, kRestrict, "line_product");
  // Relate starts from the primary key, so the switch has to come after it. order_line then refers
  // to a product by sku, and the cascade on update carries a changed sku into the lines.
  b.ReferenceAlternateKey(*line_product, *sku_key);
  b.Relate(*order, *payment, kNonIdentifying, kRestrict, kCascade, "order_payment");
  b.Relate(*method, *payment, kNonIdentifying, kCascade, kRestrict, "payment_method");
  // Restrict wins over the cascades beside it: an order with an invoice cannot be deleted,
  // although its lines, payments and events would otherwise go with it. Shipments block the
  // deletion in the same way.
  b.Relate(*order, *invoice, kNonIdentifying, kRestrict, kRestrict, "order_invoice");
  b.Relate(*order, *shipment, kNonIdentifying, kRestrict, kRestrict, "order_shipment");
  b.Relate(*warehouse, *shipment, kNonIdentifying, kRestrict, kRestrict, "shipment_warehouse");
  b.Relate(*carrier, *shipment, kNonIdentifying, kCascade, kSetNull, "shipment_carrier", true);
  b.Relate(*shipment, *shipment_line, kIdentifying, kRestrict, kCascade, "shipment_lines");
  // Deleting a shipment removes its lines, but an order line that has been shipped cannot be
  // deleted while a shipment line refers to it.
  b.Relate(*line, *shipment_line, kIdentifying, kRestrict, kRestrict, "shipped_line");
  b.Relate(*order, *event, kNonIdentifying, kRestrict, kCascade, "order_events");

  // indexes
  b.Index(*order, "ix_sales_order_ordered_at", false, {ordered_at}, {ordered_at});
  // Uniqueness is enforced by the index alone; unlike customer_code, the column has no unique
  // constraint.
  b.Index(*supplier, "ux_supplier_name", true, {supplier_name});
  b.Index(*product, "ix_product_name", false, {product_name});
  b.Index(*customer, "ix_customer_name", false, {customer_name})->VARIABLES = {"NOTE by name"};
  b.Index(*invoice, "ux_invoice_no", true, {invoice_no});
  // Naming due_on in the second list as well makes it descending; the first list alone gives
  // ascending order.
  b.Index(*invoice, "ix_invoice_due_on", false, {due_on}, {due_on});
  b.Index(*shipment, "ix_shipment_shipped_at", false, {shipped_at}, {shipped_at});

  // triggers, procedures, views
  b.Code(kUserTrigger, "trg_sales_order_touch",
         TouchTrigger(b.platform(), "sales_order", "order_id", "modified_at"));
  // 'CLS' must exist in order_status, because status_code is a foreign key; otherwise the update
  // is refused.
  b.Code(kProcedure, "close_order",
         UpdateProcedure(b.platform(), "sales_order", "order_id", "status_code = 'CLS'"));
  // customer_id in sales_order comes from customer_order, not from a Column call. The two adjacent
  // literals join into one line of the text; a comma between them would make two.
  TTrigger* view = b.Code(kView, "v_order_summary",
                          {"CREATE VIEW %VIEWNAME% AS",
                           "SELECT o.order_id, o.order_no, o.ordered_at, c.full_name, "
                           "o.total_amount",
                           "FROM sales_order o JOIN customer c ON c.customer_id = o.customer_id"});
  b.Code(kView, "v_stock_level",
         {"CREATE VIEW %VIEWNAME% AS",
          "SELECT s.warehouse_id, p.sku, p.product_name, s.quantity_on_hand",
          "FROM stock_item s JOIN product p ON p.product_id = s.product_id"});
  // Name and kind must match the Code call above, because the grant to sales_manager dereferences
  // the result.
  TTrigger* close = p.Triggers.FindByNameAndType("close_order", kProcedure);

  // security
  TUserRole* clerk = b.Role("sales_clerk", "Takes and changes orders.");
  TUserRole* manager = b.Role("sales_manager", "Sees everything and closes orders.");
  TUser* alice = b.User("alice", "A sales clerk.");
  TUser* bob = b.User("bob", "The sales manager.");
  b.Member(*alice, *clerk);
  b.Member(*bob, *clerk);
  // The manager role does not include the clerk's privileges, so bob is a member of both.
  b.Member(*bob, *manager);
  for (const TEntita* t : {order, line, payment})
    b.Grant(*clerk, kGranteeRole, *t, kPermTable, "SIUD");
  b.Grant(*clerk, kGranteeRole, *customer, kPermTable, "SU");
  b.Grant(*clerk, kGranteeRole, *view, kPermView, "S");
  b.Grant(*manager, kGranteeRole, *close, kPermProcedure, "X");
  b.Grant(*manager, kGranteeRole, *invoice, kPermTable, "SIUDR");
  // Goes to the user directly, so bob would keep the view even without his membership in
  // sales_clerk.
  b.Grant(*bob, kGranteeUser, *view, kPermView, "S");

  // the main diagram: parents above their children, each area's tables side by side
  const std::pair<TEntita*, TPoint> places[] = {
      {country, {40, 40}},          {customer, {300, 40}},         {status, {560, 40}},
      {method, {800, 40}},          {employee, {1040, 40}},        {category, {1340, 40}},
      {address, {40, 300}},         {person, {230, 320}},          {company, {420, 320}},
      {order, {660, 300}},          {supplier, {1100, 300}},       {event, {420, 580}},
      {invoice, {580, 580}},        {payment, {820, 580}},         {line, {1000, 580}},
      {warehouse, {1160, 580}},     {product, {1340, 560}},        {carrier, {440, 820}},
      {shipment, {700, 820}},       {shipment_line, {980, 820}},   {stock, {1250, 820}}};
  // The table covers all 21 entities. A new entity needs its own entry, or this loop leaves its
  // position as it was.
  for (auto& [entity, pos] : places) entity->POS = pos;
  // Replaces the position given when the node was made, so move the node here. It lies between
  // customer at y 40 and the subtypes at y 320.
  node->POS = {367, 250};

  // the main diagram's stamp and notes
  TRazitko_item* stamp = AddStamp(p);
  stamp->NAME = "stamp";
  // Stamp and note share y 1060, below the lowest row of tables at 820.
  stamp->POS = {1200, 1060};
  TFreetext* note = AddFreeText(p);
  note->NAME = "note";
  note->POS = {40, 1060};
  note->TEXT = {"Order management example.", "Prices are in the order's currency."};

  AddDataFlowDiagram(p, *order);
}

}  // namespace dravelin::examples
