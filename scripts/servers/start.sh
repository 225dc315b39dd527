#!/usr/bin/env bash
# Starts private instances of the database servers the DDL tests run scripts on (as root):
#   scripts/servers/start.sh [firebird] [postgresql] [mariadb] | all     (no argument: all)
# Each server keeps its data in $DRAVELIN_SERVERS_DIR/<name> (default /tmp/dravelin-servers),
# listens on loopback only, runs as the packages' own system user and gets a fresh random
# password. $DRAVELIN_SERVERS_DIR/<name>.env (mode 0600) holds what the test scripts need to
# connect. A server already started there is left alone. Waits at most
# $DRAVELIN_SERVERS_WAIT seconds (default 60) for each server; fails with its log otherwise.
set -euo pipefail
dir=${DRAVELIN_SERVERS_DIR:-/tmp/dravelin-servers}
wait_seconds=${DRAVELIN_SERVERS_WAIT:-60}
fb_port=3050
pg_port=55432
mariadb_port=53306

fail() { echo "start.sh: $*" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || fail "run as root"
names=("$@")
if [ ${#names[@]} -eq 0 ] || [ "${names[0]}" = all ]; then names=(firebird postgresql mariadb); fi
for name in "${names[@]}"; do
  case $name in firebird | postgresql | mariadb) ;; *) fail "unknown server \"$name\"" ;; esac
done
mkdir -p "$dir"
chmod 0755 "$dir"

# A password of 24 letters and digits, fresh for every start.
new_password() { tr -dc 'A-Za-z0-9' </dev/urandom | head -c 24 || true; }

# Writes the env file of one server: arguments NAME=VALUE ..., each exported when sourced.
write_env() {
  local file=$dir/$1.env
  shift
  (
    umask 077
    : >"$file.tmp"
    for pair in "$@"; do printf 'export %s=%q\n' "${pair%%=*}" "${pair#*=}" >>"$file.tmp"; done
    mv "$file.tmp" "$file"
  )
}

# Retries COMMAND until it succeeds or the wait runs out; then prints LOG and fails.
wait_for() {
  local what=$1 log=$2
  shift 2
  local deadline=$((SECONDS + wait_seconds))
  until "$@" >/dev/null 2>&1; do
    if ((SECONDS >= deadline)); then
      echo "start.sh: $what did not accept connections within ${wait_seconds}s; its log:" >&2
      tail -n 30 "$log" >&2 || true
      exit 1
    fi
    sleep 0.3
  done
}

# A pid file names a running process.
running() { [ -f "$1" ] && kill -0 "$(cat "$1")" 2>/dev/null; }

start_firebird() {
  local base=$dir/firebird lib=/usr/lib/x86_64-linux-gnu/firebird/3.0
  command -v isql-fb >/dev/null || fail "isql-fb is missing: run scripts/setup.sh"
  [ -d "$lib" ] || lib=$(dirname "$(dpkg -L firebird3.0-server-core | grep '/plugins$' | head -1)")
  if running "$base/firebird.pid"; then echo "firebird: already running"; return; fi
  rm -rf "$base"
  local password
  password=$(new_password)
  # Two configuration roots: one for the server, one for embedded access by file path, each
  # with its own security database, lock folder and data folder.
  local mode
  for mode in server embedded; do
    local root=$base/$mode
    mkdir -p "$root/lock" "$root/data"
    local f
    for f in firebird.msg intl plugins UDF lib; do ln -s "$lib/$f" "$root/$f"; done
    cp /etc/firebird/3.0/plugins.conf "$root/"
    cp /var/lib/firebird/3.0/system/security3.fdb "$root/security3.fdb"
    cat >"$root/firebird.conf" <<CONF
RootDirectory = $root
SecurityDatabase = $root/security3.fdb
RemoteBindAddress = 127.0.0.1
RemoteServicePort = $fb_port
ServerMode = Super
UdfAccess = None
CONF
    printf 'security.db = %s/security3.fdb\n{\n  RemoteAccess = false\n}\n' "$root" >"$root/databases.conf"
    # the package's security database may carry an old password: set ours in embedded mode
    printf "create or alter user SYSDBA password '%s' using plugin Srp;\ncommit;\n" "$password" |
      FIREBIRD=$root FIREBIRD_LOCK=$root/lock ISC_USER=SYSDBA \
        isql-fb -q -bail "$root/security3.fdb" >"$base.setup.log" 2>&1 ||
      { cat "$base.setup.log" >&2; fail "firebird: cannot set the SYSDBA password"; }
  done
  rm -f "$base.setup.log"
  chown -R firebird:firebird "$base/server"
  (
    cd /
    export FIREBIRD=$base/server FIREBIRD_LOCK=$base/server/lock
    setsid setpriv --reuid=firebird --regid=firebird --init-groups \
      /usr/sbin/firebird </dev/null >"$base/server.log" 2>&1 &
    echo $! >"$base/firebird.pid"
  )
  write_env firebird FB_HOST=127.0.0.1 FB_PORT=$fb_port FB_USER=SYSDBA FB_PASSWORD="$password" \
    FB_ROOT="$base/server" FB_DATA="$base/server/data" \
    FB_EMBEDDED_ROOT="$base/embedded" FB_EMBEDDED_LOCK="$base/embedded/lock" \
    FB_EMBEDDED_DATA="$base/embedded/data"
  wait_for "firebird (127.0.0.1:$fb_port)" "$base/server.log" \
    env ISC_USER=SYSDBA ISC_PASSWORD="$password" \
    fbsvcmgr "127.0.0.1/$fb_port:service_mgr" -info_server_version
  echo "firebird: 127.0.0.1:$fb_port, embedded root $base/embedded"
}

start_postgresql() {
  local base=$dir/postgresql bin
  bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)
  [ -n "$bin" ] || fail "PostgreSQL is missing: run scripts/setup.sh"
  if running "$base/postmaster.pid.copy"; then echo "postgresql: already running"; return; fi
  rm -rf "$base"
  mkdir -p "$base"
  local password
  password=$(new_password)
  (umask 077 && echo "$password" >"$base/pwfile")
  chown -R postgres:postgres "$base"
  (cd / && setpriv --reuid=postgres --regid=postgres --init-groups \
    "$bin/initdb" -D "$base/data" -U postgres --pwfile="$base/pwfile" --auth=scram-sha-256 \
    -E UTF8 --locale=C.UTF-8 >"$base/initdb.log" 2>&1) ||
    { cat "$base/initdb.log" >&2; fail "postgresql: initdb failed"; }
  rm -f "$base/pwfile"
  (
    cd /
    setsid setpriv --reuid=postgres --regid=postgres --init-groups \
      "$bin/postgres" -D "$base/data" -c listen_addresses=127.0.0.1 -c port=$pg_port \
      -c unix_socket_directories="$base" -c fsync=off -c synchronous_commit=off \
      -c full_page_writes=off </dev/null >"$base/server.log" 2>&1 &
    echo $! >"$base/postmaster.pid.copy"
  )
  write_env postgresql PGHOST=127.0.0.1 PGPORT=$pg_port PGUSER=postgres PGPASSWORD="$password" \
    PG_DATA="$base/data"
  wait_for "postgresql (127.0.0.1:$pg_port)" "$base/server.log" \
    env PGHOST=127.0.0.1 PGPORT=$pg_port PGUSER=postgres PGPASSWORD="$password" \
    psql -X -q -d postgres -c 'select 1'
  echo "postgresql: 127.0.0.1:$pg_port"
}

