-- ============================================================
-- Project : Order management
-- Model   : orders
-- Author  : Dravelin examples
-- Company : Example Trading Ltd.
-- Version : 1.0
-- Created : 2024-03-01
-- Modified: 2024-03-01
-- Platform: Firebird 3 and later, dialect 3
-- ============================================================

-- Order management: script before the tables

alter database set default character set UTF8;
commit;
set term ^ ;
execute block as
  declare variable c varchar(63);
begin
  if (exists(select 1 from rdb$relations where rdb$relation_name = 'V_STOCK_LEVEL')) then
    execute statement 'drop view v_stock_level';
  if (exists(select 1 from rdb$relations where rdb$relation_name = 'V_ORDER_SUMMARY')) then
    execute statement 'drop view v_order_summary';
  if (exists(select 1 from rdb$procedures where rdb$procedure_name = 'CLOSE_ORDER')) then
    execute statement 'drop procedure close_order';
  if (exists(select 1 from rdb$triggers where rdb$trigger_name = 'TRG_SALES_ORDER_TOUCH')) then
    execute statement 'drop trigger trg_sales_order_touch';
  for select trim(rdb$trigger_name) from rdb$triggers
      where rdb$trigger_name in ('TPU_COUNTRY', 'TPD_COUNTRY', 'TCI_COUNTRY', 'TCU_COUNTRY') into :c do
    execute statement 'drop trigger ' || c;
  for select trim(rdb$trigger_name) from rdb$triggers
      where rdb$trigger_name in ('TPU_ORDER_STATUS', 'TPD_ORDER_STATUS', 'TCI_ORDER_STATUS', 'TCU_ORDER_STATUS') into :c do
    execute statement 'drop trigger ' || c;
  for select trim(rdb$trigger_name) from rdb$triggers
      where rdb$trigger_name in ('TPU_PAYMENT_METHOD', 'TPD_PAYMENT_METHOD', 'TCI_PAYMENT_METHOD', 'TCU_PAYMENT_METHOD') into :c do
    execute statement 'drop trigger ' || c;
  for select trim(rdb$trigger_name) from rdb$triggers
      where rdb$trigger_name in ('TPU_CARRIER', 'TPD_CARRIER', 'TCI_CARRIER', 'TCU_CARRIER') into :c do
    execute statement 'drop trigger ' || c;
  for select trim(rdb$trigger_name) from rdb$triggers
      where rdb$trigger_name in ('TPU_EMPLOYEE', 'TPD_EMPLOYEE', 'TCI_EMPLOYEE', 'TCU_EMPLOYEE') into :c do
    execute statement 'drop trigger ' || c;
  for select trim(rdb$trigger_name) from rdb$triggers
      where rdb$trigger_name in ('TPU_CUSTOMER', 'TPD_CUSTOMER', 'TCI_CUSTOMER', 'TCU_CUSTOMER') into :c do
    execute statement 'drop trigger ' || c;
  for select trim(rdb$trigger_name) from rdb$triggers
      where rdb$trigger_name in ('TPU_PERSON_CUSTOMER', 'TPD_PERSON_CUSTOMER', 'TCI_PERSON_CUSTOMER', 'TCU_PERSON_CUSTOMER') into :c do
    execute statement 'drop trigger ' || c;
  for select trim(rdb$trigger_name) from rdb$triggers
      where rdb$trigger_name in ('TPU_COMPANY_CUSTOMER', 'TPD_COMPANY_CUSTOMER', 'TCI_COMPANY_CUSTOMER', 'TCU_COMPANY_CUSTOMER') into :c do
    execute statement 'drop trigger ' || c;
  for select trim(rdb$trigger_name) from rdb$triggers
      where rdb$trigger_name in ('TPU_CUSTOMER_ADDRESS', 'TPD_CUSTOMER_ADDRESS', 'TCI_CUSTOMER_ADDRESS', 'TCU_CUSTOMER_ADDRESS') into :c do
    execute statement 'drop trigger ' || c;
  for select trim(rdb$trigger_name) from rdb$triggers
      where rdb$trigger_name in ('TPU_PRODUCT_CATEGORY', 'TPD_PRODUCT_CATEGORY', 'TCI_PRODUCT_CATEGORY', 'TCU_PRODUCT_CATEGORY') into :c do
    execute statement 'drop trigger ' || c;
  for select trim(rdb$trigger_name) from rdb$triggers
      where rdb$trigger_name in ('TPU_SUPPLIER', 'TPD_SUPPLIER', 'TCI_SUPPLIER', 'TCU_SUPPLIER') into :c do
    execute statement 'drop trigger ' || c;
  for select trim(rdb$trigger_name) from rdb$triggers
      where rdb$trigger_name in ('TPU_PRODUCT', 'TPD_PRODUCT', 'TCI_PRODUCT', 'TCU_PRODUCT') into :c do
    execute statement 'drop trigger ' || c;
  for select trim(rdb$trigger_name) from rdb$triggers
      where rdb$trigger_name in ('TPU_WAREHOUSE', 'TPD_WAREHOUSE', 'TCI_WAREHOUSE', 'TCU_WAREHOUSE') into :c do
    execute statement 'drop trigger ' || c;
  for select trim(rdb$trigger_name) from rdb$triggers
      where rdb$trigger_name in ('TPU_STOCK_ITEM', 'TPD_STOCK_ITEM', 'TCI_STOCK_ITEM', 'TCU_STOCK_ITEM') into :c do
    execute statement 'drop trigger ' || c;
  for select trim(rdb$trigger_name) from rdb$triggers
      where rdb$trigger_name in ('TPU_SALES_ORDER', 'TPD_SALES_ORDER', 'TCI_SALES_ORDER', 'TCU_SALES_ORDER') into :c do
    execute statement 'drop trigger ' || c;
  for select trim(rdb$trigger_name) from rdb$triggers
      where rdb$trigger_name in ('TPU_ORDER_LINE', 'TPD_ORDER_LINE', 'TCI_ORDER_LINE', 'TCU_ORDER_LINE') into :c do
    execute statement 'drop trigger ' || c;
  for select trim(rdb$trigger_name) from rdb$triggers
      where rdb$trigger_name in ('TPU_PAYMENT', 'TPD_PAYMENT', 'TCI_PAYMENT', 'TCU_PAYMENT') into :c do
    execute statement 'drop trigger ' || c;
  for select trim(rdb$trigger_name) from rdb$triggers
      where rdb$trigger_name in ('TPU_INVOICE', 'TPD_INVOICE', 'TCI_INVOICE', 'TCU_INVOICE') into :c do
    execute statement 'drop trigger ' || c;
  for select trim(rdb$trigger_name) from rdb$triggers
      where rdb$trigger_name in ('TPU_SHIPMENT', 'TPD_SHIPMENT', 'TCI_SHIPMENT', 'TCU_SHIPMENT') into :c do
    execute statement 'drop trigger ' || c;
  for select trim(rdb$trigger_name) from rdb$triggers
      where rdb$trigger_name in ('TPU_SHIPMENT_LINE', 'TPD_SHIPMENT_LINE', 'TCI_SHIPMENT_LINE', 'TCU_SHIPMENT_LINE') into :c do
    execute statement 'drop trigger ' || c;
  for select trim(rdb$trigger_name) from rdb$triggers
      where rdb$trigger_name in ('TPU_ORDER_EVENT', 'TPD_ORDER_EVENT', 'TCI_ORDER_EVENT', 'TCU_ORDER_EVENT') into :c do
    execute statement 'drop trigger ' || c;
  if (exists(select 1 from rdb$indices where rdb$index_name = 'IX_CUSTOMER_NAME')) then
    execute statement 'drop index ix_customer_name';
  if (exists(select 1 from rdb$indices where rdb$index_name = 'UX_SUPPLIER_NAME')) then
    execute statement 'drop index ux_supplier_name';
  if (exists(select 1 from rdb$indices where rdb$index_name = 'IX_PRODUCT_NAME')) then
    execute statement 'drop index ix_product_name';
  if (exists(select 1 from rdb$indices where rdb$index_name = 'IX_SALES_ORDER_ORDERED_AT')) then
    execute statement 'drop index ix_sales_order_ordered_at';
  if (exists(select 1 from rdb$indices where rdb$index_name = 'UX_INVOICE_NO')) then
    execute statement 'drop index ux_invoice_no';
  if (exists(select 1 from rdb$indices where rdb$index_name = 'IX_INVOICE_DUE_ON')) then
    execute statement 'drop index ix_invoice_due_on';
  if (exists(select 1 from rdb$indices where rdb$index_name = 'IX_SHIPMENT_SHIPPED_AT')) then
    execute statement 'drop index ix_shipment_shipped_at';
  for select trim(rdb$constraint_name) from rdb$relation_constraints
      where rdb$relation_name = 'COUNTRY' and rdb$constraint_type = 'FOREIGN KEY' into :c do
    execute statement 'alter table country drop constraint ' || c;
  for select trim(rdb$constraint_name) from rdb$relation_constraints
      where rdb$relation_name = 'ORDER_STATUS' and rdb$constraint_type = 'FOREIGN KEY' into :c do
    execute statement 'alter table order_status drop constraint ' || c;
  for select trim(rdb$constraint_name) from rdb$relation_constraints
      where rdb$relation_name = 'PAYMENT_METHOD' and rdb$constraint_type = 'FOREIGN KEY' into :c do
    execute statement 'alter table payment_method drop constraint ' || c;
  for select trim(rdb$constraint_name) from rdb$relation_constraints
      where rdb$relation_name = 'CARRIER' and rdb$constraint_type = 'FOREIGN KEY' into :c do
    execute statement 'alter table carrier drop constraint ' || c;
  for select trim(rdb$constraint_name) from rdb$relation_constraints
      where rdb$relation_name = 'EMPLOYEE' and rdb$constraint_type = 'FOREIGN KEY' into :c do
    execute statement 'alter table employee drop constraint ' || c;
  for select trim(rdb$constraint_name) from rdb$relation_constraints
      where rdb$relation_name = 'CUSTOMER' and rdb$constraint_type = 'FOREIGN KEY' into :c do
    execute statement 'alter table customer drop constraint ' || c;
  for select trim(rdb$constraint_name) from rdb$relation_constraints
      where rdb$relation_name = 'PERSON_CUSTOMER' and rdb$constraint_type = 'FOREIGN KEY' into :c do
    execute statement 'alter table person_customer drop constraint ' || c;
  for select trim(rdb$constraint_name) from rdb$relation_constraints
      where rdb$relation_name = 'COMPANY_CUSTOMER' and rdb$constraint_type = 'FOREIGN KEY' into :c do
    execute statement 'alter table company_customer drop constraint ' || c;
  for select trim(rdb$constraint_name) from rdb$relation_constraints
      where rdb$relation_name = 'CUSTOMER_ADDRESS' and rdb$constraint_type = 'FOREIGN KEY' into :c do
    execute statement 'alter table customer_address drop constraint ' || c;
  for select trim(rdb$constraint_name) from rdb$relation_constraints
      where rdb$relation_name = 'PRODUCT_CATEGORY' and rdb$constraint_type = 'FOREIGN KEY' into :c do
    execute statement 'alter table product_category drop constraint ' || c;
  for select trim(rdb$constraint_name) from rdb$relation_constraints
      where rdb$relation_name = 'SUPPLIER' and rdb$constraint_type = 'FOREIGN KEY' into :c do
    execute statement 'alter table supplier drop constraint ' || c;
  for select trim(rdb$constraint_name) from rdb$relation_constraints
      where rdb$relation_name = 'PRODUCT' and rdb$constraint_type = 'FOREIGN KEY' into :c do
    execute statement 'alter table product drop constraint ' || c;
  for select trim(rdb$constraint_name) from rdb$relation_constraints
      where rdb$relation_name = 'WAREHOUSE' and rdb$constraint_type = 'FOREIGN KEY' into :c do
    execute statement 'alter table warehouse drop constraint ' || c;
  for select trim(rdb$constraint_name) from rdb$relation_constraints
      where rdb$relation_name = 'STOCK_ITEM' and rdb$constraint_type = 'FOREIGN KEY' into :c do
    execute statement 'alter table stock_item drop constraint ' || c;
  for select trim(rdb$constraint_name) from rdb$relation_constraints
      where rdb$relation_name = 'SALES_ORDER' and rdb$constraint_type = 'FOREIGN KEY' into :c do
    execute statement 'alter table sales_order drop constraint ' || c;
  for select trim(rdb$constraint_name) from rdb$relation_constraints
      where rdb$relation_name = 'ORDER_LINE' and rdb$constraint_type = 'FOREIGN KEY' into :c do
    execute statement 'alter table order_line drop constraint ' || c;
  for select trim(rdb$constraint_name) from rdb$relation_constraints
      where rdb$relation_name = 'PAYMENT' and rdb$constraint_type = 'FOREIGN KEY' into :c do
    execute statement 'alter table payment drop constraint ' || c;
  for select trim(rdb$constraint_name) from rdb$relation_constraints
      where rdb$relation_name = 'INVOICE' and rdb$constraint_type = 'FOREIGN KEY' into :c do
    execute statement 'alter table invoice drop constraint ' || c;
  for select trim(rdb$constraint_name) from rdb$relation_constraints
      where rdb$relation_name = 'SHIPMENT' and rdb$constraint_type = 'FOREIGN KEY' into :c do
    execute statement 'alter table shipment drop constraint ' || c;
  for select trim(rdb$constraint_name) from rdb$relation_constraints
      where rdb$relation_name = 'SHIPMENT_LINE' and rdb$constraint_type = 'FOREIGN KEY' into :c do
    execute statement 'alter table shipment_line drop constraint ' || c;
  for select trim(rdb$constraint_name) from rdb$relation_constraints
      where rdb$relation_name = 'ORDER_EVENT' and rdb$constraint_type = 'FOREIGN KEY' into :c do
    execute statement 'alter table order_event drop constraint ' || c;
  if (exists(select 1 from rdb$relations where rdb$relation_name = 'COUNTRY')) then
    execute statement 'drop table country';
  if (exists(select 1 from rdb$relations where rdb$relation_name = 'ORDER_STATUS')) then
    execute statement 'drop table order_status';
  if (exists(select 1 from rdb$relations where rdb$relation_name = 'PAYMENT_METHOD')) then
    execute statement 'drop table payment_method';
  if (exists(select 1 from rdb$relations where rdb$relation_name = 'CARRIER')) then
    execute statement 'drop table carrier';
  if (exists(select 1 from rdb$relations where rdb$relation_name = 'EMPLOYEE')) then
    execute statement 'drop table employee';
  if (exists(select 1 from rdb$relations where rdb$relation_name = 'CUSTOMER')) then
    execute statement 'drop table customer';
  if (exists(select 1 from rdb$relations where rdb$relation_name = 'PERSON_CUSTOMER')) then
    execute statement 'drop table person_customer';
  if (exists(select 1 from rdb$relations where rdb$relation_name = 'COMPANY_CUSTOMER')) then
    execute statement 'drop table company_customer';
  if (exists(select 1 from rdb$relations where rdb$relation_name = 'CUSTOMER_ADDRESS')) then
    execute statement 'drop table customer_address';
  if (exists(select 1 from rdb$relations where rdb$relation_name = 'PRODUCT_CATEGORY')) then
    execute statement 'drop table product_category';
  if (exists(select 1 from rdb$relations where rdb$relation_name = 'SUPPLIER')) then
    execute statement 'drop table supplier';
  if (exists(select 1 from rdb$relations where rdb$relation_name = 'PRODUCT')) then
    execute statement 'drop table product';
  if (exists(select 1 from rdb$relations where rdb$relation_name = 'WAREHOUSE')) then
    execute statement 'drop table warehouse';
  if (exists(select 1 from rdb$relations where rdb$relation_name = 'STOCK_ITEM')) then
    execute statement 'drop table stock_item';
  if (exists(select 1 from rdb$relations where rdb$relation_name = 'SALES_ORDER')) then
    execute statement 'drop table sales_order';
  if (exists(select 1 from rdb$relations where rdb$relation_name = 'ORDER_LINE')) then
    execute statement 'drop table order_line';
  if (exists(select 1 from rdb$relations where rdb$relation_name = 'PAYMENT')) then
    execute statement 'drop table payment';
  if (exists(select 1 from rdb$relations where rdb$relation_name = 'INVOICE')) then
    execute statement 'drop table invoice';
  if (exists(select 1 from rdb$relations where rdb$relation_name = 'SHIPMENT')) then
    execute statement 'drop table shipment';
  if (exists(select 1 from rdb$relations where rdb$relation_name = 'SHIPMENT_LINE')) then
    execute statement 'drop table shipment_line';
  if (exists(select 1 from rdb$relations where rdb$relation_name = 'ORDER_EVENT')) then
    execute statement 'drop table order_event';
  if (exists(select 1 from rdb$fields where rdb$field_name = 'D_ID')) then
    execute statement 'drop domain d_id';
  if (exists(select 1 from rdb$fields where rdb$field_name = 'D_MONEY')) then
    execute statement 'drop domain d_money';
  if (exists(select 1 from rdb$fields where rdb$field_name = 'D_NAME')) then
    execute statement 'drop domain d_name';
  if (exists(select 1 from rdb$fields where rdb$field_name = 'D_CODE')) then
    execute statement 'drop domain d_code';
  if (exists(select 1 from rdb$fields where rdb$field_name = 'D_FLAG')) then
    execute statement 'drop domain d_flag';
  if (exists(select 1 from rdb$fields where rdb$field_name = 'D_EMAIL')) then
    execute statement 'drop domain d_email';
