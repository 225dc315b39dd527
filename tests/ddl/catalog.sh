#!/usr/bin/env bash
# tests/ddl/catalog.sh PLATFORM DBNAME
# Prints the user objects in the catalogue of DBNAME (made by run_script.sh), one fact per line,
# sorted, for diffs: tables, views, columns, keys, foreign keys with their actions, checks,
# indexes, triggers, procedures and functions, sequences, roles, the users the scripts made and
# the grants. System objects and the server's own accounts are left out. The queries per
# platform live in catalog/. Exit codes as run_script.sh.
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: catalog.sh PLATFORM DBNAME" >&2; exit 2; }
here=$(dirname "$0")
. "$here/lib.sh"
platform=$1 db=$2
check_platform "$platform"
check_database_name "$db"
load_server "$platform"
queries=$here/catalog/${platform%%[0-9]*}.sql
[ "$platform" = mysql ] && queries=$here/catalog/mariadb.sql
listing=$(query_sql "$platform" "$db" "$queries") || die "$platform: cannot read the catalogue of $db"
if [ "$platform" = mysql ]; then
  # accounts: the ones the server was installed with stay out of the listing
  listing=$(printf '%s\n' "$listing" | awk -v baseline="$servers_dir/mariadb/baseline-users" '
    BEGIN { while ((getline line < baseline) > 0) known[line] = 1 }
    $1 != "account" { print; next }
    !($2 in known) { $1 = ""; $2 = ""; sub(/^ +/, ""); print }')
fi
if [ "$platform" = sqlite ]; then
  # named checks, read from each table's CREATE TABLE text
  listing=$(printf '%s\n' "$listing" | awk '
    $1 != "table-text" { print; next }
    {
      text = $0
      while (match(tolower(text), /constraint[ \t]+[^ \t]+[ \t]+check[ \t(]/)) {
        split(substr(text, RSTART, RLENGTH), words, /[ \t(]+/)
        print "check " $2 " " words[2]
        text = substr(text, RSTART + RLENGTH)
      }
    }')
fi
# one space between the words of a fact: some clients pad their values
[ -z "$listing" ] || printf '%s\n' "$listing" | sed -e 's/[[:space:]]\{1,\}/ /g' -e 's/ $//' | LC_ALL=C sort
