#!/usr/bin/env bash
# Redraws docs/screenshot.png, the README's picture of the table: builds the
# screenshot program and plays one deal and draw offscreen with a fixed seed.
#   scripts/screenshot.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-$root/build}
seed=2 # a deal whose draw shows several winning hands
bash "$root/scripts/install-deps.sh"
if [ ! -f "$dir/build.ninja" ]; then
  cmake -S "$root" -B "$dir" -G Ninja >/dev/null
fi
cmake --build "$dir" -j"$(nproc)" --target vantoro-screenshot
mkdir -p "$root/docs"
"$dir/bin/vantoro-screenshot" "$root/docs/screenshot.png" "$seed"
