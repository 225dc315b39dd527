-- ============================================================
-- Project : Order management
-- Model   : orders
-- Author  : Dravelin examples
-- Company : Example Trading Ltd.
-- Version : 1.0
-- Created : 2024-03-01
-- Modified: 2024-03-01
-- Platform: PostgreSQL 13 and later
-- ============================================================

-- Order management: script before the tables

drop view if exists v_stock_level cascade;
drop view if exists v_order_summary cascade;

drop routine if exists close_order cascade;

do $$
declare
  r record;
begin
  for r in select t.tgname, t.tgrelid::regclass as tbl from pg_trigger t
    where t.tgname = 'trg_sales_order_touch' and not t.tgisinternal loop
    execute format('drop trigger %I on %s', r.tgname, r.tbl);
  end loop;
end $$;

drop function if exists tr_pd_fk_address_country() cascade;
drop function if exists tr_pu_fk_address_country() cascade;
drop function if exists tr_pd_fk_supplier_country() cascade;
drop function if exists tr_pu_fk_supplier_country() cascade;
drop function if exists tr_pd_fk_order_state() cascade;
drop function if exists tr_pu_fk_order_state() cascade;
drop function if exists tr_pd_fk_payment_method() cascade;
drop function if exists tr_pu_fk_payment_method() cascade;
drop function if exists tr_pd_fk_shipment_carrier() cascade;
drop function if exists tr_pu_fk_shipment_carrier() cascade;
drop function if exists tr_pd_fk_order_employee() cascade;
drop function if exists tr_pu_fk_order_employee() cascade;
drop function if exists tr_pd_fk_customer_address() cascade;
drop function if exists tr_pu_fk_customer_address() cascade;
drop function if exists tr_pd_fk_customer_order() cascade;
drop function if exists tr_pu_fk_customer_order() cascade;
drop function if exists tr_pd_fk_product_category() cascade;
drop function if exists tr_pu_fk_product_category() cascade;
drop function if exists tr_pd_fk_product_supplier() cascade;
drop function if exists tr_pu_fk_product_supplier() cascade;
drop function if exists tr_pd_fk_product_stock() cascade;
drop function if exists tr_pu_fk_product_stock() cascade;
drop function if exists tr_pd_fk_line_product() cascade;
drop function if exists tr_pu_fk_line_product() cascade;
drop function if exists tr_pd_fk_warehouse_stock() cascade;
drop function if exists tr_pu_fk_warehouse_stock() cascade;
drop function if exists tr_pd_fk_shipment_warehouse() cascade;
drop function if exists tr_pu_fk_shipment_warehouse() cascade;
drop function if exists tr_pd_fk_order_lines() cascade;
drop function if exists tr_pu_fk_order_lines() cascade;
drop function if exists tr_pd_fk_order_payment() cascade;
drop function if exists tr_pu_fk_order_payment() cascade;
drop function if exists tr_pd_fk_order_invoice() cascade;
drop function if exists tr_pu_fk_order_invoice() cascade;
drop function if exists tr_pd_fk_order_shipment() cascade;
drop function if exists tr_pu_fk_order_shipment() cascade;
drop function if exists tr_pd_fk_order_events() cascade;
drop function if exists tr_pu_fk_order_events() cascade;
drop function if exists tr_pd_fk_shipped_line() cascade;
drop function if exists tr_pu_fk_shipped_line() cascade;
drop function if exists tr_pd_fk_shipment_lines() cascade;
drop function if exists tr_pu_fk_shipment_lines() cascade;

drop index if exists ix_customer_name;
drop index if exists ux_supplier_name;
drop index if exists ix_product_name;
drop index if exists ix_sales_order_ordered_at;
drop index if exists ux_invoice_no;
drop index if exists ix_invoice_due_on;
drop index if exists ix_shipment_shipped_at;

drop table if exists country cascade;
drop table if exists order_status cascade;
drop table if exists payment_method cascade;
drop table if exists carrier cascade;
drop table if exists employee cascade;
drop table if exists customer cascade;
drop table if exists person_customer cascade;
drop table if exists company_customer cascade;
drop table if exists customer_address cascade;
drop table if exists product_category cascade;
drop table if exists supplier cascade;
drop table if exists product cascade;
drop table if exists warehouse cascade;
drop table if exists stock_item cascade;
drop table if exists sales_order cascade;
drop table if exists order_line cascade;
drop table if exists payment cascade;
drop table if exists invoice cascade;
drop table if exists shipment cascade;
drop table if exists shipment_line cascade;
drop table if exists order_event cascade;

drop domain if exists d_id cascade;
drop domain if exists d_money cascade;
drop domain if exists d_name cascade;
drop domain if exists d_code cascade;
drop domain if exists d_flag cascade;
drop domain if exists d_email cascade;

create domain d_id as integer;
create domain d_money as decimal(12,2) default 0 check (value >= 0);
create domain d_name as varchar(100);
create domain d_code as varchar(20);
create domain d_flag as boolean default TRUE;
create domain d_email as varchar(120) check (value LIKE '%@%');

