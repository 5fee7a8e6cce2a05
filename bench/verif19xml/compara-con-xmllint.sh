#!/usr/bin/env bash
# The pain.008 verifier against `xmllint --noout --schema` (see
# bench/xmlcomun/compara-con-xmllint.sh):
#   bench/verif19xml/compara-con-xmllint.sh BUILD_DIR [N] [REPETICIONES]
set -euo pipefail
build=${1:?uso: compara-con-xmllint.sh BUILD_DIR [TRANSACCIONES] [REPETICIONES]}
exec "$(dirname "$0")/../xmlcomun/compara-con-xmllint.sh" "$build/bench/verif19xml/remesa19" \
  "$build/bin/PUB/pain.008.001.02.xsd" "${@:2}"
