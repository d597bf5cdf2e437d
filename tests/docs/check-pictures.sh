#!/usr/bin/env bash
# Renders every picture listed in docs/pictures.txt to a temporary file and compares it
# pixel by pixel with the checked-in one; fails naming each stale picture and its first
# differing pixel.
#
#   check-pictures.sh SOURCE_DIR KELVASK_TOOL COMPARE_PNG
set -euo pipefail
source_dir=$1 tool=$2 compare=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

checked=0 stale=0
while read -r file view args; do
  [[ -z "$file" || "$file" == \#* ]] && continue
  read -ra options <<<"${args:-}"
  if [[ ! -f "$source_dir/docs/$file" ]]; then
    echo "docs/$file is listed in docs/pictures.txt but missing; run scripts/render-docs.sh" >&2
    stale=$((stale + 1))
    continue
  fi
  "$tool" render "$view" "${options[@]}" --history builtin --out "$scratch/$file"
  if ! "$compare" "$source_dir/docs/$file" "$scratch/$file"; then
    echo "docs/$file no longer shows what 'kelvask-tool render $view ${args:-}' draws" >&2
    stale=$((stale + 1))
  fi
  checked=$((checked + 1))
done <"$source_dir/docs/pictures.txt"

# The guide shows every listed picture, and every picture it shows is listed (so it is checked).
# Where the drawing area of a whole-window picture of docs/windows/ is this picture, the guide
# may show that one instead (the test docs_window_pictures checks that they agree).
listed=$(awk '!/^#/ && NF { print $1 }' "$source_dir/docs/pictures.txt" | sort)
shown=$(grep -o '](docs/[^/)]*\.png)' "$source_dir/README.md" | sed 's/^](docs\///; s/)$//' | sort -u)
shown_whole=$(grep -o '](docs/windows/[^)]*\.png)' "$source_dir/README.md" | sed 's/^](docs\/windows\///; s/)$//' | sort -u)
for file in $(comm -23 <(echo "$listed") <(sort -u <(echo "$shown") <(echo "$shown_whole"))); do
  echo "docs/$file is listed in docs/pictures.txt but README.md does not show it" >&2
  stale=$((stale + 1))
done
for file in $(comm -13 <(echo "$listed") <(echo "$shown")); do
  echo "README.md shows docs/$file, which docs/pictures.txt does not list (add its render line)" >&2
  stale=$((stale + 1))
done

if ((checked == 0)); then
  echo "docs/pictures.txt lists no pictures" >&2
  exit 1
fi
if ((stale > 0)); then
  echo "$stale problems with the user guide's pictures; after a change to a window run scripts/render-docs.sh," >&2
  echo "look at the pictures and commit them" >&2
  exit 1
fi
echo "all $checked pictures of the user guide match a fresh render"
