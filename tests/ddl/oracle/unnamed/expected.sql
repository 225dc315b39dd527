-- ============================================================
-- Project : Unnamed relationships
-- Model   : unnamed
-- Author  : Dravelin tests
-- Company : 
-- Version : 1.0
-- Created : 2024-03-01
-- Modified: 2024-03-01
-- Platform: Oracle 19c and later
-- ============================================================

BEGIN
  FOR t IN (SELECT trigger_name FROM user_triggers
            WHERE trigger_name IN ('CUSTOMER_ACCOUNT_REGISTERED_FOR_ONLINE_ORDERING_AN_RI_BI', 'CUSTOMER_ACCOUNT_REGISTERED_FOR_ONLINE_ORDERING_AN_RI_BU', 'CUSTOMER_ACCOUNT_REGISTERED_FOR_ONLINE_ORDERING_AN_RI_AU', 'CUSTOMER_ACCOUNT_REGISTERED_FOR_ONLINE_ORDERING_AN_RI_BD')) LOOP
    EXECUTE IMMEDIATE 'DROP TRIGGER ' || t.trigger_name;
  END LOOP;
END;
/
BEGIN
  FOR t IN (SELECT trigger_name FROM user_triggers
            WHERE trigger_name IN ('WAREHOUSE_LOCATION_HOLDING_STOCK_FOR_ONLINE_ORDERI_RI_BI', 'WAREHOUSE_LOCATION_HOLDING_STOCK_FOR_ONLINE_ORDERI_RI_BU', 'WAREHOUSE_LOCATION_HOLDING_STOCK_FOR_ONLINE_ORDERI_RI_AU', 'WAREHOUSE_LOCATION_HOLDING_STOCK_FOR_ONLINE_ORDERI_RI_BD')) LOOP
    EXECUTE IMMEDIATE 'DROP TRIGGER ' || t.trigger_name;
  END LOOP;
END;
/
BEGIN
  FOR t IN (SELECT trigger_name FROM user_triggers
            WHERE trigger_name IN ('PURCHASE_ORDER_PLACED_BY_A_CUSTOMER_ACCOUNT_THROUG_RI_BI', 'PURCHASE_ORDER_PLACED_BY_A_CUSTOMER_ACCOUNT_THROUG_RI_BU', 'PURCHASE_ORDER_PLACED_BY_A_CUSTOMER_ACCOUNT_THROUG_RI_AU', 'PURCHASE_ORDER_PLACED_BY_A_CUSTOMER_ACCOUNT_THROUG_RI_BD')) LOOP
    EXECUTE IMMEDIATE 'DROP TRIGGER ' || t.trigger_name;
  END LOOP;
END;
/
BEGIN EXECUTE IMMEDIATE 'DROP TABLE customer_account_registered_for_online_ordering_an CASCADE CONSTRAINTS'; EXCEPTION WHEN OTHERS THEN IF SQLCODE != -942 THEN RAISE; END IF; END;
/
BEGIN EXECUTE IMMEDIATE 'DROP TABLE warehouse_location_holding_stock_for_online_orderi CASCADE CONSTRAINTS'; EXCEPTION WHEN OTHERS THEN IF SQLCODE != -942 THEN RAISE; END IF; END;
/
BEGIN EXECUTE IMMEDIATE 'DROP TABLE purchase_order_placed_by_a_customer_account_throug CASCADE CONSTRAINTS'; EXCEPTION WHEN OTHERS THEN IF SQLCODE != -942 THEN RAISE; END IF; END;
/

CREATE TABLE customer_account_registered_for_online_ordering_an (
   id NUMBER(10) NOT NULL,
   name VARCHAR2(16) NOT NULL,
   CONSTRAINT pk_customer_account_registered_for_online_ordering_an PRIMARY KEY (id)
);

CREATE TABLE warehouse_location_holding_stock_for_online_orderi (
   id NUMBER(10) NOT NULL,
   name VARCHAR2(16) NOT NULL,
   CONSTRAINT pk_warehouse_location_holding_stock_for_online_orderi PRIMARY KEY (id)
);

CREATE TABLE purchase_order_placed_by_a_customer_account_throug (
   id NUMBER(10) NOT NULL,
   billing_account_id NUMBER(10) NOT NULL,
   delivery_account_id NUMBER(10),
   warehouse_id NUMBER(10) NOT NULL,
   CONSTRAINT pk_purchase_order_placed_by_a_customer_account_throug PRIMARY KEY (id)
);

ALTER TABLE purchase_order_placed_by_a_customer_account_throug ADD CONSTRAINT fk_purchase_order_placed_by_a_customer_account_throug_customer_account_registered_for_online_ordering_an FOREIGN KEY (billing_account_id)
   REFERENCES customer_account_registered_for_online_ordering_an (id);
ALTER TABLE purchase_order_placed_by_a_customer_account_throug ADD CONSTRAINT fk_purchase_order_placed_by_a_customer_account_throug_customer_account_registered_for_online_ordering_an_2 FOREIGN KEY (delivery_account_id)
   REFERENCES customer_account_registered_for_online_ordering_an (id) ON DELETE SET NULL;
ALTER TABLE purchase_order_placed_by_a_customer_account_throug ADD CONSTRAINT fk_purchase_order_placed_by_a_customer_account_throug_warehouse_location_holding_stock_for_online_orderi FOREIGN KEY (warehouse_id)
   REFERENCES warehouse_location_holding_stock_for_online_orderi (id) ON DELETE CASCADE;

