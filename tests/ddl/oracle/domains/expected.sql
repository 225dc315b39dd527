-- ============================================================
-- Project : Generator options
-- Model   : focused
-- Author  : Dravelin examples
-- Company : 
-- Version : 1.0
-- Created : 2024-03-01
-- Modified: 2024-03-01
-- Platform: Oracle 19c and later
-- ============================================================

CREATE TABLE dept (
   region_code CHAR(2) NOT NULL,
   dept_no NUMBER(5) NOT NULL,
   dept_name VARCHAR2(60) NOT NULL,
   budget DECIMAL(12,2) DEFAULT 0 NOT NULL,
   CONSTRAINT ck_dept_budget CHECK (budget >= 0)
);

CREATE TABLE team (
   team_no NUMBER(5) NOT NULL,
   team_name VARCHAR2(60) NOT NULL,
   region_code CHAR(2) NOT NULL,
   dept_no NUMBER(5) NOT NULL
);

CREATE TABLE grade (
   grade_code CHAR(3) NOT NULL,
   grade_name VARCHAR2(60) NOT NULL
);

CREATE TABLE staff_member (
   member_id NUMBER(10) NOT NULL,
   last_name VARCHAR2(60) NOT NULL,
   hired_on DATE NOT NULL,
   modified_at TIMESTAMP,
   weekly_hours NUMBER(5) DEFAULT 40 NOT NULL,
   team_no NUMBER(5),
   region_code CHAR(2),
   dept_no NUMBER(5),
   grade_code CHAR(3) DEFAULT 'STD' NOT NULL,
   CONSTRAINT ck_staff_member_hours CHECK (weekly_hours BETWEEN 1 AND 60)
);

CREATE TABLE project (
   project_id NUMBER(10) NOT NULL,
   title VARCHAR2(60) NOT NULL,
   state CHAR(1) DEFAULT 'O' NOT NULL,
   region_code CHAR(2) NOT NULL,
   dept_no NUMBER(5) NOT NULL,
   CONSTRAINT ck_project_state CHECK (state IN ('O', 'C'))
);

