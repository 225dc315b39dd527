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

CREATE TABLE country (
   country_code CHAR(2) NOT NULL,
   country_name VARCHAR2(100) NOT NULL,
   CONSTRAINT pk_country PRIMARY KEY (country_code)
);

CREATE TABLE order_status (
   status_code CHAR(3) NOT NULL,
   status_name VARCHAR2(40) NOT NULL,
   is_final NUMBER(5) DEFAULT 1 NOT NULL,
   CONSTRAINT pk_order_status PRIMARY KEY (status_code)
);

CREATE TABLE payment_method (
   method_code CHAR(3) NOT NULL,
   method_name VARCHAR2(40) NOT NULL,
   CONSTRAINT pk_payment_method PRIMARY KEY (method_code)
);

CREATE TABLE carrier (
   carrier_id NUMBER(10) NOT NULL,
   carrier_name VARCHAR2(100) NOT NULL,
   CONSTRAINT pk_carrier PRIMARY KEY (carrier_id)
);

CREATE TABLE employee (
   employee_id NUMBER(10) NOT NULL,
   full_name VARCHAR2(100) NOT NULL,
   email VARCHAR2(120) CHECK (email LIKE '%@%'),
   hired_on TIMESTAMP NOT NULL,
   CONSTRAINT pk_employee PRIMARY KEY (employee_id)
);

CREATE TABLE customer (
   customer_id NUMBER(10) NOT NULL,
   customer_code VARCHAR2(20) NOT NULL,
   full_name VARCHAR2(100) NOT NULL,
   email VARCHAR2(120) CHECK (email LIKE '%@%'),
   credit_limit DECIMAL(12,2) DEFAULT 0 CHECK (credit_limit >= 0),
   is_active NUMBER(5) DEFAULT 1 NOT NULL,
   registered_at TIMESTAMP DEFAULT CURRENT_TIMESTAMP NOT NULL,
   CONSTRAINT pk_customer PRIMARY KEY (customer_id),
   CONSTRAINT uq_customer_code UNIQUE (customer_code)
);

CREATE TABLE person_customer (
   birth_day TIMESTAMP,
   customer_id NUMBER(10) NOT NULL,
   customer_code VARCHAR2(20) NOT NULL,
   full_name VARCHAR2(100) NOT NULL,
   email VARCHAR2(120) CHECK (email LIKE '%@%'),
   credit_limit DECIMAL(12,2) DEFAULT 0 CHECK (credit_limit >= 0),
   is_active NUMBER(5) DEFAULT 1 NOT NULL,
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
   is_active NUMBER(5) DEFAULT 1 NOT NULL,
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
   category_id NUMBER(10) NOT NULL,
   category_name VARCHAR2(100) NOT NULL,
   CONSTRAINT pk_product_category PRIMARY KEY (category_id)
);

CREATE TABLE supplier (
   supplier_id NUMBER(10) NOT NULL,
   supplier_name VARCHAR2(100) NOT NULL,
   country_code CHAR(2) NOT NULL,
   CONSTRAINT pk_supplier PRIMARY KEY (supplier_id)
);

CREATE TABLE product (
   product_id NUMBER(10) NOT NULL,
   sku VARCHAR2(20) NOT NULL,
   product_name VARCHAR2(100) NOT NULL,
   list_price DECIMAL(12,2) DEFAULT 0 NOT NULL,
   is_discontinued NUMBER(5) DEFAULT 1 NOT NULL,
   category_id NUMBER(10),
   supplier_id NUMBER(10),
   CONSTRAINT pk_product PRIMARY KEY (product_id),
   CONSTRAINT ck_product_list_price CHECK (list_price >= 0),
   CONSTRAINT ak_product_sku UNIQUE (sku)
);

CREATE TABLE warehouse (
   warehouse_id NUMBER(10) NOT NULL,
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
   order_id NUMBER(10) NOT NULL,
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
   payment_id NUMBER(10) NOT NULL,
   paid_at TIMESTAMP NOT NULL,
   amount DECIMAL(12,2) DEFAULT 0 NOT NULL CHECK (amount >= 0),
   order_id NUMBER(10) NOT NULL,
   method_code CHAR(3) NOT NULL,
   CONSTRAINT pk_payment PRIMARY KEY (payment_id)
);

CREATE TABLE invoice (
   invoice_id NUMBER(10) NOT NULL,
   invoice_no VARCHAR2(20) NOT NULL,
   issued_on TIMESTAMP NOT NULL,
   due_on TIMESTAMP NOT NULL,
   total_amount DECIMAL(12,2) DEFAULT 0 NOT NULL CHECK (total_amount >= 0),
   order_id NUMBER(10) NOT NULL,
   CONSTRAINT pk_invoice PRIMARY KEY (invoice_id)
);

CREATE TABLE shipment (
   shipment_id NUMBER(10) NOT NULL,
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
   event_id NUMBER(10) NOT NULL,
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

