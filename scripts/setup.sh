#!/usr/bin/env bash
# setup.sh [verify|desktop|test]: installs, with apt-get, what that build needs
# and is missing. Each list adds to the one before: verify (default) builds the
# engine and zentoria-verify; desktop adds Qt 6 for the program zentoria; test
# adds the test and benchmark libraries, clang for the fuzz targets and what
# packaging checks use.
set -euo pipefail
uso="usage: setup.sh [verify|desktop|test]"
perfil=${1:-verify}
verify=(g++ cmake ninja-build libxml2-dev nlohmann-json3-dev)
desktop=(
  pkg-config qt6-base-dev qt6-svg-dev qt6-webengine-dev fonts-liberation fonts-dejavu-core
  # Qt's own dialogs in Spanish, and the desktop's theme followed under GTK desktops.
  qt6-translations-l10n qt6-gtk-platformtheme
)
test=(
  ccache dpkg-dev file libxml2-utils
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  # The desktop in real windows under Xvfb with a window manager, and the PDF report as pictures.
  xvfb openbox xdotool poppler-utils imagemagick x11-utils
)
case $perfil in
  verify) packages=("${verify[@]}") ;;
  desktop) packages=("${verify[@]}" "${desktop[@]}") ;;
  test) packages=("${verify[@]}" "${desktop[@]}" "${test[@]}") ;;
  *) echo "$uso" >&2; exit 2 ;;
esac
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=
[ "$(id -u)" -eq 0 ] || sudo=sudo
echo "Installing: ${missing[*]}"
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
