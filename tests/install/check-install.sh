#!/usr/bin/env bash
# Installs the build into a temporary prefix (whose path holds a blank, as home directories
# may) with packaging/install.sh, checks every installed file, then uninstalls with
# packaging/uninstall.sh and checks that exactly the installed files are gone.
#
#   check-install.sh SOURCE_DIR BUILD_DIR COMPARE_PNG WITH_PROGRAM(yes|no)
set -euo pipefail
source_dir=$1 build=$2 compare=$3 with_program=$4
source "$(dirname "${BASH_SOURCE[0]}")/../lib/scratch-and-manifest.sh"

prefix="$scratch/home dir/.local"
mkdir -p "$prefix/share/kelvask"
echo "user data" >"$prefix/share/kelvask/history.sqlite"  # the stored history must survive
"$source_dir/packaging/install.sh" "$build" "$prefix" >"$scratch/install.log"

# --- Every expected file is there.
expected=(
  bin/kelvask-tool
  share/applications/net.kelvask.kelvask.desktop
  share/metainfo/net.kelvask.kelvask.metainfo.xml
  share/icons/hicolor/32x32/apps/kelvask.png
  share/icons/hicolor/64x64/apps/kelvask.png
  share/icons/hicolor/128x128/apps/kelvask.png
  share/icons/hicolor/256x256/apps/kelvask.png
  share/man/man1/kelvask.1.gz
  share/man/man1/kelvask-tool.1.gz
  share/doc/kelvask/copyright
  share/doc/kelvask/README.md
  share/doc/kelvask/docs/main.png
  share/doc/kelvask/docs/example-results.csv
)
[[ "$with_program" == yes ]] && expected+=(bin/kelvask)
for f in "${expected[@]}"; do
  [[ -f "$prefix/$f" ]] || fail "$f was not installed"
done
for f in bin/kelvask-tool bin/kelvask; do
  [[ -f "$prefix/$f" && ! -x "$prefix/$f" ]] && fail "$f is not executable"
done

# --- The menu entry: valid, naming the installed program and the theme icon.
entry="$prefix/share/applications/net.kelvask.kelvask.desktop"
if [[ -f "$entry" ]]; then
  if ! out=$(desktop-file-validate "$entry" 2>&1) || [[ -n "$out" ]]; then
    fail "desktop-file-validate: $out"
  fi
  exec_line=$(grep '^Exec=' "$entry" || true)
  [[ "$exec_line" == "Exec=\"$prefix/bin/kelvask\"" ]] || fail "menu entry has '$exec_line', not the quoted installed program"
  try_exec=$(sed -n 's/^TryExec=//p' "$entry")
  [[ "$try_exec" == "$prefix/bin/kelvask" ]] || fail "menu entry's TryExec '$try_exec' is not the installed program"
  grep -qx 'Icon=kelvask' "$entry" || fail "menu entry does not name the icon kelvask"
  grep -qx 'Name=Kelvask' "$entry" || fail "menu entry is not named Kelvask"
  grep -Eqx 'Categories=.*(Education;Math|Utility);.*' "$entry" || fail "menu entry's category is not Education;Math or Utility"
fi

# --- The icon: the 32 x 32 drawing itself, and whole-factor nearest-neighbour enlargements.
icons="$prefix/share/icons/hicolor"
"$compare" "$source_dir/resources/icon.png" "$icons/32x32/apps/kelvask.png" || fail "32x32 icon is not resources/icon.png"
for size in 64 128 256; do
  "$compare" --scaled $((size / 32)) "$source_dir/resources/icon.png" "$icons/${size}x${size}/apps/kelvask.png" ||
    fail "${size}x${size} icon is not the icon enlarged nearest-neighbour"
done

# --- The manual pages are installed compressed and man shows them (their text is checked by
# the test manual_pages).
for name in kelvask kelvask-tool; do
  page="$prefix/share/man/man1/$name.1.gz"
  [[ -f "$page" ]] && { LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null | grep -q '^NAME' || fail "man -l does not show $name.1.gz"; }
done

# --- The installed tool runs on its own.
if ! "$prefix/bin/kelvask-tool" render main --out "$scratch/main.png" || [[ ! -s "$scratch/main.png" ]]; then
  fail "the installed kelvask-tool cannot render"
fi

# --- The kept manifest lists exactly the installed files.
kept="$prefix/share/kelvask/install_manifest.txt"
if [[ -f "$kept" ]]; then
  while IFS= read -r f || [[ -n "$f" ]]; do [[ -f "$f" ]] || fail "manifest lists $f, which is not there"; done <"$kept"
  while IFS= read -r -d '' f; do
    [[ "$f" == "$kept" || "$f" == "$prefix/share/kelvask/history.sqlite" ]] && continue
    grep -qxF -- "$f" "$kept" || fail "$f was installed but is missing from the manifest"
  done < <(find "$prefix" -type f -print0)
else
  fail "install.sh kept no manifest at $kept"
fi

# --- Installing again removes what an older install put there and this one no longer
# installs; uninstalling then removes exactly the installed files.
old_file="$prefix/share/doc/kelvask/docs/retired.png"
touch "$old_file"
printf '\n%s' "$old_file" >>"$kept"
"$source_dir/packaging/install.sh" "$build" "$prefix" >>"$scratch/install.log"
[[ -e "$old_file" ]] && fail "a reinstall left $old_file, which the older install had listed"
"$source_dir/packaging/uninstall.sh" "$prefix" >"$scratch/uninstall.log"
left=$(cd "$prefix" && find . -type f | sort)
[[ "$left" == "./share/kelvask/history.sqlite" ]] || fail "after uninstall these files remain: $left"
[[ -d "$prefix/share/doc/kelvask" ]] && fail "the user guide's directory remains after uninstall"

if ((failures > 0)); then
  echo "$failures install checks failed" >&2
  exit 1
fi
echo "installed ${#expected[@]} kinds of files below a temporary prefix, checked them, uninstalled them"
