#!/usr/bin/env bash
# What a save must not change: special files and links stay what they are, mode and owner stay,
# read-only and locked files are refused, and a save that would cut texts fails unless allowed.
set -u
bin=$1
data=$2/models
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# special files: written in place, never renamed away, and no backup of them
"$bin" new "$work/firebird.dmx" --platform 80 || fail "new"
mkfifo "$work/pipe"
cat "$work/pipe" >"$work/from-pipe" &
"$bin" generate "$work/firebird.dmx" -o "$work/pipe" || fail "generate into a pipe"
wait $!
[[ -p "$work/pipe" && -s "$work/from-pipe" ]] || fail "the pipe was replaced or got nothing"
cat "$work/pipe" >"$work/from-pipe" &
"$bin" save-as "$data/sample.dmx" "$work/pipe" || fail "save-as into a pipe"
wait $!
[[ -p "$work/pipe" && -s "$work/from-pipe" && ! -e "$work/pipe.bak" ]] ||
  fail "save-as moved the pipe away"
bytes=$("$bin" generate "$work/firebird.dmx" -o /dev/stdout | wc -c)
[[ $bytes -gt 100 ]] || fail "-o /dev/stdout gave $bytes bytes"
if mknod "$work/null" c 1 3 2>/dev/null; then
  "$bin" save-as "$data/sample.dmx" "$work/null.dm2" >/dev/null &&
    "$bin" save-as "$data/sample.dmx" "$work/null" || fail "save-as onto a device"
  [[ -c "$work/null" && ! -e "$work/null.bak" ]] || fail "the device was replaced"
fi

# mode, links: a private model stays private; a link leads the save to the real file
cp "$data/keys.dmx" "$work/private.dmx"
chmod 600 "$work/private.dmx"
"$bin" migrate "$work/private.dmx" --key-mode 3 || fail "migrate a private model"
[[ $(stat -c %a "$work/private.dmx") == 600 ]] ||
  fail "mode became $(stat -c %a "$work/private.dmx")"
mkdir "$work/real"
cp "$data/keys.dmx" "$work/real/model.dmx"
ln -s real/model.dmx "$work/link.dmx"
"$bin" migrate "$work/link.dmx" --key-mode 3 || fail "migrate through a link"
[[ -L "$work/link.dmx" && -f "$work/real/model.~mx" && ! -e "$work/link.~mx" ]] ||
  fail "the link was replaced: $(ls -l "$work" "$work/real")"
cmp -s "$data/keys.dmx" "$work/real/model.dmx" && fail "the real file was left unchanged"

# refusals: exit 3, the file as it was, and the message says how to allow it
# expect_refused WORD ARGS...
expect_refused() {
  local word=$1
  shift
  "$bin" "$@" >/dev/null 2>"$work/err"
  local code=$?
  [[ $code -eq 3 ]] || fail "$*: exit $code"
  grep -q -- "$word" "$work/err" || fail "$*: $(cat "$work/err")"
}
cp "$data/sample.dmx" "$work/read-only.dmx"
chmod 444 "$work/read-only.dmx"
expect_refused "--replace-read-only" save-as "$data/sample.dm2" "$work/read-only.dmx"
cmp -s "$data/sample.dmx" "$work/read-only.dmx" || fail "a read-only file was replaced"
"$bin" save-as "$data/sample.dm2" "$work/read-only.dmx" --replace-read-only ||
  fail "--replace-read-only"
[[ $(stat -c %a "$work/read-only.dmx") == 444 ]] || fail "the replaced file is no longer read-only"

cp "$data/sample.dmx" "$work/held.dmx"
exec 9<"$work/held.dmx"
flock 9  # this shell holds the lock, as another program would
expect_refused "otevřen jiným programem" save-as "$data/sample.dm2" "$work/held.dmx"
exec 9<&-
cmp -s "$data/sample.dmx" "$work/held.dmx" || fail "a locked file was replaced"

long=$(printf 'x%.0s' $(seq 12000))
LC_ALL=C sed "s|<AUTHOR>[^<]*</AUTHOR>|<AUTHOR>$long</AUTHOR>|" "$data/sample.dmx" >"$work/long.dmx"
expect_refused "--allow-truncation" save-as "$work/long.dmx" "$work/long.dm2"
[[ ! -e "$work/long.dm2" ]] || fail "a lossy save wrote the file"
"$bin" save-as "$work/long.dmx" "$work/long.dm2" --allow-truncation 2>"$work/err" ||
  fail "--allow-truncation"
grep -q "AUTHOR" "$work/err" || fail "the allowed cut is not reported: $(cat "$work/err")"

[[ $failures -eq 0 ]] || exit 1
echo "saving: all passed"
