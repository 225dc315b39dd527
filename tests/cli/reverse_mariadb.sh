#!/usr/bin/env bash
# dravelin reverse mariadb: how it fails. A closed port and a port that speaks something else end
# at once with the client's message and exit 3, the output file left as it was; a password is
# never taken from the command line; bad options are usage errors. With the test server started
# (scripts/servers/start.sh mariadb), a wrong password and a missing database end the same way,
# without the password in the message.
set -euo pipefail
dravelin=$1
work=$(mktemp -d)
. "$(dirname "$0")/../support/listener.sh"
trap 'stop_listeners; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
run() { set +e; timeout 30 "$@" >"$work/out" 2>"$work/err"; code=$?; set -e; }

run env -u MYSQL_PWD "$dravelin" reverse mariadb --host 127.0.0.1 --port 1 x -o "$work/model.dmx"
if grep -q 'needs the build with the MariaDB client' "$work/err"; then
  [ "$code" = 2 ] || fail "a build without the client exits $code"
  exit 0
fi

# a port that answers with something else than MariaDB
start_listener babble "$work"
port=$listener_port

echo "previous model" >"$work/model.dmx"
# what|host|port|user|database|password|a word of the message
cases=(
  "a closed port|127.0.0.1|1|u|x||Can't connect"
  "a port that speaks something else|127.0.0.1|$port|u|x||"
  "no database named|127.0.0.1|1|u|||no database"
)
servers_dir=${DRAVELIN_SERVERS_DIR:-/tmp/dravelin-servers}
if [ -r "$servers_dir/mariadb.env" ]; then
  # shellcheck disable=SC1091
  . "$servers_dir/mariadb.env"
  cases+=(
    "a wrong password|$MARIADB_HOST|$MARIADB_PORT|$MARIADB_USER|mysql|not-$MARIADB_PASSWORD|Access denied"
    "no password and no terminal to ask|$MARIADB_HOST|$MARIADB_PORT|$MARIADB_USER|mysql||Access denied"
    "a missing database|$MARIADB_HOST|$MARIADB_PORT|$MARIADB_USER|no_such_database|$MARIADB_PASSWORD|Unknown database"
  )
fi
for c in "${cases[@]}"; do
  IFS='|' read -r what host p user database password text <<<"$c"
  run env MYSQL_PWD="$password" "$dravelin" reverse mariadb --host "$host" --port "$p" --user "$user" \
    "$database" -o "$work/model.dmx" </dev/null
  [ "$code" = 3 ] || fail "$what: exit $code, $(cat "$work/err")"
  [ -s "$work/err" ] || fail "$what: no message"
  [ -z "$text" ] || grep -q "$text" "$work/err" || fail "$what: no client message in: $(cat "$work/err")"
  [ -z "$password" ] || ! grep -q -F "$password" "$work/err" "$work/out" ||
    fail "$what: the password shows in the output"
  [ "$(cat "$work/model.dmx")" = "previous model" ] || fail "$what: the output file was changed"
done

usage=(
  "--password x"
  "--skip nothing"
  "--tables A --exclude B"
  "--password-file $work/none"
  "--port notanumber"
)
for args in "${usage[@]}"; do
  # shellcheck disable=SC2086
  run "$dravelin" reverse mariadb --host 127.0.0.1 --port 1 x -o "$work/model.dmx" $args
  [ "$code" = 2 ] || fail "$args: exit $code, $(cat "$work/err")"
done
[ "$(cat "$work/model.dmx")" = "previous model" ] || fail "a usage error changed the output file"
