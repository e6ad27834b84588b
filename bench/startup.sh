#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of Cramdeck to its mapped main window beside a bare Qt Widgets
# program showing one dialog: time from the start to the X map event, and
# resident memory at that moment. Runs the two alternately, prints medians
# and the ratios (goals: time at most 1.3, memory at most 1.2).
#   bench/startup.sh [BUILD_DIR] [RUNS]   (a Release build, e.g. build-rel; 21 runs)
# Without a DISPLAY it starts a virtual X screen (Xvfb) of its own.
set -euo pipefail
build=${1:-build-rel}
runs=${2:-21}
probe=$build/bench/startup_probe
anchor=$build/bench/startup_anchor
cramdeck=$build/app/cramdeck
for f in "$probe" "$anchor" "$cramdeck"; do
  [ -x "$f" ] || { echo "startup.sh: $f is missing; build $build first" >&2; exit 2; }
done

work=$(mktemp -d)
xpid=''
trap '[ -n "$xpid" ] && kill "$xpid" 2>/dev/null; rm -rf "$work"' EXIT
if [ -z "${DISPLAY:-}" ]; then
  # Xvfb picks a free display and writes its number once it accepts clients.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
  xpid=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || { echo "startup.sh: could not start Xvfb" >&2; exit 2; }
  export DISPLAY=":$(cat "$work/display")"
fi
# Both programs see the same plain desktop: the real X screen, no session
# settings, and a lock and settings folder of their own. The runtime folder
# (the single-instance lock) is in memory, as a desktop session's
# /run/user/UID is.
unset QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME
runtime=$work/runtime
[ -d /dev/shm ] && [ -w /dev/shm ] && runtime=$(mktemp -d /dev/shm/cramdeck-startup.XXXXXX)
trap '[ -n "$xpid" ] && kill "$xpid" 2>/dev/null; rm -rf "$work" "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime XDG_CONFIG_HOME=$work/config
mkdir -p -m 700 "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME"

# One run each first, so both start from a warm disk cache; Cramdeck's first
# run also writes the settings file that every later start reads.
"$probe" -- "$anchor" >/dev/null
"$probe" -- "$cramdeck" --settings-dir "$work/settings" >/dev/null
for i in $(seq "$runs"); do
  "$probe" -- "$anchor" >>"$work/anchor"
  "$probe" -- "$cramdeck" --settings-dir "$work/settings" >>"$work/cramdeck"
done

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
at=$(cut -d' ' -f1 "$work/anchor" | median)
am=$(cut -d' ' -f2 "$work/anchor" | median)
ct=$(cut -d' ' -f1 "$work/cramdeck" | median)
cm=$(cut -d' ' -f2 "$work/cramdeck" | median)
awk -v at="$at" -v am="$am" -v ct="$ct" -v cm="$cm" -v n="$runs" 'BEGIN {
  tr = ct / at; mr = cm / am
  printf "medians of %d runs each, alternating\n", n
  printf "%-26s %10s %12s\n", "", "map (ms)", "VmRSS (KB)"
  printf "%-26s %10.1f %12d\n", "bare dialog (anchor)", at, am
  printf "%-26s %10.1f %12d\n", "cramdeck main window", ct, cm
  printf "%-26s %10.2f %12.2f\n", "ratio (goal 1.3 / 1.2)", tr, mr
  printf "time %s, memory %s\n", (tr <= 1.3 ? "ok" : "TOO SLOW"), (mr <= 1.2 ? "ok" : "TOO LARGE")
}'
