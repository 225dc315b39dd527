-- ============================================================
-- Project : Order management
-- Model   : orders
-- Author  : Dravelin examples
-- Company : Example Trading Ltd.
-- Version : 1.0
-- Created : 2024-03-01
-- Modified: 2024-03-01
-- Platform: SQLite 3
-- ============================================================

-- Order management: script before the tables

PRAGMA foreign_keys = OFF;
DROP VIEW IF EXISTS v_stock_level;
DROP VIEW IF EXISTS v_order_summary;
DROP TRIGGER IF EXISTS trg_sales_order_touch;
DROP TRIGGER IF EXISTS country_ri_bi;
DROP TRIGGER IF EXISTS country_ri_bu;
DROP TRIGGER IF EXISTS country_ri_au;
DROP TRIGGER IF EXISTS country_ri_bd;
DROP TRIGGER IF EXISTS order_status_ri_bi;
DROP TRIGGER IF EXISTS order_status_ri_bu;
DROP TRIGGER IF EXISTS order_status_ri_au;
DROP TRIGGER IF EXISTS order_status_ri_bd;
DROP TRIGGER IF EXISTS payment_method_ri_bi;
DROP TRIGGER IF EXISTS payment_method_ri_bu;
DROP TRIGGER IF EXISTS payment_method_ri_au;
DROP TRIGGER IF EXISTS payment_method_ri_bd;
DROP TRIGGER IF EXISTS carrier_ri_bi;
DROP TRIGGER IF EXISTS carrier_ri_bu;
DROP TRIGGER IF EXISTS carrier_ri_au;
DROP TRIGGER IF EXISTS carrier_ri_bd;
DROP TRIGGER IF EXISTS employee_ri_bi;
DROP TRIGGER IF EXISTS employee_ri_bu;
DROP TRIGGER IF EXISTS employee_ri_au;
DROP TRIGGER IF EXISTS employee_ri_bd;
DROP TRIGGER IF EXISTS customer_ri_bi;
DROP TRIGGER IF EXISTS customer_ri_bu;
DROP TRIGGER IF EXISTS customer_ri_au;
DROP TRIGGER IF EXISTS customer_ri_bd;
DROP TRIGGER IF EXISTS person_customer_ri_bi;
DROP TRIGGER IF EXISTS person_customer_ri_bu;
DROP TRIGGER IF EXISTS person_customer_ri_au;
DROP TRIGGER IF EXISTS person_customer_ri_bd;
DROP TRIGGER IF EXISTS company_customer_ri_bi;
DROP TRIGGER IF EXISTS company_customer_ri_bu;
DROP TRIGGER IF EXISTS company_customer_ri_au;
DROP TRIGGER IF EXISTS company_customer_ri_bd;
DROP TRIGGER IF EXISTS customer_address_ri_bi;
DROP TRIGGER IF EXISTS customer_address_ri_bu;
DROP TRIGGER IF EXISTS customer_address_ri_au;
DROP TRIGGER IF EXISTS customer_address_ri_bd;
DROP TRIGGER IF EXISTS product_category_ri_bi;
DROP TRIGGER IF EXISTS product_category_ri_bu;
DROP TRIGGER IF EXISTS product_category_ri_au;
DROP TRIGGER IF EXISTS product_category_ri_bd;
DROP TRIGGER IF EXISTS supplier_ri_bi;
DROP TRIGGER IF EXISTS supplier_ri_bu;
DROP TRIGGER IF EXISTS supplier_ri_au;
DROP TRIGGER IF EXISTS supplier_ri_bd;
DROP TRIGGER IF EXISTS product_ri_bi;
DROP TRIGGER IF EXISTS product_ri_bu;
DROP TRIGGER IF EXISTS product_ri_au;
DROP TRIGGER IF EXISTS product_ri_bd;
DROP TRIGGER IF EXISTS warehouse_ri_bi;
DROP TRIGGER IF EXISTS warehouse_ri_bu;
DROP TRIGGER IF EXISTS warehouse_ri_au;
DROP TRIGGER IF EXISTS warehouse_ri_bd;
DROP TRIGGER IF EXISTS stock_item_ri_bi;
DROP TRIGGER IF EXISTS stock_item_ri_bu;
DROP TRIGGER IF EXISTS stock_item_ri_au;
DROP TRIGGER IF EXISTS stock_item_ri_bd;
DROP TRIGGER IF EXISTS sales_order_ri_bi;
DROP TRIGGER IF EXISTS sales_order_ri_bu;
DROP TRIGGER IF EXISTS sales_order_ri_au;
DROP TRIGGER IF EXISTS sales_order_ri_bd;
DROP TRIGGER IF EXISTS order_line_ri_bi;
DROP TRIGGER IF EXISTS order_line_ri_bu;
DROP TRIGGER IF EXISTS order_line_ri_au;
DROP TRIGGER IF EXISTS order_line_ri_bd;
DROP TRIGGER IF EXISTS payment_ri_bi;
DROP TRIGGER IF EXISTS payment_ri_bu;
DROP TRIGGER IF EXISTS payment_ri_au;
DROP TRIGGER IF EXISTS payment_ri_bd;
DROP TRIGGER IF EXISTS invoice_ri_bi;
DROP TRIGGER IF EXISTS invoice_ri_bu;
DROP TRIGGER IF EXISTS invoice_ri_au;
DROP TRIGGER IF EXISTS invoice_ri_bd;
DROP TRIGGER IF EXISTS shipment_ri_bi;
DROP TRIGGER IF EXISTS shipment_ri_bu;
DROP TRIGGER IF EXISTS shipment_ri_au;
DROP TRIGGER IF EXISTS shipment_ri_bd;
DROP TRIGGER IF EXISTS shipment_line_ri_bi;
DROP TRIGGER IF EXISTS shipment_line_ri_bu;
DROP TRIGGER IF EXISTS shipment_line_ri_au;
DROP TRIGGER IF EXISTS shipment_line_ri_bd;
DROP TRIGGER IF EXISTS order_event_ri_bi;
DROP TRIGGER IF EXISTS order_event_ri_bu;
DROP TRIGGER IF EXISTS order_event_ri_au;
DROP TRIGGER IF EXISTS order_event_ri_bd;
DROP INDEX IF EXISTS ix_customer_name;
DROP INDEX IF EXISTS ux_supplier_name;
DROP INDEX IF EXISTS ix_product_name;
DROP INDEX IF EXISTS ix_sales_order_ordered_at;
DROP INDEX IF EXISTS ux_invoice_no;
DROP INDEX IF EXISTS ix_invoice_due_on;
DROP INDEX IF EXISTS ix_shipment_shipped_at;
DROP TABLE IF EXISTS country;
DROP TABLE IF EXISTS order_status;
DROP TABLE IF EXISTS payment_method;
DROP TABLE IF EXISTS carrier;
DROP TABLE IF EXISTS employee;
DROP TABLE IF EXISTS customer;
DROP TABLE IF EXISTS person_customer;
DROP TABLE IF EXISTS company_customer;
DROP TABLE IF EXISTS customer_address;
DROP TABLE IF EXISTS product_category;
DROP TABLE IF EXISTS supplier;
DROP TABLE IF EXISTS product;
DROP TABLE IF EXISTS warehouse;
DROP TABLE IF EXISTS stock_item;
DROP TABLE IF EXISTS sales_order;
DROP TABLE IF EXISTS order_line;
DROP TABLE IF EXISTS payment;
DROP TABLE IF EXISTS invoice;
DROP TABLE IF EXISTS shipment;
DROP TABLE IF EXISTS shipment_line;
DROP TABLE IF EXISTS order_event;
PRAGMA foreign_keys = ON;

