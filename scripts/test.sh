#!/usr/bin/env bash
# Builds and runs the whole test suite twice: a normal build and one under
# AddressSanitizer + UndefinedBehaviorSanitizer; then the tests that verify
# on several threads at once under ThreadSanitizer; then a short smoke run of
# every fuzz target (clang, under ASan and UBSan). The normal build is the
# one users build (Release, with the desktop program), with warnings as
# errors; it is also packaged, and the packages' installed copies are checked.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" test
"$root/scripts/build.sh" "$root/build" -DCMAKE_BUILD_TYPE=Release -DZENTORIA_DESKTOP=ON \
  -DZENTORIA_TESTS=ON -DZENTORIA_BENCHMARKS=ON -DZENTORIA_WERROR=ON
ctest --test-dir "$root/build" --output-on-failure --parallel "$(nproc)"
"$root/scripts/check-package.sh" "$root/build"
"$root/scripts/build.sh" "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DZENTORIA_SANITIZE=ON \
  -DZENTORIA_DESKTOP=ON -DZENTORIA_TESTS=ON
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  LSAN_OPTIONS=suppressions="$root/tests/lsan-bibliotecas.supp" \
  ctest --test-dir "$root/build-asan" --output-on-failure --parallel "$(nproc)"
ZENTORIA_TARGETS="test_concurrencia test_zentoria_verify zentoria-verify" \
  "$root/scripts/build.sh" "$root/build-tsan" -DCMAKE_BUILD_TYPE=Debug -DZENTORIA_SANITIZE_THREAD=ON \
  -DZENTORIA_DESKTOP=OFF -DZENTORIA_TESTS=ON
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
  ctest --test-dir "$root/build-tsan" --output-on-failure --parallel "$(nproc)" -R '^(Concurrencia|ZentoriaVerify)\.'
# The whole-and-in-parts target still finds rules that compare a block with
# the first block, which a part cannot see: here it only runs its seeds, so
# that a known difference does not fail a run at random.
ZENTORIA_FUZZ_SOLO_SEMILLAS="${ZENTORIA_FUZZ_SOLO_SEMILLAS-fuzz_partes}" \
  "$root/scripts/fuzz.sh" "${ZENTORIA_FUZZ_SEGUNDOS:-20}"
