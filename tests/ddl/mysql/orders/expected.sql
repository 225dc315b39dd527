-- ============================================================
-- Project : Order management
-- Model   : orders
-- Author  : Dravelin examples
-- Company : Example Trading Ltd.
-- Version : 1.0
-- Created : 2024-03-01
-- Modified: 2024-03-01
-- Platform: MySQL 8 / MariaDB 10.6 and later
-- ============================================================

-- Order management: script before the tables

SET FOREIGN_KEY_CHECKS = 0;
DROP VIEW IF EXISTS v_stock_level;
DROP VIEW IF EXISTS v_order_summary;
DROP PROCEDURE IF EXISTS close_order;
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
ALTER TABLE IF EXISTS customer DROP INDEX IF EXISTS ix_customer_name;
ALTER TABLE IF EXISTS supplier DROP INDEX IF EXISTS ux_supplier_name;
ALTER TABLE IF EXISTS product DROP INDEX IF EXISTS ix_product_name;
ALTER TABLE IF EXISTS sales_order DROP INDEX IF EXISTS ix_sales_order_ordered_at;
ALTER TABLE IF EXISTS invoice DROP INDEX IF EXISTS ux_invoice_no;
ALTER TABLE IF EXISTS invoice DROP INDEX IF EXISTS ix_invoice_due_on;
ALTER TABLE IF EXISTS shipment DROP INDEX IF EXISTS ix_shipment_shipped_at;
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
SET FOREIGN_KEY_CHECKS = 1;

CREATE TABLE country (
   country_code char(2) NOT NULL,
   country_name varchar(100) NOT NULL,
   CONSTRAINT pk_country PRIMARY KEY (country_code)
) DEFAULT CHARSET=utf8mb4;

CREATE TABLE order_status (
   status_code char(3) NOT NULL,
   status_name varchar(40) NOT NULL,
   is_final boolean NOT NULL DEFAULT TRUE,
   CONSTRAINT pk_order_status PRIMARY KEY (status_code)
) DEFAULT CHARSET=utf8mb4;

CREATE TABLE payment_method (
   method_code char(3) NOT NULL,
   method_name varchar(40) NOT NULL,
   CONSTRAINT pk_payment_method PRIMARY KEY (method_code)
) DEFAULT CHARSET=utf8mb4;

CREATE TABLE carrier (
   carrier_id int auto_increment NOT NULL,
   carrier_name varchar(100) NOT NULL,
   CONSTRAINT pk_carrier PRIMARY KEY (carrier_id)
) DEFAULT CHARSET=utf8mb4;

CREATE TABLE employee (
   employee_id int auto_increment NOT NULL,
   full_name varchar(100) NOT NULL,
   email varchar(120) CHECK (email LIKE '%@%'),
   hired_on date NOT NULL,
   CONSTRAINT pk_employee PRIMARY KEY (employee_id)
) DEFAULT CHARSET=utf8mb4;

CREATE TABLE customer (
   customer_id int auto_increment NOT NULL,
   customer_code varchar(20) NOT NULL,
   full_name varchar(100) NOT NULL,
   email varchar(120) CHECK (email LIKE '%@%'),
   credit_limit decimal(12,2) DEFAULT 0 CHECK (credit_limit >= 0),
   is_active boolean NOT NULL DEFAULT TRUE,
   registered_at datetime NOT NULL DEFAULT CURRENT_TIMESTAMP,
   CONSTRAINT pk_customer PRIMARY KEY (customer_id),
   CONSTRAINT uq_customer_code UNIQUE (customer_code)
) DEFAULT CHARSET=utf8mb4;

CREATE TABLE person_customer (
   birth_day date,
   customer_id int NOT NULL,
   customer_code varchar(20) NOT NULL,
   full_name varchar(100) NOT NULL,
   email varchar(120) CHECK (email LIKE '%@%'),
   credit_limit decimal(12,2) DEFAULT 0 CHECK (credit_limit >= 0),
   is_active boolean NOT NULL DEFAULT TRUE,
   registered_at datetime NOT NULL DEFAULT CURRENT_TIMESTAMP,
   CONSTRAINT pk_person_customer PRIMARY KEY (customer_id)
) DEFAULT CHARSET=utf8mb4;

