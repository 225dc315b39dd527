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

alter database set default character set UTF8;
commit;
create domain d_amount as DECIMAL(12,2) default 0 check (VALUE >= 0);
create domain d_label as VARCHAR(60);

create table dept (
    region_code CHAR(2) not null,
    dept_no SMALLINT not null,
    dept_name d_label not null,
    budget d_amount not null
);

create table team (
    team_no SMALLINT not null,
    team_name d_label not null,
    region_code CHAR(2) not null,
    dept_no SMALLINT not null
);

create table grade (
    grade_code CHAR(3) not null,
    grade_name d_label not null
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
    grade_code CHAR(3) default 'STD' not null
);

create table project (
    project_id INTEGER not null,
    title d_label not null,
    state CHAR(1) default 'O' not null constraint ck_project_state check (state IN ('O', 'C')),
    region_code CHAR(2) not null,
    dept_no SMALLINT not null
);

