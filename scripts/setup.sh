#!/usr/bin/env bash
# Shared by ./run and ./test: installs the Debian packages Kelvask needs (only those missing),
# then configures and builds a Release build under build/ (the CMake preset "release", or the
# preset named by KELVASK_PRESET: CI uses "ci", the same build under build-ci/ with warnings as errors).
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libgl-dev libsqlite3-dev libfreetype-dev libpng-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev libboost-math-dev fonts-liberation2
  xvfb xdotool x11-apps imagemagick desktop-file-utils man-db clang
  nlohmann-json3-dev chromium
  lintian appstream
  nlohmann-json3-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing missing Debian packages: ${missing[*]}"
  if [[ $(id -u) -eq 0 ]]; then
    sudo=()
  elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
    sudo=(sudo -n)
  else
    echo "These packages are missing: ${missing[*]}" >&2
    echo "Install them as root:  sudo apt-get install ${missing[*]}" >&2
    echo "or run this script as root (or as a user with password-less sudo)." >&2
    exit 1
  fi
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
preset=${KELVASK_PRESET:-release}
folder=build
[[ $preset == release ]] || folder=build-$preset
[[ -f $folder/build.ninja ]] || cmake --preset "$preset"
cmake --build --preset "$preset" --parallel
