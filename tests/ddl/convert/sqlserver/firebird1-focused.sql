-- ============================================================
-- Project : Generator options
-- Model   : focused
-- Author  : Dravelin examples
-- Company : 
-- Version : 1.0
-- Created : 2024-03-01
-- Modified: 2024-03-01
-- Platform: Microsoft SQL Server 2016 and later
-- ============================================================

CREATE TABLE dept (
  region_code char(2) NOT NULL,
  dept_no smallint NOT NULL,
  dept_name varchar(60) NOT NULL,
  budget decimal(12,2) NOT NULL DEFAULT 0 CONSTRAINT ck_dept_budget CHECK (budget >= 0),
  CONSTRAINT pk_dept PRIMARY KEY (region_code, dept_no),
  CONSTRAINT ak_dept_name UNIQUE (dept_name)
);

CREATE TABLE team (
  team_no smallint NOT NULL,
  team_name varchar(60) NOT NULL,
  region_code char(2) NOT NULL,
  dept_no smallint NOT NULL,
  CONSTRAINT pk_team PRIMARY KEY (team_no, region_code, dept_no)
);

CREATE TABLE grade (
  grade_code char(3) NOT NULL,
  grade_name varchar(60) NOT NULL,
  CONSTRAINT pk_grade PRIMARY KEY (grade_code)
);

CREATE TABLE staff_member (
  member_id int NOT NULL,
  last_name varchar(60) NOT NULL,
  hired_on datetime2 NOT NULL,
  modified_at datetime2 NULL,
  weekly_hours smallint NOT NULL DEFAULT 40 CONSTRAINT ck_staff_member_hours CHECK (weekly_hours BETWEEN 1 AND 60),
  team_no smallint NULL,
  region_code char(2) NULL,
  dept_no smallint NULL,
  grade_code char(3) NOT NULL DEFAULT 'STD',
  CONSTRAINT pk_staff_member PRIMARY KEY (member_id)
);

CREATE TABLE project (
  project_id int NOT NULL,
  title varchar(60) NOT NULL,
  state char(1) NOT NULL DEFAULT 'O' CONSTRAINT ck_project_state CHECK (state IN ('O', 'C')),
  region_code char(2) NOT NULL,
  dept_no smallint NOT NULL,
  CONSTRAINT pk_project PRIMARY KEY (project_id)
);
GO

CREATE NONCLUSTERED INDEX ix_staff_member_hired ON staff_member (hired_on DESC, last_name DESC);
GO

ALTER TABLE team ADD CONSTRAINT fk_dept_team FOREIGN KEY (region_code,dept_no) REFERENCES dept (region_code,dept_no) ON UPDATE CASCADE ON DELETE CASCADE;
ALTER TABLE staff_member ADD CONSTRAINT fk_team_staff FOREIGN KEY (team_no,region_code,dept_no) REFERENCES team (team_no,region_code,dept_no) ON UPDATE SET NULL ON DELETE SET NULL;
ALTER TABLE staff_member ADD CONSTRAINT fk_staff_grade FOREIGN KEY (grade_code) REFERENCES grade (grade_code) ON UPDATE SET DEFAULT ON DELETE SET DEFAULT;
ALTER TABLE project ADD CONSTRAINT fk_dept_project FOREIGN KEY (region_code,dept_no) REFERENCES dept (region_code,dept_no);
GO

