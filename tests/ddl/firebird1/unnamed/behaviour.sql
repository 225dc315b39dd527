--@ ok
insert into customer_account_registered (id, name) values (1, 'Stanisław Wójcik');
insert into customer_account_registered (id, name) values (2, 'Žluťoučký kůň');
insert into warehouse_location_holding_s (id, name) values (1, 'Łódź');
insert into purchase_order_placed_by_a_c (id, billing_account_id, delivery_account_id, warehouse_id) values (1, 1, 2, 1);
--@ expect Stanisław Wójcik
select name from customer_account_registered where id = 1;
--@ expect Žluťoučký kůň
select name from customer_account_registered where id = 2;
--@ expect 13
select char_length(name) from customer_account_registered where id = 2;
--@ fails
insert into purchase_order_placed_by_a_c (id, billing_account_id, delivery_account_id, warehouse_id) values (2, 3, 1, 1);
--@ fails
delete from customer_account_registered where id = 1;
--@ ok
delete from warehouse_location_holding_s where id = 1;
--@ expect 0
select count(*) from purchase_order_placed_by_a_c;
