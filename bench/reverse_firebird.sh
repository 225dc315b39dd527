#!/usr/bin/env bash
# bench/reverse_firebird.sh DRAVELIN TABLES...
# End-to-end time of `dravelin reverse firebird` over loopback on the Firebird 3 server started by
# scripts/servers/start.sh firebird: per count, a fresh database of that many tables (15 columns
# each, a foreign key to the table before, an index of two columns) is made, reversed into a
# model file, and the time and the catalogue queries sent (whose count must not grow with the
# tables: no round trip per table) are printed. With BENCH_REUSE=1 a database made by an earlier
# run is used again and kept. Example: bench/reverse_firebird.sh build/cli/dravelin 1000 10000
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: reverse_firebird.sh DRAVELIN TABLES..." >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../tests/ddl/lib.sh"
dravelin=$1
shift
load_server firebird3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
printf '%-8s %-10s %-8s %-18s\n' tables seconds queries "queries per table"
for n in "$@"; do
  db=bench_reverse_$n
  # one transaction per hundred statements (autoddl off): the tables first, then their keys
  awk -v n="$n" 'BEGIN {
    print "set autoddl off;"
    for (t = 1; t <= n; t++) {
      printf "create table t%d (id integer not null primary key, parent_id integer", t
      for (c = 1; c <= 13; c++) {
        if (c % 4 == 1) printf ", name%d varchar(40)", c
        else if (c % 4 == 2) printf ", amount%d numeric(12,2) default 0", c
        else if (c % 4 == 3) printf ", made%d timestamp", c
        else printf ", flag%d smallint not null", c
      }
      printf ");\n"
      if (t % 100 == 0) print "commit;"
    }
    print "commit;"
    for (t = 1; t <= n; t++) {
      if (t > 1) printf "alter table t%d add constraint fk_t%d foreign key (parent_id) references t%d (id);\n", t, t, t - 1
      printf "create index ix_t%d on t%d (name1, made3);\n", t, t
      if (t % 100 == 0) print "commit;"
    }
    print "commit;"
  }' >"$scratch/make.sql"
  target=$(database_target firebird3 "$db")
  if [ "${BENCH_REUSE:-}" != 1 ] || [ ! -e "$FB_DATA/$db.fdb" ]; then
    reset_database firebird3 "$db" >/dev/null
    run_sql firebird3 "$db" "$scratch/make.sql" >/dev/null
  fi
  started=$(date +%s.%N)
  env -u FIREBIRD ISC_USER="$FB_USER" ISC_PASSWORD="$FB_PASSWORD" \
    "$dravelin" reverse firebird "$target" -o "$scratch/model.dm2" 2>"$scratch/log"
  ended=$(date +%s.%N)
  queries=$(sed -n 's/.*catalogue read in \([0-9]*\) queries.*/\1/p' "$scratch/log")
  # a database without user tables needs as many queries: the rest would be per table
  printf '%-8s %-10.2f %-8s %-18s\n' "$n" "$(echo "$ended - $started" | bc)" "$queries" \
    "$(echo "scale=4; ($queries - 16) / $n" | bc)"
  [ "${BENCH_REUSE:-}" = 1 ] || echo 'drop database;' | fb_isql firebird3 "$target" >/dev/null 2>&1 || true
done
