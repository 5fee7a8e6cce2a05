#!/usr/bin/env bash
# check-package.sh BUILDDIR: builds the Debian package from a built tree,
# unpacks it into a temporary root and checks the installed copy: the layout,
# the declared dependencies, and that its zentoria-verify verifies the bundled
# sample.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
( cd "$build" && cpack -G DEB >/dev/null )
deb=$(ls -t "$build"/zentoria_*.deb | head -n 1)
raiz=$(mktemp -d)
trap 'rm -rf "$raiz"' EXIT
dpkg-deb -x "$deb" "$raiz"

falla() { echo "check-package: $*" >&2; exit 1; }
prefijo=$raiz/opt/zentoria
for f in zentoria zentoria-verify libzentoria_engine.so logo.svg zentoria.svg DOCUMENTACION/versiones.txt \
         PUB/EncuestaZentoria.ini PUB/paises.csv PUB/pain.008.001.02.xsd PUB/pain.001.001.03.xsd; do
  [ -e "$prefijo/$f" ] || falla "missing /opt/zentoria/$f"
done
for p in zentoria zentoria-verify; do
  [ "$(readlink "$raiz/usr/bin/$p")" = "/opt/zentoria/$p" ] || falla "/usr/bin/$p does not lead to /opt/zentoria/$p"
done
[ -f "$raiz/usr/share/applications/zentoria.desktop" ] || falla "missing the menu entry"
[ -f "$raiz/usr/share/icons/hicolor/scalable/apps/zentoria.svg" ] || falla "missing the icon"
depende=$(dpkg-deb -f "$deb" Depends)
for d in libqt6widgets6 libqt6svg6 libqt6webenginewidgets6 libxml2 qt6-qpa-plugins libqt6webenginecore6-bin; do
  [[ $depende == *"$d"* ]] || falla "Depends lacks $d: $depende"
done

# The installed copy, read-only, verifies the bundled sample with its own engine and PUB/.
chmod -R a-w "$prefijo"
salida=$("$prefijo/zentoria-verify" "$root/examples/remesa_adeudos.xml") || falla "zentoria-verify failed: $salida"
grep -q "LA REMESA ES CORRECTA" <<<"$salida" || falla "unexpected verdict: $salida"
chmod -R u+w "$prefijo"
echo "check-package: $(basename "$deb") installs and verifies the bundled sample"
