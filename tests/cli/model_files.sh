#!/usr/bin/env bash
# dravelin info / dump / save-as: conversions in every direction keep the whole listing; damaged
# or missing files give a message with the place and exit code 3.
set -u
bin=$1
data=$2
failures=0
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

"$bin" dump "$data/models/sample.dm2" >"$tmp/binary.txt" || fail "dump of the binary sample"
"$bin" dump "$data/models/sample.dmx" >"$tmp/xml.txt" || fail "dump of the XML sample"
cmp -s "$tmp/binary.txt" "$tmp/xml.txt" || fail "the two samples list differently"

"$bin" save-as "$data/models/sample.dm2" "$tmp/a.DMX" || fail "save-as binary to XML"
"$bin" save-as "$tmp/a.DMX" "$tmp/b.dm2" || fail "save-as XML to binary"
"$bin" dump "$tmp/b.dm2" | grep -v '^  MODIFIED=' >"$tmp/b.txt"
grep -v '^  MODIFIED=' "$tmp/binary.txt" >"$tmp/orig.txt"
diff -q "$tmp/orig.txt" "$tmp/b.txt" >/dev/null || fail "binary → XML → binary changed the model"

out=$("$bin" info "$data/models/sample.dm2")
[[ "$out" == *"TList_entity: 2"* && "$out" == *"platform: 0"* ]] || fail "info: $out"

printf '\x02\x00\xe9\x03' >"$tmp/short.dm2"
err=$("$bin" info "$tmp/short.dm2" 2>&1 >/dev/null)
rc=$?
[[ $rc -eq 3 && "$err" == *"(byte 4)"* ]] || fail "truncated file: exit $rc, [$err]"

printf '<OTHER></OTHER>' >"$tmp/none.dmx"
err=$("$bin" dump "$tmp/none.dmx" 2>&1 >/dev/null)
rc=$?
[[ $rc -eq 3 && "$err" == *"MODEL"* ]] || fail "no MODEL: exit $rc, [$err]"

"$bin" info "$tmp/missing.dm2" >/dev/null 2>&1
[[ $? -eq 3 ]] || fail "missing file"

[[ $failures -eq 0 ]] || exit 1
echo "model file commands: all passed"
