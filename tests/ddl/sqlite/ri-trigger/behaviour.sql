-- The referential actions of the focused model, implemented by triggers: the department's
-- teams follow its key (cascade), members lose the team whose key changed (set null), a project
-- keeps its department (restrict), and child rows need their parent (child insert restrict).
--@ ok
insert into grade (grade_code, grade_name) values ('STD', 'Standard');
insert into dept (region_code, dept_no, dept_name, budget) values ('EU', 1, 'Sales', 10);
insert into team (team_no, team_name, region_code, dept_no) values (7, 'North', 'EU', 1);
insert into staff_member (member_id, last_name, hired_on, weekly_hours, team_no, region_code, dept_no)
  values (1, 'Novak', '2024-01-02', 40, 7, 'EU', 1);
insert into project (project_id, title, state, region_code, dept_no) values (1, 'Fair', 'O', 'EU', 1);
--@ fails
insert into team (team_no, team_name, region_code, dept_no) values (8, 'Lost', 'US', 9);
--@ fails
update dept set dept_no = 2 where region_code = 'EU' and dept_no = 1;
--@ fails
delete from dept where region_code = 'EU' and dept_no = 1;
--@ expect 1
select count(*) from team where dept_no = 1;
--@ ok
delete from project where project_id = 1;
update dept set dept_no = 2 where region_code = 'EU' and dept_no = 1;
--@ expect 1
select count(*) from team where region_code = 'EU' and dept_no = 2 and team_no = 7;
--@ expect 1
select count(*) from staff_member where member_id = 1 and team_no is null and dept_no is null;
--@ ok
delete from dept where region_code = 'EU' and dept_no = 2;
--@ expect 0
select count(*) from team;
--@ expect 1
select count(*) from staff_member;