CREATE TABLE company_customer (
   vat_number varchar(20) NOT NULL,
   customer_id int NOT NULL,
   customer_code varchar(20) NOT NULL,
   full_name varchar(100) NOT NULL,
   email varchar(120) CHECK (email LIKE '%@%'),
   credit_limit decimal(12,2) DEFAULT 0 CHECK (credit_limit >= 0),
   is_active boolean NOT NULL DEFAULT TRUE,
   registered_at datetime NOT NULL DEFAULT CURRENT_TIMESTAMP,
   CONSTRAINT pk_company_customer PRIMARY KEY (customer_id)
) DEFAULT CHARSET=utf8mb4;

CREATE TABLE customer_address (
   address_no smallint NOT NULL,
   street varchar(100) NOT NULL,
   city varchar(60) NOT NULL,
   postal_code varchar(12),
   customer_id int NOT NULL,
   country_code char(2) NOT NULL,
   CONSTRAINT pk_customer_address PRIMARY KEY (address_no, customer_id)
) DEFAULT CHARSET=utf8mb4;

CREATE TABLE product_category (
   category_id int auto_increment NOT NULL,
   category_name varchar(100) NOT NULL,
   CONSTRAINT pk_product_category PRIMARY KEY (category_id)
) DEFAULT CHARSET=utf8mb4;

CREATE TABLE supplier (
   supplier_id int auto_increment NOT NULL,
   supplier_name varchar(100) NOT NULL,
   country_code char(2) NOT NULL,
   CONSTRAINT pk_supplier PRIMARY KEY (supplier_id)
) DEFAULT CHARSET=utf8mb4;

CREATE TABLE product (
   product_id int auto_increment NOT NULL,
   sku varchar(20) NOT NULL,
   product_name varchar(100) NOT NULL,
   list_price decimal(12,2) NOT NULL DEFAULT 0,
   is_discontinued boolean NOT NULL DEFAULT TRUE,
   category_id int,
   supplier_id int,
   CONSTRAINT pk_product PRIMARY KEY (product_id),
   CONSTRAINT ck_product_list_price CHECK (list_price >= 0),
   CONSTRAINT ak_product_sku UNIQUE (sku)
) DEFAULT CHARSET=utf8mb4;

CREATE TABLE warehouse (
   warehouse_id int auto_increment NOT NULL,
   warehouse_code varchar(20) NOT NULL,
   warehouse_name varchar(100) NOT NULL,
   CONSTRAINT pk_warehouse PRIMARY KEY (warehouse_id),
   CONSTRAINT ak_warehouse_code UNIQUE (warehouse_code)
) DEFAULT CHARSET=utf8mb4;

CREATE TABLE stock_item (
   quantity_on_hand decimal(10,3) NOT NULL DEFAULT 0,
   reorder_level decimal(10,3),
   warehouse_id int NOT NULL,
   product_id int NOT NULL,
   CONSTRAINT pk_stock_item PRIMARY KEY (warehouse_id, product_id),
   CONSTRAINT ck_stock_item_on_hand CHECK (quantity_on_hand >= 0)
) DEFAULT CHARSET=utf8mb4;

CREATE TABLE sales_order (
   order_id int auto_increment NOT NULL,
   order_no varchar(20) NOT NULL,
   ordered_at datetime NOT NULL DEFAULT CURRENT_TIMESTAMP,
   modified_at datetime,
   total_amount decimal(12,2) NOT NULL DEFAULT 0 CHECK (total_amount >= 0),
   customer_id int NOT NULL,
   employee_id int,
   status_code char(3) NOT NULL,
   CONSTRAINT pk_sales_order PRIMARY KEY (order_id),
   CONSTRAINT uq_sales_order_no UNIQUE (order_no)
) DEFAULT CHARSET=utf8mb4;

CREATE TABLE order_line (
   line_no smallint NOT NULL,
   quantity decimal(10,3) NOT NULL,
   unit_price decimal(12,2) NOT NULL DEFAULT 0 CHECK (unit_price >= 0),
   discount_pct decimal(5,2) NOT NULL DEFAULT 0 CHECK (discount_pct BETWEEN 0 AND 100),
   order_id int NOT NULL,
   sku varchar(20) NOT NULL,
   CONSTRAINT pk_order_line PRIMARY KEY (line_no, order_id),
   CONSTRAINT ck_order_line_quantity CHECK (quantity > 0)
) DEFAULT CHARSET=utf8mb4;

