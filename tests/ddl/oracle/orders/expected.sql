-- ============================================================
-- Project : Order management
-- Model   : orders
-- Author  : Dravelin examples
-- Company : Example Trading Ltd.
-- Version : 1.0
-- Created : 2024-03-01
-- Modified: 2024-03-01
-- Platform: Oracle 19c and later
-- ============================================================

-- Order management: script before the tables

BEGIN EXECUTE IMMEDIATE 'DROP VIEW v_stock_level'; EXCEPTION WHEN OTHERS THEN IF SQLCODE != -942 THEN RAISE; END IF; END;
/
BEGIN EXECUTE IMMEDIATE 'DROP VIEW v_order_summary'; EXCEPTION WHEN OTHERS THEN IF SQLCODE != -942 THEN RAISE; END IF; END;
/
BEGIN EXECUTE IMMEDIATE 'DROP PROCEDURE close_order'; EXCEPTION WHEN OTHERS THEN IF SQLCODE != -4043 THEN RAISE; END IF; END;
/
BEGIN EXECUTE IMMEDIATE 'DROP TRIGGER trg_sales_order_touch'; EXCEPTION WHEN OTHERS THEN IF SQLCODE != -4080 THEN RAISE; END IF; END;
/
BEGIN
  FOR t IN (SELECT trigger_name FROM user_triggers
            WHERE trigger_name IN ('COUNTRY_RI_BI', 'COUNTRY_RI_BU', 'COUNTRY_RI_AU', 'COUNTRY_RI_BD')) LOOP
    EXECUTE IMMEDIATE 'DROP TRIGGER ' || t.trigger_name;
  END LOOP;
END;
/
BEGIN
  FOR t IN (SELECT trigger_name FROM user_triggers
            WHERE trigger_name IN ('ORDER_STATUS_RI_BI', 'ORDER_STATUS_RI_BU', 'ORDER_STATUS_RI_AU', 'ORDER_STATUS_RI_BD')) LOOP
    EXECUTE IMMEDIATE 'DROP TRIGGER ' || t.trigger_name;
  END LOOP;
END;
/
BEGIN
  FOR t IN (SELECT trigger_name FROM user_triggers
            WHERE trigger_name IN ('PAYMENT_METHOD_RI_BI', 'PAYMENT_METHOD_RI_BU', 'PAYMENT_METHOD_RI_AU', 'PAYMENT_METHOD_RI_BD')) LOOP
    EXECUTE IMMEDIATE 'DROP TRIGGER ' || t.trigger_name;
  END LOOP;
END;
/
BEGIN
  FOR t IN (SELECT trigger_name FROM user_triggers
            WHERE trigger_name IN ('CARRIER_RI_BI', 'CARRIER_RI_BU', 'CARRIER_RI_AU', 'CARRIER_RI_BD')) LOOP
    EXECUTE IMMEDIATE 'DROP TRIGGER ' || t.trigger_name;
  END LOOP;
END;
/
BEGIN
  FOR t IN (SELECT trigger_name FROM user_triggers
            WHERE trigger_name IN ('EMPLOYEE_RI_BI', 'EMPLOYEE_RI_BU', 'EMPLOYEE_RI_AU', 'EMPLOYEE_RI_BD')) LOOP
    EXECUTE IMMEDIATE 'DROP TRIGGER ' || t.trigger_name;
  END LOOP;
END;
/
BEGIN
  FOR t IN (SELECT trigger_name FROM user_triggers
            WHERE trigger_name IN ('CUSTOMER_RI_BI', 'CUSTOMER_RI_BU', 'CUSTOMER_RI_AU', 'CUSTOMER_RI_BD')) LOOP
    EXECUTE IMMEDIATE 'DROP TRIGGER ' || t.trigger_name;
  END LOOP;
END;
/
BEGIN
  FOR t IN (SELECT trigger_name FROM user_triggers
            WHERE trigger_name IN ('PERSON_CUSTOMER_RI_BI', 'PERSON_CUSTOMER_RI_BU', 'PERSON_CUSTOMER_RI_AU', 'PERSON_CUSTOMER_RI_BD')) LOOP
    EXECUTE IMMEDIATE 'DROP TRIGGER ' || t.trigger_name;
  END LOOP;
END;
/
BEGIN
  FOR t IN (SELECT trigger_name FROM user_triggers
            WHERE trigger_name IN ('COMPANY_CUSTOMER_RI_BI', 'COMPANY_CUSTOMER_RI_BU', 'COMPANY_CUSTOMER_RI_AU', 'COMPANY_CUSTOMER_RI_BD')) LOOP
    EXECUTE IMMEDIATE 'DROP TRIGGER ' || t.trigger_name;
  END LOOP;
