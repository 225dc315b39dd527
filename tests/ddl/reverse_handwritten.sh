#!/usr/bin/env bash
# tests/ddl/reverse_handwritten.sh DRAVELIN PLATFORM
# Reverses the hand-written database reverse/handwritten.sql (catalogue features the generator
# never emits) with `dravelin reverse firebird` and checks the model object by object.
# PLATFORM: firebird3 or firebird3-embedded. Exit codes: 0 passed, 1 failed, 77 no server.
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: reverse_handwritten.sh DRAVELIN PLATFORM" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
dravelin=$1 platform=$2
check_platform "$platform"
load_server "$platform"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
db=r_handwritten_${platform//-/_}
reset_database "$platform" "$db" || die "$platform: cannot create the database $db"
run_sql "$platform" "$db" "$here/reverse/handwritten.sql" || die "$platform: the hand-written script failed"
# a source longer than the texts that arrive inline with their row: read as a blob
{
  printf 'set term ^ ;\ncreate procedure long_source returns (n integer) as\nbegin\n  /* '
  printf 'x%.0s' $(seq 9000)
  printf ' */\n  n = 1;\n  suspend;\nend^\nset term ; ^\ncommit;\n'
} >"$scratch/long.sql"
run_sql "$platform" "$db" "$scratch/long.sql" || die "$platform: the long procedure failed"
target=$(database_target "$platform" "$db")
if [ "$platform" = firebird3-embedded ]; then
  FIREBIRD=$FB_EMBEDDED_ROOT FIREBIRD_LOCK=$FB_EMBEDDED_LOCK ISC_USER=SYSDBA ISC_PASSWORD= \
    "$dravelin" reverse firebird "$target" -o "$scratch/model.dmx" 2>"$scratch/log" ||
    { cat "$scratch/log"; die "reverse failed"; }
else
  # over the server the password comes from a file; a wrong one gives the server's refusal
  (umask 077 && printf 'not-%s\n' "$FB_PASSWORD" >"$scratch/password")
  set +e
  env -u FIREBIRD -u ISC_PASSWORD "$dravelin" reverse firebird --user "$FB_USER" \
    --password-file "$scratch/password" "$target" -o "$scratch/model.dmx" 2>"$scratch/log"
  code=$?
  set -e
  [ $code = 3 ] || die "a wrong password: exit $code"
  grep -q 'user name and password are not defined' "$scratch/log" || die "no server message: $(cat "$scratch/log")"
  [ ! -e "$scratch/model.dmx" ] || die "a wrong password wrote a model"
  (umask 077 && printf '%s\n' "$FB_PASSWORD" >"$scratch/password")
  env -u FIREBIRD -u ISC_PASSWORD "$dravelin" reverse firebird --user "$FB_USER" \
    --password-file "$scratch/password" "$target" -o "$scratch/model.dmx" 2>"$scratch/log" ||
    { cat "$scratch/log"; die "reverse failed"; }
fi
"$dravelin" dump "$scratch/model.dmx" >"$scratch/dump.txt"
python3 "$here/reverse/check_handwritten.py" "$scratch/dump.txt"
