-- Referential actions carried out by the generated triggers: team follows dept by cascade
-- (update and delete), staff_member loses its team by set null, project holds its dept by restrict,
-- and a team row must find its dept (child insert restrict).
--@ ok
insert into grade (grade_code, grade_name) values ('STD', 'Standard');
insert into dept (region_code, dept_no, dept_name, budget) values ('EU', 1, 'Sales', 100), ('EU', 2, 'Support', 50);
insert into team (team_no, team_name, region_code, dept_no) values (1, 'Alpha', 'EU', 1);
insert into staff_member (member_id, last_name, hired_on, team_no, region_code, dept_no)
  values (1, 'Smith', date '2024-01-15', 1, 'EU', 1);
insert into project (project_id, title, region_code, dept_no) values (1, 'Launch', 'EU', 2);
--@ fails
delete from dept where region_code = 'EU' and dept_no = 2;
--@ fails
update dept set dept_no = 3 where region_code = 'EU' and dept_no = 2;
--@ expect 2
select count(*) from dept;
--@ fails
insert into team (team_no, team_name, region_code, dept_no) values (2, 'Beta', 'XX', 9);
--@ ok
update dept set dept_no = 5 where region_code = 'EU' and dept_no = 1;
--@ expect 5
select dept_no from team where team_no = 1;
--@ expect 0
select count(*) from staff_member where team_no is not null or region_code is not null or dept_no is not null;
--@ ok
update staff_member set team_no = 1, region_code = 'EU', dept_no = 5 where member_id = 1;
--@ ok
delete from dept where region_code = 'EU' and dept_no = 5;
--@ expect 0
select count(*) from team;
--@ expect 1
select count(*) from staff_member where team_no is null and region_code is null and dept_no is null;
