#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program on a virtual X screen, as a user would from a
# terminal, and checks where it keeps its settings and what it does with a
# quiz file on its command line.
#   start_check.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
prog=$build/app/cramdeck
sample=$build/samples/sample.cdk
# shellcheck source=xsession.sh
. "$(dirname "$0")/xsession.sh"

# A user of our own: configuration folder, runtime folder (the single-instance
# lock) and two folders to start from.
export XDG_CONFIG_HOME=$work/config
export XDG_RUNTIME_DIR=$work/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir "$work/a" "$work/b"
unset CRAMDECK_SETTINGS_DIR QT_QPA_PLATFORM
ini=$XDG_CONFIG_HOME/cramdeck/cramdeck.ini

# Starts Cramdeck in folder $1 with the arguments after it; sets $pid.
start() {
  local dir=$1; shift
  (cd "$dir" && exec "$prog" "$@") >"$work/out" 2>&1 &
  pid=$!
  pids+=("$pid")
}
ended() {
  for _ in $(seq 300); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.1; done
  fail "Cramdeck did not end"
}
# Quit from the main window (Escape presses Quit), which writes the settings.
quit() { press '^Cramdeck$' Escape; ended "$pid"; }
line() { sed -n "$1p" "$2" | tr -d '\r'; }
# Marks the file so that only a Quit that read it can have written it again:
# Quit writes the reserved line 7 back empty.
mark() { sed -i '7s/.*/"mark"\r/' "$1"; }

# First run from a: the settings are made in the configuration folder.
start "$work/a"
quit
[ -f "$ini" ] || fail "no $ini after the first run"
[ ! -e "$work/a/cramdeck.ini" ] || fail "settings written into the start folder"
[ "$(line 9 "$ini")" = "\"$XDG_CONFIG_HOME/cramdeck\"" ] || fail "program directory is $(line 9 "$ini")"
[ "$(stat -c %a "$XDG_CONFIG_HOME/cramdeck")" = 700 ] || fail "configuration folder is not private"

# A teacher's roster, then starts from a and from b: both meet it.
sed -i '16s/.*/"Ann"\r/; 20s/.*/"Bob"\r/' "$ini"
roster=$(sed -n '13,62p' "$ini")
for dir in a b; do
  mark "$ini"
  start "$work/$dir"
  quit
  [ "$(line 7 "$ini")" = '""' ] || fail "started in $dir, Cramdeck did not read and rewrite $ini"
  [ "$(sed -n '13,62p' "$ini")" = "$roster" ] || fail "started in $dir, the roster changed"
  [ ! -e "$work/$dir/cramdeck.ini" ] || fail "settings written into $dir"
done

# CRAMDECK_SETTINGS_DIR names another folder; --settings-dir beats it.
CRAMDECK_SETTINGS_DIR=$work/shared start "$work/a"
quit
[ -f "$work/shared/cramdeck.ini" ] || fail "CRAMDECK_SETTINGS_DIR was not used"
mark "$work/shared/cramdeck.ini"
CRAMDECK_SETTINGS_DIR=$work/shared start "$work/a" --settings-dir ../portable
quit
[ -f "$work/portable/cramdeck.ini" ] || fail "--settings-dir (relative to the start folder) was not used"
[ "$(line 7 "$work/shared/cramdeck.ini")" = '"mark"' ] || fail "--settings-dir did not win over the environment"
[ "$(sed -n '13,62p' "$ini")" = "$roster" ] || fail "the per-user settings were touched"

# A quiz file on the command line opens in the loader; its folder becomes the
# quiz folder kept in the settings.
mkdir "$work/quizzes"
cp "$sample" "$work/quizzes/Sample Quiz.cdk"
start "$work/quizzes" "Sample Quiz.cdk"
first=$pid
window '^Cramdeck Quiz Loader$' >/dev/null || fail "the loader did not open the quiz given at start"

# A second start with a file while the first runs hands the file over and
# ends; the first opens it once its loader is closed.
start "$work/b" "$work/quizzes/Sample Quiz.cdk"
ended "$pid"
kill -0 "$first" 2>/dev/null || fail "the second start ended the first"

pid=$first
press '^Cramdeck Quiz Loader$' Escape
sleep 0.5
press '^Cramdeck Quiz Loader$' Escape
quit
[ "$(line 10 "$ini")" = "\"$work/quizzes\"" ] || fail "quiz folder is $(line 10 "$ini") after opening the file"
echo "settings place and start with a file checked"
