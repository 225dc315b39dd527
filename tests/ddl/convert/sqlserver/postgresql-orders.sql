-- ============================================================
-- Project : Order management
-- Model   : orders
-- Author  : Dravelin examples
-- Company : Example Trading Ltd.
-- Version : 1.0
-- Created : 2024-03-01
-- Modified: 2024-03-01
-- Platform: Microsoft SQL Server 2016 and later
-- ============================================================

CREATE TABLE country (
  country_code char(2) NOT NULL,
  country_name varchar(100) NOT NULL,
  CONSTRAINT pk_country PRIMARY KEY (country_code)
);

CREATE TABLE order_status (
  status_code char(3) NOT NULL,
  status_name varchar(40) NOT NULL,
  is_final bit NOT NULL DEFAULT TRUE,
  CONSTRAINT pk_order_status PRIMARY KEY (status_code)
);

CREATE TABLE payment_method (
  method_code char(3) NOT NULL,
  method_name varchar(40) NOT NULL,
  CONSTRAINT pk_payment_method PRIMARY KEY (method_code)
);

CREATE TABLE carrier (
  carrier_id int identity(1,1) NOT NULL,
  carrier_name varchar(100) NOT NULL,
  CONSTRAINT pk_carrier PRIMARY KEY (carrier_id)
);

CREATE TABLE employee (
  employee_id int identity(1,1) NOT NULL,
  full_name varchar(100) NOT NULL,
  email varchar(120) NULL CHECK (email LIKE '%@%'),
  hired_on date NOT NULL,
  CONSTRAINT pk_employee PRIMARY KEY (employee_id)
);

CREATE TABLE customer (
  customer_id int identity(1,1) NOT NULL,
  customer_code varchar(20) NOT NULL CONSTRAINT uq_customer_code UNIQUE,
  full_name varchar(100) NOT NULL,
  email varchar(120) NULL CHECK (email LIKE '%@%'),
  credit_limit decimal(12,2) NULL DEFAULT 0 CHECK (credit_limit >= 0),
  is_active bit NOT NULL DEFAULT TRUE,
  registered_at datetime2 NOT NULL DEFAULT CURRENT_TIMESTAMP,
  CONSTRAINT pk_customer PRIMARY KEY (customer_id)
);

CREATE TABLE person_customer (
  birth_day date NULL,
  customer_id int NOT NULL,
  customer_code varchar(20) NOT NULL,
  full_name varchar(100) NOT NULL,
  email varchar(120) NULL CHECK (email LIKE '%@%'),
  credit_limit decimal(12,2) NULL DEFAULT 0 CHECK (credit_limit >= 0),
  is_active bit NOT NULL DEFAULT TRUE,
  registered_at datetime2 NOT NULL DEFAULT CURRENT_TIMESTAMP,
  CONSTRAINT pk_person_customer PRIMARY KEY (customer_id)
);

CREATE TABLE company_customer (
  vat_number varchar(20) NOT NULL,
  customer_id int NOT NULL,
  customer_code varchar(20) NOT NULL,
  full_name varchar(100) NOT NULL,
  email varchar(120) NULL CHECK (email LIKE '%@%'),
  credit_limit decimal(12,2) NULL DEFAULT 0 CHECK (credit_limit >= 0),
  is_active bit NOT NULL DEFAULT TRUE,
  registered_at datetime2 NOT NULL DEFAULT CURRENT_TIMESTAMP,
  CONSTRAINT pk_company_customer PRIMARY KEY (customer_id)
);

CREATE TABLE customer_address (
  address_no smallint NOT NULL,
  street varchar(100) NOT NULL,
  city varchar(60) NOT NULL,
  postal_code varchar(12) NULL,
  customer_id int NOT NULL,
  country_code char(2) NOT NULL,
  CONSTRAINT pk_customer_address PRIMARY KEY (address_no, customer_id)
);

CREATE TABLE product_category (
  category_id int identity(1,1) NOT NULL,
  category_name varchar(100) NOT NULL,
  CONSTRAINT pk_product_category PRIMARY KEY (category_id)
);

CREATE TABLE supplier (
  supplier_id int identity(1,1) NOT NULL,
  supplier_name varchar(100) NOT NULL,
  country_code char(2) NOT NULL,
  CONSTRAINT pk_supplier PRIMARY KEY (supplier_id)
);

