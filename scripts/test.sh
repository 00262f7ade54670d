#!/usr/bin/env bash
# Builds everything and runs every test: first the normal build, then the
# whole suite under AddressSanitizer and UndefinedBehaviorSanitizer, the sound
# worker's tests under ThreadSanitizer, and each fuzzer for a short while.
# Any sanitizer report fails the run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" "$root/build"
ctest --test-dir "$root/build" --output-on-failure -j"$(nproc)"

# A report stops the program with a non-zero status (halt_on_error, and
# -fno-sanitize-recover=all at build time), so ctest sees it fail. Leak checks
# are on; the suppressions name only leaks of libraries we do not own.
supp="$root/tests/sanitizers"
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:strict_init_order=1:check_initialization_order=1"
export LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$supp/ubsan.supp"
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$supp/tsan.supp"

echo "== AddressSanitizer + UndefinedBehaviorSanitizer: the whole suite"
bash "$root/scripts/build.sh" "$root/build-asan" -DVANTORO_SANITIZE=address,undefined -DVANTORO_BENCH=OFF
ctest --test-dir "$root/build-asan" --output-on-failure -j"$(nproc)"

echo "== ThreadSanitizer: the sound worker's tests"
cmake -S "$root" -B "$root/build-tsan" -G Ninja -DVANTORO_SANITIZE=thread -DVANTORO_BENCH=OFF >/dev/null
cmake --build "$root/build-tsan" -j"$(nproc)" --target sound_test
ctest --test-dir "$root/build-tsan" --output-on-failure -L sound

echo "== Fuzzers, 30 seconds each (scripts/fuzz.sh TARGET SECONDS runs one longer)"
bash "$root/scripts/fuzz.sh" all "${VANTORO_FUZZ_SECONDS:-30}"
