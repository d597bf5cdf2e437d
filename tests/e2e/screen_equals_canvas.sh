#!/usr/bin/env bash
# Screen equals canvas: under a virtual X server, the desktop program's test build is brought
# to each scene (every window of the window table, a help box, About) by its --scene option,
# the window is captured, and its client area is compared pixel for pixel with
# `kelvask-tool render` of the same scene.
# Usage: screen_equals_canvas.sh KELVASK-TEST-PROGRAM KELVASK-TOOL COMPARE [SHOT-FOLDER]   (under xvfb-run -a)
set -euo pipefail
program=$1 tool=$2 compare=$3
shots=${4:-$(mktemp -d)}
mkdir -p "$shots"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset QT_QPA_PLATFORM
source "$(dirname "${BASH_SOURCE[0]}")/scene-window.sh"

# Every window of the window table, then a help box and About.
mapfile -t scenes < <("$compare" --scenes)
((${#scenes[@]} > 0)) || { echo "screen_equals_canvas: $compare listed no scenes"; exit 1; }
scenes+=(help:DIALOG_2 help:About)
failed=0
for scene in "${scenes[@]}"; do
  name=${scene//:/-}
  "$tool" render "$scene" --history builtin --out "$shots/$name.render.png"
  capture_scene "$scene" "$shots/$name.render.png" "$shots/$name.screen.png" || failed=1
done
if ((failed)); then
  echo "screen_equals_canvas: FAILED; screenshots and pictures in $shots"
  exit 1
fi
echo "screen_equals_canvas: every scene equal; screenshots in $shots"
