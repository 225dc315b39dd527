#!/usr/bin/env bash
# dravelin new and migrate: an empty model per platform, and foreign-key copies derived from a
# hand-written model that leaves them out.
set -euo pipefail
dravelin=$1
data=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$dravelin" new "$work/empty.dmx" --platform 80 || fail "new by ID"
"$dravelin" info "$work/empty.dmx" | grep -q "^platform: 80$" || fail "new model's platform"
"$dravelin" new "$work/empty.dm2" --platform "postgresql 13 and later" || fail "new by name"
set +e
"$dravelin" new "$work/x.dmx" --platform nosuch 2>"$work/err"; code=$?
set -e
[ "$code" = 2 ] || fail "unknown platform exits $code"
grep -q 'unknown platform "nosuch"' "$work/err" || fail "unknown platform message"

cp "$data/models/keys.dmx" "$work/keys.dmx"
"$dravelin" migrate "$work/keys.dmx" -o "$work/migrated.dm2" || fail "migrate"
"$dravelin" dump "$work/migrated.dm2" > "$work/dump"
grep -q "customer_id" "$work/dump" || fail "no copy of the parent key"
copies=$("$dravelin" info "$work/migrated.dm2" | grep -E '^  TList_atrib: ' | awk '{print $2}')
[ "$copies" = 3 ] || fail "expected 3 attributes after migration, got $copies"
# migrating again changes nothing
"$dravelin" migrate "$work/migrated.dm2" -o "$work/again.dm2"
"$dravelin" dump "$work/again.dm2" | grep -v -i -E 'modified|MODIFIED' > "$work/d2"
grep -v -i -E 'modified|MODIFIED' "$work/dump" > "$work/d1"
diff -q "$work/d1" "$work/d2" >/dev/null || fail "a second migration changed the model"

# a relationship of an entity to itself keeps its key through repeated unifying migrations, as
# load-edit-save cycles run them
cp "$data/models/self_reference.dmx" "$work/self.dmx"
for run in 1 2 3; do
  "$dravelin" migrate "$work/self.dmx" --key-mode 3 || fail "self reference: migrate run $run"
done
"$dravelin" dump "$work/self.dmx" > "$work/self.dump"
count=$("$dravelin" info "$work/self.dmx" | grep -E '^  TList_atrib: ' | awk '{print $2}')
[ "$count" = 2 ] || fail "self reference: expected the key and its copy, got $count attributes"
echo "keys: all passed"