end^
set term ; ^
commit;

create domain d_id as INTEGER;
create domain d_money as DECIMAL(12,2) default 0 check (VALUE >= 0);
create domain d_name as VARCHAR(100);
create domain d_code as VARCHAR(20);
create domain d_flag as BOOLEAN default TRUE;
create domain d_email as VARCHAR(120) check (VALUE LIKE '%@%');

create table country (
    country_code CHAR(2) not null,
    country_name d_name not null,
    constraint pk_country primary key (country_code)
);

create table order_status (
    status_code CHAR(3) not null,
    status_name VARCHAR(40) not null,
    is_final d_flag not null,
    constraint pk_order_status primary key (status_code)
);

create table payment_method (
    method_code CHAR(3) not null,
    method_name VARCHAR(40) not null,
    constraint pk_payment_method primary key (method_code)
);

create table carrier (
    carrier_id INTEGER GENERATED BY DEFAULT AS IDENTITY not null,
    carrier_name d_name not null,
    constraint pk_carrier primary key (carrier_id)
);

create table employee (
    employee_id INTEGER GENERATED BY DEFAULT AS IDENTITY not null,
    full_name d_name not null,
    email d_email,
    hired_on DATE not null,
    constraint pk_employee primary key (employee_id)
);

create table customer (
    customer_id INTEGER GENERATED BY DEFAULT AS IDENTITY not null,
    customer_code d_code not null constraint uq_customer_code unique,
    full_name d_name not null,
    email d_email,
    credit_limit d_money,
    is_active d_flag not null,
    registered_at TIMESTAMP default CURRENT_TIMESTAMP not null,
    constraint pk_customer primary key (customer_id)
);

