#!/usr/bin/env bash
# Set-up, build and start Cramdeck in the current directory.
set -euo pipefail
src=$(cd "$(dirname "$0")" && pwd)
"$src/scripts/deps.sh"
cmake -S "$src" -B "$src/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$src/build" --target cramdeck cramdeck-help
exec "$src/build/app/cramdeck"