CREATE TABLE payment (
   payment_id int auto_increment NOT NULL,
   paid_at datetime NOT NULL,
   amount decimal(12,2) NOT NULL DEFAULT 0 CHECK (amount >= 0),
   order_id int NOT NULL,
   method_code char(3) NOT NULL,
   CONSTRAINT pk_payment PRIMARY KEY (payment_id)
) DEFAULT CHARSET=utf8mb4;

CREATE TABLE invoice (
   invoice_id int auto_increment NOT NULL,
   invoice_no varchar(20) NOT NULL,
   issued_on date NOT NULL,
   due_on date NOT NULL,
   total_amount decimal(12,2) NOT NULL DEFAULT 0 CHECK (total_amount >= 0),
   order_id int NOT NULL,
   CONSTRAINT pk_invoice PRIMARY KEY (invoice_id)
) DEFAULT CHARSET=utf8mb4;

CREATE TABLE shipment (
   shipment_id int auto_increment NOT NULL,
   shipped_at datetime,
   tracking_no varchar(40),
   order_id int NOT NULL,
   warehouse_id int NOT NULL,
   carrier_id int,
   CONSTRAINT pk_shipment PRIMARY KEY (shipment_id)
) DEFAULT CHARSET=utf8mb4;

CREATE TABLE shipment_line (
   shipped_quantity decimal(10,3) NOT NULL CHECK (shipped_quantity > 0),
   shipment_id int NOT NULL,
   line_no smallint NOT NULL,
   order_id int NOT NULL,
   CONSTRAINT pk_shipment_line PRIMARY KEY (shipment_id, line_no, order_id)
) DEFAULT CHARSET=utf8mb4;

CREATE TABLE order_event (
   event_id int auto_increment NOT NULL,
   event_time datetime NOT NULL DEFAULT CURRENT_TIMESTAMP,
   note varchar(200),
   order_id int NOT NULL,
   CONSTRAINT pk_order_event PRIMARY KEY (event_id)
) DEFAULT CHARSET=utf8mb4;

ALTER TABLE customer_address ADD CONSTRAINT fk_address_country FOREIGN KEY (country_code)
   REFERENCES country (country_code) ON DELETE RESTRICT ON UPDATE RESTRICT;
ALTER TABLE customer_address ADD CONSTRAINT fk_customer_address FOREIGN KEY (customer_id)
   REFERENCES customer (customer_id) ON DELETE CASCADE ON UPDATE RESTRICT;
ALTER TABLE supplier ADD CONSTRAINT fk_supplier_country FOREIGN KEY (country_code)
   REFERENCES country (country_code) ON DELETE RESTRICT ON UPDATE RESTRICT;
ALTER TABLE product ADD CONSTRAINT fk_product_category FOREIGN KEY (category_id)
   REFERENCES product_category (category_id) ON DELETE SET NULL ON UPDATE CASCADE;
ALTER TABLE product ADD CONSTRAINT fk_product_supplier FOREIGN KEY (supplier_id)
   REFERENCES supplier (supplier_id) ON DELETE SET NULL ON UPDATE RESTRICT;
ALTER TABLE stock_item ADD CONSTRAINT fk_product_stock FOREIGN KEY (product_id)
   REFERENCES product (product_id) ON DELETE RESTRICT ON UPDATE RESTRICT;
ALTER TABLE stock_item ADD CONSTRAINT fk_warehouse_stock FOREIGN KEY (warehouse_id)
   REFERENCES warehouse (warehouse_id) ON DELETE CASCADE ON UPDATE RESTRICT;
ALTER TABLE sales_order ADD CONSTRAINT fk_order_state FOREIGN KEY (status_code)
   REFERENCES order_status (status_code) ON DELETE RESTRICT ON UPDATE CASCADE;
ALTER TABLE sales_order ADD CONSTRAINT fk_order_employee FOREIGN KEY (employee_id)
   REFERENCES employee (employee_id) ON DELETE SET NULL ON UPDATE CASCADE;
