-- The user objects of a PostgreSQL database, one fact per row: everything outside the system
-- schemas that no extension owns, and the roles other than the superuser and the pg_* roles.
\set user_schemas 'n.nspname not in (''pg_catalog'', ''information_schema'', ''pg_toast'')'
select 'table ' || c.relname from pg_class c join pg_namespace n on n.oid = c.relnamespace
 where c.relkind in ('r', 'p') and :user_schemas;
select 'view ' || c.relname from pg_class c join pg_namespace n on n.oid = c.relnamespace
 where c.relkind in ('v', 'm') and :user_schemas;
select 'sequence ' || c.relname from pg_class c join pg_namespace n on n.oid = c.relnamespace
 where c.relkind = 'S' and :user_schemas
   and not exists (select 1 from pg_depend d where d.objid = c.oid and d.deptype = 'i');
select 'column ' || c.relname || '.' || a.attname || ' ' || format_type(a.atttypid, a.atttypmod) ||
  case when a.attnotnull then ' not null' else ' null' end ||
  case a.attidentity when 'a' then ' identity always' when 'd' then ' identity by default' else '' end ||
  coalesce(' default ' || pg_get_expr(ad.adbin, ad.adrelid), '')
 from pg_attribute a join pg_class c on c.oid = a.attrelid
 join pg_namespace n on n.oid = c.relnamespace
 left join pg_attrdef ad on ad.adrelid = a.attrelid and ad.adnum = a.attnum
 where c.relkind in ('r', 'p') and a.attnum > 0 and not a.attisdropped and :user_schemas;
select 'domain ' || t.typname || ' ' || format_type(t.typbasetype, t.typtypmod) ||
  case when t.typnotnull then ' not null' else ' null' end ||
  coalesce(' default ' || t.typdefault, '')
 from pg_type t join pg_namespace n on n.oid = t.typnamespace where t.typtype = 'd' and :user_schemas;
select case con.contype when 'p' then 'primary key' when 'u' then 'unique' when 'f' then 'foreign key'
    when 'c' then 'check' when 'x' then 'exclusion' end ||
  ' ' || coalesce(c.relname, ty.typname) || ' ' || con.conname ||
  case when con.contype in ('p', 'u', 'f') then ' (' ||
    (select string_agg(a.attname, ',' order by k.i) from unnest(con.conkey) with ordinality k(attnum, i)
      join pg_attribute a on a.attrelid = con.conrelid and a.attnum = k.attnum) || ')' else '' end ||
  case when con.contype = 'f' then ' references ' || rc.relname || ' (' ||
    (select string_agg(a.attname, ',' order by k.i) from unnest(con.confkey) with ordinality k(attnum, i)
      join pg_attribute a on a.attrelid = con.confrelid and a.attnum = k.attnum) || ')' ||
    ' on update ' || case con.confupdtype when 'a' then 'NO ACTION' when 'r' then 'RESTRICT'
      when 'c' then 'CASCADE' when 'n' then 'SET NULL' when 'd' then 'SET DEFAULT' end ||
    ' on delete ' || case con.confdeltype when 'a' then 'NO ACTION' when 'r' then 'RESTRICT'
      when 'c' then 'CASCADE' when 'n' then 'SET NULL' when 'd' then 'SET DEFAULT' end
  else '' end ||
  case when con.condeferrable then ' deferrable' else '' end
 from pg_constraint con join pg_namespace n on n.oid = con.connamespace
 left join pg_class c on c.oid = con.conrelid
 left join pg_type ty on ty.oid = con.contypid
 left join pg_class rc on rc.oid = con.confrelid
 where con.contype in ('p', 'u', 'f', 'c', 'x') and :user_schemas;
select 'index ' || t.relname || ' ' || i.relname || case when x.indisunique then ' unique' else '' end ||
  ' ' || regexp_replace(pg_get_indexdef(x.indexrelid), '^.* USING ', 'using ')
 from pg_index x join pg_class i on i.oid = x.indexrelid join pg_class t on t.oid = x.indrelid
 join pg_namespace n on n.oid = t.relnamespace
 where :user_schemas and not exists (select 1 from pg_constraint con where con.conindid = x.indexrelid);
select 'trigger ' || tg.tgname || ' on ' || c.relname || ' ' ||
  regexp_replace(pg_get_triggerdef(tg.oid), '^.* (BEFORE|AFTER|INSTEAD OF) (.*) ON .* EXECUTE FUNCTION (.*)$', '\1 \2 \3')
 from pg_trigger tg join pg_class c on c.oid = tg.tgrelid join pg_namespace n on n.oid = c.relnamespace
 where not tg.tgisinternal and :user_schemas;
select case p.prokind when 'p' then 'procedure ' else 'function ' end || p.proname ||
  '(' || pg_get_function_identity_arguments(p.oid) || ')'
 from pg_proc p join pg_namespace n on n.oid = p.pronamespace
 where :user_schemas and not exists (select 1 from pg_depend d where d.objid = p.oid and d.deptype = 'e');
select case when r.rolcanlogin then 'user ' else 'role ' end || r.rolname
 from pg_roles r where r.rolname <> 'postgres' and r.rolname !~ '^pg_';
select 'grant ' || r.rolname || ' ' || m.rolname || ' MEMBER' ||
  case when am.admin_option then ' with grant option' else '' end
 from pg_auth_members am join pg_roles r on r.oid = am.member join pg_roles m on m.oid = am.roleid
 where m.rolname !~ '^pg_';
select 'grant ' || coalesce(g.rolname, 'PUBLIC') || ' ' || c.relname || ' ' || acl.privilege_type ||
  case when acl.is_grantable then ' with grant option' else '' end
 from pg_class c join pg_namespace n on n.oid = c.relnamespace
 cross join lateral aclexplode(c.relacl) acl
 left join pg_roles g on g.oid = acl.grantee
 where :user_schemas and acl.grantee <> c.relowner;
select 'grant ' || coalesce(g.rolname, 'PUBLIC') || ' ' || p.proname || ' ' || acl.privilege_type ||
  case when acl.is_grantable then ' with grant option' else '' end
 from pg_proc p join pg_namespace n on n.oid = p.pronamespace
 cross join lateral aclexplode(p.proacl) acl
 left join pg_roles g on g.oid = acl.grantee
 where :user_schemas and acl.grantee <> p.proowner;
