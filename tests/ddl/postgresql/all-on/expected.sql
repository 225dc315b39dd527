-- ============================================================
-- Project : Generator options
-- Model   : focused
-- Author  : Dravelin examples
-- Company : 
-- Version : 1.0
-- Created : 2024-03-01
-- Modified: 2024-03-01
-- Platform: PostgreSQL 13 and later
-- ============================================================

-- focused model: script before

drop view if exists v_team_member cascade;

drop routine if exists close_project cascade;

do $$
declare
  r record;
begin
  for r in select t.tgname, t.tgrelid::regclass as tbl from pg_trigger t
    where t.tgname = 'trg_staff_member_touch' and not t.tgisinternal loop
    execute format('drop trigger %I on %s', r.tgname, r.tbl);
  end loop;
end $$;

drop function if exists tr_pd_fk_dept_team() cascade;
drop function if exists tr_pu_fk_dept_team() cascade;
drop function if exists tr_pd_fk_dept_project() cascade;
drop function if exists tr_pu_fk_dept_project() cascade;
drop function if exists tr_pd_fk_team_staff() cascade;
drop function if exists tr_pu_fk_team_staff() cascade;
drop function if exists tr_c_fk_dept_team() cascade;
drop function if exists tr_pd_fk_staff_grade() cascade;
drop function if exists tr_pu_fk_staff_grade() cascade;
drop function if exists tr_c_fk_dept_project() cascade;

drop index if exists ix_staff_member_hired;

drop table if exists dept cascade;
drop table if exists team cascade;
drop table if exists grade cascade;
drop table if exists staff_member cascade;
drop table if exists project cascade;

drop domain if exists d_amount cascade;
drop domain if exists d_label cascade;

create domain d_amount as decimal(12,2) default 0 check (value >= 0);
create domain d_label as varchar(60);

create table dept (
  region_code char(2) not null,
  dept_no smallint not null,
  dept_name d_label not null,
  budget d_amount not null,
  constraint pk_dept primary key (region_code, dept_no),
  constraint ak_dept_name unique (dept_name)
);

create table team (
  team_no smallint not null,
  team_name d_label not null,
  region_code char(2) not null,
  dept_no smallint not null,
  constraint pk_team primary key (team_no, region_code, dept_no)
);

create table grade (
  grade_code char(3) not null,
  grade_name d_label not null,
  constraint pk_grade primary key (grade_code)
);

create table staff_member (
  member_id integer not null,
  last_name d_label not null,
  hired_on date not null,
  modified_at timestamp,
  weekly_hours smallint default 40 not null constraint ck_staff_member_hours check (weekly_hours BETWEEN 1 AND 60),
  team_no smallint,
  region_code char(2),
  dept_no smallint,
  grade_code char(3) default 'STD' not null,
  constraint pk_staff_member primary key (member_id)
);

create table project (
  project_id integer not null,
  title d_label not null,
  state char(1) default 'O' not null constraint ck_project_state check (state IN ('O', 'C')),
  region_code char(2) not null,
  dept_no smallint not null,
  constraint pk_project primary key (project_id)
);

create index ix_staff_member_hired on staff_member (hired_on desc, last_name desc);

alter table team add constraint fk_dept_team foreign key (region_code,dept_no) references dept (region_code,dept_no) on update cascade on delete cascade;
alter table staff_member add constraint fk_team_staff foreign key (team_no,region_code,dept_no) references team (team_no,region_code,dept_no) on update set null on delete set null;
alter table staff_member add constraint fk_staff_grade foreign key (grade_code) references grade (grade_code) on update set default on delete set default;
alter table project add constraint fk_dept_project foreign key (region_code,dept_no) references dept (region_code,dept_no) on update restrict on delete restrict;

CREATE VIEW v_team_member AS
SELECT m.member_id, m.last_name, t.team_name
FROM staff_member m JOIN team t ON t.region_code = m.region_code
  AND t.dept_no = m.dept_no AND t.team_no = m.team_no;

CREATE OR REPLACE PROCEDURE close_project(p_id INTEGER)
LANGUAGE sql
AS $$
  UPDATE project SET state = 'C' WHERE project_id = p_id
$$;

CREATE OR REPLACE FUNCTION trg_staff_member_touch_fn() RETURNS trigger AS $$
BEGIN
  NEW.modified_at := CURRENT_TIMESTAMP;
  RETURN NEW;
END;
$$ LANGUAGE plpgsql;
CREATE TRIGGER trg_staff_member_touch BEFORE UPDATE ON staff_member
  FOR EACH ROW EXECUTE FUNCTION trg_staff_member_touch_fn();

do $$ begin create role team_lead; exception when duplicate_object then null; end $$;
do $$ begin create role carol login; exception when duplicate_object then null; end $$;

grant team_lead to carol;

grant select, insert, update, delete on staff_member to team_lead;
grant select on v_team_member to team_lead;
grant execute on routine close_project to team_lead;

grant select on project to carol;


-- focused model: script after