END;
/
BEGIN
  FOR t IN (SELECT trigger_name FROM user_triggers
            WHERE trigger_name IN ('CUSTOMER_ADDRESS_RI_BI', 'CUSTOMER_ADDRESS_RI_BU', 'CUSTOMER_ADDRESS_RI_AU', 'CUSTOMER_ADDRESS_RI_BD')) LOOP
    EXECUTE IMMEDIATE 'DROP TRIGGER ' || t.trigger_name;
  END LOOP;
END;
/
BEGIN
  FOR t IN (SELECT trigger_name FROM user_triggers
            WHERE trigger_name IN ('PRODUCT_CATEGORY_RI_BI', 'PRODUCT_CATEGORY_RI_BU', 'PRODUCT_CATEGORY_RI_AU', 'PRODUCT_CATEGORY_RI_BD')) LOOP
    EXECUTE IMMEDIATE 'DROP TRIGGER ' || t.trigger_name;
  END LOOP;
END;
/
BEGIN
  FOR t IN (SELECT trigger_name FROM user_triggers
            WHERE trigger_name IN ('SUPPLIER_RI_BI', 'SUPPLIER_RI_BU', 'SUPPLIER_RI_AU', 'SUPPLIER_RI_BD')) LOOP
    EXECUTE IMMEDIATE 'DROP TRIGGER ' || t.trigger_name;
  END LOOP;
END;
/
BEGIN
  FOR t IN (SELECT trigger_name FROM user_triggers
            WHERE trigger_name IN ('PRODUCT_RI_BI', 'PRODUCT_RI_BU', 'PRODUCT_RI_AU', 'PRODUCT_RI_BD')) LOOP
    EXECUTE IMMEDIATE 'DROP TRIGGER ' || t.trigger_name;
  END LOOP;
END;
/
BEGIN
  FOR t IN (SELECT trigger_name FROM user_triggers
            WHERE trigger_name IN ('WAREHOUSE_RI_BI', 'WAREHOUSE_RI_BU', 'WAREHOUSE_RI_AU', 'WAREHOUSE_RI_BD')) LOOP
    EXECUTE IMMEDIATE 'DROP TRIGGER ' || t.trigger_name;
  END LOOP;
END;
/
BEGIN
  FOR t IN (SELECT trigger_name FROM user_triggers
            WHERE trigger_name IN ('STOCK_ITEM_RI_BI', 'STOCK_ITEM_RI_BU', 'STOCK_ITEM_RI_AU', 'STOCK_ITEM_RI_BD')) LOOP
    EXECUTE IMMEDIATE 'DROP TRIGGER ' || t.trigger_name;
  END LOOP;
END;
/
BEGIN
  FOR t IN (SELECT trigger_name FROM user_triggers
            WHERE trigger_name IN ('SALES_ORDER_RI_BI', 'SALES_ORDER_RI_BU', 'SALES_ORDER_RI_AU', 'SALES_ORDER_RI_BD')) LOOP
    EXECUTE IMMEDIATE 'DROP TRIGGER ' || t.trigger_name;
  END LOOP;
END;
/
BEGIN
  FOR t IN (SELECT trigger_name FROM user_triggers
            WHERE trigger_name IN ('ORDER_LINE_RI_BI', 'ORDER_LINE_RI_BU', 'ORDER_LINE_RI_AU', 'ORDER_LINE_RI_BD')) LOOP
    EXECUTE IMMEDIATE 'DROP TRIGGER ' || t.trigger_name;
  END LOOP;
END;
/
BEGIN
  FOR t IN (SELECT trigger_name FROM user_triggers
            WHERE trigger_name IN ('PAYMENT_RI_BI', 'PAYMENT_RI_BU', 'PAYMENT_RI_AU', 'PAYMENT_RI_BD')) LOOP
    EXECUTE IMMEDIATE 'DROP TRIGGER ' || t.trigger_name;
  END LOOP;
END;
/
BEGIN
  FOR t IN (SELECT trigger_name FROM user_triggers
            WHERE trigger_name IN ('INVOICE_RI_BI', 'INVOICE_RI_BU', 'INVOICE_RI_AU', 'INVOICE_RI_BD')) LOOP
    EXECUTE IMMEDIATE 'DROP TRIGGER ' || t.trigger_name;
  END LOOP;
