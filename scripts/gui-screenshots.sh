#!/usr/bin/env bash
# scripts/gui-screenshots.sh [FOLDER]: pictures of the desktop program on the example model (the
# main window, a diagram at 200 % and fitted to the window), as its window tests show it on the
# offscreen platform; default folder docs/images/gui. Needs the release tree (scripts/build.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
folder=$(realpath -m "${1:-docs/images/gui}")
mkdir -p "$folder"
QT_QPA_PLATFORM=offscreen DRAVELIN_SCREENSHOTS=$folder build/tests/gui/gui_main_window_test >/dev/null
ls "$folder"
