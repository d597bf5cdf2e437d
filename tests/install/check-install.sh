#!/usr/bin/env bash
# Installs the build into a temporary prefix (whose path holds a blank, as home directories
# may) with packaging/install.sh, checks every installed file, then uninstalls with
# packaging/uninstall.sh and checks that exactly the installed files are gone.
#
#   check-install.sh SOURCE_DIR BUILD_DIR COMPARE_PNG WITH_PROGRAM(yes|no)
set -euo pipefail
source_dir=$1 build=$2 compare=$3 with_program=$4
scratch=$(mktemp -d)
manifest="$build/install_manifest.txt"
# `cmake --install` rewrites the build tree's manifest; the user's own one is put back.
[[ -f "$manifest" ]] && cp "$manifest" "$scratch/saved_manifest"
restore() {
  if [[ -f "$scratch/saved_manifest" ]]; then cp "$scratch/saved_manifest" "$manifest"; else rm -f "$manifest"; fi
  rm -rf "$scratch"
}
trap restore EXIT

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

prefix="$scratch/home dir/.local"
mkdir -p "$prefix/share/kelvask"
echo "user data" >"$prefix/share/kelvask/history.sqlite"  # the stored history must survive
"$source_dir/packaging/install.sh" "$build" "$prefix" >"$scratch/install.log"

# --- Every expected file is there.
expected=(
  bin/kelvask-tool
  share/applications/kelvask.desktop
  share/icons/hicolor/32x32/apps/kelvask.png
  share/icons/hicolor/64x64/apps/kelvask.png
  share/icons/hicolor/128x128/apps/kelvask.png
  share/icons/hicolor/256x256/apps/kelvask.png
  share/man/man1/kelvask-tool.1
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
entry="$prefix/share/applications/kelvask.desktop"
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

# --- The manual page: valid groff, renders, and describes every command and render option.
page="$prefix/share/man/man1/kelvask-tool.1"
if [[ -f "$page" ]]; then
  warnings=$(groff -man -ww -z "$page" 2>&1) || fail "groff cannot format the manual page"
  [[ -z "$warnings" ]] && warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >"$scratch/page.txt") || true
  [[ -z "$warnings" ]] || fail "manual page warnings: $warnings"
  grep -q '^NAME' "$scratch/page.txt" 2>/dev/null || fail "man -l does not render the manual page"
  tool="$prefix/bin/kelvask-tool"
  commands=$("$tool" --help | sed -n '/^Subcommands:/,/^$/p' | awk '/^  [a-z]/ { print $1 }')
  [[ -n "$commands" ]] || fail "kelvask-tool --help lists no subcommands"
  for c in $commands; do
    grep -Eq "^\.(B|BI) $c( |$)" "$page" || fail "the manual page has no entry for the command '$c'"
    "$tool" "$c" --help | grep -q '^Examples\?:' || fail "kelvask-tool $c --help shows no example"
  done
  for option in $("$tool" render --help | grep -o -- '--[a-z]*' | sort -u); do
    [[ "$option" == --help ]] && continue
    grep -q -- "^\.BI \\\\$option\|^\.B \\\\$option" "$page" ||
      grep -q -- "^\.BI \\\\-\\\\-${option#--} " "$page" || fail "the manual page does not describe render $option"
  done
fi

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
