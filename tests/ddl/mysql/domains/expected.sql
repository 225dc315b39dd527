-- ============================================================
-- Project : Generator options
-- Model   : focused
-- Author  : Dravelin examples
-- Company : 
-- Version : 1.0
-- Created : 2024-03-01
-- Modified: 2024-03-01
-- Platform: MySQL 8 / MariaDB 10.6 and later
-- ============================================================

CREATE TABLE dept (
   region_code char(2) NOT NULL,
   dept_no smallint NOT NULL,
   dept_name varchar(60) NOT NULL,
   budget decimal(12,2) NOT NULL DEFAULT 0,
   CONSTRAINT ck_dept_budget CHECK (budget >= 0)
) DEFAULT CHARSET=utf8mb4;

CREATE TABLE team (
   team_no smallint NOT NULL,
   team_name varchar(60) NOT NULL,
   region_code char(2) NOT NULL,
   dept_no smallint NOT NULL
) DEFAULT CHARSET=utf8mb4;

CREATE TABLE grade (
   grade_code char(3) NOT NULL,
   grade_name varchar(60) NOT NULL
) DEFAULT CHARSET=utf8mb4;

CREATE TABLE staff_member (
   member_id int NOT NULL,
   last_name varchar(60) NOT NULL,
   hired_on date NOT NULL,
   modified_at datetime,
   weekly_hours smallint NOT NULL DEFAULT 40,
   team_no smallint,
   region_code char(2),
   dept_no smallint,
   grade_code char(3) NOT NULL DEFAULT 'STD',
   CONSTRAINT ck_staff_member_hours CHECK (weekly_hours BETWEEN 1 AND 60)
) DEFAULT CHARSET=utf8mb4;

CREATE TABLE project (
   project_id int NOT NULL,
   title varchar(60) NOT NULL,
   state char(1) NOT NULL DEFAULT 'O',
   region_code char(2) NOT NULL,
   dept_no smallint NOT NULL,
   CONSTRAINT ck_project_state CHECK (state IN ('O', 'C'))
) DEFAULT CHARSET=utf8mb4;