create table person_customer (
    birth_day DATE,
    customer_id INTEGER not null,
    customer_code d_code not null,
    full_name d_name not null,
    email d_email,
    credit_limit d_money,
    is_active d_flag not null,
    registered_at TIMESTAMP default CURRENT_TIMESTAMP not null,
    constraint pk_person_customer primary key (customer_id)
);

create table company_customer (
    vat_number VARCHAR(20) not null,
    customer_id INTEGER not null,
    customer_code d_code not null,
    full_name d_name not null,
    email d_email,
    credit_limit d_money,
    is_active d_flag not null,
    registered_at TIMESTAMP default CURRENT_TIMESTAMP not null,
    constraint pk_company_customer primary key (customer_id)
);

create table customer_address (
    address_no SMALLINT not null,
    street VARCHAR(100) not null,
    city VARCHAR(60) not null,
    postal_code VARCHAR(12),
    customer_id INTEGER not null,
    country_code CHAR(2) not null,
    constraint pk_customer_address primary key (address_no, customer_id)
);

create table product_category (
    category_id INTEGER GENERATED BY DEFAULT AS IDENTITY not null,
    category_name d_name not null,
    constraint pk_product_category primary key (category_id)
);

create table supplier (
    supplier_id INTEGER GENERATED BY DEFAULT AS IDENTITY not null,
    supplier_name d_name not null,
    country_code CHAR(2) not null,
    constraint pk_supplier primary key (supplier_id)
);

