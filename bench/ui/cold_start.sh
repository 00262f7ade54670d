#!/bin/bash
# Start to first paint as the player has it: a new process each time, from
# its launch (taken here, just before exec) to the first paint of a table
# built with every real service, at each device pixel ratio given; the median
# and the range of the runs.
#   cold_start.sh <bench_table_window> [runs] [ratios...]
set -euo pipefail

bench=${1:?usage: cold_start.sh <bench_table_window> [runs] [ratios...]}
runs=${2:-9}
shift $(($# < 2 ? $# : 2))
ratios=("$@")
((${#ratios[@]})) || ratios=(1 1.5 2)
[[ -x $bench ]] || { echo "cold_start.sh: $bench is not a program" >&2; exit 2; }
[[ $runs =~ ^[1-9][0-9]*$ ]] || { echo "cold_start.sh: runs must be a whole number above 0" >&2; exit 2; }

for ratio in "${ratios[@]}"; do
  [[ $ratio =~ ^[0-9]+(\.[0-9]+)?$ ]] || { echo "cold_start.sh: $ratio is no ratio" >&2; exit 2; }
  times=()
  for ((i = 0; i < runs; i++)); do
    line=$(VANTORO_LAUNCHED_NS=$(date +%s%N) QT_SCALE_FACTOR=$ratio \
           "$bench" --benchmark_filter=NONE 2>/dev/null | grep '^ColdStartToFirstPaint' || true)
    ms=$(sed -n 's/.*; \([0-9.]*\) ms from launch.*/\1/p' <<<"$line")
    [[ -n $ms ]] || { echo "cold_start.sh: no figure from a run at ratio $ratio: $line" >&2; exit 1; }
    times+=("$ms")
  done
  printf '%s\n' "${times[@]}" | sort -n | awk -v ratio="$ratio" '
    { t[NR] = $1 }
    END { printf "ratio %-4s start to first paint: median %.1f ms (%.1f to %.1f, %d runs)\n",
                 ratio, t[int((NR + 1) / 2)], t[1], t[NR], NR }'
done
