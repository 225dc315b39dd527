-- The user objects of a Firebird database (dialect 1 or 3), one fact per row. Names the
-- engine makes up (INTEG_n, RDB$PRIMARYn, RDB$FOREIGNn, RDB$n) print as "~": they depend on
-- the order objects were made in. Only single quotes: in dialect 1 double quotes are strings.
-- A CASE of literals is a padded CHAR: catalog.sh squeezes the spaces.
select 'table ' || trim(rdb$relation_name) from rdb$relations
 where coalesce(rdb$system_flag, 0) = 0 and rdb$view_blr is null;
select 'view ' || trim(rdb$relation_name) from rdb$relations
 where coalesce(rdb$system_flag, 0) = 0 and rdb$view_blr is not null;
select 'column ' || trim(rf.rdb$relation_name) || '.' || trim(rf.rdb$field_name) || ' ' ||
  case
    when f.rdb$field_type in (7, 8, 16) and f.rdb$field_sub_type = 1
      then 'NUMERIC(' || f.rdb$field_precision || ',' || (-f.rdb$field_scale) || ')'
    when f.rdb$field_type in (7, 8, 16) and f.rdb$field_sub_type = 2
      then 'DECIMAL(' || f.rdb$field_precision || ',' || (-f.rdb$field_scale) || ')'
    when f.rdb$field_type in (7, 8, 16, 27) and f.rdb$field_scale < 0
      then 'NUMERIC(' || coalesce(f.rdb$field_precision, 15) || ',' || (-f.rdb$field_scale) || ')'
    when f.rdb$field_type = 7 then 'SMALLINT'
    when f.rdb$field_type = 8 then 'INTEGER'
    when f.rdb$field_type = 16 then 'BIGINT'
    when f.rdb$field_type = 10 then 'FLOAT'
    when f.rdb$field_type = 27 then 'DOUBLE PRECISION'
    when f.rdb$field_type = 12 then 'DATE'
    when f.rdb$field_type = 13 then 'TIME'
    when f.rdb$field_type = 35 then 'TIMESTAMP'
    when f.rdb$field_type = 23 then 'BOOLEAN'
    when f.rdb$field_type = 14 then 'CHAR(' || coalesce(f.rdb$character_length, f.rdb$field_length) || ')'
    when f.rdb$field_type = 37 then 'VARCHAR(' || coalesce(f.rdb$character_length, f.rdb$field_length) || ')'
    when f.rdb$field_type = 261 then 'BLOB SUB_TYPE ' || f.rdb$field_sub_type
    else 'TYPE' || f.rdb$field_type
  end ||
  case when f.rdb$field_name starting with 'RDB$' then '' else ' domain ' || trim(f.rdb$field_name) end ||
  case when rf.rdb$null_flag = 1 or f.rdb$null_flag = 1 then ' not null' else ' null' end ||
  case when rf.rdb$identity_type is not null then ' identity' else '' end ||
  coalesce(' ' || cast(substring(coalesce(rf.rdb$default_source, f.rdb$default_source) from 1 for 500) as varchar(500)), '')
 from rdb$relation_fields rf
 join rdb$relations r on r.rdb$relation_name = rf.rdb$relation_name
 join rdb$fields f on f.rdb$field_name = rf.rdb$field_source
 where coalesce(r.rdb$system_flag, 0) = 0 and r.rdb$view_blr is null;
select 'domain ' || trim(rdb$field_name) ||
  case when rdb$null_flag = 1 then ' not null' else ' null' end ||
  coalesce(' ' || cast(substring(rdb$default_source from 1 for 500) as varchar(500)), '') ||
  coalesce(' ' || cast(substring(rdb$validation_source from 1 for 500) as varchar(500)), '')
 from rdb$fields where coalesce(rdb$system_flag, 0) = 0 and rdb$field_name not starting with 'RDB$';
