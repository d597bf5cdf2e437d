#!/usr/bin/env bash
# Captures the whole-window pictures of the user guide: each window of the window table (and
# the extra pictures listed in docs/windows.txt) as a user of the real desktop program sees
# it, with its menu bar and push buttons, under a virtual X server. The program (its test build,
# which has the --scene hook) is brought to the picture's scene, and the window is
# captured once its drawing area equals `kelvask-tool render` of the same scene (so the
# picture never catches a half-done repaint). Prints "FILE SCENE" for each picture written.
#
#   scripts/capture-windows.sh [OUT_DIR]        # default docs/windows/; uses build/
#   KELVASK_BUILD=DIR scripts/capture-windows.sh [OUT_DIR]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${KELVASK_BUILD:-$root/build}
out=${1:-$root/docs/windows}
program=$build/tests/program/kelvask-test-program tool=$build/app/kelvask-tool compare=$build/tests/e2e/screen_equals_canvas_compare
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
unset QT_QPA_PLATFORM

source "$root/tests/e2e/scene-window.sh"

# Every window of the window table as FILE = SCENE.png, then the extra pictures of
# docs/windows.txt (FILE SCENE [OPTIONS]).
pictures=()
while read -r scene; do pictures+=("$scene.png $scene"); done < <("$compare" --scenes)
while IFS= read -r line; do
  [[ -z "$line" || "$line" == \#* ]] || pictures+=("$line")
done <"$root/docs/windows.txt"

count=0 failed=0
for picture in "${pictures[@]}"; do
  read -r file scene options <<<"$picture"
  # A picture of docs/windows.txt may name options after its scene: they go to both the test
  # program and `kelvask-tool render` (for a view with "Show What Chance Gives" on, say).
  read -ra extra <<<"${options:-}"
  name=${file%.png}
  "$tool" render "$scene" "${extra[@]}" --history builtin --out "$work/$name.render.png"
  if ! capture_scene "$scene" "$work/$name.render.png" "$work/$name.screen.png" "${extra[@]}" >"$work/$name.verdict"; then
    cat "$work/$name.verdict" >&2
    echo "capture-windows: $file: the window of scene $scene ${options:-} did not show its picture" >&2
    failed=1
    continue
  fi
  # Stored without the time and name chunks, so an unchanged window gives an unchanged file.
  convert "$work/$name.screen.png" -strip "PNG24:$out/$file"
  echo "$file $scene"
  count=$((count + 1))
done
((failed == 0)) || exit 1
echo "capture-windows: wrote $count pictures into $out" >&2
