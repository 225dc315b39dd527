#!/usr/bin/env bash
# tests/ddl/copy.sh DRAVELIN TARGET
# The round trip of the clipboard onto a server: every table of an orders model of another
# platform (Firebird 3's; PostgreSQL's for Firebird 3, SQL Server's for Firebird dialect 1) is
# copied with `dravelin copy` into a new model on TARGET, whose schema script (as convert.sh
# generates it) must run on a fresh database of the real server, whose catalogue must hold every
# table, column, primary key and foreign key of the pasted model. A second copy of only the order lines with --with-related must
# bring every parent along, so that its foreign keys reach the server too. Exit codes: 0 passed,
# 1 failed, 77 the server is not running (1 under CI=true).
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: copy.sh DRAVELIN TARGET" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
. "$here/facts.sh"
dravelin=$1 target=$2

declare -A platform_id=([firebird1]=10 [firebird3]=80 [postgresql]=30 [mysql]=40 [sqlite]=50)
[ -n "${platform_id[$target]:-}" ] || { echo "unknown or not runnable target \"$target\"" >&2; exit 2; }
load_server "$target"
# Defaults travel as the SQL of their source platform: the flag domain's TRUE, which every other
# orders model has, cannot run on dialect 1's SMALLINT (see convert/known-failures.txt); SQL
# Server's 1 can.
case $target in
  firebird1) source_model=$here/sqlserver/models/orders.dmx ;;
  firebird3) source_model=$here/postgresql/models/orders.dmx ;;
  *) source_model=$here/firebird3/models/orders.dmx ;;
esac

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# every table of the source model, by entity name
tables=$("$dravelin" dump "$source_model" | awk '/^  TEntita$/ { e = 1; next } e && /^    NAME=/ {
  sub(/^    NAME=/, ""); gsub(/^"|"$/, ""); printf "%s%s", sep, $0; sep = ","; e = 0 }')

# copy_case NAME ARGS...: a new model on the target, the copy into it, its script on the server
copy_case() {
  local name=$1 model=$scratch/$1.dmx db=c_copy_${target}_$1
  shift
  "$dravelin" new "$model" --platform "${platform_id[$target]}" 2>/dev/null || { fail "$name: dravelin new"; return; }
  "$dravelin" copy "$source_model" "$@" --into "$model" 2>"$scratch/$name.report" ||
    { fail "$name: dravelin copy:"; cat "$scratch/$name.report"; return; }
  "$dravelin" generate "$model" -o "$scratch/$name.sql" "${schema_generate_args[@]}" \
    2>"$scratch/$name.generate" || { fail "$name: dravelin generate:"; cat "$scratch/$name.generate"; return; }
  grep -qi "foreign key" "$scratch/$name.sql" || fail "$name: the script has no foreign key"
  reset_database "$target" "$db" >"$scratch/$name.server" 2>&1 ||
    { fail "$name: cannot create the database $db:"; cat "$scratch/$name.server"; return; }
  if ! run_sql "$target" "$db" "$scratch/$name.sql" >>"$scratch/$name.server" 2>&1; then
    fail "$name: the script does not run on $target:"
    tail -n 20 "$scratch/$name.server"
    return
  fi
  model_facts "$model" >"$scratch/$name.want"
  bash "$here/catalog.sh" "$target" "$db" | catalog_facts >"$scratch/$name.have"
  local missing
  missing=$(LC_ALL=C comm -23 "$scratch/$name.want" "$scratch/$name.have")
  [ -z "$missing" ] || fail "$name: the $target catalogue lacks:"$'\n'"$missing"
  grep -q "^fk " "$scratch/$name.want" || fail "$name: the pasted model has no foreign key"
}

copy_case all --tables "$tables"
copy_case related --tables order_line --with-related
exit $failed
