#!/usr/bin/env bash
# dravelin layout: the laid-out copy moves the diagram's positions and nothing else, the model
# itself stays as it was; an unknown submodel and a missing model give their message and exit
# code and leave the output file as it was.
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

example=$data/../../data/examples/orders.dm2
cp "$example" "$tmp/orders.dm2"

# the dump without the fields a layout may change (positions) is the same before and after
settled() { "$bin" dump "$1" | grep -v -E '^    (POS)='; }

"$bin" layout "$tmp/orders.dm2" -o "$tmp/main.dmx" 2>"$tmp/err" || fail "layout of the main submodel: $(cat "$tmp/err")"
cmp -s "$example" "$tmp/orders.dm2" || fail "the laid-out model itself changed"
"$bin" save-as "$tmp/orders.dm2" "$tmp/orders.dmx" 2>/dev/null
diff <(settled "$tmp/orders.dmx") <(settled "$tmp/main.dmx") >"$tmp/diff" ||
  fail "the layout changed more than positions: $(head -20 "$tmp/diff")"
"$bin" dump "$tmp/orders.dmx" | grep '^    POS=' >"$tmp/pos-before"
"$bin" dump "$tmp/main.dmx" | grep '^    POS=' >"$tmp/pos-after"
cmp -s "$tmp/pos-before" "$tmp/pos-after" && fail "the layout moved nothing"

for submodel in Sales 3 wAREHOUSE; do
  "$bin" layout "$tmp/orders.dm2" --submodel "$submodel" -o "$tmp/sub.dm2" 2>"$tmp/err" ||
    fail "layout of submodel $submodel: $(cat "$tmp/err")"
done

# expect_refusal NAME CODE MESSAGE ARGS...: exit CODE, MESSAGE on stderr, the output untouched
echo "previous model" >"$tmp/out.dmx"
expect_refusal() {
  local name=$1 code=$2 message=$3
  shift 3
  "$bin" layout "$@" -o "$tmp/out.dmx" >/dev/null 2>"$tmp/err"
  local rc=$?
  [[ $rc -eq $code ]] || fail "$name: exit $rc, want $code: $(cat "$tmp/err")"
  grep -qF -- "$message" "$tmp/err" || fail "$name: the message lacks \"$message\": $(cat "$tmp/err")"
  [[ "$(cat "$tmp/out.dmx")" == "previous model" ]] || fail "$name: the output file was changed"
}
expect_refusal "unknown submodel" 2 'the model has no submodel "Nowhere"' "$tmp/orders.dm2" --submodel Nowhere
expect_refusal "missing model" 3 "$tmp/none.dm2" "$tmp/none.dm2"
expect_refusal "no model" 2 "MODEL" 

[[ $failures -eq 0 ]] || exit 1
echo "layout: all passed"
