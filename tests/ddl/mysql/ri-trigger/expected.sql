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
   CONSTRAINT pk_dept PRIMARY KEY (region_code, dept_no),
   CONSTRAINT ck_dept_budget CHECK (budget >= 0)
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

ALTER TABLE staff_member ADD CONSTRAINT fk_team_staff FOREIGN KEY (team_no,region_code,dept_no)
   REFERENCES team (team_no,region_code,dept_no);
ALTER TABLE staff_member ADD CONSTRAINT fk_staff_grade FOREIGN KEY (grade_code)
   REFERENCES grade (grade_code);
ALTER TABLE project ADD CONSTRAINT fk_dept_project FOREIGN KEY (region_code,dept_no)
   REFERENCES dept (region_code,dept_no);

DELIMITER //
CREATE TRIGGER dept_ri_bu BEFORE UPDATE ON dept FOR EACH ROW
BEGIN
  IF NOT (OLD.region_code <=> NEW.region_code AND OLD.dept_no <=> NEW.dept_no)
     AND EXISTS (SELECT 1 FROM project WHERE region_code = OLD.region_code AND dept_no = OLD.dept_no) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'dept_project: project rows refer to the dept row';
  END IF;
END
//

CREATE TRIGGER dept_ri_au AFTER UPDATE ON dept FOR EACH ROW
BEGIN
  IF NOT (OLD.region_code <=> NEW.region_code AND OLD.dept_no <=> NEW.dept_no) THEN
    UPDATE team SET region_code = NEW.region_code, dept_no = NEW.dept_no WHERE region_code = OLD.region_code AND dept_no = OLD.dept_no;
  END IF;
END
//

CREATE TRIGGER dept_ri_bd BEFORE DELETE ON dept FOR EACH ROW
BEGIN
  DELETE FROM team WHERE region_code = OLD.region_code AND dept_no = OLD.dept_no;
  IF EXISTS (SELECT 1 FROM project WHERE region_code = OLD.region_code AND dept_no = OLD.dept_no) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'dept_project: project rows refer to the dept row';
  END IF;
END
//

CREATE TRIGGER team_ri_bi BEFORE INSERT ON team FOR EACH ROW
BEGIN
  IF NEW.region_code IS NOT NULL AND NEW.dept_no IS NOT NULL
     AND NOT EXISTS (SELECT 1 FROM dept WHERE region_code = NEW.region_code AND dept_no = NEW.dept_no) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'dept_team: no dept row for the new team row';
  END IF;
END
//

CREATE TRIGGER team_ri_bu BEFORE UPDATE ON team FOR EACH ROW
BEGIN
  IF NOT (OLD.region_code <=> NEW.region_code AND OLD.dept_no <=> NEW.dept_no)
     AND NEW.region_code IS NOT NULL AND NEW.dept_no IS NOT NULL
     AND NOT EXISTS (SELECT 1 FROM dept WHERE region_code = NEW.region_code AND dept_no = NEW.dept_no) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'dept_team: no dept row for the changed team row';
  END IF;
  IF NOT (OLD.team_no <=> NEW.team_no AND OLD.region_code <=> NEW.region_code AND OLD.dept_no <=> NEW.dept_no) THEN
    UPDATE staff_member SET team_no = NULL, region_code = NULL, dept_no = NULL WHERE team_no = OLD.team_no AND region_code = OLD.region_code AND dept_no = OLD.dept_no;
  END IF;
END
//

CREATE TRIGGER team_ri_bd BEFORE DELETE ON team FOR EACH ROW
BEGIN
  UPDATE staff_member SET team_no = NULL, region_code = NULL, dept_no = NULL WHERE team_no = OLD.team_no AND region_code = OLD.region_code AND dept_no = OLD.dept_no;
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

CREATE TRIGGER project_ri_bi BEFORE INSERT ON project FOR EACH ROW
BEGIN
  IF NEW.region_code IS NOT NULL AND NEW.dept_no IS NOT NULL
     AND NOT EXISTS (SELECT 1 FROM dept WHERE region_code = NEW.region_code AND dept_no = NEW.dept_no) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'dept_project: no dept row for the new project row';
  END IF;
END
//

CREATE TRIGGER project_ri_bu BEFORE UPDATE ON project FOR EACH ROW
BEGIN
  IF NOT (OLD.region_code <=> NEW.region_code AND OLD.dept_no <=> NEW.dept_no)
     AND NEW.region_code IS NOT NULL AND NEW.dept_no IS NOT NULL
     AND NOT EXISTS (SELECT 1 FROM dept WHERE region_code = NEW.region_code AND dept_no = NEW.dept_no) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'dept_project: no dept row for the changed project row';
  END IF;
END
//

DELIMITER ;

