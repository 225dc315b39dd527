create table dept (id integer not null, code varchar(10) not null, name varchar(40) default 'x',
  constraint pk_dept primary key (id), constraint uq_dept_code unique (code),
  constraint ck_dept_name check (name <> ''));
create table emp (id integer primary key autoincrement, dept_id integer, salary numeric(12,2),
  constraint fk_emp_dept foreign key (dept_id) references dept (id) on delete cascade);
create index ix_emp_salary on emp (salary desc);
create view v_emp as select id, salary from emp;
create trigger tr_emp_bi after insert on emp for each row when new.salary is null
begin
  update emp set salary = 0 where id = new.id;
end;
