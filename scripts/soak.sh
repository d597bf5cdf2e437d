#!/usr/bin/env bash
# The long soak: a seeded random user drives every window of Kelvask for a million steps (or
# STEPS), with every commit written to a history database in a fresh folder and read back.
#   scripts/soak.sh [SEED] [STEPS] [WHERE]   (SEED defaults to the time; the run prints it)
# WHERE is where the database lives: disk (a folder under TMPDIR, the default), shm (a memory
# file system, /dev/shm) or memory (no database; the File menu's exports and imports then use
# /dev/shm too, so that nothing waits for a disk). The last line is "N steps per second".
# A failure prints the broken rule and the steps that led to it; run the same seed again
# with build/tools/soak/soak --seed SEED --steps STEPS --database FILE to see it once more.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seed=${1:-$(date +%s)}
steps=${2:-1000000}
where=${3:-disk}
build="$root/build"
[[ -f "$build/build.ninja" ]] || (cd "$root" && cmake --preset release >/dev/null)
(cd "$root" && cmake --build --preset release --target soak >/dev/null)

case "$where" in
  memory | shm) parent=/dev/shm ;;
  disk) parent=${TMPDIR:-/tmp} ;;
  *) echo "soak.sh: WHERE is disk, shm or memory, not '$where'" >&2; exit 2 ;;
esac
folder=$(mktemp -d "$parent/kelvask-soak-XXXXXX")
trap 'rm -rf "$folder"' EXIT
if [[ "$where" == memory ]]; then
  "$build/tools/soak/soak" --seed "$seed" --steps "$steps" --results-folder "$folder"
else
  "$build/tools/soak/soak" --seed "$seed" --steps "$steps" --database "$folder/history.sqlite"
fi
