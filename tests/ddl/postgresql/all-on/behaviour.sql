-- Declarative actions, a named check, the model's own trigger and procedure at work.
--@ ok
insert into grade (grade_code, grade_name) values ('STD', 'Standard'), ('SEN', 'Senior');
insert into dept (region_code, dept_no, dept_name, budget) values ('EU', 1, 'Sales', 100);
insert into team (team_no, team_name, region_code, dept_no) values (1, 'Alpha', 'EU', 1);
insert into staff_member (member_id, last_name, hired_on, team_no, region_code, dept_no, grade_code)
  values (1, 'Smith', date '2024-01-15', 1, 'EU', 1, 'SEN');
insert into project (project_id, title, region_code, dept_no) values (1, 'Launch', 'EU', 1);
--@ fails
delete from dept where region_code = 'EU' and dept_no = 1;
--@ fails
insert into staff_member (member_id, last_name, hired_on, weekly_hours) values (2, 'Jones', date '2024-02-01', 99);
--@ ok
update staff_member set last_name = 'Smyth' where member_id = 1;
--@ expect 1
select count(*) from staff_member where modified_at is not null;
--@ ok
delete from grade where grade_code = 'SEN';
--@ expect STD
select grade_code from staff_member where member_id = 1;
--@ ok
delete from team where team_no = 1;
--@ expect 1
select count(*) from staff_member where team_no is null and region_code is null and dept_no is null;
--@ ok
call close_project(1);
--@ expect C
select state from project where project_id = 1;
