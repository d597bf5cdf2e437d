#!/usr/bin/env bash
# End to end on a virtual X server: starts kelvask, waits for the main window, takes a
# screenshot, opens an analysis window with a real click, leaves it with "Exit", checks the
# program still runs, then closes the main window and checks the exit code is 0.
# Usage: screenshot.sh PATH/TO/kelvask [SCREENSHOT-FOLDER]   (run it under xvfb-run -a)
set -euo pipefail
program=$1
shots=${2:-$(mktemp -d)}
mkdir -p "$shots"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/run XDG_DATA_HOME=$work/data
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM

fail() { echo "e2e: $*" >&2; exit 1; }
# The visible top-level window with exactly this title.
window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1; }
wait_for() {
  for _ in $(seq 100); do
    id=$(window "$1") && [[ -n $id ]] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}
# Clicks at a point of a window's client area (below its menu bar).
click() {
  local id=$1 x=$2 y=$3
  eval "$(xdotool getwindowgeometry --shell "$id")"
  xdotool mousemove --sync $((X + x)) $((Y + y)) click 1
}

"$program" & pid=$!
main=$(wait_for Kelvask) || fail "the main window did not appear"
sleep 0.5
# Each window is captured on its own: a root capture under Xvfb without a window manager
# shows stacked windows black.
xwd -id "$main" -silent | convert xwd:- "$shots/main.png"
eval "$(xdotool getwindowgeometry --shell "$main")"
[[ $WIDTH -eq 640 ]] || fail "main window is $WIDTH wide, not 640"
bar=$((HEIGHT - 440))

# "Regression Analyses" at (30, 295), 229 x 35 in client pixels.
click "$main" $((30 + 114)) $((bar + 295 + 17))
regression=$(wait_for "Regression Analyzer") || fail "the regression window did not open"
sleep 0.3
xwd -id "$regression" -silent | convert xwd:- "$shots/regression.png"
# Its "Exit" button: find it by its place in the window's own layout.
eval "$(xdotool getwindowgeometry --shell "$regression")"
click "$regression" 530 $((bar + 415))
for _ in $(seq 50); do [[ -z $(window "Regression Analyzer") ]] && break; sleep 0.1; done
[[ -z $(window "Regression Analyzer") ]] || fail "Exit did not close the regression window"
kill -0 "$pid" 2>/dev/null || fail "the program ended after Exit"
[[ -n $(window Kelvask) ]] || fail "the main window is gone after Exit"

# "Exit Program" at (259, 260), 120 x 70.
click "$main" $((259 + 60)) $((bar + 260 + 35))
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && { kill "$pid"; fail "Exit Program did not end the program"; }
wait "$pid" && code=0 || code=$?
[[ $code -eq 0 ]] || fail "exit code $code"
echo "e2e: passed; screenshots in $shots"