CREATE TABLE country (
   country_code CHARACTER(2) NOT NULL,
   country_name VARCHAR(100) NOT NULL,
   CONSTRAINT pk_country PRIMARY KEY (country_code)
);

CREATE TABLE order_status (
   status_code CHARACTER(3) NOT NULL,
   status_name VARCHAR(40) NOT NULL,
   is_final BOOLEAN NOT NULL DEFAULT TRUE,
   CONSTRAINT pk_order_status PRIMARY KEY (status_code)
);

CREATE TABLE payment_method (
   method_code CHARACTER(3) NOT NULL,
   method_name VARCHAR(40) NOT NULL,
   CONSTRAINT pk_payment_method PRIMARY KEY (method_code)
);

CREATE TABLE carrier (
   carrier_id INTEGER NOT NULL,
   carrier_name VARCHAR(100) NOT NULL,
   CONSTRAINT pk_carrier PRIMARY KEY (carrier_id)
);

CREATE TABLE employee (
   employee_id INTEGER NOT NULL,
   full_name VARCHAR(100) NOT NULL,
   email VARCHAR(120) CHECK (email LIKE '%@%'),
   hired_on DATE NOT NULL,
   CONSTRAINT pk_employee PRIMARY KEY (employee_id)
);

CREATE TABLE customer (
   customer_id INTEGER NOT NULL,
   customer_code VARCHAR(20) NOT NULL,
   full_name VARCHAR(100) NOT NULL,
   email VARCHAR(120) CHECK (email LIKE '%@%'),
   credit_limit DECIMAL(12,2) DEFAULT 0 CHECK (credit_limit >= 0),
   is_active BOOLEAN NOT NULL DEFAULT TRUE,
   registered_at DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP,
   CONSTRAINT pk_customer PRIMARY KEY (customer_id),
   CONSTRAINT uq_customer_code UNIQUE (customer_code)
);

