#!/usr/bin/env bash
# Builds the Debian package with CPack into a temporary folder and checks it: its file name,
# lintian (no error), the dependencies dpkg-shlibdeps found, the files it holds, its menu
# entry and its software-centre data.
#
#   check-package.sh SOURCE_DIR BUILD_DIR       (a build with the desktop program)
set -euo pipefail
source_dir=$1 build=$(cd "$2" && pwd)
source "$(dirname "${BASH_SOURCE[0]}")/../lib/scratch-and-manifest.sh"

cpack --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log" >&2; echo "FAIL: cpack could not make the package" >&2; exit 1; }
version=$(sed -n 's/^project(Kelvask VERSION \([0-9.]*\) .*/\1/p' "$source_dir/CMakeLists.txt")
deb="$scratch/out/kelvask_${version}_$(dpkg --print-architecture).deb"
[[ -f "$deb" ]] || { ls "$scratch/out" >&2; echo "FAIL: no $(basename "$deb")" >&2; exit 1; }

# --- lintian: no error (warnings are shown, not counted).
lintian --no-cfg "$deb" >"$scratch/lintian.txt" 2>&1 || true
grep -v 'running with root privileges' "$scratch/lintian.txt" >&2 || true
grep -q '^E: ' "$scratch/lintian.txt" && fail "lintian reports errors"

# --- The dependencies come from the programs' shared libraries.
depends=$(dpkg-deb -f "$deb" Depends)
needed=(libc6 libsqlite3-0 libpng16-16 libqt6widgets6)
for library in "${needed[@]}"; do
  [[ ", $depends," == *", $library "* ]] || fail "Depends '$depends' lacks $library"
done

# --- The files: everything below /usr, the programs executable, no build-tree path inside.
dpkg-deb -x "$deb" "$scratch/root"
expected=(
  usr/bin/kelvask
  usr/bin/kelvask-tool
  usr/share/applications/net.kelvask.kelvask.desktop
  usr/share/metainfo/net.kelvask.kelvask.metainfo.xml
  usr/share/icons/hicolor/32x32/apps/kelvask.png
  usr/share/icons/hicolor/256x256/apps/kelvask.png
  usr/share/man/man1/kelvask.1.gz
  usr/share/man/man1/kelvask-tool.1.gz
  usr/share/doc/kelvask/copyright
  usr/share/doc/kelvask/changelog.gz
  usr/share/doc/kelvask/README.md
  usr/share/doc/kelvask/docs/main.png
  usr/share/doc/kelvask/docs/windows/main.png
)
for f in "${expected[@]}"; do
  [[ -f "$scratch/root/$f" ]] || fail "the package has no /$f"
done
outside=$(cd "$scratch/root" && find . -mindepth 1 -maxdepth 1 ! -name usr)
[[ -z "$outside" ]] || fail "the package installs outside /usr: $outside"
for f in usr/bin/kelvask-tool usr/bin/kelvask; do
  [[ -f "$scratch/root/$f" && ! -x "$scratch/root/$f" ]] && fail "/$f is not executable"
done
grep -rlF -- "$build" "$scratch/root" >"$scratch/leaks" && fail "files name the build folder: $(cat "$scratch/leaks")"

# --- The menu entry starts the installed program and carries the software-centre id.
entry="$scratch/root/usr/share/applications/net.kelvask.kelvask.desktop"
if [[ -f "$entry" ]]; then
  out=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $out"
  grep -qx 'Exec=/usr/bin/kelvask' "$entry" || fail "the menu entry does not start /usr/bin/kelvask"
fi
metainfo="$scratch/root/usr/share/metainfo/net.kelvask.kelvask.metainfo.xml"
if [[ -f "$metainfo" ]]; then
  out=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli validate: $out"
  launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
  [[ -f "$scratch/root/usr/share/applications/$launchable" ]] ||
    fail "the software-centre data names the menu entry '$launchable', which the package lacks"
fi

if ((failures > 0)); then
  echo "$failures package checks failed" >&2
  exit 1
fi
echo "$(basename "$deb"): lintian reports no error; depends on $depends"
