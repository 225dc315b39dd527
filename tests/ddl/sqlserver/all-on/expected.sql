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

-- focused model: script before
GO

DROP VIEW IF EXISTS v_team_member;
GO

DROP PROCEDURE IF EXISTS close_project;
GO

DROP TRIGGER IF EXISTS trg_staff_member_touch;
GO

DROP TRIGGER IF EXISTS tr_pd_fk_dept_team;
DROP TRIGGER IF EXISTS tr_pu_fk_dept_team;
DROP TRIGGER IF EXISTS tr_pd_fk_dept_project;
DROP TRIGGER IF EXISTS tr_pu_fk_dept_project;
DROP TRIGGER IF EXISTS tr_pd_fk_team_staff;
DROP TRIGGER IF EXISTS tr_pu_fk_team_staff;
DROP TRIGGER IF EXISTS tr_c_fk_dept_team;
DROP TRIGGER IF EXISTS tr_pd_fk_staff_grade;
DROP TRIGGER IF EXISTS tr_pu_fk_staff_grade;
DROP TRIGGER IF EXISTS tr_c_fk_dept_project;
GO

IF OBJECT_ID(N'staff_member', N'U') IS NOT NULL DROP INDEX IF EXISTS ix_staff_member_hired ON staff_member;
GO

DECLARE @drop_fk nvarchar(max) = N'';
SELECT @drop_fk += N'ALTER TABLE ' + QUOTENAME(OBJECT_SCHEMA_NAME(fk.parent_object_id)) + N'.'
  + QUOTENAME(OBJECT_NAME(fk.parent_object_id)) + N' DROP CONSTRAINT ' + QUOTENAME(fk.name) + N';'
FROM sys.foreign_keys fk
WHERE fk.referenced_object_id IN (OBJECT_ID(N'dept'), OBJECT_ID(N'team'), OBJECT_ID(N'grade'), OBJECT_ID(N'staff_member'), OBJECT_ID(N'project'));
EXEC sp_executesql @drop_fk;

DROP TABLE IF EXISTS dept;
DROP TABLE IF EXISTS team;
DROP TABLE IF EXISTS grade;
DROP TABLE IF EXISTS staff_member;
DROP TABLE IF EXISTS project;
GO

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
  hired_on date NOT NULL,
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

CREATE VIEW v_team_member AS
SELECT m.member_id, m.last_name, t.team_name
FROM staff_member m JOIN team t ON t.region_code = m.region_code
  AND t.dept_no = m.dept_no AND t.team_no = m.team_no
GO

CREATE PROCEDURE close_project @p_id INTEGER
AS
BEGIN
  UPDATE project SET state = 'C' WHERE project_id = @p_id;
END
GO

CREATE TRIGGER trg_staff_member_touch ON staff_member AFTER UPDATE
AS
BEGIN
  SET NOCOUNT ON;
  UPDATE t SET modified_at = CURRENT_TIMESTAMP
  FROM staff_member t JOIN inserted i ON t.member_id = i.member_id;
END
GO

IF DATABASE_PRINCIPAL_ID(N'team_lead') IS NULL CREATE ROLE team_lead;
IF DATABASE_PRINCIPAL_ID(N'carol') IS NULL CREATE USER carol WITHOUT LOGIN;
GO

ALTER ROLE team_lead ADD MEMBER carol;
GO

GRANT SELECT, INSERT, UPDATE, DELETE ON staff_member TO team_lead;
GRANT SELECT ON v_team_member TO team_lead;
GRANT EXECUTE ON close_project TO team_lead;
GO

GRANT SELECT ON project TO carol;
GO


-- focused model: script after
GO
