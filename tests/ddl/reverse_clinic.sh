#!/usr/bin/env bash
# tests/ddl/reverse_clinic.sh DRAVELIN PLATFORM DATADIR
# Reverses the hand-written schema DATADIR/reverse_clinic_PLATFORM.sql (sqlite, postgresql or
# mysql, which is MariaDB)
# with `dravelin reverse` and checks the model against what its DDL states: the tables, columns,
# primary keys and foreign keys of reverse_clinic.facts, its views, triggers, indexes, named
# constraints and defaults; for MariaDB also that the reversed model's script makes the same
# catalogue again. A SQLite file is left as it was. Exit codes: 0 passed, 1 failed,
# 77 the server is not running (1 under CI=true).
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: reverse_clinic.sh DRAVELIN PLATFORM DATADIR" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
. "$here/facts.sh"
dravelin=$1 platform=$2 data=$3
check_platform "$platform"
load_server "$platform"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
db=r_clinic_$platform
target=$(database_target "$platform" "$db")
reset_database "$platform" "$db" || die "$platform: cannot create the database $db"
run_sql "$platform" "$db" "$data/reverse_clinic_$platform.sql" >"$scratch/run.log" 2>&1 ||
  { cat "$scratch/run.log"; die "$platform: the hand-written script failed"; }
case $platform in
sqlite)
  cp "$target" "$scratch/before.sqlite"
  "$dravelin" reverse sqlite "$target" -o "$scratch/model.dmx" 2>"$scratch/log" ||
    { cat "$scratch/log"; die "reverse failed"; }
  cmp -s "$target" "$scratch/before.sqlite" || die "reversing changed the database file"
  [ ! -e "$target-journal" ] && [ ! -e "$target-wal" ] || die "reversing left a journal"
  ;;
postgresql)
  # the password from a file, a wrong one refused with the server's message and no model
  (umask 077 && printf 'not-%s\n' "$PGPASSWORD" >"$scratch/password")
  set +e
  env -u PGPASSWORD "$dravelin" reverse postgresql "dbname=$db connect_timeout=5" \
    --password-file "$scratch/password" -o "$scratch/model.dmx" </dev/null 2>"$scratch/log"
  code=$?
  set -e
  [ $code = 3 ] || die "a wrong password: exit $code"
  grep -q 'password authentication failed' "$scratch/log" || die "no server message: $(cat "$scratch/log")"
  ! grep -q "not-" "$scratch/log" || die "the password shows in the message"
  [ ! -e "$scratch/model.dmx" ] || die "a wrong password wrote a model"
  (umask 077 && printf '%s\n' "$PGPASSWORD" >"$scratch/password")
  env -u PGPASSWORD "$dravelin" reverse postgresql "dbname=$db" --password-file "$scratch/password" \
    -o "$scratch/model.dmx" 2>"$scratch/log" || { cat "$scratch/log"; die "reverse failed"; }
  ;;
mysql)
  # the password from a file, a wrong one refused with the server's message and no model
  (umask 077 && printf 'not-%s\n' "$MARIADB_PASSWORD" >"$scratch/password")
  address=(--host "$MARIADB_HOST" --port "$MARIADB_PORT" --user "$MARIADB_USER")
  set +e
  env -u MYSQL_PWD "$dravelin" reverse mariadb "${address[@]}" "$db" \
    --password-file "$scratch/password" -o "$scratch/model.dmx" </dev/null 2>"$scratch/log"
  code=$?
  set -e
  [ $code = 3 ] || die "a wrong password: exit $code"
  grep -q 'Access denied' "$scratch/log" || die "no server message: $(cat "$scratch/log")"
  ! grep -q "not-" "$scratch/log" || die "the password shows in the message"
  [ ! -e "$scratch/model.dmx" ] || die "a wrong password wrote a model"
  (umask 077 && printf '%s\n' "$MARIADB_PASSWORD" >"$scratch/password")
  env -u MYSQL_PWD "$dravelin" reverse mariadb "${address[@]}" "$db" \
    --password-file "$scratch/password" -o "$scratch/model.dmx" 2>"$scratch/log" ||
    { cat "$scratch/log"; die "reverse failed"; }
  ;;
*) die "no hand-written schema for $platform" ;;
esac

