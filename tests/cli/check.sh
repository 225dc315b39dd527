#!/usr/bin/env bash
# dravelin check, and the check generate makes first: a self-referencing relationship whose copy
# keeps the key's name gives a table with the same column twice, which no server accepts.
set -euo pipefail
dravelin=$1
data=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
run() { set +e; "$@" >"$work/out" 2>"$work/err"; code=$?; set -e; }

# the shared self-reference fixture, its key typed and NOT NULL so that it can be generated
sed 's|<PK>1</PK>|<PK>1</PK><NOTNULL>1</NOTNULL><IDTYPE>40</IDTYPE>|' \
  "$data/models/self_reference.dmx" > "$work/self.dmx"
"$dravelin" migrate "$work/self.dmx" >/dev/null || fail "migrate"

run "$dravelin" check "$work/self.dmx"
[ "$code" = 1 ] || fail "check of a model with errors exits $code"
grep -q '^Chyba - Stejný název sloupce "EMPLOYEE_ID" v entitě "Employee"$' "$work/out" ||
  fail "no duplicate-column error: $(cat "$work/out")"
tail -n 1 "$work/out" | grep -q '^V Modelu ".*self.dmx" je [1-9][0-9]* chyb a [0-9]* varování$' ||
  fail "no summary line"

run "$dravelin" check "$work/self.dmx" --format json
[ "$code" = 1 ] || fail "json check exits $code"
python3 - "$work/out" <<'PY' || fail "json report"
import json, sys
report = json.load(open(sys.argv[1], encoding="utf-8"))
assert report["errors"] >= 1, report
assert report["errors"] + report["warnings"] == len(report["findings"]), report
column = [f for f in report["findings"] if "sloupce" in f["message"]][0]
assert column["severity"] == "error", column
assert column["objects"] == [{"kind": "column", "name": "EMPLOYEE_ID"},
                             {"kind": "entity", "name": "Employee"}], column
assert report["summary"].startswith("V Modelu"), report
PY

# generate stops before writing anything, with the report on stderr
run "$dravelin" generate "$work/self.dmx" -o "$work/self.sql"
[ "$code" = 1 ] || fail "generate of a model with errors exits $code"
[ ! -e "$work/self.sql" ] || fail "generate wrote a script despite check errors"
grep -q 'Stejný název sloupce' "$work/err" || fail "generate did not print the report"
grep -q -- '--force' "$work/err" || fail "generate did not say how to go on"
run "$dravelin" generate "$work/self.dmx" -o "$work/self.sql" --force
[ "$code" = 0 ] && [ -s "$work/self.sql" ] || fail "--force did not generate: $(cat "$work/err")"
grep -q 'Stejný název sloupce' "$work/err" || fail "--force hid the report"
run "$dravelin" generate "$work/self.dmx" --no-check
[ "$code" = 0 ] || fail "--no-check exits $code"
! grep -q 'Chyba' "$work/err" || fail "--no-check still checked"
run "$dravelin" generate "$work/self.dmx" --no-check --force
[ "$code" = 2 ] || fail "--no-check with --force exits $code"

# warnings alone: exit 0, unless they count as errors
cat > "$work/warn.dmx" <<'XML'
<MODEL>
<PROP>
<IDSERVER>80</IDSERVER>
</PROP>
<ERD>
<ENT>
<NAME>Note</NAME>
<ID>1</ID>
<PHNAME>NOTE</PHNAME>
<ATR>
<NAME>text</NAME>
<ID>1</ID>
<IDENT>1</IDENT>
<COLNAME>TEXT</COLNAME>
<IDTYPE>40</IDTYPE>
</ATR>
</ENT>
</ERD>
</MODEL>
XML
run "$dravelin" check "$work/warn.dmx"
[ "$code" = 0 ] || fail "warnings only exits $code"
grep -q '^Varování - V entitě "Note" není primární klíč$' "$work/out" || fail "no warning"
run "$dravelin" check "$work/warn.dmx" --warnings-as-errors
[ "$code" = 1 ] || fail "--warnings-as-errors exits $code"
run "$dravelin" generate "$work/warn.dmx" --option tables=on --tables Note
[ "$code" = 0 ] || fail "generate stopped on a warning"
grep -q 'není primární klíč' "$work/err" || fail "generate did not print the warning"
grep -qi 'create table NOTE' "$work/out" || fail "generate after a warning wrote no table"

run "$dravelin" check "$work/missing.dmx"
[ "$code" = 3 ] || fail "unreadable model exits $code"
echo "check: all passed"
