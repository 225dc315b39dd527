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

-- focused model: script before

SET FOREIGN_KEY_CHECKS = 0;
DROP VIEW IF EXISTS v_team_member;
DROP PROCEDURE IF EXISTS close_project;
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
ALTER TABLE IF EXISTS staff_member DROP INDEX IF EXISTS ix_staff_member_hired;
DROP TABLE IF EXISTS dept;
DROP TABLE IF EXISTS team;
DROP TABLE IF EXISTS grade;
DROP TABLE IF EXISTS staff_member;
DROP TABLE IF EXISTS project;
SET FOREIGN_KEY_CHECKS = 1;

CREATE TABLE dept (
   region_code char(2) NOT NULL,
   dept_no smallint NOT NULL,
   dept_name varchar(60) NOT NULL,
   budget decimal(12,2) NOT NULL DEFAULT 0,
   CONSTRAINT pk_dept PRIMARY KEY (region_code, dept_no),
   CONSTRAINT ck_dept_budget CHECK (budget >= 0),
   CONSTRAINT ak_dept_name UNIQUE (dept_name)
) DEFAULT CHARSET=utf8mb4;

CREATE TABLE team (
   team_no smallint NOT NULL,
   team_name varchar(60) NOT NULL,
   region_code char(2) NOT NULL,
   dept_no smallint NOT NULL,
   CONSTRAINT pk_team PRIMARY KEY (team_no, region_code, dept_no)
) DEFAULT CHARSET=utf8mb4;

CREATE TABLE grade (
   grade_code char(3) NOT NULL,
   grade_name varchar(60) NOT NULL,
   CONSTRAINT pk_grade PRIMARY KEY (grade_code)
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
   CONSTRAINT pk_staff_member PRIMARY KEY (member_id),
   CONSTRAINT ck_staff_member_hours CHECK (weekly_hours BETWEEN 1 AND 60)
) DEFAULT CHARSET=utf8mb4;

CREATE TABLE project (
   project_id int NOT NULL,
   title varchar(60) NOT NULL,
   state char(1) NOT NULL DEFAULT 'O',
   region_code char(2) NOT NULL,
   dept_no smallint NOT NULL,
   CONSTRAINT pk_project PRIMARY KEY (project_id),
   CONSTRAINT ck_project_state CHECK (state IN ('O', 'C'))
) DEFAULT CHARSET=utf8mb4;

ALTER TABLE team ADD CONSTRAINT fk_dept_team FOREIGN KEY (region_code,dept_no)
   REFERENCES dept (region_code,dept_no) ON DELETE CASCADE ON UPDATE CASCADE;
ALTER TABLE staff_member ADD CONSTRAINT fk_team_staff FOREIGN KEY (team_no,region_code,dept_no)
   REFERENCES team (team_no,region_code,dept_no) ON DELETE SET NULL ON UPDATE SET NULL;
ALTER TABLE staff_member ADD CONSTRAINT fk_staff_grade FOREIGN KEY (grade_code)
   REFERENCES grade (grade_code);
ALTER TABLE project ADD CONSTRAINT fk_dept_project FOREIGN KEY (region_code,dept_no)
   REFERENCES dept (region_code,dept_no) ON DELETE RESTRICT ON UPDATE RESTRICT;

CREATE INDEX ix_staff_member_hired ON staff_member (hired_on DESC, last_name);

CREATE VIEW v_team_member AS
SELECT m.member_id, m.last_name, t.team_name
FROM staff_member m JOIN team t ON t.region_code = m.region_code
  AND t.dept_no = m.dept_no AND t.team_no = m.team_no;

DELIMITER //
CREATE PROCEDURE close_project(IN p_id INTEGER)
BEGIN
  UPDATE project SET state = 'C' WHERE project_id = p_id;
END
//

CREATE TRIGGER grade_ri_bu BEFORE UPDATE ON grade FOR EACH ROW
BEGIN
  IF NOT (OLD.grade_code <=> NEW.grade_code) THEN
    UPDATE staff_member SET grade_code = 'STD' WHERE grade_code = OLD.grade_code;
  END IF;
END
//

CREATE TRIGGER grade_ri_bd BEFORE DELETE ON grade FOR EACH ROW
BEGIN
  UPDATE staff_member SET grade_code = 'STD' WHERE grade_code = OLD.grade_code;
END
//

CREATE TRIGGER trg_staff_member_touch BEFORE UPDATE ON staff_member FOR EACH ROW
  SET NEW.modified_at = CURRENT_TIMESTAMP
//

DELIMITER ;

CREATE ROLE IF NOT EXISTS team_lead;
CREATE USER IF NOT EXISTS carol;
GRANT team_lead TO carol;
GRANT SELECT, INSERT, UPDATE, DELETE ON staff_member TO team_lead;
GRANT SELECT ON v_team_member TO team_lead;
GRANT EXECUTE ON PROCEDURE close_project TO team_lead;
GRANT SELECT ON project TO carol;


-- focused model: script after

