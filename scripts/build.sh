#!/usr/bin/env bash
# Configures and builds the release tree in build/: everything (the dravelin command with its Qt
# renderer, the tests, the benchmarks), or only the targets named as arguments (scripts/build.sh dravelin).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDRAVELIN_BENCH=ON -DDRAVELIN_DB=ON \
  -DDRAVELIN_GUI=ON >/dev/null
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build build "${targets[@]}"
