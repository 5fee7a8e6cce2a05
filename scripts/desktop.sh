#!/usr/bin/env bash
# Starts the desktop program zentoria from the checkout, after installing what
# is missing and building. Needs a graphical session (DISPLAY or WAYLAND_DISPLAY).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" desktop
cache=$root/build/CMakeCache.txt
opciones=()
if [ ! -f "$cache" ]; then
  opciones=(-DCMAKE_BUILD_TYPE=Release)
elif ! grep -q '^ZENTORIA_DESKTOP:BOOL=ON$' "$cache"; then
  # A tree that verify.sh started without the desktop program gets it now.
  opciones=(-DZENTORIA_DESKTOP=ON)
fi
ZENTORIA_TARGETS=zentoria "$root/scripts/build.sh" "$root/build" "${opciones[@]}" >/dev/null
exec "$root/build/bin/zentoria" "$@"