END;
/
BEGIN
  FOR t IN (SELECT trigger_name FROM user_triggers
            WHERE trigger_name IN ('SHIPMENT_RI_BI', 'SHIPMENT_RI_BU', 'SHIPMENT_RI_AU', 'SHIPMENT_RI_BD')) LOOP
    EXECUTE IMMEDIATE 'DROP TRIGGER ' || t.trigger_name;
  END LOOP;
END;
/
BEGIN
  FOR t IN (SELECT trigger_name FROM user_triggers
            WHERE trigger_name IN ('SHIPMENT_LINE_RI_BI', 'SHIPMENT_LINE_RI_BU', 'SHIPMENT_LINE_RI_AU', 'SHIPMENT_LINE_RI_BD')) LOOP
    EXECUTE IMMEDIATE 'DROP TRIGGER ' || t.trigger_name;
  END LOOP;
END;
/
BEGIN
  FOR t IN (SELECT trigger_name FROM user_triggers
            WHERE trigger_name IN ('ORDER_EVENT_RI_BI', 'ORDER_EVENT_RI_BU', 'ORDER_EVENT_RI_AU', 'ORDER_EVENT_RI_BD')) LOOP
    EXECUTE IMMEDIATE 'DROP TRIGGER ' || t.trigger_name;
  END LOOP;
