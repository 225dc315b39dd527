#!/usr/bin/env bash
# dravelin platforms / types: listing, look-up by ID and by name, and the exit codes of bad input.
# Arguments: the dravelin binary, the tests/data folder.
set -euo pipefail
bin=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# never read or write the real user's settings
export XDG_CONFIG_HOME=$scratch/config
fail() { echo "FAIL: $*" >&2; exit 1; }

out=$("$bin" platforms)
[ "$(echo "$out" | wc -l)" -eq 7 ] || fail "expected 7 platforms, got: $out"
echo "$out" | grep -qx $'10\tInterBase 6 / Firebird, dialect 1' || fail "no dialect 1 line"
echo "$out" | grep -qx $'80\tFirebird 3 and later, dialect 3' || fail "no dialect 3 line"

by_id=$("$bin" types 30)
by_name=$("$bin" types "postgresql 13 AND LATER")
[ "$by_id" = "$by_name" ] || fail "look-up by ID and by name differ"
echo "$by_id" | head -1 | grep -qx $'ID\tNAME\tPHNAME\tLENGTH\tDECIMALS\tTRANSFORMCODE' ||
  fail "no header"
echo "$by_id" | grep -qx $'100\tnumeric\tnumeric\t1..1000 (18)\t0..1000 (2)\tNUMERIC' ||
  fail "numeric row missing"

set +e
"$bin" types "No such db" 2>"$scratch/err"
code=$?
set -e
[ $code -eq 2 ] || fail "unknown platform gave exit code $code"
grep -q '"No such db"' "$scratch/err" || fail "the message does not name the platform"

printf '<MODEL>\r\n</MODEL>\r\n' >"$scratch/bad.TS2"
for file in "$scratch/bad.TS2" "$scratch/missing.TS2"; do
  set +e
  "$bin" platforms --definitions "$file" >/dev/null 2>"$scratch/err"
  code=$?
  set -e
  [ $code -eq 3 ] || fail "$file gave exit code $code"
  grep -qF "$file" "$scratch/err" || fail "the message does not name $file"
done
[ ! -e "$scratch/config/dravelin2" ] || fail "listing platforms wrote settings"
echo "platforms CLI tests passed"
