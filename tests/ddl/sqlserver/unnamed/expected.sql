-- ============================================================
-- Project : Unnamed relationships
-- Model   : unnamed
-- Author  : Dravelin tests
-- Company : 
-- Version : 1.0
-- Created : 2024-03-01
-- Modified: 2024-03-01
-- Platform: Microsoft SQL Server 2016 and later
-- ============================================================

DROP TRIGGER IF EXISTS tr_pd_fk_purchase_order_placed_by_a_customer_account_throug_cus;
DROP TRIGGER IF EXISTS tr_pd_fk_purchase_order_placed_by_a_customer_account_throug_c_2;
DROP TRIGGER IF EXISTS tr_pd_fk_purchase_order_placed_by_a_customer_account_throug_war;
DROP TRIGGER IF EXISTS tr_c_fk_purchase_order_placed_by_a_customer_account_throug_war;
GO

DECLARE @drop_fk nvarchar(max) = N'';
SELECT @drop_fk += N'ALTER TABLE ' + QUOTENAME(OBJECT_SCHEMA_NAME(fk.parent_object_id)) + N'.'
  + QUOTENAME(OBJECT_NAME(fk.parent_object_id)) + N' DROP CONSTRAINT ' + QUOTENAME(fk.name) + N';'
FROM sys.foreign_keys fk
WHERE fk.referenced_object_id IN (OBJECT_ID(N'customer_account_registered_for_online_ordering_an'), OBJECT_ID(N'warehouse_location_holding_stock_for_online_orderi'), OBJECT_ID(N'purchase_order_placed_by_a_customer_account_throug'));
EXEC sp_executesql @drop_fk;

DROP TABLE IF EXISTS customer_account_registered_for_online_ordering_an;
DROP TABLE IF EXISTS warehouse_location_holding_stock_for_online_orderi;
DROP TABLE IF EXISTS purchase_order_placed_by_a_customer_account_throug;
GO

CREATE TABLE customer_account_registered_for_online_ordering_an (
  id int NOT NULL,
  name varchar(16) NOT NULL,
  CONSTRAINT pk_customer_account_registered_for_online_ordering_an PRIMARY KEY (id)
);

CREATE TABLE warehouse_location_holding_stock_for_online_orderi (
  id int NOT NULL,
  name varchar(16) NOT NULL,
  CONSTRAINT pk_warehouse_location_holding_stock_for_online_orderi PRIMARY KEY (id)
);

CREATE TABLE purchase_order_placed_by_a_customer_account_throug (
  id int NOT NULL,
  billing_account_id int NOT NULL,
  delivery_account_id int NULL,
  warehouse_id int NOT NULL,
  CONSTRAINT pk_purchase_order_placed_by_a_customer_account_throug PRIMARY KEY (id)
);
GO

CREATE TRIGGER tr_pd_fk_purchase_order_placed_by_a_customer_account_throug_cus ON customer_account_registered_for_online_ordering_an AFTER DELETE
AS
BEGIN
  SET NOCOUNT ON;
  IF EXISTS (SELECT 1 FROM purchase_order_placed_by_a_customer_account_throug c JOIN deleted d ON c.billing_account_id = d.id)
    THROW 50001, N'fk_purchase_order_placed_by_a_customer_account_throug_cus: purchase_order_placed_by_a_customer_account_throug rows refer to the deleted customer_account_registered_for_online_ordering_an row', 1;
END
GO

CREATE TRIGGER tr_pd_fk_purchase_order_placed_by_a_customer_account_throug_c_2 ON customer_account_registered_for_online_ordering_an AFTER DELETE
AS
BEGIN
  SET NOCOUNT ON;
  UPDATE c SET delivery_account_id = NULL FROM purchase_order_placed_by_a_customer_account_throug c JOIN deleted d ON c.delivery_account_id = d.id;
END
GO

CREATE TRIGGER tr_pd_fk_purchase_order_placed_by_a_customer_account_throug_war ON warehouse_location_holding_stock_for_online_orderi AFTER DELETE
AS
BEGIN
  SET NOCOUNT ON;
  DELETE c FROM purchase_order_placed_by_a_customer_account_throug c JOIN deleted d ON c.warehouse_id = d.id;
END
GO

CREATE TRIGGER tr_c_fk_purchase_order_placed_by_a_customer_account_throug_war ON purchase_order_placed_by_a_customer_account_throug AFTER INSERT, UPDATE
AS
BEGIN
  SET NOCOUNT ON;
  IF EXISTS (SELECT 1 FROM inserted i
      WHERE i.warehouse_id IS NOT NULL
        AND NOT EXISTS (SELECT 1 FROM warehouse_location_holding_stock_for_online_orderi p WHERE p.id = i.warehouse_id))
    THROW 50004, N'fk_purchase_order_placed_by_a_customer_account_throug_war: no warehouse_location_holding_stock_for_online_orderi row for the purchase_order_placed_by_a_customer_account_throug row', 1;
END
GO