END;
/
BEGIN EXECUTE IMMEDIATE 'DROP INDEX ix_customer_name'; EXCEPTION WHEN OTHERS THEN IF SQLCODE != -1418 THEN RAISE; END IF; END;
/
BEGIN EXECUTE IMMEDIATE 'DROP INDEX ux_supplier_name'; EXCEPTION WHEN OTHERS THEN IF SQLCODE != -1418 THEN RAISE; END IF; END;
/
BEGIN EXECUTE IMMEDIATE 'DROP INDEX ix_product_name'; EXCEPTION WHEN OTHERS THEN IF SQLCODE != -1418 THEN RAISE; END IF; END;
/
BEGIN EXECUTE IMMEDIATE 'DROP INDEX ix_sales_order_ordered_at'; EXCEPTION WHEN OTHERS THEN IF SQLCODE != -1418 THEN RAISE; END IF; END;
/
BEGIN EXECUTE IMMEDIATE 'DROP INDEX ux_invoice_no'; EXCEPTION WHEN OTHERS THEN IF SQLCODE != -1418 THEN RAISE; END IF; END;
/
BEGIN EXECUTE IMMEDIATE 'DROP INDEX ix_invoice_due_on'; EXCEPTION WHEN OTHERS THEN IF SQLCODE != -1418 THEN RAISE; END IF; END;
/
BEGIN EXECUTE IMMEDIATE 'DROP INDEX ix_shipment_shipped_at'; EXCEPTION WHEN OTHERS THEN IF SQLCODE != -1418 THEN RAISE; END IF; END;
/
BEGIN EXECUTE IMMEDIATE 'DROP TABLE country CASCADE CONSTRAINTS'; EXCEPTION WHEN OTHERS THEN IF SQLCODE != -942 THEN RAISE; END IF; END;
/
BEGIN EXECUTE IMMEDIATE 'DROP TABLE order_status CASCADE CONSTRAINTS'; EXCEPTION WHEN OTHERS THEN IF SQLCODE != -942 THEN RAISE; END IF; END;
/
BEGIN EXECUTE IMMEDIATE 'DROP TABLE payment_method CASCADE CONSTRAINTS'; EXCEPTION WHEN OTHERS THEN IF SQLCODE != -942 THEN RAISE; END IF; END;
/
BEGIN EXECUTE IMMEDIATE 'DROP TABLE carrier CASCADE CONSTRAINTS'; EXCEPTION WHEN OTHERS THEN IF SQLCODE != -942 THEN RAISE; END IF; END;
/
BEGIN EXECUTE IMMEDIATE 'DROP TABLE employee CASCADE CONSTRAINTS'; EXCEPTION WHEN OTHERS THEN IF SQLCODE != -942 THEN RAISE; END IF; END;
/
BEGIN EXECUTE IMMEDIATE 'DROP TABLE customer CASCADE CONSTRAINTS'; EXCEPTION WHEN OTHERS THEN IF SQLCODE != -942 THEN RAISE; END IF; END;
/
BEGIN EXECUTE IMMEDIATE 'DROP TABLE person_customer CASCADE CONSTRAINTS'; EXCEPTION WHEN OTHERS THEN IF SQLCODE != -942 THEN RAISE; END IF; END;
/
BEGIN EXECUTE IMMEDIATE 'DROP TABLE company_customer CASCADE CONSTRAINTS'; EXCEPTION WHEN OTHERS THEN IF SQLCODE != -942 THEN RAISE; END IF; END;
/
BEGIN EXECUTE IMMEDIATE 'DROP TABLE customer_address CASCADE CONSTRAINTS'; EXCEPTION WHEN OTHERS THEN IF SQLCODE != -942 THEN RAISE; END IF; END;
/
BEGIN EXECUTE IMMEDIATE 'DROP TABLE product_category CASCADE CONSTRAINTS'; EXCEPTION WHEN OTHERS THEN IF SQLCODE != -942 THEN RAISE; END IF; END;
/
BEGIN EXECUTE IMMEDIATE 'DROP TABLE supplier CASCADE CONSTRAINTS'; EXCEPTION WHEN OTHERS THEN IF SQLCODE != -942 THEN RAISE; END IF; END;
/
BEGIN EXECUTE IMMEDIATE 'DROP TABLE product CASCADE CONSTRAINTS'; EXCEPTION WHEN OTHERS THEN IF SQLCODE != -942 THEN RAISE; END IF; END;
/
BEGIN EXECUTE IMMEDIATE 'DROP TABLE warehouse CASCADE CONSTRAINTS'; EXCEPTION WHEN OTHERS THEN IF SQLCODE != -942 THEN RAISE; END IF; END;
/
BEGIN EXECUTE IMMEDIATE 'DROP TABLE stock_item CASCADE CONSTRAINTS'; EXCEPTION WHEN OTHERS THEN IF SQLCODE != -942 THEN RAISE; END IF; END;
/
BEGIN EXECUTE IMMEDIATE 'DROP TABLE sales_order CASCADE CONSTRAINTS'; EXCEPTION WHEN OTHERS THEN IF SQLCODE != -942 THEN RAISE; END IF; END;
/
BEGIN EXECUTE IMMEDIATE 'DROP TABLE order_line CASCADE CONSTRAINTS'; EXCEPTION WHEN OTHERS THEN IF SQLCODE != -942 THEN RAISE; END IF; END;
/
BEGIN EXECUTE IMMEDIATE 'DROP TABLE payment CASCADE CONSTRAINTS'; EXCEPTION WHEN OTHERS THEN IF SQLCODE != -942 THEN RAISE; END IF; END;
/
BEGIN EXECUTE IMMEDIATE 'DROP TABLE invoice CASCADE CONSTRAINTS'; EXCEPTION WHEN OTHERS THEN IF SQLCODE != -942 THEN RAISE; END IF; END;
/
BEGIN EXECUTE IMMEDIATE 'DROP TABLE shipment CASCADE CONSTRAINTS'; EXCEPTION WHEN OTHERS THEN IF SQLCODE != -942 THEN RAISE; END IF; END;
/
BEGIN EXECUTE IMMEDIATE 'DROP TABLE shipment_line CASCADE CONSTRAINTS'; EXCEPTION WHEN OTHERS THEN IF SQLCODE != -942 THEN RAISE; END IF; END;
/
BEGIN EXECUTE IMMEDIATE 'DROP TABLE order_event CASCADE CONSTRAINTS'; EXCEPTION WHEN OTHERS THEN IF SQLCODE != -942 THEN RAISE; END IF; END;
/

CREATE TABLE country (
   country_code CHAR(2) NOT NULL,
   country_name VARCHAR2(100) NOT NULL,
   CONSTRAINT pk_country PRIMARY KEY (country_code)
);

CREATE TABLE order_status (
   status_code CHAR(3) NOT NULL,
   status_name VARCHAR2(40) NOT NULL,
   is_final NUMBER(1) DEFAULT TRUE NOT NULL,
   CONSTRAINT pk_order_status PRIMARY KEY (status_code)
);

CREATE TABLE payment_method (
   method_code CHAR(3) NOT NULL,
   method_name VARCHAR2(40) NOT NULL,
   CONSTRAINT pk_payment_method PRIMARY KEY (method_code)
);

CREATE TABLE carrier (
   carrier_id NUMBER(10) GENERATED BY DEFAULT AS IDENTITY NOT NULL,
   carrier_name VARCHAR2(100) NOT NULL,
   CONSTRAINT pk_carrier PRIMARY KEY (carrier_id)
);

