#!/usr/bin/env bash
# Starts the desktop program zentoria from the checkout, after installing what
# is missing and building. Needs a graphical session (DISPLAY or WAYLAND_DISPLAY).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$root/build" >/dev/null
exec "$root/build/bin/zentoria" "$@"
