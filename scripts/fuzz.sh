#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds one libFuzzer target with clang and runs it for SECONDS seconds.
#   scripts/fuzz.sh quizfile|settings|rtf|sheet_text|workbook SECONDS [extra libFuzzer options]
# The seeds in fuzz/corpus/TARGET stay as they are; the growing corpus and any
# crash, leak or timeout input go to build-fuzz/work/TARGET.
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
target=${1:?target: quizfile, settings, rtf, sheet_text or workbook}
seconds=${2:?seconds to run}
shift 2
"$src/scripts/deps.sh" run
if ! command -v clang++ >/dev/null || ! dpkg-query -W -f='${Status}' libclang-rt-14-dev 2>/dev/null | grep -q 'ok installed'; then
  sudo=''
  [ "$(id -u)" -ne 0 ] && sudo='sudo'
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends clang libclang-rt-14-dev
fi
build=${CRAMDECK_FUZZ_BUILD_DIR:-$src/build-fuzz}
CXX=clang++ cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCRAMDECK_FUZZ=ON -DCRAMDECK_TESTS=OFF -DCRAMDECK_BENCH=OFF >/dev/null
cmake --build "$build" --target "fuzz_$target"

work=$build/work/$target
mkdir -p "$work/corpus" "$work/artifacts"
dict=()
[ -f "$src/fuzz/$target.dict" ] && dict=(-dict="$src/fuzz/$target.dict")
cd "$work"
export QT_QPA_PLATFORM=offscreen
exec "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
  -max_len=16384 -print_final_stats=1 -artifact_prefix="$work/artifacts/" "${dict[@]}" "$@" \
  "$work/corpus" "$src/fuzz/corpus/$target"
