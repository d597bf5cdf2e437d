#!/usr/bin/env bash
# Installs a built Kelvask below PREFIX and keeps the list of installed files, so that
# packaging/uninstall.sh PREFIX removes exactly those files later. Files that an earlier
# install put there and this one no longer installs are removed.
#
#   packaging/install.sh BUILD_DIR PREFIX        (./run --install: build, ~/.local)
set -euo pipefail
build=$1 prefix=$2
case "$prefix" in /*) ;; *) prefix="$PWD/$prefix" ;; esac
kept="$prefix/share/kelvask/install_manifest.txt"

cmake --install "$build" --prefix "$prefix"

mkdir -p "$(dirname "$kept")"
if [[ -f "$kept" ]]; then
  while IFS= read -r old || [[ -n "$old" ]]; do
    [[ "$old" == "$prefix/"* ]] || continue
    grep -qxF -- "$old" "$build/install_manifest.txt" || rm -f -- "$old"
  done <"$kept"
fi
cp "$build/install_manifest.txt" "$kept"
echo "Installed $(grep -c "" "$kept") files below $prefix (list: $kept)"
