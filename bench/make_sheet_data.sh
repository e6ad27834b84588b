#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the word lists the sheet import benchmark reads: 900 and 9,000 rows
# as CSV, and as ODS and XLSX converted by LibreOffice. Run once; the results
# are checked in.
set -euo pipefail
out=${1:-"$(dirname "$0")/data"}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work"
for n in 900 9000; do
  python3 - "$n" "$work/rows$n.csv" <<'PY'
import sys
n, path = int(sys.argv[1]), sys.argv[2]
words = ["river", "capital", "mountain", "verb", "noun", "colour", "number", "planet"]
with open(path, "w", encoding="utf-8", newline="") as f:
    f.write("Question,Answer\r\n")
    for i in range(1, n + 1):
        w = words[i % len(words)]
        q = f"What is the {w} number {i}?"
        a = f"{w.capitalize()} {i}" + ("\nwith a second line" if i % 10 == 0 else "")
        f.write(f'"{q}","{a}"\r\n')
PY
  soffice --headless --infilter='Text - txt - csv (StarCalc):44,34,76,1' --convert-to ods --outdir "$work" "$work/rows$n.csv" >/dev/null 2>&1
  soffice --headless --convert-to xlsx:"Calc MS Excel 2007 XML" --outdir "$work" "$work/rows$n.ods" >/dev/null 2>&1
  cp "$work/rows$n.csv" "$work/rows$n.ods" "$work/rows$n.xlsx" "$out/"
done