create table product (
    product_id INTEGER GENERATED BY DEFAULT AS IDENTITY not null,
    sku d_code not null,
    product_name d_name not null,
    list_price d_money not null,
    is_discontinued d_flag not null,
    category_id INTEGER,
    supplier_id INTEGER,
    constraint pk_product primary key (product_id)
);

create table warehouse (
    warehouse_id INTEGER GENERATED BY DEFAULT AS IDENTITY not null,
    warehouse_code d_code not null,
    warehouse_name d_name not null,
    constraint pk_warehouse primary key (warehouse_id)
);

create table stock_item (
    quantity_on_hand DECIMAL(10,3) default 0 not null constraint ck_stock_item_on_hand check (quantity_on_hand >= 0),
    reorder_level DECIMAL(10,3),
    warehouse_id INTEGER not null,
    product_id INTEGER not null,
    constraint pk_stock_item primary key (warehouse_id, product_id)
);

create table sales_order (
    order_id INTEGER GENERATED BY DEFAULT AS IDENTITY not null,
    order_no d_code not null constraint uq_sales_order_no unique,
    ordered_at TIMESTAMP default CURRENT_TIMESTAMP not null,
    modified_at TIMESTAMP,
    total_amount d_money not null,
    customer_id INTEGER not null,
    employee_id INTEGER,
    status_code CHAR(3) not null,
    constraint pk_sales_order primary key (order_id)
);

