#!/usr/bin/env bash
# Installs, builds and runs every test: the test suite (g++), the tests again under
# AddressSanitizer and UndefinedBehaviorSanitizer (clang; of the tests that need a database server,
# those of the catalogue sources; the desktop program is built and its window tests run once, in the first), then every fuzz target's corpus replayed and a short bounded
# fuzzing run of each. The database servers the DDL tests run scripts on are started before the
# test suite and stopped at the end, whatever the outcome. Each phase prints its time.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
fuzz_seconds=${DRAVELIN_FUZZ_SECONDS:-30}

started=$SECONDS
bash scripts/setup.sh
echo "== setup: $((SECONDS - started))s"
started=$SECONDS
bash scripts/build.sh
echo "== build: $((SECONDS - started))s"
trap 'bash scripts/servers/stop.sh' EXIT
started=$SECONDS
bash scripts/servers/start.sh all
echo "== servers started: $((SECONDS - started))s"
started=$SECONDS
ctest --test-dir build --output-on-failure -j"$jobs"
echo "== test suite: $((SECONDS - started))s"

# One clang tree serves the sanitizer run and the fuzz targets: everything but the desktop program
# (its window tests ran above) is built with ASan + UBSan and libFuzzer's coverage instrumentation
# at -O1, asserts kept.
started=$SECONDS
echo "== sanitizer and fuzz build (clang, ASan + UBSan)"
CXX=clang++ cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
  -DDRAVELIN_SANITIZE=ON -DDRAVELIN_DB=ON -DDRAVELIN_FUZZ=ON -DDRAVELIN_GUI=ON -DDRAVELIN_DESKTOP=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link" >/dev/null
cmake --build build-asan
echo "== sanitizer and fuzz build: $((SECONDS - started))s"
started=$SECONDS
export UBSAN_OPTIONS=print_stacktrace=1 LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp
ctest --test-dir build-asan --output-on-failure -j"$jobs" --label-exclude "server|gui"
# the database tests run the catalogue sources' client code against the servers still running
ctest --test-dir build-asan --output-on-failure -j"$jobs" --label-regex db
echo "== sanitizer tests: $((SECONDS - started))s"

# Each fuzz target replays its corpus, then fuzzes for a bounded time; two run at once.
started=$SECONDS
fuzz_one() {
  local target=$1 name corpus scratch log status=0
  name=$(basename "$target")
  corpus=fuzz/corpus/${name%_fuzz}
  scratch=$(mktemp -d)
  log=$(mktemp)
  "$target" -runs=0 "$corpus" >"$log" 2>&1 &&
    "$target" -max_total_time="$fuzz_seconds" -rss_limit_mb=2048 -timeout=10 \
      -print_final_stats=0 "$scratch" "$corpus" >>"$log" 2>&1 || status=$?
  echo "-- $name: corpus $corpus replayed, fuzzed ${fuzz_seconds}s: exit $status"
  if ((status == 0)); then tail -n 1 "$log"; else tail -n 80 "$log"; fi
  rm -rf "$scratch" "$log"
  return $status
}
pids=()
for target in build-asan/fuzz/*_fuzz; do
  fuzz_one "$target" &
  pids+=($!)
  if ((${#pids[@]} == jobs)); then
    wait "${pids[0]}"
    pids=("${pids[@]:1}")
  fi
done
for pid in "${pids[@]}"; do wait "$pid"; done
echo "== fuzz runs: $((SECONDS - started))s"
echo "all tests, sanitizer runs and fuzz runs passed"
