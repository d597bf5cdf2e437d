#!/usr/bin/env bash
# End to end on a virtual X server: starts kelvask, waits for the main window, takes a
# screenshot, opens an analysis window with a real click, leaves it with "Exit", checks the
# program still runs, then closes the main window and checks the exit code is 0. Where to
# click comes from the program's own button layout (screen_equals_canvas_compare --button).
# Usage: screenshot.sh PATH/TO/kelvask PATH/TO/screen_equals_canvas_compare [SCREENSHOT-FOLDER]
#        (run it under xvfb-run -a)
set -euo pipefail
program=$1 layout=$2
shots=${3:-$(mktemp -d)}
mkdir -p "$shots"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/run XDG_DATA_HOME=$work/data
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM

fail() { echo "e2e: $*" >&2; exit 1; }
# The visible top-level window with exactly this title.
window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1; }
# Waits (up to 10 s) until it is shown, and prints its id.
wait_for() { timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -1; }
# Waits (up to 5 s) until no window has this title.
wait_gone() {
  for _ in $(seq 50); do [[ -z $(window "$1") ]] && return 0; sleep 0.1; done
  return 1
}
# Clicks the centre of a push button of a scene's window, as the program lays it out.
click() {
  local id=$1 scene=$2 caption=$3 x y
  read -r x y < <("$layout" --button "$scene" "$caption") || fail "no button \"$caption\" in $scene"
  eval "$(xdotool getwindowgeometry --shell "$id")"
  xdotool mousemove --sync $((X + x)) $((Y + bar + y)) click 1
}

"$program" & pid=$!
main=$(wait_for Kelvask) && [[ -n $main ]] || fail "the main window did not appear"
# Each window is captured on its own: a root capture under Xvfb without a window manager
# shows stacked windows black.
xwd -id "$main" -silent | convert xwd:- "$shots/main.png"
eval "$(xdotool getwindowgeometry --shell "$main")"
[[ $WIDTH -eq 640 ]] || fail "main window is $WIDTH wide, not 640"
bar=$((HEIGHT - 440))  # the menu bar above the 640 x 440 client

click "$main" main "Regression Analyses"
regression=$(wait_for "Regression Analyzer") && [[ -n $regression ]] || fail "the regression window did not open"
xwd -id "$regression" -silent | convert xwd:- "$shots/regression.png"
click "$regression" regression "Exit"
wait_gone "Regression Analyzer" || fail "Exit did not close the regression window"
kill -0 "$pid" 2>/dev/null || fail "the program ended after Exit"
[[ -n $(window Kelvask) ]] || fail "the main window is gone after Exit"

click "$main" main "Exit Program"
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && { kill "$pid"; fail "Exit Program did not end the program"; }
wait "$pid" && code=0 || code=$?
[[ $code -eq 0 ]] || fail "exit code $code"
echo "e2e: passed; screenshots in $shots"
