#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the spreadsheet fixtures of tests/data/sheets with LibreOffice, the
# way a teacher's spreadsheet program writes them. Run once; the results are
# checked in, so the tests need no LibreOffice.
set -euo pipefail
out=${1:-"$(dirname "$0")/../tests/data/sheets"}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work"   # a profile of its own, away from the user's

# The word list as a teacher might keep it: a heading, a cell with a line
# break, an empty row, quotes, separators inside cells, numbers and a row
# with only a question. Only characters Windows-1252 has.
python3 - "$work" <<'PY'
import sys, os
d = sys.argv[1]
rows = [
    ("Question", "Answer"),
    ("Capital of France?", "Paris"),
    ("Two-line\nquestion", "First line\nSecond line"),
    ("", ""),
    ('Caf\u00e9 "cr\u00e8me"', "\u20ac 5 \u2013 \u201cquoted\u201d"),
    ("a, b; c", "semi; colon, comma"),
    ("42", "3.5"),
    ("Only a question", ""),
]
greek = [("\u0395\u03bb\u03bb\u03ac\u03b4\u03b1", "\u0391\u03b8\u03ae\u03bd\u03b1"),
         ("\u65e5\u672c", "\u6771\u4eac")]
def csv(rows):
    def f(c):
        return '"' + c.replace('"', '""') + '"' if any(x in c for x in ',"\n') else c
    return "".join(",".join(f(c) for c in r) + "\r\n" for r in rows)
open(os.path.join(d, "words.csv"), "w", encoding="utf-8", newline="").write(csv(rows))
open(os.path.join(d, "unicode.csv"), "w", encoding="utf-8", newline="").write(csv(greek))
PY

# Comma, double quote, UTF-8, from line 1; numbers are recognised.
in_filter='Text - txt - csv (StarCalc):44,34,76,1'
for name in words unicode; do
  soffice --headless --infilter="$in_filter" --convert-to ods --outdir "$work/ods" "$work/$name.csv" >/dev/null
  soffice --headless --convert-to xlsx:"Calc MS Excel 2007 XML" --outdir "$work/xlsx" "$work/ods/$name.ods" >/dev/null
  cp "$work/ods/$name.ods" "$out/$name.ods"
  cp "$work/xlsx/$name.xlsx" "$out/$name.xlsx"
done

# Separated text as Calc saves it: separator, quote, character set.
export_csv() { # sheet options output
  rm -rf "$work/csv"
  soffice --headless --convert-to "csv:Text - txt - csv (StarCalc):$2" --outdir "$work/csv" "$work/ods/$1.ods" >/dev/null
  cp "$work/csv/$1.csv" "$out/$3"
}
export_csv words 44,34,76 words-comma-utf8.csv
export_csv words 59,34,76 words-semicolon-utf8.csv
export_csv words 9,34,76 words-tab-utf8.tsv
export_csv words 44,34,1 words-comma-1252.csv
export_csv words 9,34,65535 words-tab-utf16.txt
export_csv unicode 44,34,76 unicode-comma-utf8.csv
export_csv unicode 9,34,65535 unicode-tab-utf16.txt
# Excel's "CSV UTF-8" starts with a byte order mark.
{ printf '\xEF\xBB\xBF'; cat "$out/words-comma-utf8.csv"; } > "$out/words-comma-utf8-bom.csv"