CREATE TABLE person_customer (
   birth_day DATE,
   customer_id INTEGER NOT NULL,
   customer_code VARCHAR(20) NOT NULL,
   full_name VARCHAR(100) NOT NULL,
   email VARCHAR(120) CHECK (email LIKE '%@%'),
   credit_limit DECIMAL(12,2) DEFAULT 0 CHECK (credit_limit >= 0),
   is_active BOOLEAN NOT NULL DEFAULT TRUE,
   registered_at DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP,
   CONSTRAINT pk_person_customer PRIMARY KEY (customer_id)
);

CREATE TABLE company_customer (
   vat_number VARCHAR(20) NOT NULL,
   customer_id INTEGER NOT NULL,
   customer_code VARCHAR(20) NOT NULL,
   full_name VARCHAR(100) NOT NULL,
   email VARCHAR(120) CHECK (email LIKE '%@%'),
   credit_limit DECIMAL(12,2) DEFAULT 0 CHECK (credit_limit >= 0),
   is_active BOOLEAN NOT NULL DEFAULT TRUE,
   registered_at DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP,
   CONSTRAINT pk_company_customer PRIMARY KEY (customer_id)
);

CREATE TABLE customer_address (
   address_no SMALLINT NOT NULL,
   street VARCHAR(100) NOT NULL,
   city VARCHAR(60) NOT NULL,
   postal_code VARCHAR(12),
   customer_id INTEGER NOT NULL,
   country_code CHARACTER(2) NOT NULL,
   CONSTRAINT pk_customer_address PRIMARY KEY (address_no, customer_id),
   CONSTRAINT fk_address_country FOREIGN KEY (country_code)
      REFERENCES country (country_code) ON DELETE RESTRICT ON UPDATE RESTRICT,
   CONSTRAINT fk_customer_address FOREIGN KEY (customer_id)
      REFERENCES customer (customer_id) ON DELETE CASCADE ON UPDATE RESTRICT
);

CREATE TABLE product_category (
   category_id INTEGER NOT NULL,
   category_name VARCHAR(100) NOT NULL,
   CONSTRAINT pk_product_category PRIMARY KEY (category_id)
);

CREATE TABLE supplier (
   supplier_id INTEGER NOT NULL,
   supplier_name VARCHAR(100) NOT NULL,
   country_code CHARACTER(2) NOT NULL,
   CONSTRAINT pk_supplier PRIMARY KEY (supplier_id),
   CONSTRAINT fk_supplier_country FOREIGN KEY (country_code)
      REFERENCES country (country_code) ON DELETE RESTRICT ON UPDATE RESTRICT
);