ALTER TABLE sales_order ADD CONSTRAINT fk_customer_order FOREIGN KEY (customer_id)
   REFERENCES customer (customer_id) ON DELETE RESTRICT ON UPDATE RESTRICT;
ALTER TABLE order_line ADD CONSTRAINT fk_line_product FOREIGN KEY (sku)
   REFERENCES product (sku) ON DELETE RESTRICT ON UPDATE CASCADE;
ALTER TABLE order_line ADD CONSTRAINT fk_order_lines FOREIGN KEY (order_id)
   REFERENCES sales_order (order_id) ON DELETE CASCADE ON UPDATE RESTRICT;
ALTER TABLE payment ADD CONSTRAINT fk_payment_method FOREIGN KEY (method_code)
   REFERENCES payment_method (method_code) ON DELETE RESTRICT ON UPDATE CASCADE;
ALTER TABLE payment ADD CONSTRAINT fk_order_payment FOREIGN KEY (order_id)
   REFERENCES sales_order (order_id) ON DELETE CASCADE ON UPDATE RESTRICT;
ALTER TABLE invoice ADD CONSTRAINT fk_order_invoice FOREIGN KEY (order_id)
   REFERENCES sales_order (order_id) ON DELETE RESTRICT ON UPDATE RESTRICT;
ALTER TABLE shipment ADD CONSTRAINT fk_shipment_carrier FOREIGN KEY (carrier_id)
   REFERENCES carrier (carrier_id) ON DELETE SET NULL ON UPDATE CASCADE;
ALTER TABLE shipment ADD CONSTRAINT fk_shipment_warehouse FOREIGN KEY (warehouse_id)
   REFERENCES warehouse (warehouse_id) ON DELETE RESTRICT ON UPDATE RESTRICT;
ALTER TABLE shipment ADD CONSTRAINT fk_order_shipment FOREIGN KEY (order_id)
   REFERENCES sales_order (order_id) ON DELETE RESTRICT ON UPDATE RESTRICT;
ALTER TABLE shipment_line ADD CONSTRAINT fk_shipped_line FOREIGN KEY (line_no,order_id)
   REFERENCES order_line (line_no,order_id) ON DELETE RESTRICT ON UPDATE RESTRICT;
ALTER TABLE shipment_line ADD CONSTRAINT fk_shipment_lines FOREIGN KEY (shipment_id)
   REFERENCES shipment (shipment_id) ON DELETE CASCADE ON UPDATE RESTRICT;
ALTER TABLE order_event ADD CONSTRAINT fk_order_events FOREIGN KEY (order_id)
   REFERENCES sales_order (order_id) ON DELETE CASCADE ON UPDATE RESTRICT;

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

DELIMITER //
CREATE PROCEDURE close_order(IN p_id INTEGER)
BEGIN
  UPDATE sales_order SET status_code = 'CLS' WHERE order_id = p_id;
END
//

CREATE TRIGGER trg_sales_order_touch BEFORE UPDATE ON sales_order FOR EACH ROW
  SET NEW.modified_at = CURRENT_TIMESTAMP
//

DELIMITER ;

CREATE ROLE IF NOT EXISTS sales_clerk;
CREATE ROLE IF NOT EXISTS sales_manager;
CREATE USER IF NOT EXISTS alice;
CREATE USER IF NOT EXISTS bob;
GRANT sales_clerk TO alice;
GRANT sales_clerk TO bob;
GRANT sales_manager TO bob;
GRANT SELECT, UPDATE ON customer TO sales_clerk;
GRANT SELECT, INSERT, UPDATE, DELETE ON sales_order TO sales_clerk;
GRANT SELECT, INSERT, UPDATE, DELETE ON order_line TO sales_clerk;
GRANT SELECT, INSERT, UPDATE, DELETE ON payment TO sales_clerk;
GRANT SELECT ON v_order_summary TO sales_clerk;
GRANT SELECT, INSERT, UPDATE, DELETE, REFERENCES ON invoice TO sales_manager;
GRANT EXECUTE ON PROCEDURE close_order TO sales_manager;
GRANT SELECT ON v_order_summary TO bob;


-- Order management: script after the tables

