#!/usr/bin/env bash
# build.sh DIR [cmake options...]: configures one tree (the first time, and
# again whenever options are given) and builds it; only the targets in
# $ZENTORIA_TARGETS when it is set.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1; shift
launcher=()
# Several trees of the same sources (plain, sanitizers) share compiled objects.
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
if [ ! -f "$dir/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$dir" -G Ninja "${launcher[@]}" "$@" >/dev/null
elif [ $# -gt 0 ]; then
  cmake -B "$dir" "$@" >/dev/null
fi
cmake --build "$dir" --parallel "$(nproc)" ${ZENTORIA_TARGETS:+--target $ZENTORIA_TARGETS}