CREATE TABLE employee (
   employee_id NUMBER(10) GENERATED BY DEFAULT AS IDENTITY NOT NULL,
   full_name VARCHAR2(100) NOT NULL,
   email VARCHAR2(120) CHECK (email LIKE '%@%'),
   hired_on DATE NOT NULL,
   CONSTRAINT pk_employee PRIMARY KEY (employee_id)
);

CREATE TABLE customer (
   customer_id NUMBER(10) GENERATED BY DEFAULT AS IDENTITY NOT NULL,
   customer_code VARCHAR2(20) NOT NULL,
   full_name VARCHAR2(100) NOT NULL,
   email VARCHAR2(120) CHECK (email LIKE '%@%'),
   credit_limit DECIMAL(12,2) DEFAULT 0 CHECK (credit_limit >= 0),
   is_active NUMBER(1) DEFAULT TRUE NOT NULL,
   registered_at TIMESTAMP DEFAULT CURRENT_TIMESTAMP NOT NULL,
   CONSTRAINT pk_customer PRIMARY KEY (customer_id),
   CONSTRAINT uq_customer_code UNIQUE (customer_code)
);

CREATE TABLE person_customer (
   birth_day DATE,
   customer_id NUMBER(10) NOT NULL,
   customer_code VARCHAR2(20) NOT NULL,
   full_name VARCHAR2(100) NOT NULL,
   email VARCHAR2(120) CHECK (email LIKE '%@%'),
   credit_limit DECIMAL(12,2) DEFAULT 0 CHECK (credit_limit >= 0),
   is_active NUMBER(1) DEFAULT TRUE NOT NULL,
   registered_at TIMESTAMP DEFAULT CURRENT_TIMESTAMP NOT NULL,
   CONSTRAINT pk_person_customer PRIMARY KEY (customer_id)
);

CREATE TABLE company_customer (
   vat_number VARCHAR2(20) NOT NULL,
   customer_id NUMBER(10) NOT NULL,
   customer_code VARCHAR2(20) NOT NULL,
   full_name VARCHAR2(100) NOT NULL,
   email VARCHAR2(120) CHECK (email LIKE '%@%'),
   credit_limit DECIMAL(12,2) DEFAULT 0 CHECK (credit_limit >= 0),
   is_active NUMBER(1) DEFAULT TRUE NOT NULL,
   registered_at TIMESTAMP DEFAULT CURRENT_TIMESTAMP NOT NULL,
   CONSTRAINT pk_company_customer PRIMARY KEY (customer_id)
);

CREATE TABLE customer_address (
   address_no NUMBER(5) NOT NULL,
   street VARCHAR2(100) NOT NULL,
   city VARCHAR2(60) NOT NULL,
   postal_code VARCHAR2(12),
   customer_id NUMBER(10) NOT NULL,
   country_code CHAR(2) NOT NULL,
   CONSTRAINT pk_customer_address PRIMARY KEY (address_no, customer_id)
);

CREATE TABLE product_category (
   category_id NUMBER(10) GENERATED BY DEFAULT AS IDENTITY NOT NULL,
   category_name VARCHAR2(100) NOT NULL,
   CONSTRAINT pk_product_category PRIMARY KEY (category_id)
);

CREATE TABLE supplier (
   supplier_id NUMBER(10) GENERATED BY DEFAULT AS IDENTITY NOT NULL,
   supplier_name VARCHAR2(100) NOT NULL,
   country_code CHAR(2) NOT NULL,
   CONSTRAINT pk_supplier PRIMARY KEY (supplier_id)
);

CREATE TABLE product (
   product_id NUMBER(10) GENERATED BY DEFAULT AS IDENTITY NOT NULL,
   sku VARCHAR2(20) NOT NULL,
   product_name VARCHAR2(100) NOT NULL,
   list_price DECIMAL(12,2) DEFAULT 0 NOT NULL,
   is_discontinued NUMBER(1) DEFAULT TRUE NOT NULL,
   category_id NUMBER(10),
   supplier_id NUMBER(10),
   CONSTRAINT pk_product PRIMARY KEY (product_id),
   CONSTRAINT ck_product_list_price CHECK (list_price >= 0),
   CONSTRAINT ak_product_sku UNIQUE (sku)
);

CREATE TABLE warehouse (
   warehouse_id NUMBER(10) GENERATED BY DEFAULT AS IDENTITY NOT NULL,
   warehouse_code VARCHAR2(20) NOT NULL,
   warehouse_name VARCHAR2(100) NOT NULL,
   CONSTRAINT pk_warehouse PRIMARY KEY (warehouse_id),
   CONSTRAINT ak_warehouse_code UNIQUE (warehouse_code)
);

