#!/usr/bin/env bash
# tests/ddl/convert.sh DRAVELIN TARGET
# Converts the orders and focused models of every platform to TARGET (a platform folder of
# tests/ddl) with `dravelin convert` and generates the script of each converted model (tables,
# keys, foreign keys, indexes, alternate keys and domains; procedures, views and triggers are
# SQL texts of the source platform that the conversion does not translate, so they stay out).
# A model already on TARGET must be refused with exit 2. For a platform that runs here the
# script runs on a fresh database of the real server and its catalogue must hold every table,
# column, primary key and foreign key of the converted model (read from `dravelin dump`), except
# for the cases convert/known-failures.txt lists with the report line that explains them, whose
# script must fail and whose report must hold that line; for the
# others the script is compared with tests/ddl/convert/TARGET/SOURCE-MODEL.sql
# (DRAVELIN_UPDATE_GOLDEN=1 rewrites those). Exit codes: 0 passed, 1 failed, 77 the server is not
# running (1 under CI=true).
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: convert.sh DRAVELIN TARGET" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
. "$here/facts.sh"
dravelin=$1 target=$2

# platform folder → platform ID
declare -A platform_id=([firebird1]=10 [firebird3]=80 [sqlserver]=20 [postgresql]=30 [mysql]=40
  [sqlite]=50 [oracle]=60)
[ -n "${platform_id[$target]:-}" ] || { echo "unknown target \"$target\"" >&2; exit 2; }
is_executable "$target" && load_server "$target"

# The report text that explains why the script of a converted model cannot run on the target
# (convert/known-failures.txt), or nothing.
known_reason() {
  awk -v t="$target" -v n="$1" '$1 == t && $2 == n { $1 = ""; $2 = ""; sub(/^ +/, ""); print }' \
    "$here/convert/known-failures.txt"
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

for source in firebird1 firebird3 sqlserver postgresql mysql sqlite oracle; do
  for model in orders focused; do
    name=$source-$model
    input=$here/$source/models/$model.dmx
    converted=$scratch/$name.dmx
    set +e
    "$dravelin" convert "$input" --platform "${platform_id[$target]}" -o "$converted" \
      2>"$scratch/$name.report"
    status=$?
    set -e
    if [ "$source" = "$target" ]; then
      [ $status -eq 2 ] && grep -q "Nemohu převádět na stejnou platformu" "$scratch/$name.report" &&
        [ ! -e "$converted" ] || fail "$name: a conversion onto its own platform was not refused (exit $status)"
      continue
    fi
    [ $status -eq 0 ] || { fail "$name: dravelin convert exit $status:"; cat "$scratch/$name.report"; continue; }
    grep -qx "Převádím entity" "$scratch/$name.report" || fail "$name: the report lacks its progress lines"
    "$dravelin" generate "$converted" -o "$scratch/$name.sql" "${schema_generate_args[@]}" \
      2>"$scratch/$name.generate" || { fail "$name: dravelin generate failed:"; cat "$scratch/$name.generate"; continue; }
    if ! is_executable "$target"; then
      golden=$here/convert/$target/$name.sql
      if [ "${DRAVELIN_UPDATE_GOLDEN:-}" = 1 ]; then
        mkdir -p "$(dirname "$golden")"
        cp "$scratch/$name.sql" "$golden"
        echo "wrote $golden"
      elif ! diff -u --label "$golden" --label generated "$golden" "$scratch/$name.sql"; then
        fail "$name: the script differs from $golden (DRAVELIN_UPDATE_GOLDEN=1 rewrites it)"
      fi
      continue
    fi
    db=c_convert_${target}_${source}_$model
    reset_database "$target" "$db" >"$scratch/$name.server" 2>&1 ||
      { fail "$name: cannot create the database $db:"; cat "$scratch/$name.server"; continue; }
    reason=$(known_reason "$name")
    if [ -n "$reason" ]; then
      if run_sql "$target" "$db" "$scratch/$name.sql" >/dev/null 2>&1; then
        fail "$name: listed in convert/known-failures.txt, but its script runs on $target"
      elif ! grep -qiF -- "$reason" "$scratch/$name.report"; then
        fail "$name: the report does not say why the script fails (\"$reason\"):"
        cat "$scratch/$name.report"
      else
        echo "known: $name does not run on $target: $reason"
      fi
      continue
    fi
    if ! run_sql "$target" "$db" "$scratch/$name.sql" >>"$scratch/$name.server" 2>&1; then
      fail "$name: the script does not run on $target:"
      tail -n 20 "$scratch/$name.server"
      cat "$scratch/$name.report"
      continue
    fi
    model_facts "$converted" >"$scratch/$name.want"
    bash "$here/catalog.sh" "$target" "$db" | catalog_facts >"$scratch/$name.have"
    missing=$(LC_ALL=C comm -23 "$scratch/$name.want" "$scratch/$name.have")
    [ -z "$missing" ] || fail "$name: the $target catalogue lacks:"$'\n'"$missing"
  done
done
exit $failed
