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

create domain d_amount as decimal(12,2) default 0 check (value >= 0);
create domain d_label as varchar(60);

create table dept (
  region_code char(2) not null,
  dept_no smallint not null,
  dept_name d_label not null,
  budget d_amount not null
);

create table team (
  team_no smallint not null,
  team_name d_label not null,
  region_code char(2) not null,
  dept_no smallint not null
);

create table grade (
  grade_code char(3) not null,
  grade_name d_label not null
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
  grade_code char(3) default 'STD' not null
);

create table project (
  project_id integer not null,
  title d_label not null,
  state char(1) default 'O' not null constraint ck_project_state check (state IN ('O', 'C')),
  region_code char(2) not null,
  dept_no smallint not null
);

