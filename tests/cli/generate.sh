#!/usr/bin/env bash
# dravelin generate: a script from a model's platform templates, usage errors for unknown
# options, and no file (or the old file kept) when a template fails.
set -euo pipefail
dravelin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# Runs the command, leaving its exit code in $code and its stderr in $work/err.
run() { set +e; "$@" 2>"$work/err"; code=$?; set -e; }

"$dravelin" new "$work/m.dmx" --platform 80
"$dravelin" generate "$work/m.dmx" --template header -o "$work/out.sql" || fail "generate"
grep -q -- "-- Platform: Firebird 3" "$work/out.sql" || fail "header of the platform"
"$dravelin" generate "$work/m.dmx" --template header --case upper | grep -q -- "-- PLATFORM: FIREBIRD 3" \
  || fail "upper case to standard output"

for args in "--option nosuch=on" "--option views=maybe" "--option views" "--ri all=sideways" \
            "--ri nosuch=trigger" "--tables nosuch" "--submodel nosuch" "--case sideways"; do
  # shellcheck disable=SC2086
  run "$dravelin" generate "$work/m.dmx" $args -o "$work/x.sql"
  [ "$code" = 2 ] || fail "$args exits $code"
  [ ! -e "$work/x.sql" ] || fail "$args wrote a file"
done

echo "old content" > "$work/keep.sql"
run "$dravelin" generate "$work/m.dmx" --template nosuch -o "$work/keep.sql"
[ "$code" = 3 ] || fail "a template error exits $code"
grep -q "Makro nosuch nenalezeno" "$work/err" || fail "template error message"
[ "$(cat "$work/keep.sql")" = "old content" ] || fail "a failed run replaced the file"

# with every kind of statement switched off (a new model has only primary keys on) the script is
# only its header: say so, and how
run "$dravelin" generate "$work/m.dmx" --option primary-keys=off -o "$work/off.sql"
[ "$code" = 0 ] || fail "an all-off run exits $code"
grep -q "no kind of statement is switched on" "$work/err" || fail "all off: $(cat "$work/err")"
grep -q -- "--option tables=on" "$work/err" || fail "all off: no hint how to switch on"
run "$dravelin" generate "$work/m.dmx" --option tables=on -o "$work/on.sql"
! grep -q "no kind of statement" "$work/err" || fail "warned with tables on"

run "$dravelin" eval --model "$work/m.dmx" "DATABASETYPE"
[ "$code" = 0 ] || fail "eval --model exits $code"
run "$dravelin" eval --model "$work/m.dmx" --table nosuch "TABLENAME"
[ "$code" = 2 ] || fail "eval with an unknown table exits $code"
echo "generate: all passed"
