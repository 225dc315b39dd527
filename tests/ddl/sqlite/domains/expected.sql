-- ============================================================
-- Project : Generator options
-- Model   : focused
-- Author  : Dravelin examples
-- Company : 
-- Version : 1.0
-- Created : 2024-03-01
-- Modified: 2024-03-01
-- Platform: SQLite 3
-- ============================================================

CREATE TABLE dept (
   region_code CHARACTER(2) NOT NULL,
   dept_no SMALLINT NOT NULL,
   dept_name VARCHAR(60) NOT NULL,
   budget DECIMAL(12,2) NOT NULL DEFAULT 0,
   CONSTRAINT ck_dept_budget CHECK (budget >= 0)
);

CREATE TABLE team (
   team_no SMALLINT NOT NULL,
   team_name VARCHAR(60) NOT NULL,
   region_code CHARACTER(2) NOT NULL,
   dept_no SMALLINT NOT NULL
);

CREATE TABLE grade (
   grade_code CHARACTER(3) NOT NULL,
   grade_name VARCHAR(60) NOT NULL
);

CREATE TABLE staff_member (
   member_id INTEGER NOT NULL,
   last_name VARCHAR(60) NOT NULL,
   hired_on DATE NOT NULL,
   modified_at DATETIME,
   weekly_hours SMALLINT NOT NULL DEFAULT 40,
   team_no SMALLINT,
   region_code CHARACTER(2),
   dept_no SMALLINT,
   grade_code CHARACTER(3) NOT NULL DEFAULT 'STD',
   CONSTRAINT ck_staff_member_hours CHECK (weekly_hours BETWEEN 1 AND 60)
);

CREATE TABLE project (
   project_id INTEGER NOT NULL,
   title VARCHAR(60) NOT NULL,
   state CHARACTER(1) NOT NULL DEFAULT 'O',
   region_code CHARACTER(2) NOT NULL,
   dept_no SMALLINT NOT NULL,
   CONSTRAINT ck_project_state CHECK (state IN ('O', 'C'))
);

