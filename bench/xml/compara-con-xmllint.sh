#!/usr/bin/env bash
# Peak memory and time of validating + loading a pain.008 file of N
# transactions (default 100,000) with the engine, against
# `xmllint --noout --schema` on the same file.
#   bench/xml/compara-con-xmllint.sh BUILD_DIR [N]
set -euo pipefail
build=${1:?uso: compara-con-xmllint.sh BUILD_DIR [TRANSACCIONES]}
n=${2:-100000}
bin=$build/bench/xml
xsd=$build/bin/PUB/pain.008.001.02.xsd
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

"$bin/genera_pain008" "$tmp/remesa.xml" "$n"
echo "fichero: $n transacciones, $(du -h "$tmp/remesa.xml" | cut -f1)"

declare -A pico
medida() { # name command...
  local nombre=$1; shift
  /usr/bin/time -v "$@" >"$tmp/$nombre.out" 2>"$tmp/$nombre.time" || true
  pico[$nombre]=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$tmp/$nombre.time")
  printf '%-8s pico %8d KiB   tiempo %s\n' "$nombre" "${pico[$nombre]}" \
    "$(awk -F': ' '/Elapsed \(wall clock\)/ {print $2}' "$tmp/$nombre.time")"
}

medida motor "$bin/valida_y_carga_pain008" "$tmp/remesa.xml" "$xsd"
medida xmllint xmllint --noout --schema "$xsd" "$tmp/remesa.xml"
cat "$tmp/motor.out"
awk -v m="${pico[motor]}" -v x="${pico[xmllint]}" 'BEGIN { printf "pico del motor / pico de xmllint = %.2f\n", m / x }'
