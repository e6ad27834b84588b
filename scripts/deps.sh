#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages Cramdeck needs, only those missing:
#   deps.sh run    what building, running and installing need (./run.sh)
#   deps.sh test   that and what the tests and benchmarks use (./test.sh; the default)
set -euo pipefail
set_name=${1:-test}

# One package list per set.
run=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-svg-dev libqt6svg6 libgl-dev
     qt6-charts-dev libqt6opengl6-dev libqt6charts6
     qt6-tools-dev qt6-l10n-tools qt6-translations-l10n python3
     libsodium-dev libxxhash-dev libacl1-dev liborcus-dev zlib1g-dev fonts-dejavu-core shared-mime-info desktop-file-utils
     qt6-speech-dev qt6-declarative-dev qt6-speech-speechd-plugin speech-dispatcher
     speech-dispatcher-espeak-ng espeak-ng-data)
test=(libgtest-dev libbenchmark-dev libx11-dev clang-format
      appstream dpkg-dev lintian man-db xdg-utils libfile-mimeinfo-perl libglib2.0-bin
      xvfb xdotool dbus-daemon at-spi2-core python3-pyatspi
      cups printer-driver-cups-pdf poppler-utils tesseract-ocr tesseract-ocr-eng
      libreoffice-writer-nogui libreoffice-calc-nogui
      orca openssh-server openssh-client sshfs fuse3)

case $set_name in
  run) packages=("${run[@]}") ;;
  test) packages=("${run[@]}" "${test[@]}") ;;
  *) echo "usage: $0 [run|test]" >&2; exit 2 ;;
esac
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
