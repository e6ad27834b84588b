#!/usr/bin/env bash
# Lists the C++ files that clang-format (with the checked-in .clang-format)
# would change, and fails when there is any. Changes nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "clang-format is not installed" >&2; exit 2; }
status=0
while IFS= read -r -d '' f; do
    if ! clang-format --style=file "$f" | cmp -s - "$f"; then
        echo "$f"
        status=1
    fi
done < <(git ls-files -z -- '*.cpp' '*.h')
exit $status
