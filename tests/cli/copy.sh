#!/usr/bin/env bash
# dravelin copy: tables copied from one model into another with the relationships among them, the
# foreign keys kept where the parents come along, the types converted to the target's platform;
# bad names and damaged input give their message and exit code and change nothing.
set -u
bin=$1
data=$2
orders=$data/../ddl/firebird3/models/orders.dmx
failures=0
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# tables with their keys and foreign-key constraints; a new model generates nothing by default
generate=(--ri all=declarative --option=tables=on --option=primary-keys=on
  --option=pk-constraints=on --option=fk-constraints=on --option=ref-integrity=on)

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# A model with nothing in it on PostgreSQL (30).
empty_model() {
  "$bin" new "$1" --platform 30 2>/dev/null || fail "dravelin new $1"
}

# count FILE CLASS: the number of objects of that list in the model
count() {
  "$bin" info "$1" | sed -n "s/^  $2: //p"
}

empty_model "$tmp/pg.dmx"
"$bin" copy "$orders" --tables order_line --with-related --into "$tmp/pg.dmx" 2>"$tmp/err" ||
  fail "copy --with-related: $(cat "$tmp/err")"
# order_line, sales_order, product, and their parents: customer, employee, order_status,
# product_category, supplier and supplier's country
grep -q "pasted 9 table(s), 8 relationship(s)" "$tmp/err" ||
  fail "order_line and its parents are not nine tables: $(cat "$tmp/err")"
grep -q "types converted from platform 80 to 30" "$tmp/err" || fail "no conversion reported: $(cat "$tmp/err")"
"$bin" info "$tmp/pg.dmx" | grep -qx "platform: 30" || fail "the target left its platform"
# every foreign key of order_line came along: the script references its parents
"$bin" generate "$tmp/pg.dmx" "${generate[@]}" -o "$tmp/pg.sql" 2>"$tmp/err" || fail "generate: $(cat "$tmp/err")"
for parent in sales_order product; do
  grep -qi "references $parent" "$tmp/pg.sql" || fail "the script has no foreign key to $parent"
done

# without the parents the keys become plain columns, and nothing refers outside the copy
empty_model "$tmp/alone.dmx"
"$bin" copy "$orders" --tables order_line --into "$tmp/alone.dmx" -o "$tmp/alone_out.dmx" 2>"$tmp/err" ||
  fail "copy of one table: $(cat "$tmp/err")"
[[ "$(count "$tmp/alone_out.dmx" TList_entity)" == 1 ]] || fail "-o did not get the one table"
[[ "$(count "$tmp/alone_out.dmx" TList_relace)" == 0 ]] || fail "a relationship came without its parent"
"$bin" dump "$tmp/alone_out.dmx" | grep -E "^    IDFKATR=[1-9]" && fail "a foreign key survived without its parent"
[[ "$(count "$tmp/alone.dmx" TList_entity)" == 0 ]] || fail "--into was changed although -o was given"

# pasting twice with --rename numbers the clashing tables; without it the names repeat
cp "$orders" "$tmp/self.dmx"
"$bin" copy "$orders" --tables country --into "$tmp/self.dmx" --rename -o "$tmp/self2.dmx" 2>/dev/null ||
  fail "copy --rename"
"$bin" dump "$tmp/self2.dmx" | grep -qx "    PHNAME=country2" || fail "--rename did not number the clashing table"
"$bin" copy "$orders" --tables country --into "$tmp/self.dmx" -o "$tmp/self3.dmx" 2>/dev/null ||
  fail "copy without --rename"
[[ "$("$bin" dump "$tmp/self3.dmx" | grep -cx "    PHNAME=country")" == 2 ]] ||
  fail "without --rename the copy should keep its name"

# refusals: nothing written
cp "$tmp/pg.dmx" "$tmp/before.dmx"
"$bin" copy "$orders" --tables order_line,nosuch --into "$tmp/pg.dmx" >/dev/null 2>"$tmp/err"
[[ $? -eq 2 ]] || fail "an unknown table is no usage error"
grep -qF 'the model has no table "nosuch"' "$tmp/err" || fail "no message naming the table: $(cat "$tmp/err")"
cmp -s "$tmp/pg.dmx" "$tmp/before.dmx" || fail "the target changed after a refusal"
head -c 3000 "$orders" >"$tmp/cut.dmx"
"$bin" copy "$tmp/cut.dmx" --tables country --into "$tmp/pg.dmx" >/dev/null 2>"$tmp/err"
[[ $? -eq 3 ]] || fail "a damaged source is no read error: $(cat "$tmp/err")"
cmp -s "$tmp/pg.dmx" "$tmp/before.dmx" || fail "the target changed after a damaged source"

[[ $failures -eq 0 ]] || exit 1
echo "copy: all passed"
