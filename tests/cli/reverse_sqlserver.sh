#!/usr/bin/env bash
# dravelin reverse sqlserver: no SQL Server runs here, so the client is proven up to the network.
# A closed port, a port that speaks something else and a port that never answers all end within
# the login timeout with the client's message and exit 3, the output file left as it was; a
# password is never taken from the command line; bad options are usage errors. A recorded
# catalogue is reversed into a model whose script makes what was read.
set -euo pipefail
dravelin=$1 data=$2
work=$(mktemp -d)
. "$(dirname "$0")/../support/listener.sh"
trap 'stop_listeners; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
run() { set +e; timeout 60 "$@" >"$work/out" 2>"$work/err" </dev/null; code=$?; set -e; }

# the recorded catalogue needs no client library
run "$dravelin" reverse sqlserver --recorded "$data/mssql/shop.rows" -o "$work/shop.dmx"
[ "$code" = 0 ] || fail "reversing the recorded catalogue: exit $code, $(cat "$work/err")"
run "$dravelin" generate "$work/shop.dmx" -o "$work/shop.sql"
[ "$code" = 0 ] || fail "generating the reversed model: exit $code, $(cat "$work/err")"
# the script makes what was read: tables with identity and computed columns, keys, foreign keys
for made in 'CREATE TABLE Customer (' 'CustomerId int identity(1,1) NOT NULL' \
  'LineTotal AS ([Qty]*[UnitPrice])' 'CONSTRAINT PK_OrderLine PRIMARY KEY (OrderId, LineNo)' \
  'FOREIGN KEY (Sku,Variant) REFERENCES Product (Sku,Variant)' 'CREATE PROCEDURE dbo.usp_PlaceOrder'; do
  grep -qF "$made" "$work/shop.sql" || fail "the reversed model's script lacks: $made"
done

run env -u SQLCMDPASSWORD "$dravelin" reverse sqlserver --host 127.0.0.1 --port 1 -u sa x \
  -o "$work/model.dmx"
if grep -q 'needs the build with the FreeTDS client' "$work/err"; then
  [ "$code" = 2 ] || fail "a build without the client exits $code"
  exit 0
fi

start_listener babble "$work"
babbling=$listener_port
start_listener silent "$work"
silent=$listener_port

echo "previous model" >"$work/model.dmx"
cases=(
  "a closed port|1|connect"
  "a port that speaks something else|$babbling|connect"
  "a port that never answers|$silent|connect"
)
for c in "${cases[@]}"; do
  IFS='|' read -r what port text <<<"$c"
  started=$SECONDS
  run env SQLCMDPASSWORD=secret-word "$dravelin" reverse sqlserver --host 127.0.0.1 \
    --port "$port" -u sa --login-timeout 3 shop -o "$work/model.dmx"
  [ "$code" = 3 ] || fail "$what: exit $code, $(cat "$work/err")"
  ((SECONDS - started < 30)) || fail "$what: took $((SECONDS - started)) s"
  grep -qi "$text" "$work/err" || fail "$what: no client message in: $(cat "$work/err")"
  ! grep -q secret-word "$work/err" "$work/out" || fail "$what: the password was shown"
  [ "$(cat "$work/model.dmx")" = "previous model" ] || fail "$what: the output file was changed"
done

usage=(
  "--password x shop"
  "--port 0 shop"
  "--skip nothing shop"
  "--recorded $work/shop.rows --host h"
  "--password-file $work/none shop"
  ""
)
for args in "${usage[@]}"; do
  # shellcheck disable=SC2086
  run "$dravelin" reverse sqlserver -o "$work/model.dmx" $args
  [ "$code" = 2 ] || fail "$args: exit $code, $(cat "$work/err")"
done
[ "$(cat "$work/model.dmx")" = "previous model" ] || fail "a usage error changed the output file"