CREATE TABLE stock_item (
   quantity_on_hand DECIMAL(10,3) DEFAULT 0 NOT NULL,
   reorder_level DECIMAL(10,3),
   warehouse_id NUMBER(10) NOT NULL,
   product_id NUMBER(10) NOT NULL,
   CONSTRAINT pk_stock_item PRIMARY KEY (warehouse_id, product_id),
   CONSTRAINT ck_stock_item_on_hand CHECK (quantity_on_hand >= 0)
);

CREATE TABLE sales_order (
   order_id NUMBER(10) GENERATED BY DEFAULT AS IDENTITY NOT NULL,
   order_no VARCHAR2(20) NOT NULL,
   ordered_at TIMESTAMP DEFAULT CURRENT_TIMESTAMP NOT NULL,
   modified_at TIMESTAMP,
   total_amount DECIMAL(12,2) DEFAULT 0 NOT NULL CHECK (total_amount >= 0),
   customer_id NUMBER(10) NOT NULL,
   employee_id NUMBER(10),
   status_code CHAR(3) NOT NULL,
   CONSTRAINT pk_sales_order PRIMARY KEY (order_id),
   CONSTRAINT uq_sales_order_no UNIQUE (order_no)
);

CREATE TABLE order_line (
   line_no NUMBER(5) NOT NULL,
   quantity DECIMAL(10,3) NOT NULL,
   unit_price DECIMAL(12,2) DEFAULT 0 NOT NULL CHECK (unit_price >= 0),
   discount_pct DECIMAL(5,2) DEFAULT 0 NOT NULL CHECK (discount_pct BETWEEN 0 AND 100),
   order_id NUMBER(10) NOT NULL,
   sku VARCHAR2(20) NOT NULL,
   CONSTRAINT pk_order_line PRIMARY KEY (line_no, order_id),
   CONSTRAINT ck_order_line_quantity CHECK (quantity > 0)
);

CREATE TABLE payment (
   payment_id NUMBER(10) GENERATED BY DEFAULT AS IDENTITY NOT NULL,
   paid_at TIMESTAMP NOT NULL,
   amount DECIMAL(12,2) DEFAULT 0 NOT NULL CHECK (amount >= 0),
   order_id NUMBER(10) NOT NULL,
   method_code CHAR(3) NOT NULL,
   CONSTRAINT pk_payment PRIMARY KEY (payment_id)
);

CREATE TABLE invoice (
   invoice_id NUMBER(10) GENERATED BY DEFAULT AS IDENTITY NOT NULL,
   invoice_no VARCHAR2(20) NOT NULL,
   issued_on DATE NOT NULL,
   due_on DATE NOT NULL,
   total_amount DECIMAL(12,2) DEFAULT 0 NOT NULL CHECK (total_amount >= 0),
   order_id NUMBER(10) NOT NULL,
   CONSTRAINT pk_invoice PRIMARY KEY (invoice_id)
);

CREATE TABLE shipment (
   shipment_id NUMBER(10) GENERATED BY DEFAULT AS IDENTITY NOT NULL,
   shipped_at TIMESTAMP,
   tracking_no VARCHAR2(40),
   order_id NUMBER(10) NOT NULL,
   warehouse_id NUMBER(10) NOT NULL,
   carrier_id NUMBER(10),
   CONSTRAINT pk_shipment PRIMARY KEY (shipment_id)
);

CREATE TABLE shipment_line (
   shipped_quantity DECIMAL(10,3) NOT NULL CHECK (shipped_quantity > 0),
   shipment_id NUMBER(10) NOT NULL,
   line_no NUMBER(5) NOT NULL,
   order_id NUMBER(10) NOT NULL,
   CONSTRAINT pk_shipment_line PRIMARY KEY (shipment_id, line_no, order_id)
);

CREATE TABLE order_event (
   event_id NUMBER(10) GENERATED BY DEFAULT AS IDENTITY NOT NULL,
   event_time TIMESTAMP DEFAULT CURRENT_TIMESTAMP NOT NULL,
   note VARCHAR2(200),
   order_id NUMBER(10) NOT NULL,
   CONSTRAINT pk_order_event PRIMARY KEY (event_id)
);

ALTER TABLE customer_address ADD CONSTRAINT fk_address_country FOREIGN KEY (country_code)
   REFERENCES country (country_code);
ALTER TABLE customer_address ADD CONSTRAINT fk_customer_address FOREIGN KEY (customer_id)
   REFERENCES customer (customer_id) ON DELETE CASCADE;
