#!/usr/bin/env bash
# Captures every whole-window picture afresh (scripts/capture-windows.sh) and compares it pixel
# by pixel with the checked-in one under docs/windows/; README.md must show exactly those. Where README.md shows a whole-window picture in place of the drawing-area
# picture of the same name under docs/, the window's drawing area must be that picture.
#
#   check-window-pictures.sh SOURCE_DIR BUILD_DIR COMPARE_PNG SCREEN_EQUALS_CANVAS_COMPARE
set -euo pipefail
source_dir=$1 build=$2 compare=$3 client_compare=$4
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

KELVASK_BUILD=$build "$source_dir/scripts/capture-windows.sh" "$scratch" >"$scratch/captured.txt" 2>"$scratch/log.txt" || {
  cat "$scratch/log.txt" >&2
  echo "capturing the windows failed" >&2
  exit 1
}
listed=$(awk '{ print $1 }' "$scratch/captured.txt" | sort)
stale=0 checked=0
for file in $listed; do
  if [[ ! -f "$source_dir/docs/windows/$file" ]]; then
    echo "docs/windows/$file is missing; run scripts/capture-windows.sh" >&2
    stale=$((stale + 1))
  elif ! "$compare" "$source_dir/docs/windows/$file" "$scratch/$file"; then
    echo "docs/windows/$file no longer shows the window as the program draws it" >&2
    stale=$((stale + 1))
  fi
  checked=$((checked + 1))
done
for file in $(cd "$source_dir/docs/windows" && ls -- *.png 2>/dev/null); do
  grep -qxF "$file" <<<"$listed" || { echo "docs/windows/$file is no window's picture any more; remove it" >&2; stale=$((stale + 1)); }
done

shown=$(grep -o '](docs/windows/[^)]*\.png)' "$source_dir/README.md" | sed 's/^](docs\/windows\///; s/)$//' | sort -u)
for file in $(comm -23 <(echo "$listed") <(echo "$shown")); do
  echo "README.md does not show docs/windows/$file" >&2
  stale=$((stale + 1))
done
for file in $(comm -13 <(echo "$listed") <(echo "$shown")); do
  echo "README.md shows docs/windows/$file, which scripts/capture-windows.sh does not make" >&2
  stale=$((stale + 1))
done
shown_area=$(grep -o '](docs/[^/)]*\.png)' "$source_dir/README.md" | sed 's/^](docs\///; s/)$//' | sort -u)
while read -r file scene _; do
  [[ -z "$file" || "$file" == \#* || ! -f "$source_dir/docs/$file" ]] && continue
  grep -qxF "$file" <<<"$shown" || continue
  grep -qxF "$file" <<<"$shown_area" && continue
  if ! "$client_compare" "$scene" "$source_dir/docs/windows/$file" "$source_dir/docs/$file" >/dev/null; then
    echo "README.md shows docs/windows/$file in place of docs/$file, but its drawing area is not that picture" >&2
    stale=$((stale + 1))
  fi
done <"$scratch/captured.txt"

if ((stale > 0)); then
  echo "$stale problems with the whole-window pictures; after a change to a window run" >&2
  echo "scripts/capture-windows.sh, look at the pictures and commit them" >&2
  exit 1
fi
echo "all $checked whole-window pictures match a fresh capture"
