#!/usr/bin/env bash
# build.sh DIR [cmake options...]: configures (once) and builds one tree;
# only the targets in $ZENTORIA_TARGETS when it is set.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1; shift
launcher=()
# Several trees of the same sources (plain, sanitizers) share compiled objects.
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
[ -f "$dir/CMakeCache.txt" ] || cmake -S "$root" -B "$dir" -G Ninja "${launcher[@]}" "$@" >/dev/null
cmake --build "$dir" --parallel "$(nproc)" ${ZENTORIA_TARGETS:+--target $ZENTORIA_TARGETS}
