#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Set-up, build and start Cramdeck with its settings in the current directory.
#   ./run.sh [FILE.cdk]   (build/samples/sample.cdk is the sample quiz)
set -euo pipefail
src=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# The arguments, with a relative file name that names nothing here but does
# name something in the source folder (build/samples/sample.cdk from any
# folder) taken from there; each ends with a NUL.
quiz_args() {
  local a value=no
  for a in "$@"; do
    if [[ $value == no && $a != -* && $a != /* && ! -e $a && -e $src/$a ]]; then
      a=$src/$a
    fi
    # The folder given to --settings-dir is the user's, as typed.
    [[ $value == no && $a == --settings-dir ]] && value=yes || value=no
    printf '%s\0' "$a"
  done
}

# Sourced (by the tests), only the function above is wanted.
[[ ${BASH_SOURCE[0]} != "$0" ]] && return 0

"$src/scripts/deps.sh" run
cmake -S "$src" -B "$src/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# The sample quiz and the file named are resolved after the build makes them.
cmake --build "$src/build" --target cramdeck cramdeck-help cramdeck_sample_quiz
args=()
[ $# -gt 0 ] && mapfile -d '' -t args < <(quiz_args "$@")
exec "$src/build/app/cramdeck" --settings-dir "$PWD" "${args[@]}"
