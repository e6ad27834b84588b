#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's screenshots headless: runs Cramdeck on a virtual X screen
# with the sample quiz, walks through the windows by keyboard as a user would
# and saves each window into docs/.
#   scripts/screenshots.sh [BUILD_DIR [OUT_DIR [SCALE]]]
# (defaults build/, docs/ and 1; SCALE 2 shows the windows at 200 %).
# Windows that this build does not have yet are skipped with a note.
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$src/build}")
docs=$(realpath -m "${2:-$src/docs}")
scale=${3:-1}

for tool in Xvfb:xvfb xdotool:xdotool import:imagemagick; do
  if ! command -v "${tool%%:*}" >/dev/null; then
    sudo=''
    [ "$(id -u)" -ne 0 ] && sudo='sudo'
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${tool##*:}" >/dev/null
  fi
done

if [ ! -f "$build/build.ninja" ] && [ ! -f "$build/Makefile" ]; then
  cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --target cramdeck cramdeck_sample_quiz >/dev/null

# A fresh start directory: Cramdeck's settings file and the quiz copy live
# there. Its name is fixed because the loader's picture shows it.
work=/tmp/cramdeck-shots
mkdir -m 700 "$work" 2>/dev/null \
  || { echo "screenshots: $work exists (another run, or a leftover to remove)" >&2; exit 1; }
apid='' xpid=''
cleanup() {
  [ -n "$apid" ] && kill "$apid" 2>/dev/null
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

quiz="$work/Sample Quiz.cdk"
cp "$build/samples/sample.cdk" "$quiz"
mkdir -p "$docs"

disp=''
for n in $(seq 90 130); do
  [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || { disp=:$n; break; }
done
[ -n "$disp" ] || { echo "screenshots: no free X display" >&2; exit 1; }
Xvfb "$disp" -screen 0 $((1024 * scale))x$((768 * scale))x24 -dpi 96 -nolisten tcp >/dev/null 2>&1 &
xpid=$!
export DISPLAY=$disp
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

# The id of the visible window whose title matches, waiting up to 5 seconds.
window() {
  local id=''
  for _ in $(seq 50); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -n 1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}
# Keys pressed in the window, one at a time, as xdotool names them.
keys() {
  local id=$1; shift
  for k in "$@"; do
    xdotool windowfocus --sync "$id" key --clearmodifiers "$k"
    sleep 0.4
  done
}
# The point (x, y) of the window, in pixels at 100 %.
at() {
  echo "$(( $2 * scale )) $(( $3 * scale ))"
}
hover() {
  # shellcheck disable=SC2046
  xdotool mousemove --window "$1" $(at "$@")
  sleep 0.4
}
shoot() {
  sleep 0.5
  import -window "$1" "$docs/$2"
  echo "$docs/$2"
}

# Its own runtime directory, so a Cramdeck the user has open does not count
# as another instance.
mkdir -m 700 "$work/run"
(cd "$work" && XDG_RUNTIME_DIR=$work/run QT_SCALE_FACTOR=$scale env -u QT_QPA_PLATFORM "$build/app/cramdeck" --settings-dir "$work") >/dev/null 2>&1 &
apid=$!
main=$(window '^Cramdeck$') || { echo "screenshots: the main window did not appear" >&2; exit 1; }
sleep 0.5
# Over the Open button, so its label explains it (twips 120..972 at 96 dpi).
hover "$main" 30 30
hover "$main" 36 36
shoot "$main" main-window.png

# The first card in the picture should be the first of the list: switch off
# the mixed order, which a first run turns on (Options at twips 120, 2640).
# shellcheck disable=SC2046
xdotool mousemove --window "$main" $(at "$main" 36 204) click 1
if options=$(window '^Cramdeck Options$'); then
  keys "$options" alt+m Return
fi
main=$(window '^Cramdeck$')

# Open, by mouse: Alt+O would only move between Open and Options, and Enter
# would press Options, which has the focus now.
# shellcheck disable=SC2046
xdotool mousemove --window "$main" $(at "$main" 36 36) click 1
if loader=$(window '^Cramdeck Quiz Loader$'); then
  keys "$loader" alt+o
  if dialog=$(window '^Get Cramdeck Quiz$'); then
    xdotool windowfocus --sync "$dialog" type --delay 15 "$quiz"
    keys "$dialog" Return
    sleep 0.5
    # Over the list of lists (twips 1080, 840 and on).
    hover "$loader" 200 150
    hover "$loader" 210 160
    shoot "$loader" quiz-loader.png
  else
    echo "skipped: the loader's file dialog did not appear"
  fi
  # Close chooses the highlighted list.
  keys "$loader" Escape
else
  echo "skipped: quiz loader (not in this build)"
fi

main=$(window '^Cramdeck$')
keys "$main" alt+b
if qwin=$(window '^Cramdeck Quiz : '); then
  keys "$qwin" alt+b
  xdotool windowfocus --sync "$qwin" type --delay 40 "Paris"
  keys "$qwin" Return
  shoot "$qwin" quiz-window.png
  keys "$qwin" F10 Escape
else
  echo "skipped: quiz window (not in this build, or no list was chosen)"
fi
