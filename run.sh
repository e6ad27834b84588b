#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Set-up, build and start Cramdeck with its settings in the current directory.
#   ./run.sh [FILE.cdk]   (build/samples/sample.cdk is the sample quiz)
set -euo pipefail
src=$(cd "$(dirname "$0")" && pwd)
"$src/scripts/deps.sh" run
cmake -S "$src" -B "$src/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$src/build" --target cramdeck cramdeck-help cramdeck_sample_quiz
exec "$src/build/app/cramdeck" --settings-dir "$PWD" "$@"
