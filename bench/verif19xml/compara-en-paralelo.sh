#!/usr/bin/env bash
# Wall-clock and CPU time of `zentoria-verify -j 2` against `-j 1` on COPIAS
# copies (default 8) of a generated pain.008 file of N transactions (default
# 100,000), the two runs alternated RONDAS times (default 3) so that a busy
# machine weighs on both alike; `xmllint --noout --schema` on one copy for scale.
#   bench/verif19xml/compara-en-paralelo.sh BUILD_DIR [N] [COPIAS] [RONDAS]
set -euo pipefail
build=${1:?uso: compara-en-paralelo.sh BUILD_DIR [TRANSACCIONES] [COPIAS] [RONDAS]}
n=${2:-100000}
copias=${3:-8}
rondas=${4:-3}
pub=$build/bin/PUB/
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

"$build/bench/verif19xml/remesa19" genera "$tmp/remesa.xml" "$n"
ficheros=()
for i in $(seq "$copias"); do
  cp "$tmp/remesa.xml" "$tmp/remesa$i.xml"
  ficheros+=("$tmp/remesa$i.xml")
done
echo "$copias copias de $n transacciones, $(du -h "$tmp/remesa.xml" | cut -f1) cada una; carga: $(cut -d' ' -f1-3 /proc/loadavg)"

medida() { # name command...
  local nombre=$1; shift
  /usr/bin/time -f '%e %U %S' -o "$tmp/tiempo" "$@" >/dev/null || true
  read -r real usuario sistema <"$tmp/tiempo"
  printf '%-8s %8s s reales  %8s s de CPU\n' "$nombre" "$real" "$(echo "$usuario + $sistema" | bc)"
}

for ronda in $(seq "$rondas"); do
  medida "-j 1" "$build/bin/zentoria-verify" -j 1 --pub "$pub" "${ficheros[@]}"
  medida "-j 2" "$build/bin/zentoria-verify" -j 2 --pub "$pub" "${ficheros[@]}"
done
medida xmllint xmllint --noout --schema "$pub/pain.008.001.02.xsd" "$tmp/remesa1.xml"
