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

CREATE TRIGGER tr_pd_fk_dept_team ON dept AFTER DELETE
AS
BEGIN
  SET NOCOUNT ON;
  DELETE c FROM team c JOIN deleted d ON c.region_code = d.region_code AND c.dept_no = d.dept_no;
END
GO

CREATE TRIGGER tr_pu_fk_dept_team ON dept AFTER UPDATE
AS
BEGIN
  SET NOCOUNT ON;
  IF NOT (UPDATE(region_code) OR UPDATE(dept_no)) RETURN;
  -- a changed key is carried to the child rows when one parent row changes at a time
  IF (SELECT COUNT(*) FROM inserted) = 1
    UPDATE c SET region_code = i.region_code, dept_no = i.dept_no
    FROM team c JOIN deleted d ON c.region_code = d.region_code AND c.dept_no = d.dept_no CROSS JOIN inserted i;
  ELSE IF EXISTS (SELECT 1 FROM team c JOIN deleted d ON c.region_code = d.region_code AND c.dept_no = d.dept_no
      WHERE NOT EXISTS (SELECT 1 FROM inserted i WHERE i.region_code = d.region_code AND i.dept_no = d.dept_no))
    THROW 50003, N'fk_dept_team: change the keys of one dept row at a time', 1;
END
GO

CREATE TRIGGER tr_pd_fk_dept_project ON dept AFTER DELETE
AS
BEGIN
  SET NOCOUNT ON;
  IF EXISTS (SELECT 1 FROM project c JOIN deleted d ON c.region_code = d.region_code AND c.dept_no = d.dept_no)
    THROW 50001, N'fk_dept_project: project rows refer to the deleted dept row', 1;
END
GO

CREATE TRIGGER tr_pu_fk_dept_project ON dept AFTER UPDATE
AS
BEGIN
  SET NOCOUNT ON;
  IF NOT (UPDATE(region_code) OR UPDATE(dept_no)) RETURN;
  IF EXISTS (SELECT 1 FROM project c JOIN deleted d ON c.region_code = d.region_code AND c.dept_no = d.dept_no
      WHERE NOT EXISTS (SELECT 1 FROM inserted i WHERE i.region_code = d.region_code AND i.dept_no = d.dept_no))
    THROW 50002, N'fk_dept_project: project rows refer to the changed dept key', 1;
END
GO

CREATE TRIGGER tr_pd_fk_team_staff ON team AFTER DELETE
AS
BEGIN
  SET NOCOUNT ON;
  UPDATE c SET team_no = NULL, region_code = NULL, dept_no = NULL FROM staff_member c JOIN deleted d ON c.team_no = d.team_no AND c.region_code = d.region_code AND c.dept_no = d.dept_no;
END
GO

CREATE TRIGGER tr_pu_fk_team_staff ON team AFTER UPDATE
AS
BEGIN
  SET NOCOUNT ON;
  IF NOT (UPDATE(team_no) OR UPDATE(region_code) OR UPDATE(dept_no)) RETURN;
  UPDATE c SET team_no = NULL, region_code = NULL, dept_no = NULL FROM staff_member c JOIN deleted d ON c.team_no = d.team_no AND c.region_code = d.region_code AND c.dept_no = d.dept_no
  WHERE NOT EXISTS (SELECT 1 FROM inserted i WHERE i.team_no = d.team_no AND i.region_code = d.region_code AND i.dept_no = d.dept_no);
END
GO

CREATE TRIGGER tr_c_fk_dept_team ON team AFTER INSERT, UPDATE
AS
BEGIN
  SET NOCOUNT ON;
  IF EXISTS (SELECT 1 FROM inserted i
      WHERE i.region_code IS NOT NULL AND i.dept_no IS NOT NULL
        AND NOT EXISTS (SELECT 1 FROM dept p WHERE p.region_code = i.region_code AND p.dept_no = i.dept_no))
    THROW 50004, N'fk_dept_team: no dept row for the team row', 1;
END
GO

CREATE TRIGGER tr_pd_fk_staff_grade ON grade AFTER DELETE
AS
BEGIN
  SET NOCOUNT ON;
  UPDATE c SET grade_code = DEFAULT FROM staff_member c JOIN deleted d ON c.grade_code = d.grade_code;
END
GO

CREATE TRIGGER tr_pu_fk_staff_grade ON grade AFTER UPDATE
AS
BEGIN
  SET NOCOUNT ON;
  IF NOT (UPDATE(grade_code)) RETURN;
  UPDATE c SET grade_code = DEFAULT FROM staff_member c JOIN deleted d ON c.grade_code = d.grade_code
  WHERE NOT EXISTS (SELECT 1 FROM inserted i WHERE i.grade_code = d.grade_code);
END
GO

CREATE TRIGGER tr_c_fk_dept_project ON project AFTER INSERT, UPDATE
AS
BEGIN
  SET NOCOUNT ON;
  IF EXISTS (SELECT 1 FROM inserted i
      WHERE i.region_code IS NOT NULL AND i.dept_no IS NOT NULL
        AND NOT EXISTS (SELECT 1 FROM dept p WHERE p.region_code = i.region_code AND p.dept_no = i.dept_no))
    THROW 50004, N'fk_dept_project: no dept row for the project row', 1;
END
GO

