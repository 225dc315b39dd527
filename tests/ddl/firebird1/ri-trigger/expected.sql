-- ============================================================
-- Project : Generator options
-- Model   : focused
-- Author  : Dravelin examples
-- Company : 
-- Version : 1.0
-- Created : 2024-03-01
-- Modified: 2024-03-01
-- Platform: InterBase 6 / Firebird, dialect 1
-- ============================================================

alter database set default character set UTF8;
commit;
create table dept (
    region_code CHAR(2) not null,
    dept_no SMALLINT not null,
    dept_name VARCHAR(60) not null,
    budget DECIMAL(12,2) default 0 not null constraint ck_dept_budget check (budget >= 0),
    constraint pk_dept primary key (region_code, dept_no)
);

create table team (
    team_no SMALLINT not null,
    team_name VARCHAR(60) not null,
    region_code CHAR(2) not null,
    dept_no SMALLINT not null,
    constraint pk_team primary key (team_no, region_code, dept_no)
);

create table grade (
    grade_code CHAR(3) not null,
    grade_name VARCHAR(60) not null,
    constraint pk_grade primary key (grade_code)
);

create table staff_member (
    member_id INTEGER not null,
    last_name VARCHAR(60) not null,
    hired_on DATE not null,
    modified_at DATE,
    weekly_hours SMALLINT default 40 not null constraint ck_staff_member_hours check (weekly_hours BETWEEN 1 AND 60),
    team_no SMALLINT,
    region_code CHAR(2),
    dept_no SMALLINT,
    grade_code CHAR(3) default 'STD' not null,
    constraint pk_staff_member primary key (member_id)
);

create table project (
    project_id INTEGER not null,
    title VARCHAR(60) not null,
    state CHAR(1) default 'O' not null constraint ck_project_state check (state IN ('O', 'C')),
    region_code CHAR(2) not null,
    dept_no SMALLINT not null,
    constraint pk_project primary key (project_id)
);

alter table dept add constraint ak_dept_name unique (dept_name);


create or alter exception E_REFERENTIAL_INTEGRITY 'Referential integrity violation';
set term ^ ;

create trigger TPU_dept for dept active after update position 0 as
begin
  /* dept_team: team */
  if (new.region_code is distinct from old.region_code or new.dept_no is distinct from old.dept_no) then
    update team set region_code = new.region_code, dept_no = new.dept_no
      where region_code = old.region_code and dept_no = old.dept_no;
  /* dept_project: project */
  if (new.region_code is distinct from old.region_code or new.dept_no is distinct from old.dept_no) then
    if (exists(select 1 from project where region_code = old.region_code and dept_no = old.dept_no)) then
      exception E_REFERENTIAL_INTEGRITY 'Cannot change dept: project rows refer to it (dept_project)';
end^

create trigger TPD_dept for dept active after delete position 0 as
begin
  /* dept_team: team */
  delete from team where region_code = old.region_code and dept_no = old.dept_no;
  /* dept_project: project */
  if (exists(select 1 from project where region_code = old.region_code and dept_no = old.dept_no)) then
    exception E_REFERENTIAL_INTEGRITY 'Cannot delete from dept: project rows refer to it (dept_project)';
end^

create trigger TPU_team for team active after update position 0 as
begin
  /* team_staff: staff_member */
  if (new.team_no is distinct from old.team_no or new.region_code is distinct from old.region_code or new.dept_no is distinct from old.dept_no) then
    update staff_member set team_no = null, region_code = null, dept_no = null
      where team_no = old.team_no and region_code = old.region_code and dept_no = old.dept_no;
end^

create trigger TPD_team for team active after delete position 0 as
begin
  /* team_staff: staff_member */
  update staff_member set team_no = null, region_code = null, dept_no = null
    where team_no = old.team_no and region_code = old.region_code and dept_no = old.dept_no;
end^

create trigger TCI_team for team active before insert position 0 as
begin
  /* dept_team: dept */
  if (new.region_code is not null and new.dept_no is not null and
      not exists(select 1 from dept where region_code = new.region_code and dept_no = new.dept_no)) then
    exception E_REFERENTIAL_INTEGRITY 'No dept row for the new team row (dept_team)';
end^

create trigger TCU_team for team active before update position 0 as
begin
  /* dept_team: dept */
  if (new.region_code is not null and new.dept_no is not null and
      not exists(select 1 from dept where region_code = new.region_code and dept_no = new.dept_no)) then
    exception E_REFERENTIAL_INTEGRITY 'No dept row for the changed team row (dept_team)';
end^

create trigger TPU_grade for grade active after update position 0 as
begin
  /* staff_grade: staff_member */
  if (new.grade_code is distinct from old.grade_code) then
    update staff_member set grade_code = 'STD'
      where grade_code = old.grade_code;
end^

create trigger TPD_grade for grade active after delete position 0 as
begin
  /* staff_grade: staff_member */
  update staff_member set grade_code = 'STD'
    where grade_code = old.grade_code;
end^

create trigger TCI_project for project active before insert position 0 as
begin
  /* dept_project: dept */
  if (new.region_code is not null and new.dept_no is not null and
      not exists(select 1 from dept where region_code = new.region_code and dept_no = new.dept_no)) then
    exception E_REFERENTIAL_INTEGRITY 'No dept row for the new project row (dept_project)';
end^

create trigger TCU_project for project active before update position 0 as
begin
  /* dept_project: dept */
  if (new.region_code is not null and new.dept_no is not null and
      not exists(select 1 from dept where region_code = new.region_code and dept_no = new.dept_no)) then
    exception E_REFERENTIAL_INTEGRITY 'No dept row for the changed project row (dept_project)';
end^
set term ; ^

set term ^ ;

CREATE TRIGGER trg_staff_member_touch FOR staff_member ACTIVE BEFORE UPDATE POSITION 0
AS
BEGIN
  NEW.modified_at = CURRENT_TIMESTAMP;
END^
set term ; ^

