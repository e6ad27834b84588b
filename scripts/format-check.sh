#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Lists the C++ files that clang-format (with the checked-in .clang-format)
# would change, and fails when there is any. Changes nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "clang-format is not installed" >&2; exit 2; }
# The files under version control; outside a checkout (a source archive),
# the sources found in the tree, leaving out build folders.
list() {
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git ls-files -z -- '*.cpp' '*.h'
    else
        find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -type f -print0
    fi
}
# One clang-format per file, several at a time; each prints the name of a
# file it would change.
changed=$(list | xargs -0 -r -n 1 -P "$(nproc)" sh -c \
    'clang-format --style=file "$1" | cmp -s - "$1" || echo "$1"' sh)
if [ -n "$changed" ]; then
    echo "clang-format would change these files (run clang-format -i on them):"
    sort <<<"$changed"
    exit 1
fi
