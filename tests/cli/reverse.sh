#!/usr/bin/env bash
# dravelin reverse firebird: how it fails. A database it cannot open gives the client library's
# own message and exit 3 and leaves the output file as it was; bad options are usage errors; a
# password is never taken from the command line.
set -euo pipefail
dravelin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
run() { set +e; "$@" >"$work/out" 2>"$work/err"; code=$?; set -e; }

run env ISC_PASSWORD=x "$dravelin" reverse firebird "$work/none.fdb" -o "$work/model.dmx"
if grep -q 'needs the build with the Firebird client' "$work/err"; then
  [ "$code" = 2 ] || fail "a build without the client exits $code"
  exit 0
fi

echo "previous model" >"$work/model.dmx"
cases=(
  "3|a missing database file|$work/none.fdb|No such file or directory"
  "3|an unreachable server|127.0.0.1/1:$work/none.fdb|Unable to complete network request"
)
for c in "${cases[@]}"; do
  IFS='|' read -r want what database text <<<"$c"
  run env ISC_USER=SYSDBA ISC_PASSWORD=x "$dravelin" reverse firebird "$database" -o "$work/model.dmx"
  [ "$code" = "$want" ] || fail "$what: exit $code, $(cat "$work/err")"
  grep -q "$text" "$work/err" || fail "$what: no client message in: $(cat "$work/err")"
  [ "$(cat "$work/model.dmx")" = "previous model" ] || fail "$what: the output file was changed"
  ! grep -q 'ISC_PASSWORD\|=x' "$work/err" || fail "$what: the password shows in the message"
done

usage=(
  "--password x"
  "--skip nothing"
  "--tables A --exclude B"
)
for args in "${usage[@]}"; do
  # shellcheck disable=SC2086
  run env ISC_PASSWORD=x "$dravelin" reverse firebird "$work/none.fdb" -o "$work/model.dmx" $args
  [ "$code" = 2 ] || fail "$args: exit $code, $(cat "$work/err")"
done
[ "$(cat "$work/model.dmx")" = "previous model" ] || fail "a usage error changed the output file"
