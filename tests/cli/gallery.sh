#!/usr/bin/env bash
# dravelin gallery: an item added from a model's tables, listed, shown, pasted into a model of
# another platform and removed; a damaged gallery stops every command and is left as it was.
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

g=(--gallery "$tmp/g.DG2")
"$bin" gallery "${g[@]}" add "$orders" --tables customer,customer_address --name Zákazníci \
  --author Jana --descr "adresy zákazníků" 2>"$tmp/err" || fail "add: $(cat "$tmp/err")"
[[ -s "$tmp/g.DG2" ]] || fail "the gallery file was not written"
"$bin" gallery "${g[@]}" add "$orders" --tables country --name zákazníci >/dev/null 2>"$tmp/err"
[[ $? -eq 2 ]] || fail "a second item of the same name was accepted"

"$bin" gallery "${g[@]}" list >"$tmp/list" || fail "list"
grep -qP "^Zákazníci\t2 table\(s\)\tFirebird 3.*\(80\)\tJana$" "$tmp/list" || fail "list: $(cat "$tmp/list")"
"$bin" gallery show Zákazníci "${g[@]}" >"$tmp/show" || fail "show"
grep -qx "  adresy zákazníků" "$tmp/show" || fail "show lacks the description: $(cat "$tmp/show")"
grep -q "^  customer_address:" "$tmp/show" || fail "show lacks a table: $(cat "$tmp/show")"
grep -qx "relationships: 1" "$tmp/show" || fail "show: the relationship between the two is missing"

"$bin" new "$tmp/pg.dmx" --platform 30 2>/dev/null || fail "dravelin new"
"$bin" gallery "${g[@]}" insert zákazníci --into "$tmp/pg.dmx" 2>"$tmp/err" || fail "insert: $(cat "$tmp/err")"
"$bin" info "$tmp/pg.dmx" | grep -qx "  TList_entity: 2" || fail "insert did not add the two tables"
"$bin" generate "$tmp/pg.dmx" "${generate[@]}" -o "$tmp/pg.sql" 2>"$tmp/err" || fail "generate after insert: $(cat "$tmp/err")"
grep -qi "references customer" "$tmp/pg.sql" || fail "the pasted foreign key is gone from the script"
"$bin" gallery "${g[@]}" insert nosuch --into "$tmp/pg.dmx" >/dev/null 2>"$tmp/err"
[[ $? -eq 2 ]] || fail "an unknown item is no usage error"

"$bin" gallery "${g[@]}" remove Zákazníci 2>/dev/null || fail "remove"
[[ -z "$("$bin" gallery "${g[@]}" list)" ]] || fail "the item is still listed"
"$bin" gallery --gallery "$tmp/none.DG2" list >"$tmp/list" || fail "a missing gallery is not an empty one"
[[ ! -s "$tmp/list" && ! -e "$tmp/none.DG2" ]] || fail "listing a missing gallery wrote or printed something"

# a damaged gallery: exit 3 with the reason, the file untouched, the model untouched
printf '<GALLERY><GALERITEM><ID>1</ID><ENT><ID>1</ID></ENT><ENT><ID>1</ID></ENT></GALERITEM></GALLERY>' >"$tmp/bad.DG2"
cp "$tmp/bad.DG2" "$tmp/bad.copy"
cp "$tmp/pg.dmx" "$tmp/pg.before"
for cmd in "list" "remove x" "insert x --into $tmp/pg.dmx"; do
  # shellcheck disable=SC2086
  "$bin" gallery --gallery "$tmp/bad.DG2" $cmd >/dev/null 2>"$tmp/err"
  [[ $? -eq 3 ]] || fail "$cmd on a damaged gallery: not exit 3: $(cat "$tmp/err")"
  grep -q "Poškozený fragment modelu" "$tmp/err" || fail "$cmd: no reason given: $(cat "$tmp/err")"
done
cmp -s "$tmp/bad.DG2" "$tmp/bad.copy" || fail "the damaged gallery was changed"
cmp -s "$tmp/pg.dmx" "$tmp/pg.before" || fail "the model changed although the gallery was damaged"

[[ $failures -eq 0 ]] || exit 1
echo "gallery: all passed"
