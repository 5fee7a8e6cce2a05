#!/usr/bin/env bash
# Time and peak memory of verifying one generated pain.008 file of N
# transactions (default 100,000) through the engine's entry point, whole and
# in parts (threshold 20 MB, 1000 transactions a part), R times each
# (default 3), alternating, with the ratios of each round. "hallazgos" as
# fourth argument puts a finding in every transaction.
#   bench/verif19xml/compara-partes.sh BUILD_DIR [N] [R] [hallazgos]
set -euo pipefail
build=${1:?uso: compara-partes.sh BUILD_DIR [TRANSACCIONES] [REPETICIONES]}
n=${2:-100000}
rondas=${3:-3}
variante=${4:-limpio}
programa=$build/bench/verif19xml/remesa19
pub=$build/bin/PUB/
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

"$programa" genera "$tmp/original.xml" "$n" "$variante"
echo "$n transacciones ($variante), $(stat -c %s "$tmp/original.xml") bytes"

medida() { # name tamano documentos -> "seconds kib"
  local nombre=$1
  mkdir -p "$tmp/$nombre"
  cp "$tmp/original.xml" "$tmp/$nombre/remesa.xml"
  /usr/bin/time -v "$programa" procesa "$tmp/$nombre/remesa.xml" "$pub" "$2" "$3" \
    >"$tmp/$nombre.out" 2>"$tmp/$nombre.time"
  local reloj kib
  reloj=$(awk -F': ' '/Elapsed \(wall clock\)/ {print $2}' "$tmp/$nombre.time")
  kib=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$tmp/$nombre.time")
  # m:ss.cc as seconds
  echo "$(echo "$reloj" | awk -F: '{print $(NF-1)*60 + $NF}') $kib $(cat "$tmp/$nombre.out")"
  rm -rf "$tmp/$nombre"
}

printf '%-6s %10s %12s %10s %12s %8s %8s\n' ronda entero_s entero_KiB partes_s partes_KiB tiempo memoria
for ronda in $(seq 1 "$rondas"); do
  read -r te me re < <(medida entero 0 1000)
  read -r tp mp rp < <(medida partes 20 1000)
  printf '%-6s %10s %12s %10s %12s %8s %8s  (%s / %s)\n' "$ronda" "$te" "$me" "$tp" "$mp" \
    "$(awk -v a="$tp" -v b="$te" 'BEGIN {printf "%.2f", a / b}')" \
    "$(awk -v a="$mp" -v b="$me" 'BEGIN {printf "%.2f", a / b}')" "$re" "$rp"
done
