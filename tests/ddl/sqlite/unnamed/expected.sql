-- ============================================================
-- Project : Unnamed relationships
-- Model   : unnamed
-- Author  : Dravelin tests
-- Company : 
-- Version : 1.0
-- Created : 2024-03-01
-- Modified: 2024-03-01
-- Platform: SQLite 3
-- ============================================================

PRAGMA foreign_keys = OFF;
DROP TRIGGER IF EXISTS customer_account_registered_for_online_ordering_an_ri_bi;
DROP TRIGGER IF EXISTS customer_account_registered_for_online_ordering_an_ri_bu;
DROP TRIGGER IF EXISTS customer_account_registered_for_online_ordering_an_ri_au;
DROP TRIGGER IF EXISTS customer_account_registered_for_online_ordering_an_ri_bd;
DROP TRIGGER IF EXISTS warehouse_location_holding_stock_for_online_orderi_ri_bi;
DROP TRIGGER IF EXISTS warehouse_location_holding_stock_for_online_orderi_ri_bu;
DROP TRIGGER IF EXISTS warehouse_location_holding_stock_for_online_orderi_ri_au;
DROP TRIGGER IF EXISTS warehouse_location_holding_stock_for_online_orderi_ri_bd;
DROP TRIGGER IF EXISTS purchase_order_placed_by_a_customer_account_throug_ri_bi;
DROP TRIGGER IF EXISTS purchase_order_placed_by_a_customer_account_throug_ri_bu;
DROP TRIGGER IF EXISTS purchase_order_placed_by_a_customer_account_throug_ri_au;
DROP TRIGGER IF EXISTS purchase_order_placed_by_a_customer_account_throug_ri_bd;
DROP TABLE IF EXISTS customer_account_registered_for_online_ordering_an;
DROP TABLE IF EXISTS warehouse_location_holding_stock_for_online_orderi;
DROP TABLE IF EXISTS purchase_order_placed_by_a_customer_account_throug;
PRAGMA foreign_keys = ON;

CREATE TABLE customer_account_registered_for_online_ordering_an (
   id INTEGER NOT NULL,
   name VARCHAR(16) NOT NULL,
   CONSTRAINT pk_customer_account_registered_for_online_ordering_an PRIMARY KEY (id)
);

CREATE TABLE warehouse_location_holding_stock_for_online_orderi (
   id INTEGER NOT NULL,
   name VARCHAR(16) NOT NULL,
   CONSTRAINT pk_warehouse_location_holding_stock_for_online_orderi PRIMARY KEY (id)
);

CREATE TABLE purchase_order_placed_by_a_customer_account_throug (
   id INTEGER NOT NULL,
   billing_account_id INTEGER NOT NULL,
   delivery_account_id INTEGER,
   warehouse_id INTEGER NOT NULL,
   CONSTRAINT pk_purchase_order_placed_by_a_customer_account_throug PRIMARY KEY (id),
   CONSTRAINT fk_purchase_order_placed_by_a_customer_account_throug_customer_account_registered_for_online_ordering_an FOREIGN KEY (billing_account_id)
      REFERENCES customer_account_registered_for_online_ordering_an (id) ON DELETE RESTRICT,
   CONSTRAINT fk_purchase_order_placed_by_a_customer_account_throug_customer_account_registered_for_online_ordering_an_2 FOREIGN KEY (delivery_account_id)
      REFERENCES customer_account_registered_for_online_ordering_an (id) ON DELETE SET NULL,
   CONSTRAINT fk_purchase_order_placed_by_a_customer_account_throug_warehouse_location_holding_stock_for_online_orderi FOREIGN KEY (warehouse_id)
      REFERENCES warehouse_location_holding_stock_for_online_orderi (id) ON DELETE CASCADE
);

