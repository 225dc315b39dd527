-- ============================================================
-- Project : Unnamed relationships
-- Model   : unnamed
-- Author  : Dravelin tests
-- Company : 
-- Version : 1.0
-- Created : 2024-03-01
-- Modified: 2024-03-01
-- Platform: InterBase 6 / Firebird, dialect 1
-- ============================================================

alter database set default character set UTF8;
commit;
set term ^ ;
execute block as
  declare variable c varchar(63);
begin
  for select trim(rdb$trigger_name) from rdb$triggers
      where rdb$trigger_name in ('TPU_CUSTOMER_ACCOUNT_REGISTERED', 'TPD_CUSTOMER_ACCOUNT_REGISTERED', 'TCI_CUSTOMER_ACCOUNT_REGISTERED', 'TCU_CUSTOMER_ACCOUNT_REGISTERED') into :c do
    execute statement 'drop trigger ' || c;
  for select trim(rdb$trigger_name) from rdb$triggers
      where rdb$trigger_name in ('TPU_WAREHOUSE_LOCATION_HOLDING_S', 'TPD_WAREHOUSE_LOCATION_HOLDING_S', 'TCI_WAREHOUSE_LOCATION_HOLDING_S', 'TCU_WAREHOUSE_LOCATION_HOLDING_S') into :c do
    execute statement 'drop trigger ' || c;
  for select trim(rdb$trigger_name) from rdb$triggers
      where rdb$trigger_name in ('TPU_PURCHASE_ORDER_PLACED_BY_A_C', 'TPD_PURCHASE_ORDER_PLACED_BY_A_C', 'TCI_PURCHASE_ORDER_PLACED_BY_A_C', 'TCU_PURCHASE_ORDER_PLACED_BY_A_C') into :c do
    execute statement 'drop trigger ' || c;
  for select trim(rdb$constraint_name) from rdb$relation_constraints
      where rdb$relation_name = 'CUSTOMER_ACCOUNT_REGISTERED' and rdb$constraint_type = 'FOREIGN KEY' into :c do
    execute statement 'alter table customer_account_registered drop constraint ' || c;
  for select trim(rdb$constraint_name) from rdb$relation_constraints
      where rdb$relation_name = 'WAREHOUSE_LOCATION_HOLDING_S' and rdb$constraint_type = 'FOREIGN KEY' into :c do
    execute statement 'alter table warehouse_location_holding_s drop constraint ' || c;
  for select trim(rdb$constraint_name) from rdb$relation_constraints
      where rdb$relation_name = 'PURCHASE_ORDER_PLACED_BY_A_C' and rdb$constraint_type = 'FOREIGN KEY' into :c do
    execute statement 'alter table purchase_order_placed_by_a_c drop constraint ' || c;
  if (exists(select 1 from rdb$relations where rdb$relation_name = 'CUSTOMER_ACCOUNT_REGISTERED')) then
    execute statement 'drop table customer_account_registered';
  if (exists(select 1 from rdb$relations where rdb$relation_name = 'WAREHOUSE_LOCATION_HOLDING_S')) then
    execute statement 'drop table warehouse_location_holding_s';
  if (exists(select 1 from rdb$relations where rdb$relation_name = 'PURCHASE_ORDER_PLACED_BY_A_C')) then
    execute statement 'drop table purchase_order_placed_by_a_c';
end^
set term ; ^
commit;

create table customer_account_registered (
    id INTEGER not null,
    name VARCHAR(16) not null,
    constraint pk_customer_account_registered primary key (id)
);

create table warehouse_location_holding_s (
    id INTEGER not null,
    name VARCHAR(16) not null,
    constraint pk_warehouse_location_holding_s primary key (id)
);

create table purchase_order_placed_by_a_c (
    id INTEGER not null,
    billing_account_id INTEGER not null,
    delivery_account_id INTEGER,
    warehouse_id INTEGER not null,
    constraint pk_purchase_order_placed_by_a_c primary key (id)
);

alter table purchase_order_placed_by_a_c add constraint fk_purchase_order_placed_by_a_c foreign key (billing_account_id) references customer_account_registered (id);
alter table purchase_order_placed_by_a_c add constraint fk_purchase_order_placed_by_a_2 foreign key (delivery_account_id) references customer_account_registered (id) on delete set null;
alter table purchase_order_placed_by_a_c add constraint fk_purchase_order_placed_by_a_3 foreign key (warehouse_id) references warehouse_location_holding_s (id) on delete cascade;

set term ^ ;
set term ; ^

