#!/usr/bin/env bash
# Installs, builds and runs every test: the test suite (g++), the core tests again under
# AddressSanitizer and UndefinedBehaviorSanitizer (clang), then every fuzz target's corpus
# replayed and a short bounded fuzzing run of each. The database servers the DDL tests run
# scripts on are started before the test suite and stopped at the end, whatever the outcome.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
fuzz_seconds=${DRAVELIN_FUZZ_SECONDS:-30}

started=$SECONDS
bash scripts/setup.sh
echo "== setup: $((SECONDS - started))s"
bash scripts/build.sh
trap 'bash scripts/servers/stop.sh' EXIT
started=$SECONDS
bash scripts/servers/start.sh all
echo "== servers started: $((SECONDS - started))s"
ctest --test-dir build --output-on-failure -j"$jobs"

echo "== sanitizer build (clang, ASan + UBSan)"
CXX=clang++ cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DDRAVELIN_SANITIZE=ON >/dev/null
cmake --build build-asan
UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir build-asan --output-on-failure -j"$jobs" \
  --label-exclude server

echo "== fuzz targets"
CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DDRAVELIN_FUZZ=ON -DDRAVELIN_TESTS=OFF -DDRAVELIN_CLI=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined" >/dev/null
cmake --build build-fuzz
for target in build-fuzz/fuzz/*_fuzz; do
  name=$(basename "$target")
  corpus=fuzz/corpus/${name%_fuzz}
  scratch=$(mktemp -d)
  echo "-- $name: replaying $corpus"
  "$target" -runs=0 "$corpus" 2>&1 | tail -n 2
  echo "-- $name: fuzzing ${fuzz_seconds}s"
  "$target" -max_total_time="$fuzz_seconds" -rss_limit_mb=2048 -timeout=10 \
    -print_final_stats=0 "$scratch" "$corpus" 2>&1 | tail -n 2
  rm -rf "$scratch"
done
echo "all tests, sanitizer runs and fuzz runs passed"
