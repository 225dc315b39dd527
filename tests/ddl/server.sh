#!/usr/bin/env bash
# tests/ddl/server.sh DRAVELIN PLATFORM CASEDIR
# Generates the case's script, runs it on the platform's server (a firebird3 case on the server
# and by embedded file access; twice in a row when the case drops what it makes, and on a second
# database where users and roles are server-wide), compares the catalogue with
# CASEDIR/catalog.txt and runs CASEDIR/behaviour.sql when there is one. Exit codes: 0 passed,
# 1 failed, 77 the server is not running (1 under CI=true).
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: server.sh DRAVELIN PLATFORM CASEDIR" >&2; exit 2; }
here=$(dirname "$0")
. "$here/lib.sh"
dravelin=$1 platform=$2 case_dir=${3%/}
check_platform "$platform"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
load_server "$platform"
generate_case "$dravelin" "$case_dir" "$scratch/script.sql"
runs=("$platform")
[ "$platform" = firebird3 ] && runs+=(firebird3-embedded)
failed=0
for run in "${runs[@]}"; do
  check_on_server "$run" "$scratch/script.sql" "$case_dir/catalog.txt" "$case_dir/behaviour.sql" \
    "$(case_database "$case_dir")" "$(case_runs "$run" "$case_dir")" || failed=1
done
exit $failed
