#!/usr/bin/env bash
# The real program on a virtual X screen, ended from outside and started
# twice: what it keeps when the system or the session ends it, how it ends
# when its settings cannot be used, and a quiz file handed to it by a second
# start.
#   session_check.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
prog=$build/app/cramdeck
tool=$build/tool/cramdeck-tool
sample=$build/samples/sample.cdk
kill_signal=KILL
# shellcheck source=xsession.sh
. "$(dirname "$0")/xsession.sh"

export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset CRAMDECK_SETTINGS_DIR QT_QPA_PLATFORM
settings=$work/settings
ini=$settings/cramdeck.ini
mkdir "$work/quizzes" "$settings"

typein() {
  local id
  id=$(window "$1") || fail "no window '$1' appeared"
  sleep 0.3
  xdotool windowfocus --sync "$id" type --delay 30 "$2"
}
# Starts Cramdeck with the arguments given; sets $pid.
start() {
  "$prog" "$@" >>"$work/out" 2>&1 &
  pid=$!
  pids+=("$pid")
}
# Waits for $1 to end; sets $status.
ended() {
  for _ in $(seq 300); do
    if ! kill -0 "$1" 2>/dev/null; then
      status=0
      wait "$1" || status=$?
      # Gone: its number is no longer ours to signal.
      local kept=() p
      for p in "${pids[@]}"; do [ "$p" = "$1" ] || kept+=("$p"); done
      pids=("${kept[@]}")
      return 0
    fi
    sleep 0.1
  done
  fail "Cramdeck did not end"
}
line() { sed -n "$1p" "$2" | tr -d '\r'; }
mark() { sed -i '7s/.*/"mark"\r/' "$1"; }

# --- Ended by the system: the work of the session is saved as Quit saves it.
# A list made in the loader, the loader still open, then SIGTERM.
cp "$sample" "$work/quizzes/Vokabeln.cdk"
start --settings-dir "$settings" "$work/quizzes/Vokabeln.cdk"
press '^Cramdeck Quiz Loader$' alt+e
typein '^New Quiz List$' Farben
press '^New Quiz List$' Return
sleep 0.5
kill -TERM "$pid"
ended "$pid"
[ "$status" = 0 ] || fail "SIGTERM: status $status"
"$tool" info "$work/quizzes/Vokabeln.cdk" | grep -q '^Farben (' ||
  fail "SIGTERM: the new list was not saved: $("$tool" info "$work/quizzes/Vokabeln.cdk")"
[ "$(line 10 "$ini")" = "\"$work/quizzes\"" ] || fail "SIGTERM: settings not written (quiz folder $(line 10 "$ini"))"

# SIGINT and SIGHUP end it the same way: the settings file is written again.
for sig in INT HUP; do
  mark "$ini"
  start --settings-dir "$settings"
  window '^Cramdeck$' >/dev/null || fail "no main window"
  sleep 0.5
  kill -"$sig" "$pid"
  ended "$pid"
  [ "$status" = 0 ] || fail "SIG$sig: status $status"
  [ "$(line 7 "$ini")" = '""' ] || fail "SIG$sig: the settings file was not written"
done

# --- Settings that cannot be used: the message names them, the status is 1.
printf 'not settings\r\n' >"$work/bad.ini.d" # a file where the folder should be
start --settings-dir "$work/bad.ini.d"
press '^Cramdeck$' Return
ended "$pid"
[ "$status" = 1 ] || fail "a settings folder that is a file: status $status"
mkdir "$work/broken"
printf 'not settings\r\n' >"$work/broken/cramdeck.ini"
start --settings-dir "$work/broken"
press '^Cramdeck$' Return
ended "$pid"
[ "$status" = 1 ] || fail "a damaged settings file: status $status"
[ "$(cat "$work/broken/cramdeck.ini")" = "$(printf 'not settings\r')" ] || fail "the damaged file was changed"

# --- A second start with a quiz file hands it to the running program.
rm -f "$ini"
mkdir "$work/other"
cp "$sample" "$work/other/Second.cdk"
start --settings-dir "$settings"
first=$pid
window '^Cramdeck$' >/dev/null || fail "no main window"
sleep 0.5
[ "$(stat -c %a "$XDG_RUNTIME_DIR/cramdeck.socket")" = 600 ] || fail "the hand-over socket is not the user's alone"
# Given as the file manager gives it; relative to the folder started in.
(cd "$work/other" && exec "$prog" --settings-dir "$settings" Second.cdk) >>"$work/out" 2>&1 &
second=$!
pids+=("$second")
ended "$second"
[ "$status" = 0 ] || fail "the second start with a file ended with status $status"
press '^Cramdeck Quiz Loader$' Escape
# Without a file a second start still gets the notice and leaves.
start --settings-dir "$settings"
press '^The requested application is already open$' Return
ended "$pid"
[ "$status" = 0 ] || fail "the notice start ended with status $status"
kill -0 "$first" 2>/dev/null || fail "the second start ended the first"

# While a window is open over the main window, the file waits for the user
# to come back: here the loader is open with nothing in it.
cp "$sample" "$work/quizzes/Third.cdk"
press '^Cramdeck$' Return
window '^Cramdeck Quiz Loader$' >/dev/null || fail "the loader did not open"
"$prog" --settings-dir "$settings" "$work/quizzes/Third.cdk" >>"$work/out" 2>&1 || fail "the third start failed"
sleep 1
[ "$(xdotool search --onlyvisible --name '^Cramdeck Quiz Loader$' | wc -l)" = 1 ] || fail "a second loader opened over the first"
press '^Cramdeck Quiz Loader$' Escape
sleep 0.5
press '^Cramdeck Quiz Loader$' Escape
pid=$first
press '^Cramdeck$' Escape
ended "$pid"
# The loader kept the folder of the file handed over last.
[ "$(line 10 "$ini")" = "\"$work/quizzes\"" ] || fail "quiz folder is $(line 10 "$ini") after the hand-overs"

echo "session end, fatal settings and second start checked"
