#!/usr/bin/env bash
# tests/ddl/golden.sh DRAVELIN CASEDIR
# Generates the case's script (CASEDIR/model names the model file, CASEDIR/args holds extra
# `dravelin generate` arguments, one per line) and compares it with CASEDIR/expected.sql,
# printing the differences. With DRAVELIN_UPDATE_GOLDEN=1 it rewrites expected.sql instead, and
# catalog.txt too when the case's server is running.
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: golden.sh DRAVELIN CASEDIR" >&2; exit 2; }
here=$(dirname "$0")
. "$here/lib.sh"
dravelin=$1 case_dir=${2%/}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
generate_case "$dravelin" "$case_dir" "$scratch/script.sql"
if [ "${DRAVELIN_UPDATE_GOLDEN:-}" = 1 ]; then
  cp "$scratch/script.sql" "$case_dir/expected.sql"
  echo "wrote $case_dir/expected.sql"
  platform=$(case_platform "$case_dir")
  if is_executable "$platform" && (load_server "$platform") 2>/dev/null; then
    load_server "$platform"
    check_on_server "$platform" "$case_dir/expected.sql" "$case_dir/catalog.txt" /dev/null \
      "$(case_database "$case_dir")"
  fi
  exit 0
fi
diff -u --label "$case_dir/expected.sql" --label generated "$case_dir/expected.sql" "$scratch/script.sql" ||
  die "the generated script differs from $case_dir/expected.sql (DRAVELIN_UPDATE_GOLDEN=1 rewrites it)"
