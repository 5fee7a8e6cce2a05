#!/usr/bin/env bash
# Installs, with apt-get, whatever the build and the tests need and is missing.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config dpkg-dev ccache
  libxml2-dev libxml2-utils nlohmann-json3-dev
  qt6-base-dev qt6-svg-dev qt6-webengine-dev fonts-liberation fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  # Desktop: Qt's own dialogs in Spanish; real windows under Xvfb with a window manager, and the PDF report as pictures.
  qt6-translations-l10n xvfb openbox xdotool poppler-utils imagemagick x11-utils qt6-gtk-platformtheme
)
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
