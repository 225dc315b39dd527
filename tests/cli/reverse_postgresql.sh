#!/usr/bin/env bash
# dravelin reverse postgresql: how it fails without a server. A closed port and a port that
# speaks something else end at once with libpq's message and exit 3, the output file left as it
# was; a password is never taken from the command line; bad options are usage errors.
set -euo pipefail
dravelin=$1
work=$(mktemp -d)
. "$(dirname "$0")/../support/listener.sh"
trap 'stop_listeners; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
run() { set +e; timeout 30 "$@" >"$work/out" 2>"$work/err"; code=$?; set -e; }

run env -u PGPASSWORD "$dravelin" reverse postgresql "host=127.0.0.1 port=1" -o "$work/model.dmx"
if grep -q 'needs the build with the PostgreSQL client' "$work/err"; then
  [ "$code" = 2 ] || fail "a build without the client exits $code"
  exit 0
fi

# a port that answers with something else than PostgreSQL
start_listener babble "$work"
port=$listener_port

echo "previous model" >"$work/model.dmx"
cases=(
  "a closed port|host=127.0.0.1 port=1 dbname=x user=u|refused"
  "a port that speaks something else|host=127.0.0.1 port=$port dbname=x user=u connect_timeout=3|failed:"
)
for c in "${cases[@]}"; do
  IFS='|' read -r what conninfo text <<<"$c"
  run env -u PGPASSWORD PGPASSFILE=/nonexistent "$dravelin" reverse postgresql "$conninfo" -o "$work/model.dmx" </dev/null
  [ "$code" = 3 ] || fail "$what: exit $code, $(cat "$work/err")"
  grep -q "$text" "$work/err" || fail "$what: no client message in: $(cat "$work/err")"
  [ "$(cat "$work/model.dmx")" = "previous model" ] || fail "$what: the output file was changed"
done

usage=(
  "--password x"
  "--skip nothing"
  "--tables A --exclude B"
  "--password-file $work/none"
)
for args in "${usage[@]}"; do
  # shellcheck disable=SC2086
  run "$dravelin" reverse postgresql "host=127.0.0.1 port=1" -o "$work/model.dmx" $args
  [ "$code" = 2 ] || fail "$args: exit $code, $(cat "$work/err")"
done
[ "$(cat "$work/model.dmx")" = "previous model" ] || fail "a usage error changed the output file"