ALTER TABLE supplier ADD CONSTRAINT fk_supplier_country FOREIGN KEY (country_code)
   REFERENCES country (country_code);
ALTER TABLE product ADD CONSTRAINT fk_product_category FOREIGN KEY (category_id)
   REFERENCES product_category (category_id) ON DELETE SET NULL DEFERRABLE INITIALLY DEFERRED;
ALTER TABLE product ADD CONSTRAINT fk_product_supplier FOREIGN KEY (supplier_id)
   REFERENCES supplier (supplier_id) ON DELETE SET NULL;
ALTER TABLE stock_item ADD CONSTRAINT fk_product_stock FOREIGN KEY (product_id)
   REFERENCES product (product_id);
ALTER TABLE stock_item ADD CONSTRAINT fk_warehouse_stock FOREIGN KEY (warehouse_id)
   REFERENCES warehouse (warehouse_id) ON DELETE CASCADE;
ALTER TABLE sales_order ADD CONSTRAINT fk_order_state FOREIGN KEY (status_code)
   REFERENCES order_status (status_code) DEFERRABLE INITIALLY DEFERRED;
ALTER TABLE sales_order ADD CONSTRAINT fk_order_employee FOREIGN KEY (employee_id)
   REFERENCES employee (employee_id) ON DELETE SET NULL DEFERRABLE INITIALLY DEFERRED;
ALTER TABLE sales_order ADD CONSTRAINT fk_customer_order FOREIGN KEY (customer_id)
   REFERENCES customer (customer_id);
ALTER TABLE order_line ADD CONSTRAINT fk_line_product FOREIGN KEY (sku)
   REFERENCES product (sku) DEFERRABLE INITIALLY DEFERRED;
ALTER TABLE order_line ADD CONSTRAINT fk_order_lines FOREIGN KEY (order_id)
   REFERENCES sales_order (order_id) ON DELETE CASCADE;
ALTER TABLE payment ADD CONSTRAINT fk_payment_method FOREIGN KEY (method_code)
   REFERENCES payment_method (method_code) DEFERRABLE INITIALLY DEFERRED;
ALTER TABLE payment ADD CONSTRAINT fk_order_payment FOREIGN KEY (order_id)
   REFERENCES sales_order (order_id) ON DELETE CASCADE;
ALTER TABLE invoice ADD CONSTRAINT fk_order_invoice FOREIGN KEY (order_id)
   REFERENCES sales_order (order_id);
ALTER TABLE shipment ADD CONSTRAINT fk_shipment_carrier FOREIGN KEY (carrier_id)
   REFERENCES carrier (carrier_id) ON DELETE SET NULL DEFERRABLE INITIALLY DEFERRED;
ALTER TABLE shipment ADD CONSTRAINT fk_shipment_warehouse FOREIGN KEY (warehouse_id)
   REFERENCES warehouse (warehouse_id);
ALTER TABLE shipment ADD CONSTRAINT fk_order_shipment FOREIGN KEY (order_id)
   REFERENCES sales_order (order_id);
ALTER TABLE shipment_line ADD CONSTRAINT fk_shipped_line FOREIGN KEY (line_no,order_id)
   REFERENCES order_line (line_no,order_id);
ALTER TABLE shipment_line ADD CONSTRAINT fk_shipment_lines FOREIGN KEY (shipment_id)
   REFERENCES shipment (shipment_id) ON DELETE CASCADE;
ALTER TABLE order_event ADD CONSTRAINT fk_order_events FOREIGN KEY (order_id)
   REFERENCES sales_order (order_id) ON DELETE CASCADE;

CREATE INDEX ix_customer_name ON customer (full_name);
CREATE UNIQUE INDEX ux_supplier_name ON supplier (supplier_name);
CREATE INDEX ix_product_name ON product (product_name);
CREATE INDEX ix_sales_order_ordered_at ON sales_order (ordered_at DESC);
CREATE UNIQUE INDEX ux_invoice_no ON invoice (invoice_no);
CREATE INDEX ix_invoice_due_on ON invoice (due_on DESC);
CREATE INDEX ix_shipment_shipped_at ON shipment (shipped_at DESC);

CREATE VIEW v_order_summary AS
SELECT o.order_id, o.order_no, o.ordered_at, c.full_name, o.total_amount
FROM sales_order o JOIN customer c ON c.customer_id = o.customer_id;

CREATE VIEW v_stock_level AS
SELECT s.warehouse_id, p.sku, p.product_name, s.quantity_on_hand
FROM stock_item s JOIN product p ON p.product_id = s.product_id;

