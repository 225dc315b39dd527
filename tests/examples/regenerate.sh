#!/usr/bin/env bash
# The committed example models are what example_maker makes today: each one regenerated into a
# temporary tree equals the committed file (or, failing that, lists the same in dravelin dump),
# loads with dravelin info, and the two forms of data/examples/orders hold the same model.
#   regenerate.sh DRAVELIN EXAMPLE_MAKER REPO
set -u
bin=$1
maker=$2
repo=$3
failures=0
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

bash "$repo/scripts/make-examples.sh" "$maker" "$tmp" >"$tmp/make.log" 2>&1 ||
  { cat "$tmp/make.log"; fail "make-examples.sh"; }

count=0
while IFS= read -r made; do
  rel=${made#"$tmp/"}
  committed="$repo/$rel"
  count=$((count + 1))
  if [[ ! -f "$committed" ]]; then
    fail "$rel is made but not committed"
    continue
  fi
  if ! cmp -s "$made" "$committed"; then
    # a file of a form that cannot tell from its name is read as the binary form
    if ! "$bin" dump "$made" >"$tmp/made.txt" 2>&1 ||
       ! "$bin" dump "$committed" >"$tmp/committed.txt" 2>&1 ||
       ! diff -q "$tmp/made.txt" "$tmp/committed.txt" >/dev/null; then
      fail "$rel differs from what example_maker makes (run scripts/make-examples.sh)"
    fi
  fi
  out=$("$bin" info "$committed" 2>&1) || fail "info $rel: $out"
  [[ "$out" == *"TList_entity: "* ]] || fail "info $rel lists no entities: $out"
done < <(find "$tmp" -type f ! -name make.log ! -name '*.txt' | sort)
# 2 forms of orders, 2 fuzz seeds, 7 platforms × 2 models
[[ $count -eq 18 ]] || fail "expected 18 example files, made $count"

"$bin" dump "$repo/data/examples/orders.dmx" >"$tmp/xml.txt" || fail "dump orders.dmx"
"$bin" dump "$repo/data/examples/orders.dm2" >"$tmp/binary.txt" || fail "dump orders.dm2"
diff "$tmp/xml.txt" "$tmp/binary.txt" >"$tmp/forms.diff" ||
  { head -20 "$tmp/forms.diff"; fail "the two forms of orders list differently"; }
out=$("$bin" info "$repo/data/examples/orders.dm2")
[[ "$out" == *"platform: 80"* && "$out" == *"TList_entity: 21"* ]] ||
  fail "orders.dm2 is not the 21-entity model of platform 80: $out"

[[ $failures -eq 0 ]] || { echo "$failures failure(s)"; exit 1; }
echo "all example models match"
