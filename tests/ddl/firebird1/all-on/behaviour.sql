-- The same referential actions, declared on the foreign keys.
--@ ok
insert into dept (region_code, dept_no, dept_name, budget) values ('EU', 1, 'Sales', 100);
insert into dept (region_code, dept_no, dept_name, budget) values ('EU', 2, 'Support', 50);
insert into team (team_no, team_name, region_code, dept_no) values (10, 'Alpha', 'EU', 1);
insert into grade (grade_code, grade_name) values ('STD', 'Standard');
insert into grade (grade_code, grade_name) values ('SNR', 'Senior');
insert into staff_member (member_id, last_name, hired_on, team_no, region_code, dept_no, grade_code)
  values (100, 'Novak', '2024-01-01', 10, 'EU', 1, 'SNR');
insert into project (project_id, title, region_code, dept_no) values (1000, 'Launch', 'EU', 2);
-- child insert restrict: no such department
--@ fails
insert into project (project_id, title, region_code, dept_no) values (1001, 'Ghost', 'US', 9);
-- child update restrict
--@ fails
update project set dept_no = 9 where project_id = 1000;
-- parent delete and update restrict: a project refers to EU 2
--@ fails
delete from dept where region_code = 'EU' and dept_no = 2;
--@ fails
update dept set dept_no = 4 where region_code = 'EU' and dept_no = 2;
--@ expect 2
select count(*) from dept;
-- parent delete set null: the staff_member loses its team
--@ ok
delete from team where team_no = 10;
--@ expect 1
select count(*) from staff_member where team_no is null and region_code is null and dept_no is null;
-- parent update cascade: the team follows its department's new key
--@ ok
insert into team (team_no, team_name, region_code, dept_no) values (11, 'Beta', 'EU', 1);
update dept set dept_no = 3 where region_code = 'EU' and dept_no = 1;
--@ expect 3
select dept_no from team where team_no = 11;
-- parent delete cascade: the team goes with its department
--@ ok
delete from dept where region_code = 'EU' and dept_no = 3;
--@ expect 0
select count(*) from team;
-- parent delete set default: the staff_member's grade falls back to STD
--@ ok
delete from grade where grade_code = 'SNR';
--@ expect STD
select grade_code from staff_member where member_id = 100;
