#!/usr/bin/env bash
# Captures the whole-window pictures of the user guide (listed in docs/windows.txt): each
# window of the real desktop program as a user sees it, with its menu bar and push buttons,
# under a virtual X server. The program is brought to the picture's scene, and the window is
# captured once its drawing area equals `kelvask-tool render` of the same scene (so the
# picture never catches a half-done repaint).
#
#   scripts/capture-windows.sh [OUT_DIR]        # default docs/windows/; uses build/
#   KELVASK_BUILD=DIR scripts/capture-windows.sh [OUT_DIR]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${KELVASK_BUILD:-$root/build}
out=${1:-$root/docs/windows}
program=$build/platform/kelvask tool=$build/app/kelvask-tool compare=$build/tests/e2e/screen_equals_canvas_compare
for f in "$program" "$tool" "$compare"; do
  [[ -x "$f" ]] || { echo "capture-windows: $f is missing; build first (cmake --build --preset release)" >&2; exit 1; }
done
# Always on a virtual screen of its own: a desktop's window manager and theme would change
# the pictures. (-noreset: the server must outlive each scene's program.)
if [[ "${KELVASK_CAPTURE_SCREEN:-}" != own ]]; then
  KELVASK_CAPTURE_SCREEN=own exec xvfb-run -a -s "-screen 0 1024x768x24 -noreset" "$0" "$out"
fi
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset QT_QPA_PLATFORM KELVASK_EXIT_AFTER_FIRST_PAINT

count=0 failed=0
while read -r file scene options; do
  [[ -z "$file" || "$file" == \#* ]] && continue
  # A line may carry options of the scene after its name (none of today's scenes takes any).
  [[ -z "${options:-}" ]] || { echo "capture-windows: $file: scenes take no options yet: $options" >&2; failed=1; continue; }
  name=${file%.png}
  "$tool" render "$scene" --out "$work/$name.render.png"
  title=$("$compare" --title "$scene")
  mkdir -p -m 700 "$work/$name/run" "$work/$name/data"
  XDG_RUNTIME_DIR=$work/$name/run XDG_DATA_HOME=$work/$name/data KELVASK_SCENE=$scene "$program" &
  pid=$!
  # The scene's own window, not the main window below it: the newest of that title.
  id=$(timeout 10 xdotool search --sync --onlyvisible --name "^${title//\'/.}\$" 2>/dev/null | tail -1) || true
  settled=no
  if [[ -n $id ]]; then
    for _ in $(seq 50); do
      xwd -id "$id" -silent | convert xwd:- "$work/$name.screen.png"
      if "$compare" "$scene" "$work/$name.screen.png" "$work/$name.render.png" >/dev/null; then
        settled=yes
        break
      fi
      sleep 0.1
    done
  fi
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if [[ $settled != yes ]]; then
    echo "capture-windows: $file: the window '$title' of scene $scene did not show its picture" >&2
    failed=1
    continue
  fi
  # Stored without the time and name chunks, so an unchanged window gives an unchanged file.
  convert "$work/$name.screen.png" -strip "PNG24:$out/$file"
  count=$((count + 1))
done <"$root/docs/windows.txt"
((failed == 0)) || exit 1
echo "capture-windows: wrote $count pictures into $out"
