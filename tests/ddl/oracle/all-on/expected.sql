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

-- focused model: script before

BEGIN EXECUTE IMMEDIATE 'DROP VIEW v_team_member'; EXCEPTION WHEN OTHERS THEN IF SQLCODE != -942 THEN RAISE; END IF; END;
/
BEGIN EXECUTE IMMEDIATE 'DROP PROCEDURE close_project'; EXCEPTION WHEN OTHERS THEN IF SQLCODE != -4043 THEN RAISE; END IF; END;
/
BEGIN EXECUTE IMMEDIATE 'DROP TRIGGER trg_staff_member_touch'; EXCEPTION WHEN OTHERS THEN IF SQLCODE != -4080 THEN RAISE; END IF; END;
/
BEGIN
  FOR t IN (SELECT trigger_name FROM user_triggers
            WHERE trigger_name IN ('DEPT_RI_BI', 'DEPT_RI_BU', 'DEPT_RI_AU', 'DEPT_RI_BD')) LOOP
    EXECUTE IMMEDIATE 'DROP TRIGGER ' || t.trigger_name;
  END LOOP;
END;
/
BEGIN
  FOR t IN (SELECT trigger_name FROM user_triggers
            WHERE trigger_name IN ('TEAM_RI_BI', 'TEAM_RI_BU', 'TEAM_RI_AU', 'TEAM_RI_BD')) LOOP
    EXECUTE IMMEDIATE 'DROP TRIGGER ' || t.trigger_name;
  END LOOP;
END;
/
BEGIN
  FOR t IN (SELECT trigger_name FROM user_triggers
            WHERE trigger_name IN ('GRADE_RI_BI', 'GRADE_RI_BU', 'GRADE_RI_AU', 'GRADE_RI_BD')) LOOP
    EXECUTE IMMEDIATE 'DROP TRIGGER ' || t.trigger_name;
  END LOOP;
END;
/
BEGIN
  FOR t IN (SELECT trigger_name FROM user_triggers
            WHERE trigger_name IN ('STAFF_MEMBER_RI_BI', 'STAFF_MEMBER_RI_BU', 'STAFF_MEMBER_RI_AU', 'STAFF_MEMBER_RI_BD')) LOOP
    EXECUTE IMMEDIATE 'DROP TRIGGER ' || t.trigger_name;
  END LOOP;
END;
/
BEGIN
  FOR t IN (SELECT trigger_name FROM user_triggers
            WHERE trigger_name IN ('PROJECT_RI_BI', 'PROJECT_RI_BU', 'PROJECT_RI_AU', 'PROJECT_RI_BD')) LOOP
    EXECUTE IMMEDIATE 'DROP TRIGGER ' || t.trigger_name;
  END LOOP;
END;
/
BEGIN EXECUTE IMMEDIATE 'DROP INDEX ix_staff_member_hired'; EXCEPTION WHEN OTHERS THEN IF SQLCODE != -1418 THEN RAISE; END IF; END;
/
BEGIN EXECUTE IMMEDIATE 'DROP TABLE dept CASCADE CONSTRAINTS'; EXCEPTION WHEN OTHERS THEN IF SQLCODE != -942 THEN RAISE; END IF; END;
/
BEGIN EXECUTE IMMEDIATE 'DROP TABLE team CASCADE CONSTRAINTS'; EXCEPTION WHEN OTHERS THEN IF SQLCODE != -942 THEN RAISE; END IF; END;
/
BEGIN EXECUTE IMMEDIATE 'DROP TABLE grade CASCADE CONSTRAINTS'; EXCEPTION WHEN OTHERS THEN IF SQLCODE != -942 THEN RAISE; END IF; END;
/
BEGIN EXECUTE IMMEDIATE 'DROP TABLE staff_member CASCADE CONSTRAINTS'; EXCEPTION WHEN OTHERS THEN IF SQLCODE != -942 THEN RAISE; END IF; END;
/
BEGIN EXECUTE IMMEDIATE 'DROP TABLE project CASCADE CONSTRAINTS'; EXCEPTION WHEN OTHERS THEN IF SQLCODE != -942 THEN RAISE; END IF; END;
/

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

CREATE VIEW v_team_member AS
SELECT m.member_id, m.last_name, t.team_name
FROM staff_member m JOIN team t ON t.region_code = m.region_code
  AND t.dept_no = m.dept_no AND t.team_no = m.team_no;

CREATE OR REPLACE PROCEDURE close_project (p_id IN INTEGER)
AS
BEGIN
  UPDATE project SET state = 'C' WHERE project_id = p_id;
END;
/

CREATE OR REPLACE TRIGGER dept_ri_au AFTER UPDATE ON dept FOR EACH ROW
BEGIN
  IF NOT (DECODE(:OLD.region_code, :NEW.region_code, 1, 0) = 1 AND DECODE(:OLD.dept_no, :NEW.dept_no, 1, 0) = 1) THEN
    UPDATE team SET region_code = :NEW.region_code, dept_no = :NEW.dept_no WHERE region_code = :OLD.region_code AND dept_no = :OLD.dept_no;
  END IF;
END;
/

CREATE OR REPLACE TRIGGER team_ri_bu BEFORE UPDATE ON team FOR EACH ROW
DECLARE
  n INTEGER;
BEGIN
  IF NOT (DECODE(:OLD.team_no, :NEW.team_no, 1, 0) = 1 AND DECODE(:OLD.region_code, :NEW.region_code, 1, 0) = 1 AND DECODE(:OLD.dept_no, :NEW.dept_no, 1, 0) = 1) THEN
    UPDATE staff_member SET team_no = NULL, region_code = NULL, dept_no = NULL WHERE team_no = :OLD.team_no AND region_code = :OLD.region_code AND dept_no = :OLD.dept_no;
  END IF;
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

CREATE OR REPLACE TRIGGER trg_staff_member_touch BEFORE UPDATE ON staff_member FOR EACH ROW
BEGIN
  :NEW.modified_at := CURRENT_TIMESTAMP;
END;
/

BEGIN EXECUTE IMMEDIATE 'CREATE ROLE team_lead'; EXCEPTION WHEN OTHERS THEN IF SQLCODE != -1921 THEN RAISE; END IF; END;
/
BEGIN EXECUTE IMMEDIATE 'CREATE USER carol NO AUTHENTICATION'; EXCEPTION WHEN OTHERS THEN IF SQLCODE != -1920 THEN RAISE; END IF; END;
/
GRANT team_lead TO carol;
GRANT SELECT, INSERT, UPDATE, DELETE ON staff_member TO team_lead;
GRANT SELECT ON v_team_member TO team_lead;
GRANT EXECUTE ON close_project TO team_lead;
GRANT SELECT ON project TO carol;


-- focused model: script after

