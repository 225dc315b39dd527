#!/usr/bin/env bash
# Regenerates every example model: data/examples/orders.{dmx,dm2} (Firebird 3), the models of
# the DDL golden tests (tests/ddl/<platform>/models/{orders,focused}.dmx) and the example seeds of
# the model fuzzers.
#   scripts/make-examples.sh                 builds example_maker in build/ and writes into the repo
#   scripts/make-examples.sh MAKER ROOT      uses that maker and writes under ROOT (the test does)
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
maker=${1:-}
root=${2:-$repo}
if [[ -z "$maker" ]]; then
  if [[ ! -f "$repo/build/build.ninja" ]]; then
    cmake -S "$repo" -B "$repo/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  fi
  ninja -C "$repo/build" -j2 example_maker
  maker="$repo/build/data/examples/maker/example_maker"
fi

# folder of the golden tests → platform ID
platforms="firebird1:10 firebird3:80 sqlserver:20 postgresql:30 mysql:40 sqlite:50 oracle:60"

mkdir -p "$root/data/examples" "$root/fuzz/corpus/model_xml" "$root/fuzz/corpus/model_stream"
"$maker" orders --platform 80 -o "$root/data/examples/orders.dmx"
"$maker" orders --platform 80 -o "$root/data/examples/orders.dm2"
cp "$root/data/examples/orders.dmx" "$root/fuzz/corpus/model_xml/orders.dmx"
cp "$root/data/examples/orders.dm2" "$root/fuzz/corpus/model_stream/orders"

for entry in $platforms; do
  dir=${entry%%:*}
  id=${entry##*:}
  mkdir -p "$root/tests/ddl/$dir/models"
  for model in orders focused; do
    "$maker" "$model" --platform "$id" -o "$root/tests/ddl/$dir/models/$model.dmx"
  done
done
