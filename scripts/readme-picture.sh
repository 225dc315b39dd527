#!/usr/bin/env bash
# Draws the picture the README shows: the example model's main submodel, rendered by the dravelin
# command of the release tree (built here when missing).
set -euo pipefail
cd "$(dirname "$0")/.."
[[ -x build/cli/dravelin ]] || bash scripts/build.sh dravelin
mkdir -p docs/images
build/cli/dravelin render data/examples/orders.dm2 --zoom 100 -o docs/images/orders-main.png
echo "docs/images/orders-main.png"
