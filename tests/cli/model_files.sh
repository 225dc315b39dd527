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

# a folder in the way of save-as is refused, never renamed to the backup name
mkdir "$tmp/folder.dm2"
"$bin" save-as "$data/models/sample.dmx" "$tmp/folder.dm2" 2>"$tmp/err"
code=$?
[[ $code -eq 3 && -d "$tmp/folder.dm2" && "$(ls -d "$tmp"/folder*)" == "$tmp/folder.dm2" ]] ||
  fail "save-as onto a folder: exit $code, $(ls "$tmp")"
grep -q "Is a directory" "$tmp/err" || fail "save-as onto a folder: $(cat "$tmp/err")"

# a model on an unknown platform: reading and copying it warns, working with its platform fails
sed 's|<IDSERVER>80</IDSERVER>|<IDSERVER>999</IDSERVER>|' "$data/models/keys.dmx" >"$tmp/nowhere.dmx"
for command in "info" "dump" "save-as:$tmp/copy.dmx" "migrate" "generate" "eval:TABLENAME"; do
  name=${command%%:*}
  args=("$tmp/nowhere.dmx")
  case $command in
    save-as:*) args+=("${command#*:}") ;;
    eval:*) args=(--model "$tmp/nowhere.dmx" "${command#*:}") ;;
  esac
  "$bin" "$name" "${args[@]}" >/dev/null 2>"$tmp/err"
  code=$?
  case $name in info | dump | save-as) want=0 word=warning ;; *) want=3 word=error ;; esac
  [[ $code -eq $want ]] || fail "$name on an unknown platform exits $code, want $want"
  grep -q "$word: Tahle sada neexistuje (platform 999" "$tmp/err" ||
    fail "$name on an unknown platform says: $(cat "$tmp/err")"
  [[ $(grep -c "Tahle sada neexistuje" "$tmp/err") -eq 1 ]] || fail "$name repeats the message"
done

[[ $failures -eq 0 ]] || exit 1
echo "model file commands: all passed"
