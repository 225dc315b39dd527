#!/usr/bin/env bash
# tests/ddl/run_script.sh PLATFORM SCRIPT.sql DBNAME
# Creates DBNAME fresh and empty on the platform's server (or file, for embedded Firebird and
# SQLite) and runs the script with the database's own command-line client, stopping at the first
# error. Exit codes: 0 the script ran clean; 1 a statement failed (the client's message is shown)
# or the database could not be made; 2 bad arguments; 77 the server is not running (1 under CI=true).
# PLATFORM: firebird1 firebird3 firebird3-embedded postgresql mysql sqlite
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: run_script.sh PLATFORM SCRIPT.sql DBNAME" >&2; exit 2; }
. "$(dirname "$0")/lib.sh"
platform=$1 script=$2 db=$3
check_platform "$platform"
check_database_name "$db"
[ -r "$script" ] || { echo "cannot read $script" >&2; exit 2; }
load_server "$platform"
reset_database "$platform" "$db" || die "$platform: cannot create the database $db"
run_sql "$platform" "$db" "$script" || die "$platform: $script failed on $db"
