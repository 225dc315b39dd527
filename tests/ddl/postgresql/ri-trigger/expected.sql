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

create table dept (
  region_code char(2) not null,
  dept_no smallint not null,
  dept_name varchar(60) not null,
  budget decimal(12,2) default 0 not null constraint ck_dept_budget check (budget >= 0),
  constraint pk_dept primary key (region_code, dept_no),
  constraint ak_dept_name unique (dept_name)
);

create table team (
  team_no smallint not null,
  team_name varchar(60) not null,
  region_code char(2) not null,
  dept_no smallint not null,
  constraint pk_team primary key (team_no, region_code, dept_no)
);

create table grade (
  grade_code char(3) not null,
  grade_name varchar(60) not null,
  constraint pk_grade primary key (grade_code)
);

create table staff_member (
  member_id integer not null,
  last_name varchar(60) not null,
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
  title varchar(60) not null,
  state char(1) default 'O' not null constraint ck_project_state check (state IN ('O', 'C')),
  region_code char(2) not null,
  dept_no smallint not null,
  constraint pk_project primary key (project_id)
);

alter table team add constraint fk_dept_team foreign key (region_code,dept_no) references dept (region_code,dept_no)
  deferrable initially deferred;
alter table staff_member add constraint fk_team_staff foreign key (team_no,region_code,dept_no) references team (team_no,region_code,dept_no)
  deferrable initially deferred;
alter table staff_member add constraint fk_staff_grade foreign key (grade_code) references grade (grade_code)
  deferrable initially deferred;
alter table project add constraint fk_dept_project foreign key (region_code,dept_no) references dept (region_code,dept_no)
  deferrable initially deferred;

create or replace function tr_pd_fk_dept_team() returns trigger language plpgsql as $$
begin
  delete from team where region_code = old.region_code and dept_no = old.dept_no;
  return null;
end $$;
create trigger tr_pd_fk_dept_team after delete on dept
  for each row execute function tr_pd_fk_dept_team();

create or replace function tr_pu_fk_dept_team() returns trigger language plpgsql as $$
begin
  if old.region_code is distinct from new.region_code or old.dept_no is distinct from new.dept_no then
    update team set region_code = new.region_code, dept_no = new.dept_no where region_code = old.region_code and dept_no = old.dept_no;
  end if;
  return null;
end $$;
create trigger tr_pu_fk_dept_team after update on dept
  for each row execute function tr_pu_fk_dept_team();

create or replace function tr_pd_fk_dept_project() returns trigger language plpgsql as $$
begin
  if exists (select 1 from project where region_code = old.region_code and dept_no = old.dept_no) then
    raise exception 'fk_dept_project: project rows refer to the deleted dept row';
  end if;
  return null;
end $$;
create trigger tr_pd_fk_dept_project after delete on dept
  for each row execute function tr_pd_fk_dept_project();

create or replace function tr_pu_fk_dept_project() returns trigger language plpgsql as $$
begin
  if old.region_code is distinct from new.region_code or old.dept_no is distinct from new.dept_no then
    if exists (select 1 from project where region_code = old.region_code and dept_no = old.dept_no) then
      raise exception 'fk_dept_project: project rows refer to the changed dept key';
    end if;
  end if;
  return null;
end $$;
create trigger tr_pu_fk_dept_project after update on dept
  for each row execute function tr_pu_fk_dept_project();

create or replace function tr_pd_fk_team_staff() returns trigger language plpgsql as $$
begin
  update staff_member set team_no = null, region_code = null, dept_no = null where team_no = old.team_no and region_code = old.region_code and dept_no = old.dept_no;
  return null;
end $$;
create trigger tr_pd_fk_team_staff after delete on team
  for each row execute function tr_pd_fk_team_staff();

create or replace function tr_pu_fk_team_staff() returns trigger language plpgsql as $$
begin
  if old.team_no is distinct from new.team_no or old.region_code is distinct from new.region_code or old.dept_no is distinct from new.dept_no then
    update staff_member set team_no = null, region_code = null, dept_no = null where team_no = old.team_no and region_code = old.region_code and dept_no = old.dept_no;
  end if;
  return null;
end $$;
create trigger tr_pu_fk_team_staff after update on team
  for each row execute function tr_pu_fk_team_staff();

create or replace function tr_c_fk_dept_team() returns trigger language plpgsql as $$
begin
  if new.region_code is not null and new.dept_no is not null and not exists
    (select 1 from dept where region_code = new.region_code and dept_no = new.dept_no) then
    raise exception 'fk_dept_team: no dept row for the team row';
  end if;
  return new;
end $$;
create trigger tr_c_fk_dept_team before insert or update on team
  for each row execute function tr_c_fk_dept_team();

create or replace function tr_pd_fk_staff_grade() returns trigger language plpgsql as $$
begin
  update staff_member set grade_code = default where grade_code = old.grade_code;
  return null;
end $$;
create trigger tr_pd_fk_staff_grade after delete on grade
  for each row execute function tr_pd_fk_staff_grade();

create or replace function tr_pu_fk_staff_grade() returns trigger language plpgsql as $$
begin
  if old.grade_code is distinct from new.grade_code then
    update staff_member set grade_code = default where grade_code = old.grade_code;
  end if;
  return null;
end $$;
create trigger tr_pu_fk_staff_grade after update on grade
  for each row execute function tr_pu_fk_staff_grade();

create or replace function tr_c_fk_dept_project() returns trigger language plpgsql as $$
begin
  if new.region_code is not null and new.dept_no is not null and not exists
    (select 1 from dept where region_code = new.region_code and dept_no = new.dept_no) then
    raise exception 'fk_dept_project: no dept row for the project row';
  end if;
  return new;
end $$;
create trigger tr_c_fk_dept_project before insert or update on project
  for each row execute function tr_c_fk_dept_project();