select lower(trim(rc.rdb$constraint_type)) || ' ' || trim(rc.rdb$relation_name) || ' ' ||
  case when rc.rdb$constraint_name starting with 'INTEG_' then '~' else trim(rc.rdb$constraint_name) end ||
  ' (' || (select cast(list(c, ',') as varchar(2000)) from
    (select trim(s.rdb$field_name) c from rdb$index_segments s
      where s.rdb$index_name = rc.rdb$index_name order by s.rdb$field_position)) || ')' ||
  case when rc.rdb$constraint_type = 'FOREIGN KEY' then
    ' references ' || trim(uq.rdb$relation_name) || ' (' || (select cast(list(c, ',') as varchar(2000)) from
      (select trim(s.rdb$field_name) c from rdb$index_segments s
        where s.rdb$index_name = uq.rdb$index_name order by s.rdb$field_position)) || ')' ||
    ' on update ' || trim(ref.rdb$update_rule) || ' on delete ' || trim(ref.rdb$delete_rule)
  else '' end ||
  case when i.rdb$index_type = 1 then ' desc' else '' end
 from rdb$relation_constraints rc
 join rdb$indices i on i.rdb$index_name = rc.rdb$index_name
 left join rdb$ref_constraints ref on ref.rdb$constraint_name = rc.rdb$constraint_name
 left join rdb$relation_constraints uq on uq.rdb$constraint_name = ref.rdb$const_name_uq
 join rdb$relations r on r.rdb$relation_name = rc.rdb$relation_name
 where coalesce(r.rdb$system_flag, 0) = 0 and rc.rdb$constraint_type in ('PRIMARY KEY', 'UNIQUE', 'FOREIGN KEY');
select 'check ' || trim(rc.rdb$relation_name) || ' ' ||
  case when rc.rdb$constraint_name starting with 'INTEG_' then '~' else trim(rc.rdb$constraint_name) end
 from rdb$relation_constraints rc where rc.rdb$constraint_type = 'CHECK';
select 'index ' || trim(i.rdb$relation_name) || ' ' ||
  case when i.rdb$index_name starting with 'RDB$' then '~' else trim(i.rdb$index_name) end ||
  case when i.rdb$unique_flag = 1 then ' unique' else '' end ||
  case when i.rdb$index_type = 1 then ' desc' else ' asc' end ||
  coalesce(' computed by ' || cast(substring(i.rdb$expression_source from 1 for 500) as varchar(500)),
    ' (' || (select cast(list(c, ',') as varchar(2000)) from
      (select trim(s.rdb$field_name) c from rdb$index_segments s
        where s.rdb$index_name = i.rdb$index_name order by s.rdb$field_position)) || ')') ||
  case when i.rdb$index_inactive = 1 then ' inactive' else '' end
 from rdb$indices i
 where coalesce(i.rdb$system_flag, 0) = 0 and not exists (select 1 from rdb$relation_constraints rc
   where rc.rdb$index_name = i.rdb$index_name);
select 'trigger ' || trim(rdb$trigger_name) || ' on ' || coalesce(trim(rdb$relation_name), '-') ||
  ' type ' || rdb$trigger_type || ' position ' || coalesce(rdb$trigger_sequence, 0) ||
  case when rdb$trigger_inactive = 1 then ' inactive' else '' end
 from rdb$triggers where coalesce(rdb$system_flag, 0) = 0;
select 'procedure ' || trim(rdb$procedure_name) from rdb$procedures
 where coalesce(rdb$system_flag, 0) = 0 and rdb$package_name is null;
select 'function ' || trim(rdb$function_name) from rdb$functions
 where coalesce(rdb$system_flag, 0) = 0 and rdb$package_name is null;
select 'sequence ' || trim(rdb$generator_name) from rdb$generators
 where coalesce(rdb$system_flag, 0) = 0;
select 'exception ' || trim(rdb$exception_name) from rdb$exceptions
 where coalesce(rdb$system_flag, 0) = 0;
select 'role ' || trim(rdb$role_name) from rdb$roles where coalesce(rdb$system_flag, 0) = 0;
select 'user ' || trim(sec$user_name) from sec$users where sec$user_name <> 'SYSDBA';
select 'grant ' || trim(p.rdb$user) || ' ' || trim(p.rdb$relation_name) ||
  coalesce('.' || trim(p.rdb$field_name), '') || ' ' ||
  case trim(p.rdb$privilege) when 'S' then 'SELECT' when 'I' then 'INSERT' when 'U' then 'UPDATE'
    when 'D' then 'DELETE' when 'R' then 'REFERENCES' when 'X' then 'EXECUTE' when 'M' then 'MEMBER'
    when 'G' then 'USAGE' else trim(p.rdb$privilege) end ||
  case when p.rdb$grant_option = 1 then ' with grant option' else '' end
 from rdb$user_privileges p
 where p.rdb$user <> 'SYSDBA' and p.rdb$relation_name not starting with 'RDB$'
   and p.rdb$relation_name not starting with 'MON$' and p.rdb$relation_name not starting with 'SEC$';
