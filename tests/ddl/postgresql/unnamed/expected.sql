-- ============================================================
-- Project : Unnamed relationships
-- Model   : unnamed
-- Author  : Dravelin tests
-- Company : 
-- Version : 1.0
-- Created : 2024-03-01
-- Modified: 2024-03-01
-- Platform: PostgreSQL 13 and later
-- ============================================================

drop function if exists tr_pd_fk_purchase_order_placed_by_a_customer_account_throug_cus() cascade;
drop function if exists tr_pd_fk_purchase_order_placed_by_a_customer_account_throug_c_2() cascade;
drop function if exists tr_pd_fk_purchase_order_placed_by_a_customer_account_throug_war() cascade;
drop function if exists tr_c_fk_purchase_order_placed_by_a_customer_account_throug_war() cascade;

drop table if exists customer_account_registered_for_online_ordering_an cascade;
drop table if exists warehouse_location_holding_stock_for_online_orderi cascade;
drop table if exists purchase_order_placed_by_a_customer_account_throug cascade;

create table customer_account_registered_for_online_ordering_an (
  id integer not null,
  name varchar(16) not null,
  constraint pk_customer_account_registered_for_online_ordering_an primary key (id)
);

create table warehouse_location_holding_stock_for_online_orderi (
  id integer not null,
  name varchar(16) not null,
  constraint pk_warehouse_location_holding_stock_for_online_orderi primary key (id)
);

create table purchase_order_placed_by_a_customer_account_throug (
  id integer not null,
  billing_account_id integer not null,
  delivery_account_id integer,
  warehouse_id integer not null,
  constraint pk_purchase_order_placed_by_a_customer_account_throug primary key (id)
);

alter table purchase_order_placed_by_a_customer_account_throug add constraint fk_purchase_order_placed_by_a_customer_account_throug_cus foreign key (billing_account_id) references customer_account_registered_for_online_ordering_an (id)
  deferrable initially deferred;
alter table purchase_order_placed_by_a_customer_account_throug add constraint fk_purchase_order_placed_by_a_customer_account_throug_c_2 foreign key (delivery_account_id) references customer_account_registered_for_online_ordering_an (id)
  deferrable initially deferred;
alter table purchase_order_placed_by_a_customer_account_throug add constraint fk_purchase_order_placed_by_a_customer_account_throug_war foreign key (warehouse_id) references warehouse_location_holding_stock_for_online_orderi (id)
  deferrable initially deferred;

create or replace function tr_pd_fk_purchase_order_placed_by_a_customer_account_throug_cus() returns trigger language plpgsql as $$
begin
  if exists (select 1 from purchase_order_placed_by_a_customer_account_throug where billing_account_id = old.id) then
    raise exception 'fk_purchase_order_placed_by_a_customer_account_throug_cus: purchase_order_placed_by_a_customer_account_throug rows refer to the deleted customer_account_registered_for_online_ordering_an row';
  end if;
  return null;
end $$;
create trigger tr_pd_fk_purchase_order_placed_by_a_customer_account_throug_cus after delete on customer_account_registered_for_online_ordering_an
  for each row execute function tr_pd_fk_purchase_order_placed_by_a_customer_account_throug_cus();

create or replace function tr_pd_fk_purchase_order_placed_by_a_customer_account_throug_c_2() returns trigger language plpgsql as $$
begin
  update purchase_order_placed_by_a_customer_account_throug set delivery_account_id = null where delivery_account_id = old.id;
  return null;
end $$;
create trigger tr_pd_fk_purchase_order_placed_by_a_customer_account_throug_c_2 after delete on customer_account_registered_for_online_ordering_an
  for each row execute function tr_pd_fk_purchase_order_placed_by_a_customer_account_throug_c_2();

create or replace function tr_pd_fk_purchase_order_placed_by_a_customer_account_throug_war() returns trigger language plpgsql as $$
begin
  delete from purchase_order_placed_by_a_customer_account_throug where warehouse_id = old.id;
  return null;
end $$;
create trigger tr_pd_fk_purchase_order_placed_by_a_customer_account_throug_war after delete on warehouse_location_holding_stock_for_online_orderi
  for each row execute function tr_pd_fk_purchase_order_placed_by_a_customer_account_throug_war();

create or replace function tr_c_fk_purchase_order_placed_by_a_customer_account_throug_war() returns trigger language plpgsql as $$
begin
  if new.warehouse_id is not null and not exists
    (select 1 from warehouse_location_holding_stock_for_online_orderi where id = new.warehouse_id) then
    raise exception 'fk_purchase_order_placed_by_a_customer_account_throug_war: no warehouse_location_holding_stock_for_online_orderi row for the purchase_order_placed_by_a_customer_account_throug row';
  end if;
  return new;
end $$;
create trigger tr_c_fk_purchase_order_placed_by_a_customer_account_throug_war before insert or update on purchase_order_placed_by_a_customer_account_throug
  for each row execute function tr_c_fk_purchase_order_placed_by_a_customer_account_throug_war();

