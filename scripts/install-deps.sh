#!/usr/bin/env bash
# Installs what the build and the tests need from Debian's archive.
# Idempotent and quick when everything is already there.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config
  python3 # tests/architecture
  qt6-base-dev libgl-dev libgif-dev libsdl2-dev
  libgtest-dev libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb xauth imagemagick
  desktop-file-utils appstream
  file # cpack's Debian generator finds the programs to list their libraries with it
)
# The fonts the game draws with are listed once, for the package too.
root=$(cd "$(dirname "$0")/.." && pwd)
while read -r font; do
  if [[ $font =~ ^[a-z0-9] ]]; then packages+=("$font"); fi
done <"$root/packaging/font-packages.txt"
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "install-deps: installing ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
