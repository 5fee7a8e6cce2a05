#!/usr/bin/env bash
# Extracts the two official ISO 20022 schemas from Debian's
# tryton-modules-account-payment-sepa package (downloaded, not installed).
set -euo pipefail
dest=${1:?usage: extract-schemas.sh DESTDIR}
pkg=tryton-modules-account-payment-sepa
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# apt run as root downloads as its unprivileged "_apt" user, which must be
# able to write here.
chmod 777 "$work"
( cd "$work" && apt-get download "$pkg" >/dev/null 2>&1 ) || {
  # The package index may be stale on a fresh machine.
  if [ "$(id -u)" -eq 0 ]; then apt-get update >/dev/null; fi
  ( cd "$work" && apt-get download "$pkg" >/dev/null )
}
dpkg-deb -x "$work"/"$pkg"_*.deb "$work/x"
mkdir -p "$dest"
for xsd in pain.008.001.02.xsd pain.001.001.03.xsd; do
  cp "$(find "$work/x" -path '*account_payment_sepa/tests/*' -name "$xsd" | head -n 1)" "$dest/$xsd"
done
