#!/usr/bin/env bash
# Installs, builds and runs the main job on the bundled example.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
./build/cli/dravelin --version
./build/cli/dravelin platforms
