-- ============================================================
-- Project : Unnamed relationships
-- Model   : unnamed
-- Author  : Dravelin tests
-- Company : 
-- Version : 1.0
-- Created : 2024-03-01
-- Modified: 2024-03-01
-- Platform: MySQL 8 / MariaDB 10.6 and later
-- ============================================================

SET FOREIGN_KEY_CHECKS = 0;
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
SET FOREIGN_KEY_CHECKS = 1;

CREATE TABLE customer_account_registered_for_online_ordering_an (
   id int NOT NULL,
   name varchar(16) NOT NULL,
   CONSTRAINT pk_customer_account_registered_for_online_ordering_an PRIMARY KEY (id)
) DEFAULT CHARSET=utf8mb4;

CREATE TABLE warehouse_location_holding_stock_for_online_orderi (
   id int NOT NULL,
   name varchar(16) NOT NULL,
   CONSTRAINT pk_warehouse_location_holding_stock_for_online_orderi PRIMARY KEY (id)
) DEFAULT CHARSET=utf8mb4;

CREATE TABLE purchase_order_placed_by_a_customer_account_throug (
   id int NOT NULL,
   billing_account_id int NOT NULL,
   delivery_account_id int,
   warehouse_id int NOT NULL,
   CONSTRAINT pk_purchase_order_placed_by_a_customer_account_throug PRIMARY KEY (id)
) DEFAULT CHARSET=utf8mb4;

ALTER TABLE purchase_order_placed_by_a_customer_account_throug ADD CONSTRAINT fk_purchase_order_placed_by_a_customer_account_throug_customer_a FOREIGN KEY (billing_account_id)
   REFERENCES customer_account_registered_for_online_ordering_an (id) ON DELETE RESTRICT;
ALTER TABLE purchase_order_placed_by_a_customer_account_throug ADD CONSTRAINT fk_purchase_order_placed_by_a_customer_account_throug_customer_2 FOREIGN KEY (delivery_account_id)
   REFERENCES customer_account_registered_for_online_ordering_an (id) ON DELETE SET NULL;
ALTER TABLE purchase_order_placed_by_a_customer_account_throug ADD CONSTRAINT fk_purchase_order_placed_by_a_customer_account_throug_warehouse_ FOREIGN KEY (warehouse_id)
   REFERENCES warehouse_location_holding_stock_for_online_orderi (id) ON DELETE CASCADE;