CREATE OR REPLACE PROCEDURE close_order (p_id IN INTEGER)
AS
BEGIN
  UPDATE sales_order SET status_code = 'CLS' WHERE order_id = p_id;
END;
/

CREATE OR REPLACE TRIGGER order_status_ri_au AFTER UPDATE ON order_status FOR EACH ROW
BEGIN
  IF NOT (DECODE(:OLD.status_code, :NEW.status_code, 1, 0) = 1) THEN
    UPDATE sales_order SET status_code = :NEW.status_code WHERE status_code = :OLD.status_code;
  END IF;
END;
/

CREATE OR REPLACE TRIGGER payment_method_ri_au AFTER UPDATE ON payment_method FOR EACH ROW
BEGIN
  IF NOT (DECODE(:OLD.method_code, :NEW.method_code, 1, 0) = 1) THEN
    UPDATE payment SET method_code = :NEW.method_code WHERE method_code = :OLD.method_code;
  END IF;
END;
/

CREATE OR REPLACE TRIGGER carrier_ri_au AFTER UPDATE ON carrier FOR EACH ROW
BEGIN
  IF NOT (DECODE(:OLD.carrier_id, :NEW.carrier_id, 1, 0) = 1) THEN
    UPDATE shipment SET carrier_id = :NEW.carrier_id WHERE carrier_id = :OLD.carrier_id;
  END IF;
END;
/

CREATE OR REPLACE TRIGGER employee_ri_au AFTER UPDATE ON employee FOR EACH ROW
BEGIN
  IF NOT (DECODE(:OLD.employee_id, :NEW.employee_id, 1, 0) = 1) THEN
    UPDATE sales_order SET employee_id = :NEW.employee_id WHERE employee_id = :OLD.employee_id;
  END IF;
END;
/

CREATE OR REPLACE TRIGGER product_category_ri_au AFTER UPDATE ON product_category FOR EACH ROW
BEGIN
  IF NOT (DECODE(:OLD.category_id, :NEW.category_id, 1, 0) = 1) THEN
    UPDATE product SET category_id = :NEW.category_id WHERE category_id = :OLD.category_id;
  END IF;
END;
/

CREATE OR REPLACE TRIGGER product_ri_au AFTER UPDATE ON product FOR EACH ROW
BEGIN
  IF NOT (DECODE(:OLD.sku, :NEW.sku, 1, 0) = 1) THEN
    UPDATE order_line SET sku = :NEW.sku WHERE sku = :OLD.sku;
  END IF;
END;
/

CREATE OR REPLACE TRIGGER trg_sales_order_touch BEFORE UPDATE ON sales_order FOR EACH ROW
BEGIN
  :NEW.modified_at := CURRENT_TIMESTAMP;
END;
/

BEGIN EXECUTE IMMEDIATE 'CREATE ROLE sales_clerk'; EXCEPTION WHEN OTHERS THEN IF SQLCODE != -1921 THEN RAISE; END IF; END;
/
BEGIN EXECUTE IMMEDIATE 'CREATE ROLE sales_manager'; EXCEPTION WHEN OTHERS THEN IF SQLCODE != -1921 THEN RAISE; END IF; END;
/
BEGIN EXECUTE IMMEDIATE 'CREATE USER alice NO AUTHENTICATION'; EXCEPTION WHEN OTHERS THEN IF SQLCODE != -1920 THEN RAISE; END IF; END;
/
BEGIN EXECUTE IMMEDIATE 'CREATE USER bob NO AUTHENTICATION'; EXCEPTION WHEN OTHERS THEN IF SQLCODE != -1920 THEN RAISE; END IF; END;
/
GRANT sales_clerk TO alice;
GRANT sales_clerk TO bob;
GRANT sales_manager TO bob;
GRANT SELECT, UPDATE ON customer TO sales_clerk;
GRANT SELECT, INSERT, UPDATE, DELETE ON sales_order TO sales_clerk;
GRANT SELECT, INSERT, UPDATE, DELETE ON order_line TO sales_clerk;
GRANT SELECT, INSERT, UPDATE, DELETE ON payment TO sales_clerk;
GRANT SELECT ON v_order_summary TO sales_clerk;
GRANT SELECT, INSERT, UPDATE, DELETE ON invoice TO sales_manager;
GRANT EXECUTE ON close_order TO sales_manager;
GRANT SELECT ON v_order_summary TO bob;


-- Order management: script after the tables

