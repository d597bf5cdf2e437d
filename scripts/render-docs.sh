#!/usr/bin/env bash
# Renders every picture of the user guide (listed in docs/pictures.txt) into docs/.
# Run it after a change to what a window draws, look at the pictures, and commit them:
# the test docs_pictures compares the checked-in pictures with a fresh render.
#
#   scripts/render-docs.sh              # uses build/app/kelvask-tool
#   KELVASK_TOOL=/path/to/kelvask-tool scripts/render-docs.sh
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
tool=${KELVASK_TOOL:-$root/build/app/kelvask-tool}
if [[ ! -x "$tool" ]]; then
  echo "render-docs: $tool is missing; build first (cmake --build --preset release) or set KELVASK_TOOL" >&2
  exit 1
fi

count=0
while read -r file view args; do
  [[ -z "$file" || "$file" == \#* ]] && continue
  read -ra options <<<"${args:-}"
  "$tool" render "$view" "${options[@]}" --history builtin --out "$root/docs/$file"
  count=$((count + 1))
done <"$root/docs/pictures.txt"
echo "render-docs: wrote $count pictures into docs/"
