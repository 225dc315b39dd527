#!/usr/bin/env bash
# Stops the servers scripts/servers/start.sh started and removes $DRAVELIN_SERVERS_DIR
# (default /tmp/dravelin-servers) with all their data. Each server gets 20 s to shut down
# cleanly before it is killed.
set -euo pipefail
dir=${DRAVELIN_SERVERS_DIR:-/tmp/dravelin-servers}
[ -d "$dir" ] || exit 0
for pidfile in "$dir/firebird/firebird.pid" "$dir/postgresql/postmaster.pid.copy" \
  "$dir/mariadb/mariadb.pid.copy"; do
  [ -f "$pidfile" ] || continue
  pid=$(cat "$pidfile")
  kill -0 "$pid" 2>/dev/null || continue
  kill -TERM "$pid"
  for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "stop.sh: $pidfile: process $pid did not stop, killing it" >&2
    kill -KILL "$pid" 2>/dev/null || true
  fi
done
rm -rf "$dir"
