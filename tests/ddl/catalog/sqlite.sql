-- The user objects of a SQLite database, one fact per row. SQLite keeps no catalogue of check
-- constraints: their names are read from the CREATE TABLE text ("CONSTRAINT name CHECK").
select 'table ' || name from sqlite_schema where type = 'table' and name not like 'sqlite\_%' escape '\';
select 'view ' || name from sqlite_schema where type = 'view';
select 'column ' || t.name || '.' || c.name || ' ' || c.type ||
  case when c."notnull" or c.pk then ' not null' else ' null' end ||
  case when c.hidden in (2, 3) then ' generated' else '' end ||
  coalesce(' default ' || c.dflt_value, '')
 from sqlite_schema t join pragma_table_xinfo(t.name) c
 where t.type = 'table' and t.name not like 'sqlite\_%' escape '\';
select 'primary key ' || t.name || ' (' ||
  (select group_concat(name, ',') from (select name from pragma_table_info(t.name) where pk > 0 order by pk)) || ')'
 from sqlite_schema t
 where t.type = 'table' and t.name not like 'sqlite\_%' escape '\'
   and exists (select 1 from pragma_table_info(t.name) where pk > 0);
select 'foreign key ' || t.name || ' (' || group_concat(f."from", ',') || ') references ' || f."table" ||
  ' (' || group_concat(coalesce(f."to", '?'), ',') || ') on update ' || f.on_update || ' on delete ' || f.on_delete
 from sqlite_schema t join pragma_foreign_key_list(t.name) f
 where t.type = 'table'
 group by t.name, f.id;
select case when il.origin = 'u' then 'unique ' || t.name else
    'index ' || t.name || ' ' || il.name || case when il."unique" then ' unique' else '' end end ||
  ' (' || (select group_concat(coalesce(x.name, '<expression>') || case when x."desc" then ' desc' else '' end, ',')
    from (select * from pragma_index_xinfo(il.name) where key order by seqno) x) || ')' ||
  case when il.partial then ' where' else '' end
 from sqlite_schema t join pragma_index_list(t.name) il
 where t.type = 'table' and il.origin in ('c', 'u');
select 'trigger ' || name || ' on ' || tbl_name from sqlite_schema where type = 'trigger';
select 'table-text ' || name || ' ' || replace(replace(sql, char(10), ' '), char(13), ' ')
 from sqlite_schema where type = 'table' and name not like 'sqlite\_%' escape '\';
