# Shared by the scripts that show the desktop program's windows under a virtual X server
# (tests/e2e/screen_equals_canvas.sh, scripts/capture-windows.sh); sourced, not run.
# The caller sets: program (kelvask-test-program, the desktop program with its --scene hook),
# compare (screen_equals_canvas_compare), work (a scratch folder).

# capture_scene SCENE RENDER SHOT [OPTION...]
# Starts the program at SCENE (with further options of the test program, if any) and a data
# folder of its own, waits for the scene's window and captures it into SHOT until its drawing
# area equals RENDER (the window shows before the scene's last command has repainted it), for
# up to five seconds. Prints the comparison's
# verdict; returns non-zero when the window never appeared or never matched.
capture_scene() {
  local scene=$1 render=$2 shot=$3 title id pid folder verdict=1
  shift 3
  title=$("$compare" --title "$scene")
  folder=$work/${scene//:/-}
  mkdir -p -m 700 "$folder/run" "$folder/data"
  XDG_RUNTIME_DIR=$folder/run XDG_DATA_HOME=$folder/data "$program" --scene "$scene" "$@" &
  pid=$!
  # The scene's own window, not the main window below it: the newest of that title.
  id=$(timeout 10 xdotool search --sync --onlyvisible --name "^${title//\'/.}\$" 2>/dev/null | tail -1) || true
  if [[ -z $id ]]; then
    echo "$scene: no window titled '$title' appeared"
  else
    for _ in $(seq 50); do
      xwd -id "$id" -silent | convert xwd:- "$shot"
      "$compare" "$scene" "$shot" "$render" >"$folder/compare.txt" && { verdict=0; break; }
      sleep 0.1
    done
    cat "$folder/compare.txt"
  fi
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  return $verdict
}
