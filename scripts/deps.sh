#!/usr/bin/env bash
# Installs the Debian packages the build and tests need, only those missing.
set -euo pipefail
packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-svg-dev libqt6svg6 libgl-dev
          qt6-tools-dev qt6-l10n-tools qt6-translations-l10n python3
          libsodium-dev liborcus-dev libgtest-dev libbenchmark-dev fonts-dejavu-core clang-format
          desktop-file-utils appstream dpkg-dev xvfb xdotool dbus-daemon at-spi2-core python3-pyatspi
          libx11-dev
          shared-mime-info xdg-utils libfile-mimeinfo-perl libglib2.0-bin lintian man-db
          cups printer-driver-cups-pdf poppler-utils tesseract-ocr tesseract-ocr-eng
          libreoffice-writer-nogui)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=''
[ "$(id -u)" -ne 0 ] && sudo='sudo'
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
