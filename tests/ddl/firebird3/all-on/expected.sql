-- ============================================================
-- Project : Generator options
-- Model   : focused
-- Author  : Dravelin examples
-- Company : 
-- Version : 1.0
-- Created : 2024-03-01
-- Modified: 2024-03-01
-- Platform: Firebird 3 and later, dialect 3
-- ============================================================

-- focused model: script before

alter database set default character set UTF8;
commit;
set term ^ ;
execute block as
  declare variable c varchar(63);
begin
  if (exists(select 1 from rdb$relations where rdb$relation_name = 'V_TEAM_MEMBER')) then
    execute statement 'drop view v_team_member';
  if (exists(select 1 from rdb$procedures where rdb$procedure_name = 'CLOSE_PROJECT')) then
    execute statement 'drop procedure close_project';
  if (exists(select 1 from rdb$triggers where rdb$trigger_name = 'TRG_STAFF_MEMBER_TOUCH')) then
    execute statement 'drop trigger trg_staff_member_touch';
  for select trim(rdb$trigger_name) from rdb$triggers
      where rdb$trigger_name in ('TPU_DEPT', 'TPD_DEPT', 'TCI_DEPT', 'TCU_DEPT') into :c do
    execute statement 'drop trigger ' || c;
  for select trim(rdb$trigger_name) from rdb$triggers
      where rdb$trigger_name in ('TPU_TEAM', 'TPD_TEAM', 'TCI_TEAM', 'TCU_TEAM') into :c do
    execute statement 'drop trigger ' || c;
  for select trim(rdb$trigger_name) from rdb$triggers
      where rdb$trigger_name in ('TPU_GRADE', 'TPD_GRADE', 'TCI_GRADE', 'TCU_GRADE') into :c do
    execute statement 'drop trigger ' || c;
  for select trim(rdb$trigger_name) from rdb$triggers
      where rdb$trigger_name in ('TPU_STAFF_MEMBER', 'TPD_STAFF_MEMBER', 'TCI_STAFF_MEMBER', 'TCU_STAFF_MEMBER') into :c do
    execute statement 'drop trigger ' || c;
  for select trim(rdb$trigger_name) from rdb$triggers
      where rdb$trigger_name in ('TPU_PROJECT', 'TPD_PROJECT', 'TCI_PROJECT', 'TCU_PROJECT') into :c do
    execute statement 'drop trigger ' || c;
  if (exists(select 1 from rdb$indices where rdb$index_name = 'IX_STAFF_MEMBER_HIRED')) then
    execute statement 'drop index ix_staff_member_hired';
  for select trim(rdb$constraint_name) from rdb$relation_constraints
      where rdb$relation_name = 'DEPT' and rdb$constraint_type = 'FOREIGN KEY' into :c do
    execute statement 'alter table dept drop constraint ' || c;
  for select trim(rdb$constraint_name) from rdb$relation_constraints
      where rdb$relation_name = 'TEAM' and rdb$constraint_type = 'FOREIGN KEY' into :c do
    execute statement 'alter table team drop constraint ' || c;
  for select trim(rdb$constraint_name) from rdb$relation_constraints
      where rdb$relation_name = 'GRADE' and rdb$constraint_type = 'FOREIGN KEY' into :c do
    execute statement 'alter table grade drop constraint ' || c;
  for select trim(rdb$constraint_name) from rdb$relation_constraints
      where rdb$relation_name = 'STAFF_MEMBER' and rdb$constraint_type = 'FOREIGN KEY' into :c do
    execute statement 'alter table staff_member drop constraint ' || c;
  for select trim(rdb$constraint_name) from rdb$relation_constraints
      where rdb$relation_name = 'PROJECT' and rdb$constraint_type = 'FOREIGN KEY' into :c do
    execute statement 'alter table project drop constraint ' || c;
  if (exists(select 1 from rdb$relations where rdb$relation_name = 'DEPT')) then
    execute statement 'drop table dept';
  if (exists(select 1 from rdb$relations where rdb$relation_name = 'TEAM')) then
    execute statement 'drop table team';
  if (exists(select 1 from rdb$relations where rdb$relation_name = 'GRADE')) then
    execute statement 'drop table grade';
  if (exists(select 1 from rdb$relations where rdb$relation_name = 'STAFF_MEMBER')) then
    execute statement 'drop table staff_member';
  if (exists(select 1 from rdb$relations where rdb$relation_name = 'PROJECT')) then
    execute statement 'drop table project';
  if (exists(select 1 from rdb$fields where rdb$field_name = 'D_AMOUNT')) then
    execute statement 'drop domain d_amount';
  if (exists(select 1 from rdb$fields where rdb$field_name = 'D_LABEL')) then
    execute statement 'drop domain d_label';
