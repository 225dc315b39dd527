create table dept (id integer not null, code varchar(10) not null, name varchar(40) default 'x',
  constraint pk_dept primary key (id), constraint uq_dept_code unique (code),
  constraint ck_dept_name check (name <> ''));
create table emp (id integer not null primary key, dept_id integer, salary numeric(12,2),
  constraint fk_emp_dept foreign key (dept_id) references dept (id) on delete cascade);
create descending index ix_emp_salary on emp (salary);
create view v_emp as select id, salary from emp;
set term ^;
create trigger tr_emp_bi for emp before insert as begin if (new.salary is null) then new.salary = 0; end^
create procedure p_count returns (n integer) as begin select count(*) from emp into :n; suspend; end^
set term ;^
create role manager;
grant select on emp to manager;
grant manager to public;
create user alice password 'x1';
grant select, update on dept to alice;
