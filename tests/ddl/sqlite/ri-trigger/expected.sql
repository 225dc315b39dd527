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
   CONSTRAINT pk_dept PRIMARY KEY (region_code, dept_no),
   CONSTRAINT ck_dept_budget CHECK (budget >= 0)
);

CREATE TABLE team (
   team_no SMALLINT NOT NULL,
   team_name VARCHAR(60) NOT NULL,
   region_code CHARACTER(2) NOT NULL,
   dept_no SMALLINT NOT NULL,
   CONSTRAINT pk_team PRIMARY KEY (team_no, region_code, dept_no),
   CONSTRAINT fk_dept_team FOREIGN KEY (region_code,dept_no)
      REFERENCES dept (region_code,dept_no)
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
      REFERENCES team (team_no,region_code,dept_no),
   CONSTRAINT fk_staff_grade FOREIGN KEY (grade_code)
      REFERENCES grade (grade_code)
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
      REFERENCES dept (region_code,dept_no)
);

CREATE TRIGGER dept_ri_bu BEFORE UPDATE ON dept FOR EACH ROW
BEGIN
  SELECT RAISE(ABORT, 'dept_project: project rows refer to the dept row')
   WHERE NOT (OLD.region_code IS NEW.region_code AND OLD.dept_no IS NEW.dept_no)
     AND EXISTS (SELECT 1 FROM project WHERE region_code = OLD.region_code AND dept_no = OLD.dept_no);
END;

CREATE TRIGGER dept_ri_au AFTER UPDATE ON dept FOR EACH ROW
BEGIN
  UPDATE team SET region_code = NEW.region_code, dept_no = NEW.dept_no
   WHERE NOT (OLD.region_code IS NEW.region_code AND OLD.dept_no IS NEW.dept_no) AND region_code = OLD.region_code AND dept_no = OLD.dept_no;
END;

CREATE TRIGGER dept_ri_bd BEFORE DELETE ON dept FOR EACH ROW
BEGIN
  DELETE FROM team WHERE region_code = OLD.region_code AND dept_no = OLD.dept_no;
  SELECT RAISE(ABORT, 'dept_project: project rows refer to the dept row')
   WHERE EXISTS (SELECT 1 FROM project WHERE region_code = OLD.region_code AND dept_no = OLD.dept_no);
END;

CREATE TRIGGER team_ri_bi BEFORE INSERT ON team FOR EACH ROW
BEGIN
  SELECT RAISE(ABORT, 'dept_team: no dept row for the new team row')
   WHERE NEW.region_code IS NOT NULL AND NEW.dept_no IS NOT NULL
     AND NOT EXISTS (SELECT 1 FROM dept WHERE region_code = NEW.region_code AND dept_no = NEW.dept_no);
END;

CREATE TRIGGER team_ri_bu BEFORE UPDATE ON team FOR EACH ROW
BEGIN
  SELECT RAISE(ABORT, 'dept_team: no dept row for the changed team row')
   WHERE NOT (OLD.region_code IS NEW.region_code AND OLD.dept_no IS NEW.dept_no)
     AND NEW.region_code IS NOT NULL AND NEW.dept_no IS NOT NULL
     AND NOT EXISTS (SELECT 1 FROM dept WHERE region_code = NEW.region_code AND dept_no = NEW.dept_no);
  UPDATE staff_member SET team_no = NULL, region_code = NULL, dept_no = NULL
   WHERE NOT (OLD.team_no IS NEW.team_no AND OLD.region_code IS NEW.region_code AND OLD.dept_no IS NEW.dept_no) AND team_no = OLD.team_no AND region_code = OLD.region_code AND dept_no = OLD.dept_no;
END;

CREATE TRIGGER team_ri_bd BEFORE DELETE ON team FOR EACH ROW
BEGIN
  UPDATE staff_member SET team_no = NULL, region_code = NULL, dept_no = NULL WHERE team_no = OLD.team_no AND region_code = OLD.region_code AND dept_no = OLD.dept_no;
END;

CREATE TRIGGER grade_ri_bu BEFORE UPDATE ON grade FOR EACH ROW
BEGIN
  UPDATE staff_member SET grade_code = 'STD'
   WHERE NOT (OLD.grade_code IS NEW.grade_code) AND grade_code = OLD.grade_code;
END;

CREATE TRIGGER grade_ri_bd BEFORE DELETE ON grade FOR EACH ROW
BEGIN
  UPDATE staff_member SET grade_code = 'STD' WHERE grade_code = OLD.grade_code;
END;

CREATE TRIGGER project_ri_bi BEFORE INSERT ON project FOR EACH ROW
BEGIN
  SELECT RAISE(ABORT, 'dept_project: no dept row for the new project row')
   WHERE NEW.region_code IS NOT NULL AND NEW.dept_no IS NOT NULL
     AND NOT EXISTS (SELECT 1 FROM dept WHERE region_code = NEW.region_code AND dept_no = NEW.dept_no);
END;

CREATE TRIGGER project_ri_bu BEFORE UPDATE ON project FOR EACH ROW
BEGIN
  SELECT RAISE(ABORT, 'dept_project: no dept row for the changed project row')
   WHERE NOT (OLD.region_code IS NEW.region_code AND OLD.dept_no IS NEW.dept_no)
     AND NEW.region_code IS NOT NULL AND NEW.dept_no IS NOT NULL
     AND NOT EXISTS (SELECT 1 FROM dept WHERE region_code = NEW.region_code AND dept_no = NEW.dept_no);
END;