create table country (
  country_code char(2) not null,
  country_name d_name not null,
  constraint pk_country primary key (country_code)
);

create table order_status (
  status_code char(3) not null,
  status_name varchar(40) not null,
  is_final d_flag not null,
  constraint pk_order_status primary key (status_code)
);

create table payment_method (
  method_code char(3) not null,
  method_name varchar(40) not null,
  constraint pk_payment_method primary key (method_code)
);

create table carrier (
  carrier_id serial not null,
  carrier_name d_name not null,
  constraint pk_carrier primary key (carrier_id)
);

create table employee (
  employee_id serial not null,
  full_name d_name not null,
  email d_email,
  hired_on date not null,
  constraint pk_employee primary key (employee_id)
);

create table customer (
  customer_id serial not null,
  customer_code d_code not null constraint uq_customer_code unique,
  full_name d_name not null,
  email d_email,
  credit_limit d_money,
  is_active d_flag not null,
  registered_at timestamp default CURRENT_TIMESTAMP not null,
  constraint pk_customer primary key (customer_id)
);

create table person_customer (
  birth_day date,
  customer_id integer not null,
  customer_code d_code not null,
  full_name d_name not null,
  email d_email,
  credit_limit d_money,
  is_active d_flag not null,
  registered_at timestamp default CURRENT_TIMESTAMP not null,
  constraint pk_person_customer primary key (customer_id)
);

create table company_customer (
  vat_number varchar(20) not null,
  customer_id integer not null,
  customer_code d_code not null,
  full_name d_name not null,
  email d_email,
  credit_limit d_money,
  is_active d_flag not null,
  registered_at timestamp default CURRENT_TIMESTAMP not null,
  constraint pk_company_customer primary key (customer_id)
);

create table customer_address (
  address_no smallint not null,
  street varchar(100) not null,
  city varchar(60) not null,
  postal_code varchar(12),
  customer_id integer not null,
  country_code char(2) not null,
  constraint pk_customer_address primary key (address_no, customer_id)
);

create table product_category (
  category_id serial not null,
  category_name d_name not null,
  constraint pk_product_category primary key (category_id)
);

create table supplier (
  supplier_id serial not null,
  supplier_name d_name not null,
  country_code char(2) not null,
  constraint pk_supplier primary key (supplier_id)
);

create table product (
  product_id serial not null,
  sku d_code not null,
  product_name d_name not null,
  list_price d_money not null,
  is_discontinued d_flag not null,
  category_id integer,
  supplier_id integer,
  constraint pk_product primary key (product_id),
  constraint ak_product_sku unique (sku)
);

create table warehouse (
  warehouse_id serial not null,
  warehouse_code d_code not null,
  warehouse_name d_name not null,
  constraint pk_warehouse primary key (warehouse_id),
  constraint ak_warehouse_code unique (warehouse_code)
);

create table stock_item (
  quantity_on_hand decimal(10,3) default 0 not null constraint ck_stock_item_on_hand check (quantity_on_hand >= 0),
  reorder_level decimal(10,3),
  warehouse_id integer not null,
  product_id integer not null,
  constraint pk_stock_item primary key (warehouse_id, product_id)
);

create table sales_order (
  order_id serial not null,
  order_no d_code not null constraint uq_sales_order_no unique,
  ordered_at timestamp default CURRENT_TIMESTAMP not null,
  modified_at timestamp,
  total_amount d_money not null,
  customer_id integer not null,
  employee_id integer,
  status_code char(3) not null,
  constraint pk_sales_order primary key (order_id)
);

create table order_line (
  line_no smallint not null,
  quantity decimal(10,3) not null constraint ck_order_line_quantity check (quantity > 0),
  unit_price d_money not null,
  discount_pct decimal(5,2) default 0 not null check (discount_pct BETWEEN 0 AND 100),
  order_id integer not null,
  sku d_code not null,
  constraint pk_order_line primary key (line_no, order_id)
);

create table payment (
  payment_id serial not null,
  paid_at timestamp not null,
  amount d_money not null,
  order_id integer not null,
  method_code char(3) not null,
  constraint pk_payment primary key (payment_id)
);

create table invoice (
  invoice_id serial not null,
  invoice_no d_code not null,
  issued_on date not null,
  due_on date not null,
  total_amount d_money not null,
  order_id integer not null,
  constraint pk_invoice primary key (invoice_id)
);

create table shipment (
  shipment_id serial not null,
  shipped_at timestamp,
  tracking_no varchar(40),
  order_id integer not null,
  warehouse_id integer not null,
  carrier_id integer,
  constraint pk_shipment primary key (shipment_id)
);

create table shipment_line (
  shipped_quantity decimal(10,3) not null check (shipped_quantity > 0),
  shipment_id integer not null,
  line_no smallint not null,
  order_id integer not null,
  constraint pk_shipment_line primary key (shipment_id, line_no, order_id)
);

create table order_event (
  event_id serial not null,
  event_time timestamp default CURRENT_TIMESTAMP not null,
  note varchar(200),
  order_id integer not null,
  constraint pk_order_event primary key (event_id)
);

