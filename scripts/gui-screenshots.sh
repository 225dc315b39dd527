#!/usr/bin/env bash
# scripts/gui-screenshots.sh [FOLDER]: pictures of the desktop program on the example model (the
# main window, a diagram at 200 % and fitted to the window, a drag, a new relationship, the entity
# and attribute editors, the generation dialog, the text window and its find, the model tree dock
# and its attribute list, the print window, a paste, the gallery window, the conversion dialog and
# its report), as its window tests show it on the offscreen platform; default folder
# docs/images/gui.
# Needs the release tree (scripts/build.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
folder=$(realpath -m "${1:-docs/images/gui}")
mkdir -p "$folder"
for test in build/tests/gui/gui_*_test; do
  QT_QPA_PLATFORM=offscreen DRAVELIN_SCREENSHOTS=$folder "$test" >/dev/null 2>&1
done
ls "$folder"
