#!/usr/bin/env bash
# Time of zentoria-verify on hostile inputs beside valid files of about the
# same size, in the same run; XML files also against `xmllint --noout
# --schema`. Each hostile case should cost at most about twice its valid one.
#   bench/hostil/compara-hostil.sh BUILD_DIR [MB_PLANO] [TRANSACCIONES_XML]
set -euo pipefail
build=${1:?uso: compara-hostil.sh BUILD_DIR [MB_PLANO] [TRANSACCIONES_XML]}
mbPlano=${2:-100}
transacciones=${3:-100000}
verifica=$build/bin/zentoria-verify
genera=$build/bench/hostil/genera_hostil
remesa19=$build/bench/verif19xml/remesa19
xsd=$build/bin/PUB/pain.008.001.02.xsd
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# xmllint checks a flooded root's attributes pairwise: it is cut off.
limite=60
segundos() { # command... -> wall seconds, or the limit when cut off
  local inicio fin
  inicio=$(date +%s.%N)
  timeout "$limite" "$@" >/dev/null 2>&1 || true
  fin=$(date +%s.%N)
  echo "$fin - $inicio" | bc
}

compara() { # name valid hostile [xml]
  local nombre=$1 valido=$2 hostil=$3 xml=${4:-}
  local tv th
  tv=$(segundos "$verifica" "$valido")
  th=$(segundos "$verifica" "$hostil")
  printf '%-26s %6s MB  valido %7.2f s  hostil %7.2f s  razon %5.2f' "$nombre" \
    "$(( $(stat -c %s "$hostil") / 1048576 ))" "$tv" "$th" "$(echo "$th / $tv" | bc -l)"
  if [ -n "$xml" ]; then
    printf '   xmllint valido %6.2f s  hostil %6.2f s (corte a %d s)' \
      "$(segundos xmllint --noout --schema "$xsd" "$valido")" "$(segundos xmllint --noout --schema "$xsd" "$hostil")" \
      "$limite"
  fi
  echo
}

# Floods of the root: as large as a valid remittance of 4,000 transactions.
"$remesa19" genera "$tmp/valido-4000.xml" 4000
tamano=$(stat -c %s "$tmp/valido-4000.xml")
"$genera" atributos "$tmp/atributos.xml" "$tamano"
"$genera" espacios "$tmp/espacios.xml" "$tamano"
compara "atributos en la raiz" "$tmp/valido-4000.xml" "$tmp/atributos.xml" xml
compara "espacios de nombres" "$tmp/valido-4000.xml" "$tmp/espacios.xml" xml

# One finding of one code in every transaction.
"$remesa19" genera "$tmp/valido.xml" "$transacciones"
"$remesa19" genera "$tmp/hallazgos.xml" "$transacciones" hallazgos
compara "$transacciones hallazgos XML" "$tmp/valido.xml" "$tmp/hallazgos.xml" xml

# A flat file with a finding in every debit.
"$genera" plano "$tmp/valido.txt" $((mbPlano * 1048576))
"$genera" plano "$tmp/hallazgos.txt" $((mbPlano * 1048576)) hallazgos
compara "un hallazgo por registro" "$tmp/valido.txt" "$tmp/hallazgos.txt"
