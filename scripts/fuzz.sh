#!/usr/bin/env bash
# Runs one libFuzzer target for a while:  scripts/fuzz.sh TARGET SECONDS
#   TARGET: fuzz_numeric_text, fuzz_stored_settings, fuzz_ini_format,
#           fuzz_card_text, or "all" for each in turn.
# Builds with clang++ in build-fuzz (or $VANTORO_FUZZ_BUILD). The checked-in
# seeds in fuzz/corpus/TARGET are read, never written: what the fuzzer finds
# goes to BUILD/fuzz-corpus/TARGET, a failing input to BUILD/fuzz-artifacts/.
# Longer runs are the same command with more seconds, e.g. 3600.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
target=${1:?usage: scripts/fuzz.sh TARGET SECONDS}
seconds=${2:?usage: scripts/fuzz.sh TARGET SECONDS}
dir=${VANTORO_FUZZ_BUILD:-$root/build-fuzz}
all=(fuzz_numeric_text fuzz_stored_settings fuzz_ini_format fuzz_card_text)

if [ ! -f "$dir/build.ninja" ]; then
  cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DVANTORO_FUZZ=ON \
        -DVANTORO_SANITIZE=address,undefined -DVANTORO_WITH_UI=OFF -DVANTORO_BENCH=OFF >/dev/null
fi
if [ "$target" = all ]; then targets=("${all[@]}"); else targets=("$target"); fi
cmake --build "$dir" -j"$(nproc)" --target "${targets[@]}"

export ASAN_OPTIONS=${ASAN_OPTIONS:-halt_on_error=1:detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
for t in "${targets[@]}"; do
  work="$dir/fuzz-corpus/$t"
  mkdir -p "$work" "$dir/fuzz-artifacts"
  echo "fuzz: $t for ${seconds}s"
  # -max_len: settings files and card texts are short; longer inputs only slow it down.
  "$dir/bin/$t" -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$dir/fuzz-artifacts/$t-" \
      "$work" "$root/fuzz/corpus/$t" 2>"$dir/fuzz-artifacts/$t.log" ||
    { tail -40 "$dir/fuzz-artifacts/$t.log"; echo "fuzz: $t FAILED"; exit 1; }
  grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb' "$dir/fuzz-artifacts/$t.log" | sed "s/^/fuzz: $t /"
done
echo "fuzz: ${#targets[@]} passed, 0 failed"
