#!/usr/bin/env bash
# Builds and runs the whole test suite twice: a normal build and one under
# AddressSanitizer + UndefinedBehaviorSanitizer; then a short smoke run of
# every fuzz target (clang, under the same sanitizers).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$root/build"
ctest --test-dir "$root/build" --output-on-failure --parallel "$(nproc)"
"$root/scripts/build.sh" "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DZENTORIA_SANITIZE=ON
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$root/build-asan" --output-on-failure --parallel "$(nproc)"
"$root/scripts/fuzz.sh" "${ZENTORIA_FUZZ_SEGUNDOS:-20}"