end^
set term ; ^
commit;

create domain d_amount as DECIMAL(12,2) default 0 check (VALUE >= 0);
create domain d_label as VARCHAR(60);

create table dept (
    region_code CHAR(2) not null,
    dept_no SMALLINT not null,
    dept_name d_label not null,
    budget d_amount not null,
    constraint pk_dept primary key (region_code, dept_no)
);

create table team (
    team_no SMALLINT not null,
    team_name d_label not null,
    region_code CHAR(2) not null,
    dept_no SMALLINT not null,
    constraint pk_team primary key (team_no, region_code, dept_no)
);

create table grade (
    grade_code CHAR(3) not null,
    grade_name d_label not null,
    constraint pk_grade primary key (grade_code)
);

create table staff_member (
    member_id INTEGER not null,
    last_name d_label not null,
    hired_on DATE not null,
    modified_at TIMESTAMP,
    weekly_hours SMALLINT default 40 not null constraint ck_staff_member_hours check (weekly_hours BETWEEN 1 AND 60),
    team_no SMALLINT,
    region_code CHAR(2),
    dept_no SMALLINT,
    grade_code CHAR(3) default 'STD' not null,
    constraint pk_staff_member primary key (member_id)
);

create table project (
    project_id INTEGER not null,
    title d_label not null,
    state CHAR(1) default 'O' not null constraint ck_project_state check (state IN ('O', 'C')),
    region_code CHAR(2) not null,
    dept_no SMALLINT not null,
    constraint pk_project primary key (project_id)
);

alter table dept add constraint ak_dept_name unique (dept_name);

create descending index ix_staff_member_hired on staff_member (hired_on, last_name);

alter table team add constraint fk_dept_team foreign key (region_code,dept_no) references dept (region_code,dept_no) on update cascade on delete cascade;
alter table staff_member add constraint fk_team_staff foreign key (team_no,region_code,dept_no) references team (team_no,region_code,dept_no) on update set null on delete set null;
alter table staff_member add constraint fk_staff_grade foreign key (grade_code) references grade (grade_code) on update set default on delete set default;
alter table project add constraint fk_dept_project foreign key (region_code,dept_no) references dept (region_code,dept_no);


CREATE VIEW v_team_member AS
SELECT m.member_id, m.last_name, t.team_name
FROM staff_member m JOIN team t ON t.region_code = m.region_code
  AND t.dept_no = m.dept_no AND t.team_no = m.team_no;

set term ^ ;

CREATE PROCEDURE close_project (p_id INTEGER)
AS
BEGIN
  UPDATE project SET state = 'C' WHERE project_id = :p_id;
END^
set term ; ^

set term ^ ;

CREATE TRIGGER trg_staff_member_touch FOR staff_member ACTIVE BEFORE UPDATE POSITION 0
AS
BEGIN
  NEW.modified_at = CURRENT_TIMESTAMP;
END^
set term ; ^

set term ^ ;
execute block as
begin
  if (not exists(select 1 from rdb$roles where rdb$role_name = 'TEAM_LEAD')) then
    execute statement 'create role team_lead';
end^
set term ; ^
commit;

grant select, insert, update, delete on staff_member to team_lead;
grant select on v_team_member to team_lead;
grant execute on procedure close_project to team_lead;

grant team_lead to carol;

grant select on project to carol;


-- focused model: script after

