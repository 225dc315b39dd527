#!/usr/bin/env bash
# tests/ddl/reverse.sh DRAVELIN PLATFORM CASEDIR
# The round trip of a case through a real database: the case's script runs on a fresh database,
# `dravelin reverse` rebuilds a model from its catalogue, the reversed model keeps the
# original's tables, columns, keys and foreign keys, and its script (generated with the case's
# arguments) run on a second fresh database gives the same catalogue as the first. Facts that
# differ for a documented reason are listed in reverse/expected-losses.txt. PLATFORM is
# firebird3 (server), firebird3-embedded (database file, no server), firebird1 (dialect 1),
# sqlite (a database file), postgresql or mysql (MariaDB; servers).
# Exit codes: 0 passed, 1 failed, 77 the server is not running (1 under CI=true).
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: reverse.sh DRAVELIN PLATFORM CASEDIR" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
. "$here/facts.sh"
dravelin=$1 platform=$2 case_dir=${3%/}
check_platform "$platform"
load_server "$platform"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
case_name=$(case_platform "$case_dir")/$(basename "$case_dir")
db=$(case_database "$case_dir")
db=r${db#c}_${platform//-/_}

# reverse with the platform's connection: the Firebird server's password through ISC_PASSWORD,
# the embedded engine's configuration root for a database file, the SQLite file itself, or
# PostgreSQL's settings from the environment, or MariaDB's address and password
reverse() {
  local target
  target=$(database_target "$platform" "$1")
  if [ "$platform" = sqlite ]; then
    "$dravelin" reverse sqlite "$target" -o "$2"
  elif [ "$platform" = postgresql ]; then
    # the server's address, user and password from the environment load_server set
    "$dravelin" reverse postgresql "dbname=$target" -o "$2"
  elif [ "$platform" = mysql ]; then
    MYSQL_PWD=$MARIADB_PASSWORD "$dravelin" reverse mariadb --host "$MARIADB_HOST" \
      --port "$MARIADB_PORT" --user "$MARIADB_USER" "$target" -o "$2"
  elif [ "$platform" = firebird3-embedded ]; then
    FIREBIRD=$FB_EMBEDDED_ROOT FIREBIRD_LOCK=$FB_EMBEDDED_LOCK ISC_USER=SYSDBA ISC_PASSWORD= \
      "$dravelin" reverse firebird "$target" -o "$2"
  else
    env -u FIREBIRD ISC_USER="$FB_USER" ISC_PASSWORD="$FB_PASSWORD" \
      "$dravelin" reverse firebird "$target" -o "$2"
  fi
}

# The catalogue of DBNAME without the facts expected-losses.txt lists for this case.
kept_catalog() {
  bash "$here/catalog.sh" "$platform" "$1" | filter_losses
}
filter_losses() {
  local patterns=$scratch/losses
  awk -v c="$case_name" -v p="$platform" '
    /^#/ || NF < 3 { next }
    ($1 == "*" || $1 == c) && ($2 == "*" || $2 == p) { $1 = ""; $2 = ""; sub(/^ +/, ""); sub(/ +#.*$/, ""); print }
  ' "$here/reverse/expected-losses.txt" >"$patterns"
  if [ -s "$patterns" ]; then grep -v -E -f "$patterns" || true; else cat; fi
}

generate_case "$dravelin" "$case_dir" "$scratch/original.sql"
reset_database "$platform" "$db" || die "$platform: cannot create the database $db"
run_sql "$platform" "$db" "$scratch/original.sql" >"$scratch/run1.log" 2>&1 ||
  { cat "$scratch/run1.log"; die "$platform: the case's script failed on $db"; }
kept_catalog "$db" >"$scratch/first.txt"

reverse "$db" "$scratch/reversed.dmx" 2>"$scratch/reverse.log" ||
  { cat "$scratch/reverse.log"; die "$platform: dravelin reverse failed on $db"; }

failed=0
# the reversed model holds the original's tables, columns, keys and foreign keys, as far as the
# case's script made them: a kind of object the first catalogue lacks is not compared
model=$(head -n 1 "$case_dir/model")
if ! grep -q '^table ' "$scratch/first.txt"; then
  if model_facts "$scratch/reversed.dmx" | grep -q '^table '; then
    echo "$platform: the script made no table, yet the reversed model has some"
    exit 1
  fi
  exit 0
fi
unmade='^$'
grep -q '^primary key ' "$scratch/first.txt" || unmade+='|^pk '
grep -q '^foreign key ' "$scratch/first.txt" || unmade+='|^fk '
model_facts "$case_dir/$model" | grep -v -E "$unmade" | filter_losses >"$scratch/model1.txt"
model_facts "$scratch/reversed.dmx" | grep -v -E "$unmade" | filter_losses >"$scratch/model2.txt"
if ! diff -u --label "$case_name model" --label "reversed model" "$scratch/model1.txt" "$scratch/model2.txt"; then
  echo "$platform: the reversed model differs from the case's model"
  failed=1
fi

# the reversed model's script makes the same catalogue on a fresh database
mkdir -p "$scratch/case"
printf '%s\n' ../reversed.dmx >"$scratch/case/model"
[ -f "$case_dir/args" ] && cp "$case_dir/args" "$scratch/case/args"
# the exceptions and generators of the first database live in the reversed model's before-script
echo --option=before-script=on >>"$scratch/case/args"
generate_case "$dravelin" "$scratch/case" "$scratch/second.sql"
reset_database "$platform" "${db}_2" || die "$platform: cannot create the database ${db}_2"
if ! run_sql "$platform" "${db}_2" "$scratch/second.sql" >"$scratch/run2.log" 2>&1; then
  cat "$scratch/run2.log"
  echo "$platform: the reversed model's script failed on ${db}_2"
  exit 1
fi
kept_catalog "${db}_2" >"$scratch/second.txt"
if ! diff -u --label "catalogue of $db" --label "catalogue of ${db}_2" "$scratch/first.txt" "$scratch/second.txt"; then
  echo "$platform: the second round trip gives another catalogue"
  failed=1
fi
exit $failed
