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

-- focused model: script before

PRAGMA foreign_keys = OFF;
DROP VIEW IF EXISTS v_team_member;
DROP TRIGGER IF EXISTS trg_staff_member_touch;
DROP TRIGGER IF EXISTS dept_ri_bi;
DROP TRIGGER IF EXISTS dept_ri_bu;
DROP TRIGGER IF EXISTS dept_ri_au;
DROP TRIGGER IF EXISTS dept_ri_bd;
DROP TRIGGER IF EXISTS team_ri_bi;
DROP TRIGGER IF EXISTS team_ri_bu;
DROP TRIGGER IF EXISTS team_ri_au;
DROP TRIGGER IF EXISTS team_ri_bd;
DROP TRIGGER IF EXISTS grade_ri_bi;
DROP TRIGGER IF EXISTS grade_ri_bu;
DROP TRIGGER IF EXISTS grade_ri_au;
DROP TRIGGER IF EXISTS grade_ri_bd;
DROP TRIGGER IF EXISTS staff_member_ri_bi;
DROP TRIGGER IF EXISTS staff_member_ri_bu;
DROP TRIGGER IF EXISTS staff_member_ri_au;
DROP TRIGGER IF EXISTS staff_member_ri_bd;
DROP TRIGGER IF EXISTS project_ri_bi;
DROP TRIGGER IF EXISTS project_ri_bu;
DROP TRIGGER IF EXISTS project_ri_au;
DROP TRIGGER IF EXISTS project_ri_bd;
DROP INDEX IF EXISTS ix_staff_member_hired;
DROP TABLE IF EXISTS dept;
DROP TABLE IF EXISTS team;
DROP TABLE IF EXISTS grade;
DROP TABLE IF EXISTS staff_member;
DROP TABLE IF EXISTS project;
PRAGMA foreign_keys = ON;

CREATE TABLE dept (
   region_code CHARACTER(2) NOT NULL,
   dept_no SMALLINT NOT NULL,
   dept_name VARCHAR(60) NOT NULL,
   budget DECIMAL(12,2) NOT NULL DEFAULT 0,
   CONSTRAINT pk_dept PRIMARY KEY (region_code, dept_no),
   CONSTRAINT ck_dept_budget CHECK (budget >= 0),
   CONSTRAINT ak_dept_name UNIQUE (dept_name)
);

CREATE TABLE team (
   team_no SMALLINT NOT NULL,
   team_name VARCHAR(60) NOT NULL,
   region_code CHARACTER(2) NOT NULL,
   dept_no SMALLINT NOT NULL,
   CONSTRAINT pk_team PRIMARY KEY (team_no, region_code, dept_no),
   CONSTRAINT fk_dept_team FOREIGN KEY (region_code,dept_no)
      REFERENCES dept (region_code,dept_no) ON DELETE CASCADE ON UPDATE CASCADE
);

CREATE TABLE grade (
   grade_code CHARACTER(3) NOT NULL,
   grade_name VARCHAR(60) NOT NULL,
   CONSTRAINT pk_grade PRIMARY KEY (grade_code)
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
   CONSTRAINT pk_staff_member PRIMARY KEY (member_id),
   CONSTRAINT ck_staff_member_hours CHECK (weekly_hours BETWEEN 1 AND 60),
   CONSTRAINT fk_team_staff FOREIGN KEY (team_no,region_code,dept_no)
      REFERENCES team (team_no,region_code,dept_no) ON DELETE SET NULL ON UPDATE SET NULL,
   CONSTRAINT fk_staff_grade FOREIGN KEY (grade_code)
      REFERENCES grade (grade_code) ON DELETE SET DEFAULT ON UPDATE SET DEFAULT
);

CREATE TABLE project (
   project_id INTEGER NOT NULL,
   title VARCHAR(60) NOT NULL,
   state CHARACTER(1) NOT NULL DEFAULT 'O',
   region_code CHARACTER(2) NOT NULL,
   dept_no SMALLINT NOT NULL,
   CONSTRAINT pk_project PRIMARY KEY (project_id),
   CONSTRAINT ck_project_state CHECK (state IN ('O', 'C')),
   CONSTRAINT fk_dept_project FOREIGN KEY (region_code,dept_no)
      REFERENCES dept (region_code,dept_no) ON DELETE RESTRICT ON UPDATE RESTRICT
);

CREATE INDEX ix_staff_member_hired ON staff_member (hired_on DESC, last_name);

CREATE VIEW v_team_member AS
SELECT m.member_id, m.last_name, t.team_name
FROM staff_member m JOIN team t ON t.region_code = m.region_code
  AND t.dept_no = m.dept_no AND t.team_no = m.team_no;

CREATE TRIGGER trg_staff_member_touch AFTER UPDATE ON staff_member FOR EACH ROW
  WHEN NEW.modified_at IS OLD.modified_at
BEGIN
  UPDATE staff_member SET modified_at = CURRENT_TIMESTAMP WHERE member_id = NEW.member_id;
END;


-- focused model: script after