create index ix_customer_name on customer (full_name);
create unique index ux_supplier_name on supplier (supplier_name);
create index ix_product_name on product (product_name);
create index ix_sales_order_ordered_at on sales_order (ordered_at desc);
create unique index ux_invoice_no on invoice (invoice_no);
create index ix_invoice_due_on on invoice (due_on desc);
create index ix_shipment_shipped_at on shipment (shipped_at desc);

alter table customer_address add constraint fk_address_country foreign key (country_code) references country (country_code) on update restrict on delete restrict;
alter table customer_address add constraint fk_customer_address foreign key (customer_id) references customer (customer_id) on update restrict on delete cascade;
alter table supplier add constraint fk_supplier_country foreign key (country_code) references country (country_code) on update restrict on delete restrict;
alter table product add constraint fk_product_category foreign key (category_id) references product_category (category_id) on update cascade on delete set null;
alter table product add constraint fk_product_supplier foreign key (supplier_id) references supplier (supplier_id) on update restrict on delete set null;
alter table stock_item add constraint fk_product_stock foreign key (product_id) references product (product_id) on update restrict on delete restrict;
alter table stock_item add constraint fk_warehouse_stock foreign key (warehouse_id) references warehouse (warehouse_id) on update restrict on delete cascade;
alter table sales_order add constraint fk_order_state foreign key (status_code) references order_status (status_code) on update cascade on delete restrict;
alter table sales_order add constraint fk_order_employee foreign key (employee_id) references employee (employee_id) on update cascade on delete set null;
alter table sales_order add constraint fk_customer_order foreign key (customer_id) references customer (customer_id) on update restrict on delete restrict;
alter table order_line add constraint fk_line_product foreign key (sku) references product (sku) on update cascade on delete restrict;
alter table order_line add constraint fk_order_lines foreign key (order_id) references sales_order (order_id) on update restrict on delete cascade;
alter table payment add constraint fk_payment_method foreign key (method_code) references payment_method (method_code) on update cascade on delete restrict;
alter table payment add constraint fk_order_payment foreign key (order_id) references sales_order (order_id) on update restrict on delete cascade;
alter table invoice add constraint fk_order_invoice foreign key (order_id) references sales_order (order_id) on update restrict on delete restrict;
alter table shipment add constraint fk_shipment_carrier foreign key (carrier_id) references carrier (carrier_id) on update cascade on delete set null;
alter table shipment add constraint fk_shipment_warehouse foreign key (warehouse_id) references warehouse (warehouse_id) on update restrict on delete restrict;
alter table shipment add constraint fk_order_shipment foreign key (order_id) references sales_order (order_id) on update restrict on delete restrict;
alter table shipment_line add constraint fk_shipped_line foreign key (line_no,order_id) references order_line (line_no,order_id) on update restrict on delete restrict;
alter table shipment_line add constraint fk_shipment_lines foreign key (shipment_id) references shipment (shipment_id) on update restrict on delete cascade;
alter table order_event add constraint fk_order_events foreign key (order_id) references sales_order (order_id) on update restrict on delete cascade;

CREATE VIEW v_order_summary AS
SELECT o.order_id, o.order_no, o.ordered_at, c.full_name, o.total_amount
FROM sales_order o JOIN customer c ON c.customer_id = o.customer_id;

CREATE VIEW v_stock_level AS
SELECT s.warehouse_id, p.sku, p.product_name, s.quantity_on_hand
FROM stock_item s JOIN product p ON p.product_id = s.product_id;

CREATE OR REPLACE PROCEDURE close_order(p_id INTEGER)
LANGUAGE sql
AS $$
  UPDATE sales_order SET status_code = 'CLS' WHERE order_id = p_id
$$;

CREATE OR REPLACE FUNCTION trg_sales_order_touch_fn() RETURNS trigger AS $$
BEGIN
  NEW.modified_at := CURRENT_TIMESTAMP;
  RETURN NEW;
END;
$$ LANGUAGE plpgsql;
CREATE TRIGGER trg_sales_order_touch BEFORE UPDATE ON sales_order
  FOR EACH ROW EXECUTE FUNCTION trg_sales_order_touch_fn();

do $$ begin create role sales_clerk; exception when duplicate_object then null; end $$;
do $$ begin create role sales_manager; exception when duplicate_object then null; end $$;
do $$ begin create role alice login; exception when duplicate_object then null; end $$;
do $$ begin create role bob login; exception when duplicate_object then null; end $$;

grant sales_clerk to alice;
grant sales_clerk to bob;
grant sales_manager to bob;

grant select, update on customer to sales_clerk;
grant select, insert, update, delete on sales_order to sales_clerk;
grant select, insert, update, delete on order_line to sales_clerk;
grant select, insert, update, delete on payment to sales_clerk;
grant select on v_order_summary to sales_clerk;
grant select, insert, update, delete, references on invoice to sales_manager;
grant execute on routine close_order to sales_manager;

grant select on v_order_summary to bob;


-- Order management: script after the tables

