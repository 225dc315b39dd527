#!/usr/bin/env bash
# dravelin convert: a converted copy on the target platform with its report on stderr, the model
# itself untouched; refusals and bad input give their message and exit code and write nothing.
set -u
bin=$1
data=$2
models=$data/../ddl
failures=0
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# expect_refusal NAME CODE MESSAGE OUT ARGS...: exit CODE, MESSAGE on stderr, OUT not written
expect_refusal() {
  local name=$1 code=$2 message=$3 out=$4
  shift 4
  "$bin" convert "$@" -o "$out" >/dev/null 2>"$tmp/err"
  local rc=$?
  [[ $rc -eq $code ]] || fail "$name: exit $rc, want $code: $(cat "$tmp/err")"
  grep -qF -- "$message" "$tmp/err" || fail "$name: the message lacks \"$message\": $(cat "$tmp/err")"
  [[ ! -e "$out" ]] || fail "$name: $out was written"
}

orders=$models/firebird3/models/orders.dmx
cp "$orders" "$tmp/orders.dmx"
"$bin" convert "$tmp/orders.dmx" --platform "PostgreSQL 13 and later" -o "$tmp/pg.dmx" 2>"$tmp/report" ||
  fail "convert to PostgreSQL: $(cat "$tmp/report")"
cmp -s "$orders" "$tmp/orders.dmx" || fail "the converted model itself changed"
"$bin" info "$tmp/pg.dmx" | grep -qx "platform: 30" || fail "the copy is not on PostgreSQL"
grep -qx "Převádím entity" "$tmp/report" || fail "no report on stderr: $(cat "$tmp/report")"
grep -q 'zůstaly v SQL platformy "Firebird 3' "$tmp/report" || fail "the report keeps quiet about the procedures, triggers and views"

"$bin" convert "$orders" --platform 50 -o "$tmp/lite.dm2" --drop procedures,views --drop user-triggers \
  2>/dev/null || fail "convert with --drop"
"$bin" info "$tmp/lite.dm2" | grep -qx "  TList_Triggry: 0" || fail "--drop left triggers, procedures or views"

expect_refusal "own platform" 2 "Nemohu převádět na stejnou platformu" "$tmp/same.dmx" "$orders" --platform 80
expect_refusal "unknown platform" 2 'unknown platform "99"' "$tmp/p99.dmx" "$orders" --platform 99
expect_refusal "unknown --drop keyword" 2 'unknown --drop keyword "tables"' "$tmp/k.dmx" "$orders" --platform 30 --drop indexes,tables

# the first attribute (country.country_code) names a type Firebird 3 does not have
awk '/<ATR>/ { atr = 1 } atr && !done && /<IDTYPE>/ { sub(/>[0-9]+</, ">777<"); done = 1 } { print }' \
  "$orders" >"$tmp/badtype.dmx"
expect_refusal "a type missing from the source platform" 3 \
  'Atribut "country.country_code": typ s ID 777 na zdrojové platformě neexistuje' "$tmp/bt.dmx" \
  "$tmp/badtype.dmx" --platform 30

sed 's|<IDSERVER>80</IDSERVER>|<IDSERVER>999</IDSERVER>|' "$orders" >"$tmp/nowhere.dmx"
expect_refusal "a model on an unknown platform" 3 "error: Tahle sada neexistuje (platform 999" \
  "$tmp/nw.dmx" "$tmp/nowhere.dmx" --platform 30

sed 's|<DEFAULTTYPEID>[0-9]*</DEFAULTTYPEID>|<DEFAULTTYPEID>9999</DEFAULTTYPEID>|' \
  "$data/../../data/Dravelin.TS2" >"$tmp/nodefault.TS2"
DRAVELIN_DEFINITIONS=$tmp/nodefault.TS2 expect_refusal "a target without its default type" 3 \
  'Platforma "PostgreSQL 13 and later" nemá výchozí typ (DEFAULTTYPEID 9999)' "$tmp/nd.dmx" \
  "$orders" --platform 30

# the output is saved like every model: a read-only file is replaced only when allowed
echo old >"$tmp/ro.dmx"
chmod 0444 "$tmp/ro.dmx"
"$bin" convert "$orders" --platform 30 -o "$tmp/ro.dmx" >/dev/null 2>"$tmp/err"
[[ $? -eq 3 && "$(cat "$tmp/ro.dmx")" == old ]] || fail "a read-only output was replaced: $(cat "$tmp/err")"
grep -q -- "--replace-read-only" "$tmp/err" || fail "no hint at --replace-read-only: $(cat "$tmp/err")"
"$bin" convert "$orders" --platform 30 -o "$tmp/ro.dmx" --replace-read-only 2>/dev/null ||
  fail "--replace-read-only was refused"

[[ $failures -eq 0 ]] || exit 1
echo "convert: all passed"