create table order_line (
    line_no SMALLINT not null,
    quantity DECIMAL(10,3) not null constraint ck_order_line_quantity check (quantity > 0),
    unit_price d_money not null,
    discount_pct DECIMAL(5,2) default 0 not null check (discount_pct BETWEEN 0 AND 100),
    order_id INTEGER not null,
    sku d_code not null,
    constraint pk_order_line primary key (line_no, order_id)
);

create table payment (
    payment_id INTEGER GENERATED BY DEFAULT AS IDENTITY not null,
    paid_at TIMESTAMP not null,
    amount d_money not null,
    order_id INTEGER not null,
    method_code CHAR(3) not null,
    constraint pk_payment primary key (payment_id)
);

create table invoice (
    invoice_id INTEGER GENERATED BY DEFAULT AS IDENTITY not null,
    invoice_no d_code not null,
    issued_on DATE not null,
    due_on DATE not null,
    total_amount d_money not null,
    order_id INTEGER not null,
    constraint pk_invoice primary key (invoice_id)
);

create table shipment (
    shipment_id INTEGER GENERATED BY DEFAULT AS IDENTITY not null,
    shipped_at TIMESTAMP,
    tracking_no VARCHAR(40),
    order_id INTEGER not null,
    warehouse_id INTEGER not null,
    carrier_id INTEGER,
    constraint pk_shipment primary key (shipment_id)
);

