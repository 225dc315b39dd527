#!/usr/bin/env bash
# scripts/gui-screenshots.sh [FOLDER]: pictures of the desktop program on the example model (the
# main window, a diagram at 50 %, 150 % and 200 % and fitted to the window, a drag, a new relationship, the entity
# and attribute editors, the generation dialog, the text window and its find, the model tree dock
# and its attribute list, the print window, a paste, the gallery window, the conversion dialog and
# its report), as its window tests show it on the offscreen platform; then the program itself
# started under Xvfb on the example model, its whole screen (program.png); default folder
# docs/images/gui.
# Needs the release tree (scripts/build.sh), and for the last picture Debian's xvfb, x11-apps and
# netpbm.
set -euo pipefail
cd "$(dirname "$0")/.."
folder=$(realpath -m "${1:-docs/images/gui}")
mkdir -p "$folder"
for test in build/tests/gui/gui_*_test; do
  QT_QPA_PLATFORM=offscreen DRAVELIN_SCREENSHOTS=$folder "$test" >/dev/null 2>&1
done
if command -v Xvfb >/dev/null && command -v xwd >/dev/null && command -v pnmtopng >/dev/null; then
  display=:$((90 + RANDOM % 100))
  settings=$(mktemp -d)
  Xvfb "$display" -screen 0 1280x860x24 >/dev/null 2>&1 &
  xvfb=$!
  sleep 1
  DISPLAY=$display XDG_CONFIG_HOME=$settings build/gui/dravelin-gui data/examples/orders.dmx \
    >/dev/null 2>&1 &
  program=$!
  sleep 4
  DISPLAY=$display xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >"$folder/program.png"
  kill "$program" "$xvfb"
  rm -rf "$settings"
fi
ls "$folder"
