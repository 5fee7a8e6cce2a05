#!/usr/bin/env bash
# Verifies payment files (the bundled sample when none is given) and prints the
# verdict and the findings. Extra options go to zentoria-verify (see --help).
# Installs and builds only what zentoria-verify needs: the engine, its
# settings folder and the program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" verify >&2
opciones=()
# A tree of its own starts without the desktop program; one that has it keeps it.
[ -f "$root/build/CMakeCache.txt" ] || opciones=(-DCMAKE_BUILD_TYPE=Release -DZENTORIA_DESKTOP=OFF)
# Standard output is the verifier's alone; the build speaks only when it fails.
registro=$(mktemp)
if ! ZENTORIA_TARGETS="zentoria-verify zentoria_engine zentoria_pub" \
     "$root/scripts/build.sh" "$root/build" "${opciones[@]}" >"$registro" 2>&1; then
  cat "$registro" >&2
  rm -f "$registro"
  exit 4
fi
rm -f "$registro"
[ $# -gt 0 ] || set -- "$root/examples/remesa_adeudos.xml"
exec "$root/build/bin/zentoria-verify" "$@"