create table shipment_line (
    shipped_quantity DECIMAL(10,3) not null check (shipped_quantity > 0),
    shipment_id INTEGER not null,
    line_no SMALLINT not null,
    order_id INTEGER not null,
    constraint pk_shipment_line primary key (shipment_id, line_no, order_id)
);

create table order_event (
    event_id INTEGER GENERATED BY DEFAULT AS IDENTITY not null,
    event_time TIMESTAMP default CURRENT_TIMESTAMP not null,
    note VARCHAR(200),
    order_id INTEGER not null,
    constraint pk_order_event primary key (event_id)
);

alter table product add constraint ak_product_sku unique (sku);
alter table warehouse add constraint ak_warehouse_code unique (warehouse_code);

create index ix_customer_name on customer (full_name);
create unique index ux_supplier_name on supplier (supplier_name);
create index ix_product_name on product (product_name);
create descending index ix_sales_order_ordered_at on sales_order (ordered_at);
create unique index ux_invoice_no on invoice (invoice_no);
create descending index ix_invoice_due_on on invoice (due_on);
create descending index ix_shipment_shipped_at on shipment (shipped_at);

alter table customer_address add constraint fk_address_country foreign key (country_code) references country (country_code);
alter table customer_address add constraint fk_customer_address foreign key (customer_id) references customer (customer_id) on delete cascade;
alter table supplier add constraint fk_supplier_country foreign key (country_code) references country (country_code);
alter table product add constraint fk_product_category foreign key (category_id) references product_category (category_id) on update cascade on delete set null;
alter table product add constraint fk_product_supplier foreign key (supplier_id) references supplier (supplier_id) on delete set null;
alter table stock_item add constraint fk_product_stock foreign key (product_id) references product (product_id);
alter table stock_item add constraint fk_warehouse_stock foreign key (warehouse_id) references warehouse (warehouse_id) on delete cascade;
alter table sales_order add constraint fk_order_state foreign key (status_code) references order_status (status_code) on update cascade;
alter table sales_order add constraint fk_order_employee foreign key (employee_id) references employee (employee_id) on update cascade on delete set null;
alter table sales_order add constraint fk_customer_order foreign key (customer_id) references customer (customer_id);
alter table order_line add constraint fk_line_product foreign key (sku) references product (sku) on update cascade;
alter table order_line add constraint fk_order_lines foreign key (order_id) references sales_order (order_id) on delete cascade;
alter table payment add constraint fk_payment_method foreign key (method_code) references payment_method (method_code) on update cascade;
alter table payment add constraint fk_order_payment foreign key (order_id) references sales_order (order_id) on delete cascade;
alter table invoice add constraint fk_order_invoice foreign key (order_id) references sales_order (order_id);
alter table shipment add constraint fk_shipment_carrier foreign key (carrier_id) references carrier (carrier_id) on update cascade on delete set null;
alter table shipment add constraint fk_shipment_warehouse foreign key (warehouse_id) references warehouse (warehouse_id);
alter table shipment add constraint fk_order_shipment foreign key (order_id) references sales_order (order_id);
alter table shipment_line add constraint fk_shipped_line foreign key (line_no,order_id) references order_line (line_no,order_id);
alter table shipment_line add constraint fk_shipment_lines foreign key (shipment_id) references shipment (shipment_id) on delete cascade;
alter table order_event add constraint fk_order_events foreign key (order_id) references sales_order (order_id) on delete cascade;


