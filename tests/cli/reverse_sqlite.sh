#!/usr/bin/env bash
# dravelin reverse sqlite: a database file is read without being changed, and a file it cannot
# read gives SQLite's message and exit 3 with the output file left as it was; the table options
# choose what the model holds, and bad options are usage errors.
set -euo pipefail
dravelin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
run() { set +e; "$@" >"$work/out" 2>"$work/err"; code=$?; set -e; }

run "$dravelin" reverse sqlite "$work/none.sqlite" -o "$work/model.dmx"
if grep -q 'needs the build with the SQLite library' "$work/err"; then
  [ "$code" = 2 ] || fail "a build without the library exits $code"
  exit 0
fi
command -v sqlite3 >/dev/null || { echo "sqlite3 is not installed"; exit 77; }

echo "previous model" >"$work/model.dmx"
echo "not a database at all, but long enough to be read as one's header......" >"$work/text.sqlite"
cases=(
  "a missing file|$work/none.sqlite|unable to open"
  "a file that is no database|$work/text.sqlite|not a database"
)
for c in "${cases[@]}"; do
  IFS='|' read -r what file text <<<"$c"
  run "$dravelin" reverse sqlite "$file" -o "$work/model.dmx"
  [ "$code" = 3 ] || fail "$what: exit $code, $(cat "$work/err")"
  grep -q "$text" "$work/err" || fail "$what: no SQLite message in: $(cat "$work/err")"
  [ "$(cat "$work/model.dmx")" = "previous model" ] || fail "$what: the output file was changed"
done
[ ! -e "$work/none.sqlite" ] || fail "reading a missing file made one"

# names as SQLite allows them: quotes, blanks, line breaks, letters beyond ASCII
sqlite3 -bail "$work/db.sqlite" <<'SQL'
CREATE TABLE "a ""quoted"" name" (id INTEGER PRIMARY KEY, "line
break" TEXT);
CREATE TABLE "účet" (id INTEGER PRIMARY KEY, parent INTEGER REFERENCES "a ""quoted"" name");
CREATE TABLE other (x INT);
SQL
cp "$work/db.sqlite" "$work/before.sqlite"
run "$dravelin" reverse sqlite "$work/db.sqlite" --exclude OTHER -o "$work/model.dmx"
[ "$code" = 0 ] || fail "reverse: exit $code, $(cat "$work/err")"
cmp -s "$work/db.sqlite" "$work/before.sqlite" || fail "reversing changed the database"
"$dravelin" dump "$work/model.dmx" >"$work/dump"
grep -q '^ *PHNAME=a "quoted" name$' "$work/dump" || fail "the quoted name: $(grep PHNAME "$work/dump")"
grep -q '^ *COLNAME=line\\nbreak$' "$work/dump" || fail "the name with a line break"
grep -q '^ *PHNAME=účet$' "$work/dump" || fail "the name beyond ASCII"
! grep -q '^ *PHNAME=other$' "$work/dump" || fail "--exclude kept the table"
grep -q 'IDFKREL=[1-9]' "$work/dump" || fail "the foreign key made no relationship"

usage=(
  "--skip nothing"
  "--tables A --exclude B"
  "--tables nosuchtable"
  "--platform nosuchplatform"
)
for args in "${usage[@]}"; do
  # shellcheck disable=SC2086
  run "$dravelin" reverse sqlite "$work/db.sqlite" -o "$work/usage.dmx" $args
  [ "$code" = 2 ] || fail "$args: exit $code, $(cat "$work/err")"
  [ ! -e "$work/usage.dmx" ] || fail "$args: a usage error wrote a model"
done
