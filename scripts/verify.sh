#!/usr/bin/env bash
# Verifies payment files (the bundled sample when none is given) and prints the
# verdict and the findings. Extra options go to zentoria-verify (see --help).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$root/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
[ $# -gt 0 ] || set -- "$root/examples/remesa_adeudos.xml"
exec "$root/build/bin/zentoria-verify" "$@"
