#!/usr/bin/env bash
# Configures and builds the release tree in build/ (the dravelin command, the tests, the benchmarks).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDRAVELIN_BENCH=ON >/dev/null
cmake --build build
