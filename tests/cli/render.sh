#!/usr/bin/env bash
# dravelin render: the example's diagrams drawn to PNG, SVG and PDF files; bad requests give their
# message and exit code and leave the output file as it was.
set -u
bin=$1
data=$2
example=$data/../../data/examples/orders.dm2
example_xml=$data/../../data/examples/orders.dmx
failures=0
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

if "$bin" render "$example" -o "$tmp/probe.png" 2>&1 | grep -q "needs the build with Qt"; then
  echo "skipped: this dravelin was built without Qt"
  exit 0
fi

# expect_refusal NAME CODE MESSAGE ARGS...: exit CODE, MESSAGE on stderr, the kept file unchanged
echo "kept" >"$tmp/kept.png"
expect_refusal() {
  local name=$1 code=$2 message=$3
  shift 3
  "$bin" render "$@" >/dev/null 2>"$tmp/err"
  local rc=$?
  [[ $rc -eq $code ]] || fail "$name: exit $rc, want $code: $(cat "$tmp/err")"
  grep -qF -- "$message" "$tmp/err" || fail "$name: the message lacks \"$message\": $(cat "$tmp/err")"
  cmp -s "$tmp/kept.png" <(echo kept) || fail "$name: the output file was changed"
}

"$bin" render "$example" -o "$tmp/main.png" 2>"$tmp/err" || fail "PNG: $(cat "$tmp/err")"
[[ "$(head -c 8 "$tmp/main.png" | od -An -tx1 | tr -d ' ')" == 89504e470d0a1a0a ]] ||
  fail "main.png is not a PNG file"
"$bin" render "$example" --zoom 50 -o "$tmp/half.svg" 2>"$tmp/err" || fail "SVG: $(cat "$tmp/err")"
grep -q '<g class="entity" data-kind="entity" data-id="' "$tmp/half.svg" ||
  fail "the SVG has no entity groups"
"$bin" render "$example" -o "$tmp/pages.pdf" 2>"$tmp/err" || fail "PDF: $(cat "$tmp/err")"
grep -Eq "^$tmp/pages.pdf: [0-9]+ pages?$" "$tmp/err" || fail "no page count: $(cat "$tmp/err")"
[[ "$(head -c 4 "$tmp/pages.pdf")" == %PDF ]] || fail "pages.pdf is not a PDF file"
"$bin" render "$example" --single-page -o "$tmp/one.PDF" 2>"$tmp/err" || fail "single page"
grep -q ": 1 page$" "$tmp/err" || fail "--single-page gave more than one page: $(cat "$tmp/err")"
"$bin" render "$example" --dfd top -o "$tmp/dfd.svg" 2>"$tmp/err" || fail "--dfd top: $(cat "$tmp/err")"
grep -q 'data-kind="process"' "$tmp/dfd.svg" || fail "the top data-flow level has no process"

cp "$example" "$tmp/model.dm2"
"$bin" render "$tmp/model.dm2" -o "$tmp/stored.svg" 2>/dev/null
"$bin" render "$tmp/model.dm2" --layout -o "$tmp/laid.svg" 2>"$tmp/err" || fail "--layout: $(cat "$tmp/err")"
cmp -s "$example" "$tmp/model.dm2" || fail "--layout changed the model file"
cmp -s "$tmp/laid.svg" "$tmp/stored.svg" && fail "--layout drew the stored places"

expect_refusal "layout of a data-flow level" 2 "not data-flow levels" "$example" --dfd top --layout -o "$tmp/kept.png"
expect_refusal "unknown submodel" 2 'no submodel "Nowhere"' "$example" --submodel Nowhere -o "$tmp/kept.png"
expect_refusal "unknown process" 2 'no process "Nobody"' "$example" --dfd Nobody -o "$tmp/kept.png"
expect_refusal "unknown format" 2 "must end in .png, .svg or .pdf" "$example" -o "$tmp/kept.gif"
expect_refusal "zoom out of range" 2 "--zoom must be between" "$example" --zoom 0 -o "$tmp/kept.png"
# the first entity moved far out: at 200 % the picture is 40,000 pixels wide
sed '0,/<POS><X>40<\/X>/s//<POS><X>20000<\/X>/' "$example_xml" >"$tmp/wide.dmx"
expect_refusal "too large" 2 "larger than an image can be" "$tmp/wide.dmx" --zoom 200 -o "$tmp/kept.png"
grep -q -- "--zoom [0-9]* or less fits" "$tmp/err" || fail "too large: no zoom that fits: $(cat "$tmp/err")"
expect_refusal "missing model" 3 "nothing.dm2" "$tmp/nothing.dm2" -o "$tmp/kept.png"
"$bin" render "$example" -o "$tmp/no/such/dir.png" >/dev/null 2>&1
[[ $? -eq 3 ]] || fail "an unwritable output does not exit 3"

((failures == 0)) && echo "all render checks passed"
exit $((failures > 0))
