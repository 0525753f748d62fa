#!/usr/bin/env bash
# Installs every Debian package the build, the program and the tests need.
# Idempotent: packages already present are skipped; sudo only when not root.
set -euo pipefail

paquets=(
  build-essential cmake pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools
  qt6-webengine-dev qt6-webengine-dev-tools libqt6webenginecore6-bin
  libqt6svg6 qt6-svg-dev qt6-translations-l10n qt6-l10n-tools
  libgl-dev libxkbcommon-dev
  libsqlcipher-dev sqlcipher libssl-dev libicu-dev
  libsane-dev sane-utils libsane1
  libwmf-bin fonts-urw-base35
  xvfb xauth xdotool x11-utils imagemagick poppler-utils python3
  fonts-dejavu-core fonts-liberation fonts-liberation2 fonts-comic-neue
  libbenchmark-dev libxcb-damage0-dev
  clang libclang-rt-14-dev
  locales e2fsprogs
)

manquants=()
for p in "${paquets[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || manquants+=("$p")
done

if [ ${#manquants[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  # Several builds may set up at once: wait for the package lock instead of failing.
  attente=(-o DPkg::Lock::Timeout=1200)
  $sudo apt-get "${attente[@]}" update -qq
  $sudo apt-get "${attente[@]}" install -y -qq --no-install-recommends "${manquants[@]}"
fi
