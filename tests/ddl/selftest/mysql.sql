create table dept (id integer not null, code varchar(10) not null, name varchar(40) default 'x',
  constraint pk_dept primary key (id), constraint uq_dept_code unique (code),
  constraint ck_dept_name check (name <> ''));
create table emp (id integer not null auto_increment primary key, dept_id integer, salary numeric(12,2),
  constraint fk_emp_dept foreign key (dept_id) references dept (id) on delete cascade);
create index ix_emp_salary on emp (salary desc);
create view v_emp as select id, salary from emp;
delimiter //
create trigger tr_emp_bi before insert on emp for each row
begin
  if new.salary is null then set new.salary = 0; end if;
end//
create procedure p_count() begin select count(*) from emp; end//
delimiter ;
create role manager;
grant select on emp to manager;
create user alice identified by 'x1';
grant manager to alice;
grant select, update on dept to alice;
grant execute on procedure p_count to alice;
