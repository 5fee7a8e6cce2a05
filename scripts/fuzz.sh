#!/usr/bin/env bash
# fuzz.sh [SECONDS] [TARGET...]: builds the libFuzzer targets with clang under
# AddressSanitizer and UndefinedBehaviorSanitizer (tree build-fuzz) and runs
# each TARGET (all six by default) for SECONDS (default 60), one after the
# other. The corpus grows between runs; crashing inputs, logs and the corpus
# are kept in $ZENTORIA_FUZZ_DIR (default build-fuzz/fuzz); $ZENTORIA_FUZZ_OPCIONES
# adds libFuzzer options (e.g. "-fork=1 -ignore_crashes=1" to go on after a
# crash). Fails when a target finds a crash, a leak, a time-out or an
# out-of-memory input. A target named in $ZENTORIA_FUZZ_SOLO_SEMILLAS only runs
# its seeds and corpus once, without mutating them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
segundos=${1:-60}
shift || true
objetivos=("$@")
[ ${#objetivos[@]} -gt 0 ] || objetivos=(fuzz_filtro fuzz_norma19 fuzz_norma34 fuzz_pain008 fuzz_pain001 fuzz_partes)
build=$root/build-fuzz
dir=${ZENTORIA_FUZZ_DIR:-$build/fuzz}

"$root/scripts/setup.sh" test
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
[ -f "$build/CMakeCache.txt" ] || cmake -S "$root" -B "$build" -G Ninja "${launcher[@]}" \
  -DCMAKE_CXX_COMPILER=clang++ -DZENTORIA_FUZZ=ON -DZENTORIA_DESKTOP=OFF >/dev/null
# The command-line verifier too: the engine and the verification core build with clang.
cmake --build "$build" --parallel "$(nproc)" --target "${objetivos[@]}" generasemillas zentoria-verify

# Seeds: small generated files and the bundled samples; dictionaries: the
# tags of both schemas, and the record codes of the flat norms.
semillas=$dir/semillas
rm -rf "$semillas"
"$build/bin/generasemillas" "$semillas"
mkdir -p "$semillas/fuzz_norma19" "$dir/artefactos"
cp "$root/examples/remesa_adeudos_n1914.txt" "$semillas/fuzz_norma19/"
cp "$root/examples/remesa_adeudos.xml" "$semillas/fuzz_pain008/"
{ echo 'X' | cat - "$root/examples/remesa_adeudos.xml"; } >"$semillas/fuzz_filtro/remesa_adeudos.xml"
{ echo 'Y' | cat - "$root/examples/remesa_adeudos_n1914.txt"; } >"$semillas/fuzz_filtro/remesa_adeudos_n1914.txt"
grep -oh 'name="[A-Za-z0-9]*"' "$build"/bin/PUB/*.xsd | sort -u | sed 's/name="\(.*\)"/"<\1>"\n"<\/\1>"/' >"$dir/xml.dict"
printf '%s\n' '"urn:iso:std:iso:20022:tech:xsd:pain.008.001.02"' '"urn:iso:std:iso:20022:tech:xsd:pain.001.001.03"' \
  '"<?xml version=\"1.0\" encoding=\"UTF-8\"?>"' '"Ccy=\"EUR\""' '"<![CDATA["' '"]]>"' '"&amp;"' '"<!--"' >>"$dir/xml.dict"
cat "$dir/xml.dict" "$root/fuzz/plano.dict" >"$dir/todo.dict"

fallos=0
for objetivo in "${objetivos[@]}"; do
  case $objetivo in
    fuzz_norma*) diccionario=$root/fuzz/plano.dict ;;
    fuzz_pain* | fuzz_partes) diccionario=$dir/xml.dict ;;
    *) diccionario=$dir/todo.dict ;;
  esac
  mkdir -p "$dir/corpus/$objetivo"
  limite=(-max_total_time="$segundos")
  [[ " ${ZENTORIA_FUZZ_SOLO_SEMILLAS:-} " == *" $objetivo "* ]] && limite=(-runs=0)
  echo "== $objetivo: ${limite[*]}"
  ( cd "$dir" && "$build/bin/$objetivo" "${limite[@]}" -timeout=30 -rss_limit_mb=4096 \
      -max_len=20000 -print_final_stats=1 ${ZENTORIA_FUZZ_OPCIONES:-} -dict="$diccionario" -artifact_prefix="$dir/artefactos/$objetivo-" \
      "$dir/corpus/$objetivo" "$semillas/$objetivo" ) >"$dir/$objetivo.log" 2>&1 || fallos=1
  grep -E '^#[0-9]+.*(DONE|cov:)' "$dir/$objetivo.log" | tail -n 1 || true
  grep -E 'ERROR:|SUMMARY:' "$dir/$objetivo.log" || true
done
exit $fallos
