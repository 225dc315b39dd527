#!/usr/bin/env bash
# Installs, builds and runs the main job on the bundled example.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh dravelin  # the command only: tests and benchmarks are for scripts/test.sh
./build/cli/dravelin --version
# The example order-management model (Firebird 3) and the script that creates its database.
./build/cli/dravelin info data/examples/orders.dmx
./build/cli/dravelin generate data/examples/orders.dmx --option drop-tables=off
