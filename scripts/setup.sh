#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the benchmarks need (as root), the
# database servers and their command-line clients included. The packages' own services are
# kept from starting: the tests start private instances (scripts/servers/start.sh).
set -euo pipefail
packages=(
  build-essential cmake ninja-build g++ clang libclang-rt-14-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libcli11-dev libpugixml-dev
  qt6-base-dev qt6-svg-dev libqscintilla2-qt6-dev libgraphviz-dev fonts-dejavu-core
  firebird3.0-server firebird3.0-utils firebird-dev postgresql mariadb-server mariadb-client sqlite3
  python3
  libsqlite3-dev libpq-dev freetds-dev libmariadb-dev
)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if ((${#missing[@]})); then
  export DEBIAN_FRONTEND=noninteractive
  # no service start during the install (exit 101: "action forbidden")
  policy=/usr/sbin/policy-rc.d
  if [ ! -e "$policy" ]; then
    printf '#!/bin/sh\nexit 101\n' >"$policy"
    chmod +x "$policy"
    trap 'rm -f "$policy"' EXIT
  fi
  # Firebird's package asks for a SYSDBA password only when interactive (it makes a random one
  # otherwise); the tests set their own on every start
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
