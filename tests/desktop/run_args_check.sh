#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# ./run.sh run from another folder: a file named relative to the source
# folder (build/samples/sample.cdk) reaches the program with its full path,
# while a name that means something here, an absolute one and the folder
# given to --settings-dir stay as typed.
#   run_args_check.sh SOURCE_DIR
set -euo pipefail
# The checks look for the English window titles and texts.
export LC_ALL=C.UTF-8 LANGUAGE=
src=$(cd "$1" && pwd)
here=$(mktemp -d)
trap 'rm -rf "$here"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Sourcing run.sh gives its function and neither builds nor starts anything.
# shellcheck source=/dev/null
source "$src/run.sh"
cd "$here"
mkdir -p own/samples
touch own/samples/mine.cdk
check() { # EXPECTED... -- ARGS...
  local expected=() got=()
  while [ "$1" != -- ]; do expected+=("$1"); shift; done
  shift
  mapfile -d '' -t got < <(quiz_args "$@")
  [ "${got[*]}" = "${expected[*]}" ] && [ ${#got[@]} -eq ${#expected[@]} ] \
    || fail "quiz_args $* gave '${got[*]}', not '${expected[*]}'"
}
quiz=fuzz/corpus/quizfile/two_lists.cdk
[ -f "$src/$quiz" ] || fail "$quiz is not in the source folder"
check "$src/$quiz" -- "$quiz"
check own/samples/mine.cdk -- own/samples/mine.cdk
check "$src/$quiz" -- "$src/$quiz"
check missing.cdk -- missing.cdk
check --settings-dir fuzz "$src/$quiz" -- --settings-dir fuzz "$quiz"
echo "run.sh arguments checked in $here"