failed=0
grep -v '^#' "$data/reverse_clinic.facts" >"$scratch/want.txt"
model_facts "$scratch/model.dmx" >"$scratch/got.txt"
diff -u --label "the DDL" --label "the reversed model" "$scratch/want.txt" "$scratch/got.txt" ||
  { echo "$platform: the reversed model differs from the DDL"; failed=1; }

# the rest of the DDL, from the model's dump: FIELD=value lines per object
"$dravelin" dump "$scratch/model.dmx" >"$scratch/dump.txt"
expect() {  # what, then an extended regex the dump must match
  grep -q -E "$2" "$scratch/dump.txt" || { echo "$platform: missing from the model: $1"; failed=1; }
}
expect "the view v_unpaid" '^ +NAME=v_unpaid$'
expect "the view v_today" '^ +NAME=v_today$'
expect "the trigger trg_payment_log" '^ +NAME=trg_payment_log$'
expect "the index ix_appointment_start" '^ +NAME=ix_appointment_start$'
if [ "$platform" = mysql ]; then
  # MariaDB has neither expression nor partial indexes: an index on a column's prefix instead
  # (taken as one on the column), and routines and grants on them
  expect "the procedure close_appointment" '^ +NAME=close_appointment$'
  expect "the function invoice_due" '^ +NAME=invoice_due$'
  expect "the role clinic_reception" '^ +NAME=clinic_reception$'
  expect "the user recepční" '^ +NAME=recepční$'
  expect "the view's tables without the database" '^ +VALUE=.*from \(+`invoice` `i`'
  ! grep -q -E '`r_clinic_mysql`' "$scratch/dump.txt" ||
    { echo "$platform: the model names the database it was read from"; failed=1; }
  # the user's indexes alone: none of those the server made for the foreign keys
  indexes=$(awk '/^  [A-Za-z_]+$/ { kind = $1 } kind == "TIndex" && sub(/^    NAME=/, "")' \
    "$scratch/dump.txt" | LC_ALL=C sort | paste -sd' ')
  [ "$indexes" = "ix_appointment_start ix_owner_name ix_pet_owner" ] ||
    { echo "$platform: the model's indexes are $indexes"; failed=1; }
else
  expect "the expression of ix_owner_name" '^ +EXPR=lower\(full_name'
  expect "the condition of ix_appointment_open" "^ +FILTER=\\(?status.*planned"
fi
expect "the named check ck_staff_salary" '^ +CONSTRAINTCHECK=ck_staff_salary$'
expect "the check of payment.method" '^ +CHECK=\(?`?method`?.*transfer'
expect "the default of appointment.status" "^ +DEFAULT='planned'"
expect "the unique email" '^ +CONSTRAINTUNIQUE=uq_staff_email$'

if [ "$platform" = mysql ]; then
  # the reversed model's script with every kind of object makes the same catalogue again, but for
  # the names of the foreign keys the DDL left unnamed (the generator's instead of the server's)
  # and of the indexes the server makes for them
  same_names() {
    sed -E 's/^(foreign key [^ ]+) [^ ]+ /\1 /' | awk '$1 == "index" && $3 !~ /^ix_/ { next } 1' |
      LC_ALL=C sort
  }
  bash "$here/catalog.sh" "$platform" "$db" | same_names >"$scratch/first.txt"
  mkdir -p "$scratch/case"
  printf '%s\n' ../model.dmx >"$scratch/case/model"
  cp "$here/mysql/all-on/args" "$scratch/case/args"
  generate_case "$dravelin" "$scratch/case" "$scratch/second.sql"
  reset_database "$platform" "${db}_2" || die "$platform: cannot create the database ${db}_2"
  run_sql "$platform" "${db}_2" "$scratch/second.sql" >"$scratch/run2.log" 2>&1 ||
    { cat "$scratch/run2.log"; die "$platform: the reversed model's script failed"; }
  bash "$here/catalog.sh" "$platform" "${db}_2" | same_names >"$scratch/second.txt"
  diff -u --label "catalogue of $db" --label "catalogue of ${db}_2" "$scratch/first.txt" \
    "$scratch/second.txt" || { echo "$platform: the reversed model's script gives another catalogue"; failed=1; }
fi
exit $failed
