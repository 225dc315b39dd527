#!/usr/bin/env bash
# dravelin generate on models whose own templates attack the user: files written where nobody
# asked, and template work without bound. Each run must end with a clear message and exit 3,
# leaving every file outside the allowed folder as it was.
set -u
bin=$1
data=$2/models/hostile
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"; rm -f /tmp/dravelin-hostile-absolute.sql' EXIT
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

home=$work/home    # where the victim runs the command
out=$work/home/templates  # the folder the user allows for template files
outside=$work/outside
mkdir -p "$home" "$out/sub" "$outside"
ln -s "$outside" "$out/link"
mkfifo "$out/pipe"
echo "user's own" >"$home/.bashrc"

# expect_refused TEMPLATE WORD [ARGS...]: the run exits 3 and its message holds WORD
expect_refused() {
  local template=$1 word=$2
  shift 2
  (cd "$home" && "$bin" generate "$data/writes.dmx" --template "$template" "$@") \
    >/dev/null 2>"$work/err"
  local code=$?
  [[ $code -eq 3 ]] || fail "$template $*: exit $code"
  grep -q -- "$word" "$work/err" || fail "$template $*: $(cat "$work/err")"
}

# without a folder for template files nothing is written, and the message says how to allow it
for template in plain dotfile; do
  expect_refused $template "--template-output"
done
[[ ! -e "$home/out.sql" && "$(cat "$home/.bashrc")" == "user's own" ]] || fail "a file was written"

# inside the allowed folder: dot names, escapes, links and special files are refused
expect_refused dotfile "tečkou" --template-output "$out"
expect_refused dotdir "tečkou" --template-output "$out"
expect_refused dotinside "tečkou" --template-output "$out"
expect_refused escape "tečkou" --template-output "$out"
expect_refused absolute "mimo složku" --template-output "$out"
expect_refused vialink "mimo složku" --template-output "$out"
expect_refused fifo "obyčejný soubor" --template-output "$out"
# --allow-template-paths opens reading, never writing
expect_refused escape "tečkou" --template-output "$out" --allow-template-paths
expect_refused absolute "mimo složku" --template-output "$out" --allow-template-paths
[[ -p "$out/pipe" && -z "$(ls -A "$outside")" && ! -e "$work/escaped.sql" &&
  ! -e /tmp/dravelin-hostile-absolute.sql && ! -e "$out/.bashrc" ]] || fail "a refused write happened"

# a plain name is written; a file the run did not create is replaced only when allowed
(cd "$home" && "$bin" generate "$data/writes.dmx" --template plain --template-output "$out") \
  >/dev/null || fail "plain write"
[[ "$(cat "$out/out.sql")" == "echo owned" ]] || fail "plain write content"
expect_refused plain "--overwrite-template-files" --template-output "$out"
(cd "$home" && "$bin" generate "$data/writes.dmx" --template nested --template-output "$out" \
  --overwrite-template-files) >/dev/null || fail "overwrite allowed"
[[ "$(cat "$out/sub/out.sql")" == "echo owned" ]] || fail "write into a sub-folder"

# unbounded work ends at the limits with a message naming the option that raises them
for case in "fanout --max-expansions" "nested --max-expansions" "nested --max-script-size"; do
  model=${case%% *}
  option=${case#* }
  "$bin" generate "$data/$model.dmx" "$option" 100000 >/dev/null 2>"$work/err"
  code=$?
  [[ $code -eq 3 ]] || fail "$case: exit $code"
  grep -q -- "$option" "$work/err" || fail "$case: $(head -c 300 "$work/err")"
done

[[ $failures -eq 0 ]] || exit 1
echo "hostile models: all passed"
