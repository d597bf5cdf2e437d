#!/usr/bin/env bash
# Removes the files that packaging/install.sh installed below PREFIX, as listed in the
# install manifest it kept, and then that list. Nothing else is touched: the stored draw
# history ($XDG_DATA_HOME/kelvask/history.sqlite) stays.
#
#   packaging/uninstall.sh PREFIX                (./run --uninstall: ~/.local)
set -euo pipefail
prefix=$1
case "$prefix" in /*) ;; *) prefix="$PWD/$prefix" ;; esac
kept="$prefix/share/kelvask/install_manifest.txt"
if [[ ! -f "$kept" ]]; then
  echo "uninstall: $kept is missing, so nothing is known to be installed below $prefix" >&2
  echo "(install with ./run --install, or remove the files of a 'cmake --install' by its build/install_manifest.txt)" >&2
  exit 1
fi

removed=0
while IFS= read -r file || [[ -n "$file" ]]; do
  if [[ "$file" != "$prefix/"* ]]; then
    echo "uninstall: skipping $file, which is not below $prefix" >&2
    continue
  fi
  if [[ -e "$file" || -L "$file" ]]; then
    rm -f -- "$file"
    removed=$((removed + 1))
  fi
  # Kelvask's own directories go when they are empty; shared ones (bin, icons) stay.
  dir=$(dirname "$file")
  while [[ "$dir" == "$prefix/"* && "${dir#"$prefix/"}" == *kelvask* ]] && rmdir -- "$dir" 2>/dev/null; do
    dir=$(dirname "$dir")
  done
done <"$kept"
rm -f -- "$kept"
rmdir -- "$prefix/share/kelvask" 2>/dev/null || true
echo "Removed $removed installed files below $prefix"
