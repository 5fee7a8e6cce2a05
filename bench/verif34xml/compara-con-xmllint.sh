#!/usr/bin/env bash
# The pain.001 verifier against `xmllint --noout --schema` (see
# bench/xmlcomun/compara-con-xmllint.sh):
#   bench/verif34xml/compara-con-xmllint.sh BUILD_DIR [N] [REPETICIONES]
set -euo pipefail
build=${1:?uso: compara-con-xmllint.sh BUILD_DIR [TRANSACCIONES] [REPETICIONES]}
exec "$(dirname "$0")/../xmlcomun/compara-con-xmllint.sh" "$build/bench/verif34xml/remesa34" \
  "$build/bin/PUB/pain.001.001.03.xsd" "${@:2}"