CREATE TABLE product (
   product_id INTEGER NOT NULL,
   sku VARCHAR(20) NOT NULL,
   product_name VARCHAR(100) NOT NULL,
   list_price DECIMAL(12,2) NOT NULL DEFAULT 0,
   is_discontinued BOOLEAN NOT NULL DEFAULT TRUE,
   category_id INTEGER,
   supplier_id INTEGER,
   CONSTRAINT pk_product PRIMARY KEY (product_id),
   CONSTRAINT ck_product_list_price CHECK (list_price >= 0),
   CONSTRAINT ak_product_sku UNIQUE (sku),
   CONSTRAINT fk_product_category FOREIGN KEY (category_id)
      REFERENCES product_category (category_id) ON DELETE SET NULL ON UPDATE CASCADE,
   CONSTRAINT fk_product_supplier FOREIGN KEY (supplier_id)
      REFERENCES supplier (supplier_id) ON DELETE SET NULL ON UPDATE RESTRICT
);

CREATE TABLE warehouse (
   warehouse_id INTEGER NOT NULL,
   warehouse_code VARCHAR(20) NOT NULL,
   warehouse_name VARCHAR(100) NOT NULL,
   CONSTRAINT pk_warehouse PRIMARY KEY (warehouse_id),
   CONSTRAINT ak_warehouse_code UNIQUE (warehouse_code)
);

CREATE TABLE stock_item (
   quantity_on_hand DECIMAL(10,3) NOT NULL DEFAULT 0,
   reorder_level DECIMAL(10,3),
   warehouse_id INTEGER NOT NULL,
   product_id INTEGER NOT NULL,
   CONSTRAINT pk_stock_item PRIMARY KEY (warehouse_id, product_id),
   CONSTRAINT ck_stock_item_on_hand CHECK (quantity_on_hand >= 0),
   CONSTRAINT fk_product_stock FOREIGN KEY (product_id)
      REFERENCES product (product_id) ON DELETE RESTRICT ON UPDATE RESTRICT,
   CONSTRAINT fk_warehouse_stock FOREIGN KEY (warehouse_id)
      REFERENCES warehouse (warehouse_id) ON DELETE CASCADE ON UPDATE RESTRICT
);

CREATE TABLE sales_order (
   order_id INTEGER NOT NULL,
   order_no VARCHAR(20) NOT NULL,
   ordered_at DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP,
   modified_at DATETIME,
   total_amount DECIMAL(12,2) NOT NULL DEFAULT 0 CHECK (total_amount >= 0),
   customer_id INTEGER NOT NULL,
   employee_id INTEGER,
   status_code CHARACTER(3) NOT NULL,
   CONSTRAINT pk_sales_order PRIMARY KEY (order_id),
   CONSTRAINT uq_sales_order_no UNIQUE (order_no),
   CONSTRAINT fk_order_state FOREIGN KEY (status_code)
      REFERENCES order_status (status_code) ON DELETE RESTRICT ON UPDATE CASCADE,
   CONSTRAINT fk_order_employee FOREIGN KEY (employee_id)
      REFERENCES employee (employee_id) ON DELETE SET NULL ON UPDATE CASCADE,
   CONSTRAINT fk_customer_order FOREIGN KEY (customer_id)
      REFERENCES customer (customer_id) ON DELETE RESTRICT ON UPDATE RESTRICT
);

CREATE TABLE order_line (
   line_no SMALLINT NOT NULL,
   quantity DECIMAL(10,3) NOT NULL,
   unit_price DECIMAL(12,2) NOT NULL DEFAULT 0 CHECK (unit_price >= 0),
   discount_pct DECIMAL(5,2) NOT NULL DEFAULT 0 CHECK (discount_pct BETWEEN 0 AND 100),
   order_id INTEGER NOT NULL,
   sku VARCHAR(20) NOT NULL,
   CONSTRAINT pk_order_line PRIMARY KEY (line_no, order_id),
   CONSTRAINT ck_order_line_quantity CHECK (quantity > 0),
   CONSTRAINT fk_line_product FOREIGN KEY (sku)
      REFERENCES product (sku) ON DELETE RESTRICT ON UPDATE CASCADE,
   CONSTRAINT fk_order_lines FOREIGN KEY (order_id)
      REFERENCES sales_order (order_id) ON DELETE CASCADE ON UPDATE RESTRICT
);

