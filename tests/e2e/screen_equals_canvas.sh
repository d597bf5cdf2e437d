#!/usr/bin/env bash
# Screen equals canvas: under a virtual X server, kelvask is brought to each scene (every
# analysis and date window, the three sub-windows, a help box, the main window) through its
# test-only KELVASK_SCENE, the window is captured, and its client area is compared pixel
# for pixel with `kelvask-tool render` of the same scene.
# Usage: screen_equals_canvas.sh KELVASK KELVASK-TOOL COMPARE [SHOT-FOLDER]   (under xvfb-run -a)
set -euo pipefail
program=$1 tool=$2 compare=$3
shots=${4:-$(mktemp -d)}
mkdir -p "$shots"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset QT_QPA_PLATFORM KELVASK_EXIT_AFTER_FIRST_PAINT

# Every window of the window table, then a help box and About.
mapfile -t scenes < <("$compare" --scenes)
((${#scenes[@]} > 0)) || { echo "screen_equals_canvas: $compare listed no scenes"; exit 1; }
scenes+=(help:DIALOG_2 help:About)
failed=0
for scene in "${scenes[@]}"; do
  name=${scene//:/-}
  "$tool" render "$scene" --out "$shots/$name.render.png"
  title=$("$compare" --title "$scene")
  mkdir -p -m 700 "$work/$name/run" "$work/$name/data"
  XDG_RUNTIME_DIR=$work/$name/run XDG_DATA_HOME=$work/$name/data KELVASK_SCENE=$scene "$program" &
  pid=$!
  id=
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "^${title//\'/.}\$" 2>/dev/null | tail -1) && [[ -n $id ]] && break
    sleep 0.1
  done
  if [[ -z $id ]]; then
    echo "$scene: no window titled '$title' appeared"
    failed=1
  else
    sleep 0.5  # the repaint after the scene's last command
    xwd -id "$id" -silent | convert xwd:- "$shots/$name.screen.png"
    "$compare" "$scene" "$shots/$name.screen.png" "$shots/$name.render.png" || failed=1
  fi
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
done
if ((failed)); then
  echo "screen_equals_canvas: FAILED; screenshots and pictures in $shots"
  exit 1
fi
echo "screen_equals_canvas: every scene equal; screenshots in $shots"
