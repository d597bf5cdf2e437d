#!/usr/bin/env bash
# The report page in a real browser: headless Chromium loads it, dumps the page as it stands
# after loading, logs the browser's network events and takes a screenshot. The page must
# request nothing from any host or file, hold no script or external reference, log nothing on
# the console, and show its sections with every picture.
#
#   check-report.sh KELVASK_TOOL [SCREENSHOT.png]     (exit 77: Chromium is not installed)
set -euo pipefail
tool=$1 screenshot=${2:-}
browser=$(command -v chromium || true)
if [[ -z $browser ]]; then
  echo "chromium is not installed (scripts/setup.sh installs it); the report page is not checked" >&2
  exit 77
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p -m 700 "$scratch/data" "$scratch/profile"
page=$scratch/page/report.html
mkdir -p "$scratch/page"
XDG_DATA_HOME=$scratch/data "$tool" report --history builtin --out "$page"

failed=0
fail() { echo "FAIL: $*" >&2; failed=$((failed + 1)); }

sandbox=()
[[ $(id -u) -eq 0 ]] && sandbox=(--no-sandbox)  # Chromium's sandbox refuses to run as root
browse() {
  # No name resolves, so nothing could leave the machine even if the page asked.
  timeout 120 "$browser" --headless --disable-gpu --disable-quic --no-first-run --disable-background-networking \
    --disable-component-update --disable-sync "${sandbox[@]}" --user-data-dir="$scratch/profile" \
    --host-resolver-rules='MAP * ~NOTFOUND' --enable-logging=stderr --v=0 "$@" "file://$page"
}
browse --log-net-log="$scratch/net.json" --dump-dom >"$scratch/dom.html" 2>"$scratch/browser.log" ||
  fail "chromium could not load the page (see its log below)"
browse --window-size=1360,1700 --hide-scrollbars --screenshot="$scratch/shot.png" >/dev/null 2>>"$scratch/browser.log" ||
  fail "chromium could not take a screenshot"

# Requests the page made: the browser's own requests have another isolation key than file://.
requests=$(grep '"network_isolation_key":"file://' "$scratch/net.json" | grep -o '"url":"[^"]*"' | sort -u || true)
[[ -z $requests ]] || fail "the page requested: $requests"
# References in the loaded page other than data: URIs and fragments, and anything that runs or embeds.
refs=$(grep -oiE '(src|href|srcset|poster|action|data)="[^"]*"' "$scratch/dom.html" | grep -viE '="(data:|#)' || true)
[[ -z $refs ]] || fail "the page refers to other files or hosts: $(echo "$refs" | head -5)"
grep -qiE '<(script|link|iframe|object|embed|base)[ >]|@import|url\((["'\'' ]*)[^d"'\'' ]' "$scratch/dom.html" &&
  fail "the page holds a script, a link, a frame, an embedded object or a style that loads a file"
console=$(grep -E 'CONSOLE' "$scratch/browser.log" || true)
[[ -z $console ]] || fail "the browser console logged: $console"

# What the page shows, after the browser parsed it.
for heading in "Kelvask report" "The history" "Would it have worked? The walk-forward test" "The views" \
  "Blind test: which one is real?"; do
  grep -qF "$heading" "$scratch/dom.html" || fail "the page has no section \"$heading\""
done
pictures=$(grep -o '<img ' "$scratch/dom.html" | wc -l)
((pictures == 30)) || fail "the page shows $pictures pictures, not 30 (9 views with and without chance, 12 of the blind test)"
rows=$(grep -o '<tr' "$scratch/dom.html" | wc -l)
((rows >= 20)) || fail "the walk-forward table has $rows rows, fewer than its 18 pairs, a chance row and a header"
[[ -s $scratch/shot.png ]] || fail "the screenshot is empty"

if ((failed > 0)); then
  sed -n '1,40p' "$scratch/browser.log" >&2
  exit 1
fi
[[ -n $screenshot ]] && cp "$scratch/shot.png" "$screenshot"
echo "the report page loads in headless Chromium with no request, no external reference and no console message"