start_mariadb() {
  local base=$dir/mariadb
  command -v mariadbd >/dev/null || fail "MariaDB is missing: run scripts/setup.sh"
  if running "$base/mariadb.pid.copy"; then echo "mariadb: already running"; return; fi
  rm -rf "$base"
  mkdir -p "$base/data"
  chown -R mysql:mysql "$base"
  local password
  password=$(new_password)
  mariadb-install-db --no-defaults --user=mysql --datadir="$base/data" --skip-test-db \
    --auth-root-authentication-method=socket >"$base/install.log" 2>&1 ||
    { cat "$base/install.log" >&2; fail "mariadb: mariadb-install-db failed"; }
  (
    cd /
    setsid /usr/sbin/mariadbd --no-defaults --user=mysql --datadir="$base/data" \
      --socket="$base/mysqld.sock" --port=$mariadb_port --bind-address=127.0.0.1 \
      --pid-file="$base/mariadb.pid" --log-error="$base/server.log" \
      --innodb-flush-log-at-trx-commit=0 --skip-log-bin </dev/null >>"$base/server.log" 2>&1 &
    echo $! >"$base/mariadb.pid.copy"
  )
  wait_for "mariadb ($base/mysqld.sock)" "$base/server.log" \
    mariadb --no-defaults --socket="$base/mysqld.sock" -u root -e 'select 1'
  mariadb --no-defaults --socket="$base/mysqld.sock" -u root -e \
    "alter user root@localhost identified via unix_socket or mysql_native_password using password('$password'); \
     create user root@'127.0.0.1' identified by '$password'; \
     grant all on *.* to root@'127.0.0.1' with grant option;"
  (
    umask 077
    printf '[client]\nuser=root\npassword=%s\nsocket=%s\n' "$password" "$base/mysqld.sock" \
      >"$base/client.cnf"
  )
  # the accounts that exist before any script ran: the harness never drops them
  mariadb --defaults-file="$base/client.cnf" -N -B \
    -e "select concat(user,'@',host) from mysql.user" >"$base/baseline-users"
  write_env mariadb MARIADB_HOST=127.0.0.1 MARIADB_PORT=$mariadb_port \
    MARIADB_SOCKET="$base/mysqld.sock" MARIADB_USER=root MARIADB_PASSWORD="$password" \
    MARIADB_DEFAULTS="$base/client.cnf"
  echo "mariadb: 127.0.0.1:$mariadb_port, socket $base/mysqld.sock"
}

for name in "${names[@]}"; do
  started=$SECONDS
  "start_$name"
  echo "$name: ready in $((SECONDS - started))s"
done
