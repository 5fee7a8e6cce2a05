#!/usr/bin/env bash
# Time and peak memory of an XML verifier's plain program (remesa19,
# remesa34) on a generated file of N transactions, clean and with a finding
# in every transaction, against `xmllint --noout --schema` on the same files.
# The two run alternately, R times each; the medians and their ratios are
# printed, so that a busy machine weighs on both alike.
#   bench/xmlcomun/compara-con-xmllint.sh PROGRAMA ESQUEMA.xsd [N] [R]
set -euo pipefail
programa=${1:?uso: compara-con-xmllint.sh PROGRAMA ESQUEMA [TRANSACCIONES] [REPETICIONES]}
xsd=${2:?falta el esquema}
n=${3:-100000}
r=${4:-3}
pub=$(dirname "$xsd")/
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Median of the numbers on standard input.
mediana() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

medida() { # name command...: appends "seconds KiB" to $tmp/name.medidas
  local nombre=$1; shift
  /usr/bin/time -f '%e %M' -o "$tmp/$nombre.una" "$@" >"$tmp/$nombre.out" 2>/dev/null || true
  cat "$tmp/$nombre.una" >>"$tmp/$nombre.medidas"
}

declare -A segundos
for variante in limpio hallazgos; do
  fichero=$tmp/$variante.xml
  "$programa" genera "$fichero" "$n" "$variante"
  echo "$variante: $n transacciones, $(du -h "$fichero" | cut -f1); $(head -c 60 <("$programa" verifica "$fichero" "$pub"))"
  for _ in $(seq "$r"); do
    medida "verificador-$variante" "$programa" verifica "$fichero" "$pub"
    medida "xmllint-$variante" xmllint --noout --schema "$xsd" "$fichero"
  done
  for nombre in verificador-$variante xmllint-$variante; do
    segundos[$nombre]=$(cut -d' ' -f1 "$tmp/$nombre.medidas" | mediana)
    printf '  %-22s %6.2f s  %8d KiB pico (mediana de %d)\n' "$nombre" "${segundos[$nombre]}" \
      "$(cut -d' ' -f2 "$tmp/$nombre.medidas" | mediana)" "$r"
  done
  awk -v v="${segundos[verificador-$variante]}" -v x="${segundos[xmllint-$variante]}" \
      -v pv="$(cut -d' ' -f2 "$tmp/verificador-$variante.medidas" | mediana)" \
      -v px="$(cut -d' ' -f2 "$tmp/xmllint-$variante.medidas" | mediana)" \
      'BEGIN { printf "  tiempo / xmllint = %.2f   pico / xmllint = %.2f\n", v / x, pv / px }'
  rm -f "$fichero"
done
awk -v h="${segundos[verificador-hallazgos]}" -v l="${segundos[verificador-limpio]}" \
    'BEGIN { printf "con un hallazgo en cada transaccion / limpio = %.2f\n", h / l }'
