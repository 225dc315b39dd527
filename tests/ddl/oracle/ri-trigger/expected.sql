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
   CONSTRAINT ck_dept_budget CHECK (budget >= 0)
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
   REFERENCES dept (region_code,dept_no) DEFERRABLE INITIALLY DEFERRED;
ALTER TABLE staff_member ADD CONSTRAINT fk_team_staff FOREIGN KEY (team_no,region_code,dept_no)
   REFERENCES team (team_no,region_code,dept_no);
ALTER TABLE staff_member ADD CONSTRAINT fk_staff_grade FOREIGN KEY (grade_code)
   REFERENCES grade (grade_code);
ALTER TABLE project ADD CONSTRAINT fk_dept_project FOREIGN KEY (region_code,dept_no)
   REFERENCES dept (region_code,dept_no);

CREATE OR REPLACE TRIGGER dept_ri_bu BEFORE UPDATE ON dept FOR EACH ROW
DECLARE
  n INTEGER;
BEGIN
  IF NOT (DECODE(:OLD.region_code, :NEW.region_code, 1, 0) = 1 AND DECODE(:OLD.dept_no, :NEW.dept_no, 1, 0) = 1) THEN
    SELECT COUNT(*) INTO n FROM project WHERE region_code = :OLD.region_code AND dept_no = :OLD.dept_no;
    IF n > 0 THEN
      RAISE_APPLICATION_ERROR(-20002, 'dept_project: project rows refer to the dept row');
    END IF;
  END IF;
END;
/

CREATE OR REPLACE TRIGGER dept_ri_au AFTER UPDATE ON dept FOR EACH ROW
BEGIN
  IF NOT (DECODE(:OLD.region_code, :NEW.region_code, 1, 0) = 1 AND DECODE(:OLD.dept_no, :NEW.dept_no, 1, 0) = 1) THEN
    UPDATE team SET region_code = :NEW.region_code, dept_no = :NEW.dept_no WHERE region_code = :OLD.region_code AND dept_no = :OLD.dept_no;
  END IF;
END;
/

CREATE OR REPLACE TRIGGER dept_ri_bd BEFORE DELETE ON dept FOR EACH ROW
DECLARE
  n INTEGER;
BEGIN
  DELETE FROM team WHERE region_code = :OLD.region_code AND dept_no = :OLD.dept_no;
  SELECT COUNT(*) INTO n FROM project WHERE region_code = :OLD.region_code AND dept_no = :OLD.dept_no;
  IF n > 0 THEN
    RAISE_APPLICATION_ERROR(-20002, 'dept_project: project rows refer to the dept row');
  END IF;
END;
/

CREATE OR REPLACE TRIGGER team_ri_bi BEFORE INSERT ON team FOR EACH ROW
DECLARE
  n INTEGER;
BEGIN
  IF :NEW.region_code IS NOT NULL AND :NEW.dept_no IS NOT NULL THEN
    SELECT COUNT(*) INTO n FROM dept WHERE region_code = :NEW.region_code AND dept_no = :NEW.dept_no;
    IF n = 0 THEN
      RAISE_APPLICATION_ERROR(-20001, 'dept_team: no dept row for the new team row');
    END IF;
  END IF;
END;
/

CREATE OR REPLACE TRIGGER team_ri_bu BEFORE UPDATE ON team FOR EACH ROW
DECLARE
  n INTEGER;
BEGIN
  IF NOT (DECODE(:OLD.region_code, :NEW.region_code, 1, 0) = 1 AND DECODE(:OLD.dept_no, :NEW.dept_no, 1, 0) = 1)
     AND :NEW.region_code IS NOT NULL AND :NEW.dept_no IS NOT NULL THEN
    SELECT COUNT(*) INTO n FROM dept WHERE region_code = :NEW.region_code AND dept_no = :NEW.dept_no;
    IF n = 0 THEN
      RAISE_APPLICATION_ERROR(-20001, 'dept_team: no dept row for the changed team row');
    END IF;
  END IF;
  IF NOT (DECODE(:OLD.team_no, :NEW.team_no, 1, 0) = 1 AND DECODE(:OLD.region_code, :NEW.region_code, 1, 0) = 1 AND DECODE(:OLD.dept_no, :NEW.dept_no, 1, 0) = 1) THEN
    UPDATE staff_member SET team_no = NULL, region_code = NULL, dept_no = NULL WHERE team_no = :OLD.team_no AND region_code = :OLD.region_code AND dept_no = :OLD.dept_no;
  END IF;
END;
/

CREATE OR REPLACE TRIGGER team_ri_bd BEFORE DELETE ON team FOR EACH ROW
DECLARE
  n INTEGER;
BEGIN
  UPDATE staff_member SET team_no = NULL, region_code = NULL, dept_no = NULL WHERE team_no = :OLD.team_no AND region_code = :OLD.region_code AND dept_no = :OLD.dept_no;
END;
/

CREATE OR REPLACE TRIGGER grade_ri_bu BEFORE UPDATE ON grade FOR EACH ROW
DECLARE
  n INTEGER;
BEGIN
  IF NOT (DECODE(:OLD.grade_code, :NEW.grade_code, 1, 0) = 1) THEN
    UPDATE staff_member SET grade_code = 'STD' WHERE grade_code = :OLD.grade_code;
  END IF;
END;
/

CREATE OR REPLACE TRIGGER grade_ri_bd BEFORE DELETE ON grade FOR EACH ROW
DECLARE
  n INTEGER;
BEGIN
  UPDATE staff_member SET grade_code = 'STD' WHERE grade_code = :OLD.grade_code;
END;
/

CREATE OR REPLACE TRIGGER project_ri_bi BEFORE INSERT ON project FOR EACH ROW
DECLARE
  n INTEGER;
BEGIN
  IF :NEW.region_code IS NOT NULL AND :NEW.dept_no IS NOT NULL THEN
    SELECT COUNT(*) INTO n FROM dept WHERE region_code = :NEW.region_code AND dept_no = :NEW.dept_no;
    IF n = 0 THEN
      RAISE_APPLICATION_ERROR(-20001, 'dept_project: no dept row for the new project row');
    END IF;
  END IF;
END;
/

CREATE OR REPLACE TRIGGER project_ri_bu BEFORE UPDATE ON project FOR EACH ROW
DECLARE
  n INTEGER;
BEGIN
  IF NOT (DECODE(:OLD.region_code, :NEW.region_code, 1, 0) = 1 AND DECODE(:OLD.dept_no, :NEW.dept_no, 1, 0) = 1)
     AND :NEW.region_code IS NOT NULL AND :NEW.dept_no IS NOT NULL THEN
    SELECT COUNT(*) INTO n FROM dept WHERE region_code = :NEW.region_code AND dept_no = :NEW.dept_no;
    IF n = 0 THEN
      RAISE_APPLICATION_ERROR(-20001, 'dept_project: no dept row for the changed project row');
    END IF;
  END IF;
END;
/

