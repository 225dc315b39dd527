-- The foreign key cascades, refuses orphans, the check refuses, the trigger fills in.
--@ ok
insert into dept (id, code, name) values (1, 'A', 'first');
insert into emp (dept_id) values (1);
--@ expect 1
select count(*) from emp where salary = 0 and dept_id = 1;
--@ fails
insert into emp (dept_id) values (99);
--@ fails
insert into dept (id, code, name) values (2, 'B', '');
--@ ok
delete from dept where id = 1;
--@ expect 0
select count(*) from emp;