CREATE VIEW v_order_summary AS
SELECT o.order_id, o.order_no, o.ordered_at, c.full_name, o.total_amount
FROM sales_order o JOIN customer c ON c.customer_id = o.customer_id;

CREATE VIEW v_stock_level AS
SELECT s.warehouse_id, p.sku, p.product_name, s.quantity_on_hand
FROM stock_item s JOIN product p ON p.product_id = s.product_id;

set term ^ ;

CREATE PROCEDURE close_order (p_id INTEGER)
AS
BEGIN
  UPDATE sales_order SET status_code = 'CLS' WHERE order_id = :p_id;
END^
set term ; ^

set term ^ ;

CREATE TRIGGER trg_sales_order_touch FOR sales_order ACTIVE BEFORE UPDATE POSITION 0
AS
BEGIN
  NEW.modified_at = CURRENT_TIMESTAMP;
END^
set term ; ^

set term ^ ;
execute block as
begin
  if (not exists(select 1 from rdb$roles where rdb$role_name = 'SALES_CLERK')) then
    execute statement 'create role sales_clerk';
  if (not exists(select 1 from rdb$roles where rdb$role_name = 'SALES_MANAGER')) then
    execute statement 'create role sales_manager';
end^
set term ; ^
commit;

grant select, update on customer to sales_clerk;
grant select, insert, update, delete on sales_order to sales_clerk;
grant select, insert, update, delete on order_line to sales_clerk;
grant select, insert, update, delete on payment to sales_clerk;
grant select on v_order_summary to sales_clerk;
grant select, insert, update, delete, references on invoice to sales_manager;
grant execute on procedure close_order to sales_manager;

grant sales_clerk to alice;
grant sales_clerk to bob;
grant sales_manager to bob;

grant select on v_order_summary to bob;


-- Order management: script after the tables