CREATE TABLE payment (
   payment_id INTEGER NOT NULL,
   paid_at DATETIME NOT NULL,
   amount DECIMAL(12,2) NOT NULL DEFAULT 0 CHECK (amount >= 0),
   order_id INTEGER NOT NULL,
   method_code CHARACTER(3) NOT NULL,
   CONSTRAINT pk_payment PRIMARY KEY (payment_id),
   CONSTRAINT fk_payment_method FOREIGN KEY (method_code)
      REFERENCES payment_method (method_code) ON DELETE RESTRICT ON UPDATE CASCADE,
   CONSTRAINT fk_order_payment FOREIGN KEY (order_id)
      REFERENCES sales_order (order_id) ON DELETE CASCADE ON UPDATE RESTRICT
);

CREATE TABLE invoice (
   invoice_id INTEGER NOT NULL,
   invoice_no VARCHAR(20) NOT NULL,
   issued_on DATE NOT NULL,
   due_on DATE NOT NULL,
   total_amount DECIMAL(12,2) NOT NULL DEFAULT 0 CHECK (total_amount >= 0),
   order_id INTEGER NOT NULL,
   CONSTRAINT pk_invoice PRIMARY KEY (invoice_id),
   CONSTRAINT fk_order_invoice FOREIGN KEY (order_id)
      REFERENCES sales_order (order_id) ON DELETE RESTRICT ON UPDATE RESTRICT
);

CREATE TABLE shipment (
   shipment_id INTEGER NOT NULL,
   shipped_at DATETIME,
   tracking_no VARCHAR(40),
   order_id INTEGER NOT NULL,
   warehouse_id INTEGER NOT NULL,
   carrier_id INTEGER,
   CONSTRAINT pk_shipment PRIMARY KEY (shipment_id),
   CONSTRAINT fk_shipment_carrier FOREIGN KEY (carrier_id)
      REFERENCES carrier (carrier_id) ON DELETE SET NULL ON UPDATE CASCADE,
   CONSTRAINT fk_shipment_warehouse FOREIGN KEY (warehouse_id)
      REFERENCES warehouse (warehouse_id) ON DELETE RESTRICT ON UPDATE RESTRICT,
   CONSTRAINT fk_order_shipment FOREIGN KEY (order_id)
      REFERENCES sales_order (order_id) ON DELETE RESTRICT ON UPDATE RESTRICT
);

CREATE TABLE shipment_line (
   shipped_quantity DECIMAL(10,3) NOT NULL CHECK (shipped_quantity > 0),
   shipment_id INTEGER NOT NULL,
   line_no SMALLINT NOT NULL,
   order_id INTEGER NOT NULL,
   CONSTRAINT pk_shipment_line PRIMARY KEY (shipment_id, line_no, order_id),
   CONSTRAINT fk_shipped_line FOREIGN KEY (line_no,order_id)
      REFERENCES order_line (line_no,order_id) ON DELETE RESTRICT ON UPDATE RESTRICT,
   CONSTRAINT fk_shipment_lines FOREIGN KEY (shipment_id)
      REFERENCES shipment (shipment_id) ON DELETE CASCADE ON UPDATE RESTRICT
);

CREATE TABLE order_event (
   event_id INTEGER NOT NULL,
   event_time DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP,
   note VARCHAR(200),
   order_id INTEGER NOT NULL,
   CONSTRAINT pk_order_event PRIMARY KEY (event_id),
   CONSTRAINT fk_order_events FOREIGN KEY (order_id)
      REFERENCES sales_order (order_id) ON DELETE CASCADE ON UPDATE RESTRICT
);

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

CREATE TRIGGER trg_sales_order_touch AFTER UPDATE ON sales_order FOR EACH ROW
  WHEN NEW.modified_at IS OLD.modified_at
BEGIN
  UPDATE sales_order SET modified_at = CURRENT_TIMESTAMP WHERE order_id = NEW.order_id;
END;


-- Order management: script after the tables

