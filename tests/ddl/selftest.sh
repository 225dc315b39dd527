#!/usr/bin/env bash
# tests/ddl/selftest.sh PLATFORM
# Guards the harness itself: runs selftest/PLATFORM.sql (written by hand) on a fresh database,
# compares the catalogue with selftest/PLATFORM.catalog.txt and runs selftest/PLATFORM.behaviour.sql.
# Exit codes: 0 passed, 1 failed, 77 the server is not running (1 under CI=true).
set -euo pipefail
here=$(dirname "$0")
. "$here/lib.sh"
platform=$1
check_platform "$platform"
load_server "$platform"
base=$here/selftest/${platform%-embedded}
check_on_server "$platform" "$base.sql" "$base.catalog.txt" "$base.behaviour.sql" "selftest_${platform//-/_}"
