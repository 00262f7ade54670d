#!/bin/bash
# What the denser pictures cost the build: the CPU time (user + system) of
# the picture generator drawing 1x only and drawing every density, the best
# of a few runs each, and the size of the pictures it writes.
#   artwork_cpu.sh <vantoro-artgen> [runs]
set -euo pipefail

artgen=${1:?usage: artwork_cpu.sh <vantoro-artgen> [runs]}
runs=${2:-3}
[[ -x $artgen ]] || { echo "artwork_cpu.sh: $artgen is not a program" >&2; exit 2; }
[[ $runs =~ ^[1-9][0-9]*$ ]] || { echo "artwork_cpu.sh: runs must be a whole number above 0" >&2; exit 2; }
command -v /usr/bin/time >/dev/null || { echo "artwork_cpu.sh: needs /usr/bin/time (Debian: time)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen

# Prints the best CPU seconds of $runs runs; leaves the last output in $work/$name.
best_cpu() {
  local name=$1; shift
  local best=
  for ((i = 0; i < runs; i++)); do
    rm -rf "${work:?}/$name"
    /usr/bin/time -f '%U %S' -o "$work/time" "$artgen" "$@" "$work/$name" >/dev/null 2>"$work/err" ||
      { cat "$work/err" >&2; exit 1; }
    local cpu
    cpu=$(awk '{ printf "%.2f", $1 + $2 }' "$work/time")
    if [[ -z $best ]] || awk -v a="$cpu" -v b="$best" 'BEGIN { exit !(a < b) }'; then best=$cpu; fi
  done
  echo "$best"
}

bytes() { (cd "$work/$1" && du -scb Cards buttons PayTables art | tail -1 | cut -f1); }
files() { find "$work/$1" -type f \( -name '*.gif' -o -name '*.png' \) | wc -l; }

one=$(best_cpu one --densities 1)
all=$(best_cpu all)
printf 'pictures       CPU s (best of %d)  files  bytes\n' "$runs"
printf '1x only        %-20s %-6s %s\n' "$one" "$(files one)" "$(bytes one)"
printf '1x, 1.5x, 2x   %-20s %-6s %s\n' "$all" "$(files all)" "$(bytes all)"
awk -v a="$all" -v b="$one" 'BEGIN { printf "the denser pictures add %.2f s of CPU\n", a - b }'
