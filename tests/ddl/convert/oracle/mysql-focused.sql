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
   CONSTRAINT pk_dept PRIMARY KEY (region_code, dept_no),
   CONSTRAINT ck_dept_budget CHECK (budget >= 0),
   CONSTRAINT ak_dept_name UNIQUE (dept_name)
);

CREATE TABLE team (
   team_no NUMBER(5) NOT NULL,
   team_name VARCHAR2(60) NOT NULL,
   region_code CHAR(2) NOT NULL,
   dept_no NUMBER(5) NOT NULL,
   CONSTRAINT pk_team PRIMARY KEY (team_no, region_code, dept_no)
);

CREATE TABLE grade (
   grade_code CHAR(3) NOT NULL,
   grade_name VARCHAR2(60) NOT NULL,
   CONSTRAINT pk_grade PRIMARY KEY (grade_code)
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
   CONSTRAINT pk_staff_member PRIMARY KEY (member_id),
   CONSTRAINT ck_staff_member_hours CHECK (weekly_hours BETWEEN 1 AND 60)
);

CREATE TABLE project (
   project_id NUMBER(10) NOT NULL,
   title VARCHAR2(60) NOT NULL,
   state CHAR(1) DEFAULT 'O' NOT NULL,
   region_code CHAR(2) NOT NULL,
   dept_no NUMBER(5) NOT NULL,
   CONSTRAINT pk_project PRIMARY KEY (project_id),
   CONSTRAINT ck_project_state CHECK (state IN ('O', 'C'))
);

ALTER TABLE team ADD CONSTRAINT fk_dept_team FOREIGN KEY (region_code,dept_no)
   REFERENCES dept (region_code,dept_no) ON DELETE CASCADE DEFERRABLE INITIALLY DEFERRED;
ALTER TABLE staff_member ADD CONSTRAINT fk_team_staff FOREIGN KEY (team_no,region_code,dept_no)
   REFERENCES team (team_no,region_code,dept_no) ON DELETE SET NULL;
ALTER TABLE staff_member ADD CONSTRAINT fk_staff_grade FOREIGN KEY (grade_code)
   REFERENCES grade (grade_code);
ALTER TABLE project ADD CONSTRAINT fk_dept_project FOREIGN KEY (region_code,dept_no)
   REFERENCES dept (region_code,dept_no);

CREATE INDEX ix_staff_member_hired ON staff_member (hired_on DESC, last_name);

