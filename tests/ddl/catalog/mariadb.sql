-- The user objects of a MariaDB database (the current one), one fact per row, and the accounts
-- and roles the scripts made (the ones that existed after the server was installed are left out
-- by catalog.sh, which filters the "account" rows).
select concat(if(table_type = 'VIEW', 'view ', 'table '), table_name) from information_schema.tables
 where table_schema = database();
select concat('column ', c.table_name, '.', c.column_name, ' ', c.column_type,
  if(c.is_nullable = 'YES', ' null', ' not null'),
  if(c.extra like '%auto_increment%', ' auto_increment', ''),
  if(c.column_default is null or c.column_default = 'NULL', '', concat(' default ', c.column_default)))
 from information_schema.columns c join information_schema.tables t
   on t.table_schema = c.table_schema and t.table_name = c.table_name
 where c.table_schema = database() and t.table_type <> 'VIEW';
select concat(lower(tc.constraint_type), ' ', tc.table_name, ' ', tc.constraint_name, ' (',
  (select group_concat(k.column_name order by k.ordinal_position separator ',')
    from information_schema.key_column_usage k
    where k.constraint_schema = tc.constraint_schema and k.table_name = tc.table_name
      and k.constraint_name = tc.constraint_name), ')',
  if(tc.constraint_type = 'FOREIGN KEY', concat(' references ', rc.referenced_table_name, ' (',
    (select group_concat(k.referenced_column_name order by k.ordinal_position separator ',')
      from information_schema.key_column_usage k
      where k.constraint_schema = tc.constraint_schema and k.table_name = tc.table_name
        and k.constraint_name = tc.constraint_name), ')',
    ' on update ', rc.update_rule, ' on delete ', rc.delete_rule), ''))
 from information_schema.table_constraints tc
 left join information_schema.referential_constraints rc
   on rc.constraint_schema = tc.constraint_schema and rc.table_name = tc.table_name
  and rc.constraint_name = tc.constraint_name
 where tc.constraint_schema = database() and tc.constraint_type in ('PRIMARY KEY', 'UNIQUE', 'FOREIGN KEY');
select concat('check ', table_name, ' ', constraint_name) from information_schema.check_constraints
 where constraint_schema = database();
select concat('index ', s.table_name, ' ', s.index_name, if(max(s.non_unique) = 0, ' unique', ''),
  ' ', lower(max(s.index_type)), ' (',
  group_concat(concat(s.column_name, if(s.collation = 'D', ' desc', '')) order by s.seq_in_index separator ','), ')')
 from information_schema.statistics s
 where s.table_schema = database() and not exists (select 1 from information_schema.table_constraints tc
   where tc.constraint_schema = s.table_schema and tc.table_name = s.table_name
     and tc.constraint_name = s.index_name)
 group by s.table_name, s.index_name;
select concat('trigger ', trigger_name, ' on ', event_object_table, ' ', action_timing, ' ', event_manipulation)
 from information_schema.triggers where trigger_schema = database();
select concat(lower(routine_type), ' ', routine_name) from information_schema.routines
 where routine_schema = database();
select concat('account ', user, '@', host, ' ', if(is_role = 'Y', 'role ', 'user '), user,
  if(is_role = 'Y', '', concat('@', host)))
 from mysql.user;
select concat('grant ', grantee, ' ', table_name, ' ', privilege_type, if(is_grantable = 'YES', ' with grant option', ''))
 from information_schema.table_privileges where table_schema = database();
select concat('grant ', grantee, ' ', table_name, '.', column_name, ' ', privilege_type)
 from information_schema.column_privileges where table_schema = database();
select concat('grant ', grantee, ' ', table_schema, ' ', privilege_type)
 from information_schema.schema_privileges where table_schema = database();
select concat('grant ', quote(user), '@', quote(host), ' ', routine_name, ' ', upper(proc_priv))
 from mysql.procs_priv where db = database();
select concat('grant ', quote(user), '@', quote(host), ' ', role, ' MEMBER', if(admin_option = 'Y', ' with grant option', ''))
 from mysql.roles_mapping where concat(user, '@', host) not in ('root@localhost', 'root@127.0.0.1');
