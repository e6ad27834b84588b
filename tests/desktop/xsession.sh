# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the checks that run the real program on a virtual X screen:
# English texts, a private Xvfb with its display exported, a work folder
# removed at the end with every program started (their pids in $pids), and
# the helpers to find a window and press keys in it. Set kill_signal before
# sourcing to end the programs otherwise than with TERM.
# The checks look for the English window titles and texts.
export LC_ALL=C.UTF-8 LANGUAGE=
fail() { echo "FAIL: $*" >&2; exit 1; }
for t in Xvfb xdotool; do
  command -v "$t" >/dev/null || fail "$t is missing (scripts/deps.sh installs it)"
done

work=$(mktemp -d)
xpid='' pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "-${kill_signal:-TERM}" "$p" 2>/dev/null || true; done
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# The server picks a free display itself and names it when it is ready, so
# two checks started at once never meet on one display.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xpid=$!
for _ in $(seq 300); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "the virtual X server did not start"
export DISPLAY=:$(head -n 1 "$work/display")
for _ in $(seq 200); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

window() {
  local id=''
  # Up to 30 s: a full test run keeps every core busy.
  for _ in $(seq 300); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -n 1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}
press() {
  local id
  id=$(window "$1") || fail "no window '$1' appeared"
  sleep 0.3
  xdotool windowfocus --sync "$id" key --clearmodifiers "$2"
}
