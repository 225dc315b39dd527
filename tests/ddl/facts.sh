# Shared by the DDL test scripts that check a model's schema on a server (sourced after lib.sh):
# how such a model is generated, and its tables, columns and keys as facts to compare with the
# server's catalogue.

# every switch of `dravelin generate`: the schema only (tables, keys, foreign keys, indexes,
# alternate keys and domains), without the SQL texts a model keeps in its source platform's dialect
switches_on="tables primary-keys pk-constraints fk-constraints ref-integrity indexes alternate-keys
  domains dict-as-domains"
switches_off="drop-tables drop-indexes drop-triggers drop-user-triggers drop-procedures drop-views
  triggers user-triggers before-script after-script drop-domains procedures views roles
  role-permissions user-permissions users-to-roles"
schema_generate_args=(--ri all=declarative)
for s in $switches_on; do schema_generate_args+=("--option=$s=on"); done
for s in $switches_off; do schema_generate_args+=("--option=$s=off"); done

# The tables, columns, primary keys and foreign keys of the model ($dravelin reads it) as facts
# in lower case:
#   table T | column T.C | pk T (C,...) | fk T (C,...) -> P      (key columns sorted)
# from the dump of the model: the generated entities, their attributes, and per relationship the
# foreign-key copies it carried into its child.
model_facts() {
  "$dravelin" dump "$1" | awk '
    /^  [A-Za-z_]+$/ { kind = $1; id = ""; next }
    /^    [A-Z_]+=/ {
      line = substr($0, 5); eq = index(line, "="); key = substr(line, 1, eq - 1)
      value = substr(line, eq + 1); gsub(/^"|"$/, "", value)
      if (key == "ID") id = value
      if (kind == "TEntita") {
        if (key == "PHNAME") table[id] = tolower(value)
        if (key == "LGENER") gener[id] = value
      } else if (kind == "TAtribut") {
        if (key == "ID") { n++; }
        if (key == "IDENT") ent[n] = value
        if (key == "COLNAME") col[n] = tolower(value)
        if (key == "PK") pk[n] = value
        if (key == "IDFKREL") rel[n] = value
        if (key == "IDFKENT") parent[n] = value
      }
      next
    }
    function join_sorted(list,    parts, count, i, j, t, out) {
      count = split(list, parts, ",")
      for (i = 2; i <= count; i++)
        for (j = i; j > 1 && parts[j - 1] > parts[j]; j--) { t = parts[j]; parts[j] = parts[j - 1]; parts[j - 1] = t }
      out = parts[1]
      for (i = 2; i <= count; i++) out = out "," parts[i]
      return out
    }
    END {
      for (e in table) if (gener[e] != "0" && gener[e] != "false") print "table " table[e]
      for (i = 1; i <= n; i++) {
        e = ent[i]
        if (!(e in table) || gener[e] == "0" || gener[e] == "false") continue
        print "column " table[e] "." col[i]
        if (pk[i] == "1" || pk[i] == "true") keys[e] = keys[e] (keys[e] == "" ? "" : ",") col[i]
        if (rel[i] != "" && rel[i] != "0") {
          r = e SUBSEP rel[i]
          fks[r] = fks[r] (fks[r] == "" ? "" : ",") col[i]
          fkparent[r] = parent[i]
        }
      }
      for (e in keys) print "pk " table[e] " (" join_sorted(keys[e]) ")"
      for (r in fks) {
        split(r, part, SUBSEP)
        if (gener[fkparent[r]] == "0" || gener[fkparent[r]] == "false") continue
        print "fk " table[part[1]] " (" join_sorted(fks[r]) ") -> " table[fkparent[r]]
      }
    }' | LC_ALL=C sort -u
}

# The same facts from the catalogue of a database (catalog.sh listing on standard input).
catalog_facts() {
  tr 'A-Z' 'a-z' | awk '
    function cols(text,    parts, count, i, j, t, out) {
      gsub(/[ "`]/, "", text)
      count = split(text, parts, ",")
      for (i = 2; i <= count; i++)
        for (j = i; j > 1 && parts[j - 1] > parts[j]; j--) { t = parts[j]; parts[j] = parts[j - 1]; parts[j - 1] = t }
      out = parts[1]
      for (i = 2; i <= count; i++) out = out "," parts[i]
      return out
    }
    $1 == "table" { print "table " $2 }
    $1 == "column" { print "column " $2 }
    $1 == "primary" && $2 == "key" {
      match($0, /\([^)]*\)/); print "pk " $3 " (" cols(substr($0, RSTART + 1, RLENGTH - 2)) ")"
    }
    $1 == "foreign" && $2 == "key" {
      rest = $0; match(rest, /\([^)]*\)/); own = substr(rest, RSTART + 1, RLENGTH - 2)
      rest = substr(rest, RSTART + RLENGTH); split(rest, words, " ")
      print "fk " $3 " (" cols(own) ") -> " words[2]
    }' | LC_ALL=C sort -u
}

