#!/usr/bin/env bash
# dravelin eval / expand: values printed by type, exact error messages on stderr with exit code 3.
set -u
bin=$1
data=$2
failures=0

# expect_eval EXPRESSION EXPECTED_STDOUT EXPECTED_EXIT [EXPECTED_STDERR]
expect_eval() {
  local out err rc
  out=$("$bin" eval -- "$1" 2>/tmp/eval_err.$$)
  rc=$?
  err=$(cat /tmp/eval_err.$$)
  if [[ "$out" != "$2" || $rc -ne $3 || ( $# -ge 4 && "$err" != "$4" ) ]]; then
    echo "FAIL: eval '$1': got [$out] [$err] exit $rc, want [$2] [${4:-}] exit $3"
    failures=$((failures + 1))
  fi
}

expect_eval "1+2*3" "7" 0
expect_eval "1/3" "0.3333333333333333" 0
expect_eval "-2^2" "4" 0
expect_eval "ROUNDUP(3.21, 1)" "3.3" 0
expect_eval "'a' + 'b'" "ab" 0
expect_eval "1 = 1" "TRUE" 0
expect_eval "NOT TRUE" "FALSE" 0
expect_eval "IF(1 = 2, 'a', 2)" "2" 0
expect_eval "1 < 2 AND 3 > 2" "" 3 "chybny typ, mel byt boolean"
expect_eval "x" "" 3 "Proměnná \"X\" není nalezena"
expect_eval "(1" "" 3 "Chybi prava zavorka"
expect_eval "FORCOL('a','b','c','d','e')" "" 3 "Makro FORCOL vyzaduje model"
expect_eval "SHOWMESSAGE('hi')" "" 0 "hi"

out=$("$bin" expand "$data/templates/column.tpl")
rc=$?
want=$'CREATE TABLE t (\n  id\n  , name\n  -- 120 %\n)'
if [[ "$out" != "$want" || $rc -ne 0 ]]; then
  echo "FAIL: expand column.tpl: got [$out] exit $rc"
  failures=$((failures + 1))
fi

out=$(printf 'a %%1 +\n' | "$bin" expand - 2>&1)
rc=$?
if [[ "$out" != "prazdny zasobnik" || $rc -ne 3 ]]; then
  echo "FAIL: expand - with an error: got [$out] exit $rc"
  failures=$((failures + 1))
fi

out=$(printf 'ab %%C2\n' | "$bin" expand - 2>&1)
if [[ "$out" != "V proměnné \"C2\" Chybí %" ]]; then
  echo "FAIL: expand - unclosed percent: got [$out]"
  failures=$((failures + 1))
fi

out=$(printf 'mail me@example.com\n' | "$bin" expand - 2>&1)
rc=$?
if [[ $rc -ne 3 || "$out" != cancelled:* ]]; then
  echo "FAIL: expand - cancelled: got [$out] exit $rc"
  failures=$((failures + 1))
fi

"$bin" expand /nonexistent/file.tpl 2>/dev/null
if [[ $? -ne 3 ]]; then
  echo "FAIL: expand of a missing file must exit 3"
  failures=$((failures + 1))
fi

# with a model, template files are found beside the model wherever the command runs, as generate
# finds them; the working folder's file of the same name is not read
work=$(mktemp -d)
mkdir "$work/models" "$work/elsewhere"
cp "$data/models/keys.dmx" "$work/models/m.dmx"
echo "beside the model" > "$work/models/part.txt"
echo "in the working folder" > "$work/elsewhere/part.txt"
for command in eval expand; do
  if [ $command = eval ]; then
    out=$(cd "$work/elsewhere" && "$bin" eval --model ../models/m.dmx "INCLUDEFROMFILE('part.txt')" 2>&1)
  else
    out=$(cd "$work/elsewhere" && echo "@INCLUDEFROMFILE('part.txt')" |
      "$bin" expand - --model ../models/m.dmx 2>&1)
  fi
  if [[ "$out" != "beside the model" ]]; then
    echo "FAIL: $command --model reads template files from the model's folder: got [$out]"
    failures=$((failures + 1))
  fi
done
rm -rf "$work"

rm -f /tmp/eval_err.$$
exit $((failures > 0))
