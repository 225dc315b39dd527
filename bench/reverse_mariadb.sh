#!/usr/bin/env bash
# bench/reverse_mariadb.sh DRAVELIN TABLES...
# End-to-end time of `dravelin reverse mariadb` over loopback on the MariaDB server started by
# scripts/servers/start.sh mariadb: per count, a fresh database of that many tables (15 columns
# each, a foreign key to the table before, a check, an index of two columns) is made, reversed
# into a model file, and the time and the queries sent (whose count must not grow with the
# tables: no query per table) are printed.
# Example: bench/reverse_mariadb.sh build/cli/dravelin 1000
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: reverse_mariadb.sh DRAVELIN TABLES..." >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../tests/ddl/lib.sh"
dravelin=$1
shift
load_server mysql
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
printf '%-8s %-10s %-8s\n' tables seconds queries
for n in "$@"; do
  db=bench_reverse_$n
  awk -v n="$n" 'BEGIN {
    print "SET FOREIGN_KEY_CHECKS = 0;"
    for (t = 1; t <= n; t++) {
      printf "CREATE TABLE t%d (id INT PRIMARY KEY, parent_id INT", t
      for (c = 1; c <= 13; c++) {
        if (c % 4 == 1) printf ", name%d VARCHAR(40)", c
        else if (c % 4 == 2) printf ", amount%d DECIMAL(12,2) DEFAULT 0 CHECK (amount%d >= 0)", c, c
        else if (c % 4 == 3) printf ", made%d DATETIME", c
        else printf ", flag%d SMALLINT NOT NULL", c
      }
      if (t > 1) printf ", CONSTRAINT fk_t%d FOREIGN KEY (parent_id) REFERENCES t%d (id)", t, t - 1
      printf ") DEFAULT CHARSET=utf8mb4;\nCREATE INDEX ix_t%d ON t%d (name1, made3);\n", t, t
    }
  }' >"$scratch/make.sql"
  reset_database mysql "$db" >/dev/null
  run_sql mysql "$db" "$scratch/make.sql" >/dev/null
  started=$(date +%s.%N)
  MYSQL_PWD=$MARIADB_PASSWORD "$dravelin" reverse mariadb --host "$MARIADB_HOST" \
    --port "$MARIADB_PORT" --user "$MARIADB_USER" "$db" -o "$scratch/model.dm2" 2>"$scratch/log"
  ended=$(date +%s.%N)
  queries=$(sed -n 's/.*catalogue read in \([0-9]*\) queries.*/\1/p' "$scratch/log")
  printf '%-8s %-10.2f %-8s\n' "$n" "$(echo "$ended - $started" | bc)" "$queries"
  mariadb_admin -e "drop database if exists \`$db\`" >/dev/null
done
