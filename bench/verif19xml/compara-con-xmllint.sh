#!/usr/bin/env bash
# Time and peak memory of verifying a generated pain.008 file of N
# transactions (default 100,000), clean and with a finding in every
# transaction, against `xmllint --noout --schema` on the same files.
#   bench/verif19xml/compara-con-xmllint.sh BUILD_DIR [N]
set -euo pipefail
build=${1:?uso: compara-con-xmllint.sh BUILD_DIR [TRANSACCIONES]}
n=${2:-100000}
programa=$build/bench/verif19xml/remesa19
pub=$build/bin/PUB/
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

medida() { # name command...
  local nombre=$1; shift
  /usr/bin/time -v "$@" >"$tmp/$nombre.out" 2>"$tmp/$nombre.time" || true
  printf '%-22s %8d KiB pico   %s s   %s\n' "$nombre" \
    "$(awk -F': ' '/Maximum resident set size/ {print $2}' "$tmp/$nombre.time")" \
    "$(awk -F': ' '/Elapsed \(wall clock\)/ {print $2}' "$tmp/$nombre.time")" \
    "$(head -c 60 "$tmp/$nombre.out" | tr '\n' ' ')"
}

for variante in limpio hallazgos; do
  fichero=$tmp/$variante.xml
  "$programa" genera "$fichero" "$n" "$variante"
  echo "$variante: $n transacciones, $(du -h "$fichero" | cut -f1)"
  medida "verificador-$variante" "$programa" verifica "$fichero" "$pub"
  medida "xmllint-$variante" xmllint --noout --schema "$pub/pain.008.001.02.xsd" "$fichero"
done
