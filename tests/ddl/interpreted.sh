#!/usr/bin/env bash
# tests/ddl/interpreted.sh DRAVELIN
# Every case model of every platform, and the example models, generate the same script with the
# compiled templates and with the one-pass interpreter (`dravelin generate --interpreted`), so a
# fault of the compilation cannot hide behind golden files that do not reach it.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: interpreted.sh DRAVELIN" >&2; exit 2; }
here=$(dirname "$0")
. "$here/lib.sh"
dravelin=$1
repo=$(cd "$here/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0 count=0
compare() {  # NAME COMPILED INTERPRETED
  count=$((count + 1))
  if ! cmp -s "$2" "$3"; then
    echo "FAIL: $1: the interpreted script differs"
    diff "$2" "$3" | head -20 || true
    failures=$((failures + 1))
  fi
}
for case_dir in "$here"/*/*/; do
  [ -f "$case_dir/model" ] || continue
  case_dir=${case_dir%/}
  generate_case "$dravelin" "$case_dir" "$scratch/compiled.sql"
  generate_case "$dravelin" "$case_dir" "$scratch/interpreted.sql" --interpreted
  compare "$case_dir" "$scratch/compiled.sql" "$scratch/interpreted.sql"
done
# the example models with every kind of statement switched on (the options of a case that does so)
all_on=()
while IFS= read -r arg || [ -n "$arg" ]; do [ -n "$arg" ] && all_on+=("$arg"); done <"$here/postgresql/all-on/args"
for model in "$repo"/data/examples/*.dm2 "$repo"/data/examples/*.dmx; do
  [ -f "$model" ] || continue
  "$dravelin" generate "$model" -o "$scratch/compiled.sql" --no-check "${all_on[@]}" >/dev/null 2>&1 ||
    die "$model: dravelin generate failed"
  "$dravelin" generate "$model" -o "$scratch/interpreted.sql" --no-check --interpreted "${all_on[@]}" >/dev/null 2>&1 ||
    die "$model: dravelin generate --interpreted failed"
  compare "$model" "$scratch/compiled.sql" "$scratch/interpreted.sql"
done
[ "$count" -gt 10 ] || die "only $count models compared"
[ "$failures" -eq 0 ] || die "$failures of $count scripts differ"
echo "$count scripts agree"