CREATE TABLE product (
  product_id int identity(1,1) NOT NULL,
  sku varchar(20) NOT NULL,
  product_name varchar(100) NOT NULL,
  list_price decimal(12,2) NOT NULL DEFAULT 0 CONSTRAINT ck_product_list_price CHECK (list_price >= 0),
  is_discontinued bit NOT NULL DEFAULT TRUE,
  category_id int NULL,
  supplier_id int NULL,
  CONSTRAINT pk_product PRIMARY KEY (product_id),
  CONSTRAINT ak_product_sku UNIQUE (sku)
);

CREATE TABLE warehouse (
  warehouse_id int identity(1,1) NOT NULL,
  warehouse_code varchar(20) NOT NULL,
  warehouse_name varchar(100) NOT NULL,
  CONSTRAINT pk_warehouse PRIMARY KEY (warehouse_id),
  CONSTRAINT ak_warehouse_code UNIQUE (warehouse_code)
);

CREATE TABLE stock_item (
  quantity_on_hand decimal(10,3) NOT NULL DEFAULT 0 CONSTRAINT ck_stock_item_on_hand CHECK (quantity_on_hand >= 0),
  reorder_level decimal(10,3) NULL,
  warehouse_id int NOT NULL,
  product_id int NOT NULL,
  CONSTRAINT pk_stock_item PRIMARY KEY (warehouse_id, product_id)
);

CREATE TABLE sales_order (
  order_id int identity(1,1) NOT NULL,
  order_no varchar(20) NOT NULL CONSTRAINT uq_sales_order_no UNIQUE,
  ordered_at datetime2 NOT NULL DEFAULT CURRENT_TIMESTAMP,
  modified_at datetime2 NULL,
  total_amount decimal(12,2) NOT NULL DEFAULT 0 CHECK (total_amount >= 0),
  customer_id int NOT NULL,
  employee_id int NULL,
  status_code char(3) NOT NULL,
  CONSTRAINT pk_sales_order PRIMARY KEY (order_id)
);

CREATE TABLE order_line (
  line_no smallint NOT NULL,
  quantity decimal(10,3) NOT NULL CONSTRAINT ck_order_line_quantity CHECK (quantity > 0),
  unit_price decimal(12,2) NOT NULL DEFAULT 0 CHECK (unit_price >= 0),
  discount_pct decimal(5,2) NOT NULL DEFAULT 0 CHECK (discount_pct BETWEEN 0 AND 100),
  order_id int NOT NULL,
  sku varchar(20) NOT NULL,
  CONSTRAINT pk_order_line PRIMARY KEY (line_no, order_id)
);

CREATE TABLE payment (
  payment_id int identity(1,1) NOT NULL,
  paid_at datetime2 NOT NULL,
  amount decimal(12,2) NOT NULL DEFAULT 0 CHECK (amount >= 0),
  order_id int NOT NULL,
  method_code char(3) NOT NULL,
  CONSTRAINT pk_payment PRIMARY KEY (payment_id)
);

CREATE TABLE invoice (
  invoice_id int identity(1,1) NOT NULL,
  invoice_no varchar(20) NOT NULL,
  issued_on date NOT NULL,
  due_on date NOT NULL,
  total_amount decimal(12,2) NOT NULL DEFAULT 0 CHECK (total_amount >= 0),
  order_id int NOT NULL,
  CONSTRAINT pk_invoice PRIMARY KEY (invoice_id)
);

CREATE TABLE shipment (
  shipment_id int identity(1,1) NOT NULL,
  shipped_at datetime2 NULL,
  tracking_no varchar(40) NULL,
  order_id int NOT NULL,
  warehouse_id int NOT NULL,
  carrier_id int NULL,
  CONSTRAINT pk_shipment PRIMARY KEY (shipment_id)
);

CREATE TABLE shipment_line (
  shipped_quantity decimal(10,3) NOT NULL CHECK (shipped_quantity > 0),
  shipment_id int NOT NULL,
  line_no smallint NOT NULL,
  order_id int NOT NULL,
  CONSTRAINT pk_shipment_line PRIMARY KEY (shipment_id, line_no, order_id)
);

CREATE TABLE order_event (
  event_id int identity(1,1) NOT NULL,
  event_time datetime2 NOT NULL DEFAULT CURRENT_TIMESTAMP,
  note varchar(200) NULL,
  order_id int NOT NULL,
  CONSTRAINT pk_order_event PRIMARY KEY (event_id)
);
GO

