#!/usr/bin/env bash
# bench/reverse_sqlite.sh DRAVELIN TABLES...
# End-to-end time of `dravelin reverse sqlite`: per count, a database file of that many tables
# (15 columns each, a foreign key to the table before, a check, an index of two columns) is made
# with sqlite3, reversed into a model file, and the time and the catalogue queries run (whose
# count must not grow with the tables: no query per table) are printed.
# Example: bench/reverse_sqlite.sh build/cli/dravelin 1000 10000
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: reverse_sqlite.sh DRAVELIN TABLES..." >&2; exit 2; }
dravelin=$1
shift
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
printf '%-8s %-10s %-8s\n' tables seconds queries
for n in "$@"; do
  awk -v n="$n" 'BEGIN {
    print "BEGIN;"
    for (t = 1; t <= n; t++) {
      printf "CREATE TABLE t%d (id INTEGER PRIMARY KEY, parent_id INTEGER", t
      if (t > 1) printf " CONSTRAINT fk_t%d REFERENCES t%d (id)", t, t - 1
      for (c = 1; c <= 13; c++) {
        if (c % 4 == 1) printf ", name%d VARCHAR(40)", c
        else if (c % 4 == 2) printf ", amount%d NUMERIC(12,2) DEFAULT 0 CHECK (amount%d >= 0)", c, c
        else if (c % 4 == 3) printf ", made%d DATETIME", c
        else printf ", flag%d SMALLINT NOT NULL", c
      }
      printf ");\nCREATE INDEX ix_t%d ON t%d (name1, made3);\n", t, t
    }
    print "COMMIT;"
  }' | sqlite3 -bail "$scratch/bench_$n.sqlite"
  started=$(date +%s.%N)
  "$dravelin" reverse sqlite "$scratch/bench_$n.sqlite" -o "$scratch/model.dm2" 2>"$scratch/log"
  ended=$(date +%s.%N)
  queries=$(sed -n 's/.*catalogue read in \([0-9]*\) queries.*/\1/p' "$scratch/log")
  printf '%-8s %-10.2f %-8s\n' "$n" "$(echo "$ended - $started" | bc)" "$queries"
done
