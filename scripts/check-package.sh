#!/usr/bin/env bash
# check-package.sh BUILDDIR: builds the two Debian packages from a built tree
# (zentoria-verify: engine, command-line verifier and settings; zentoria: the
# desktop program), unpacks them into temporary roots and checks the
# installed copies: the layout, the declared dependencies (none on Qt for the
# verifier), and that each root's zentoria-verify verifies the bundled sample.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
rm -f "$build"/zentoria_*.deb "$build"/zentoria-verify_*.deb
falla() { echo "check-package: $*" >&2; exit 1; }
contiene() { [[ ", $1," == *", $2"[\ ,]* ]]; }

registro=$(cd "$build" && cpack -G DEB 2>&1) || falla "cpack failed: $registro"
verificador=$(ls "$build"/zentoria-verify_"$version"_*.deb)
escritorio=$(ls "$build"/zentoria_"$version"_*.deb)
raiz=$(mktemp -d)
trap 'chmod -R u+w "$raiz"; rm -rf "$raiz"' EXIT

# The verifier alone, as a server installs it.
solo=$raiz/solo
dpkg-deb -x "$verificador" "$solo"
prefijo=$solo/opt/zentoria
for f in zentoria-verify libzentoria_engine.so PUB/EncuestaZentoria.ini PUB/paises.csv PUB/pain.008.001.02.xsd \
         PUB/pain.001.001.03.xsd; do
  [ -e "$prefijo/$f" ] || falla "zentoria-verify: missing /opt/zentoria/$f"
done
for f in zentoria logo.svg DOCUMENTACION; do
  [ ! -e "$prefijo/$f" ] || falla "zentoria-verify: /opt/zentoria/$f belongs to the desktop package"
done
[ "$(readlink "$solo/usr/bin/zentoria-verify")" = /opt/zentoria/zentoria-verify ] ||
  falla "/usr/bin/zentoria-verify does not lead to /opt/zentoria/zentoria-verify"
gzip -t "$solo/usr/share/man/man1/zentoria-verify.1.gz" || falla "missing or broken manual page"
bash -n "$solo/usr/share/bash-completion/completions/zentoria-verify" || falla "missing or broken bash completion"
depende=$(dpkg-deb -f "$verificador" Depends)
contiene "$depende" libxml2 || falla "zentoria-verify: Depends lacks libxml2: $depende"
[[ $depende != *qt* ]] || falla "zentoria-verify depends on Qt: $depende"

# The desktop program, on top of the verifier.
todo=$raiz/todo
dpkg-deb -x "$verificador" "$todo"
dpkg-deb -x "$escritorio" "$todo"
prefijo=$todo/opt/zentoria
for f in zentoria logo.svg zentoria.svg DOCUMENTACION/versiones.txt; do
  [ -e "$prefijo/$f" ] || falla "zentoria: missing /opt/zentoria/$f"
done
dpkg-deb -c "$escritorio" | grep -q 'libzentoria_engine\|PUB/\|zentoria-verify' &&
  falla "zentoria: carries what the zentoria-verify package installs"
[ "$(readlink "$todo/usr/bin/zentoria")" = /opt/zentoria/zentoria ] || falla "/usr/bin/zentoria does not lead to /opt/zentoria/zentoria"
[ -f "$todo/usr/share/applications/zentoria.desktop" ] || falla "missing the menu entry"
[ -f "$todo/usr/share/icons/hicolor/scalable/apps/zentoria.svg" ] || falla "missing the icon"
depende=$(dpkg-deb -f "$escritorio" Depends)
for d in "zentoria-verify (= $version)" libqt6widgets6 libqt6svg6 libqt6webenginewidgets6 qt6-qpa-plugins \
         libqt6webenginecore6-bin; do
  contiene "$depende" "$d" || falla "zentoria: Depends lacks $d: $depende"
done

# Each installed copy, read-only, verifies the bundled sample with its own engine and PUB/.
for copia in "$solo" "$todo"; do
  chmod -R a-w "$copia/opt/zentoria"
  salida=$("$copia/opt/zentoria/zentoria-verify" "$root/examples/remesa_adeudos.xml") ||
    falla "zentoria-verify failed: $salida"
  grep -q "LA REMESA ES CORRECTA" <<<"$salida" || falla "unexpected verdict: $salida"
done
echo "check-package: $(basename "$verificador") and $(basename "$escritorio") install and verify the bundled sample"