CREATE NONCLUSTERED INDEX ix_customer_name ON customer (full_name);
CREATE UNIQUE NONCLUSTERED INDEX ux_supplier_name ON supplier (supplier_name);
CREATE NONCLUSTERED INDEX ix_product_name ON product (product_name);
CREATE NONCLUSTERED INDEX ix_sales_order_ordered_at ON sales_order (ordered_at DESC);
CREATE UNIQUE NONCLUSTERED INDEX ux_invoice_no ON invoice (invoice_no);
CREATE NONCLUSTERED INDEX ix_invoice_due_on ON invoice (due_on DESC);
CREATE NONCLUSTERED INDEX ix_shipment_shipped_at ON shipment (shipped_at DESC);
GO

ALTER TABLE customer_address ADD CONSTRAINT fk_address_country FOREIGN KEY (country_code) REFERENCES country (country_code);
ALTER TABLE customer_address ADD CONSTRAINT fk_customer_address FOREIGN KEY (customer_id) REFERENCES customer (customer_id) ON DELETE CASCADE;
ALTER TABLE supplier ADD CONSTRAINT fk_supplier_country FOREIGN KEY (country_code) REFERENCES country (country_code);
ALTER TABLE product ADD CONSTRAINT fk_product_category FOREIGN KEY (category_id) REFERENCES product_category (category_id) ON UPDATE CASCADE ON DELETE SET NULL;
ALTER TABLE product ADD CONSTRAINT fk_product_supplier FOREIGN KEY (supplier_id) REFERENCES supplier (supplier_id) ON DELETE SET NULL;
ALTER TABLE stock_item ADD CONSTRAINT fk_product_stock FOREIGN KEY (product_id) REFERENCES product (product_id);
ALTER TABLE stock_item ADD CONSTRAINT fk_warehouse_stock FOREIGN KEY (warehouse_id) REFERENCES warehouse (warehouse_id) ON DELETE CASCADE;
ALTER TABLE sales_order ADD CONSTRAINT fk_order_state FOREIGN KEY (status_code) REFERENCES order_status (status_code) ON UPDATE CASCADE;
ALTER TABLE sales_order ADD CONSTRAINT fk_order_employee FOREIGN KEY (employee_id) REFERENCES employee (employee_id) ON UPDATE CASCADE ON DELETE SET NULL;
ALTER TABLE sales_order ADD CONSTRAINT fk_customer_order FOREIGN KEY (customer_id) REFERENCES customer (customer_id);
ALTER TABLE order_line ADD CONSTRAINT fk_line_product FOREIGN KEY (sku) REFERENCES product (sku) ON UPDATE CASCADE;
ALTER TABLE order_line ADD CONSTRAINT fk_order_lines FOREIGN KEY (order_id) REFERENCES sales_order (order_id) ON DELETE CASCADE;
ALTER TABLE payment ADD CONSTRAINT fk_payment_method FOREIGN KEY (method_code) REFERENCES payment_method (method_code) ON UPDATE CASCADE;
ALTER TABLE payment ADD CONSTRAINT fk_order_payment FOREIGN KEY (order_id) REFERENCES sales_order (order_id) ON DELETE CASCADE;
ALTER TABLE invoice ADD CONSTRAINT fk_order_invoice FOREIGN KEY (order_id) REFERENCES sales_order (order_id);
ALTER TABLE shipment ADD CONSTRAINT fk_shipment_carrier FOREIGN KEY (carrier_id) REFERENCES carrier (carrier_id) ON UPDATE CASCADE ON DELETE SET NULL;
ALTER TABLE shipment ADD CONSTRAINT fk_shipment_warehouse FOREIGN KEY (warehouse_id) REFERENCES warehouse (warehouse_id);
ALTER TABLE shipment ADD CONSTRAINT fk_order_shipment FOREIGN KEY (order_id) REFERENCES sales_order (order_id);
ALTER TABLE shipment_line ADD CONSTRAINT fk_shipped_line FOREIGN KEY (line_no,order_id) REFERENCES order_line (line_no,order_id);
ALTER TABLE shipment_line ADD CONSTRAINT fk_shipment_lines FOREIGN KEY (shipment_id) REFERENCES shipment (shipment_id) ON DELETE CASCADE;
ALTER TABLE order_event ADD CONSTRAINT fk_order_events FOREIGN KEY (order_id) REFERENCES sales_order (order_id) ON DELETE CASCADE;
GO

