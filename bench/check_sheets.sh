#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the sheet import benchmark and checks, on the medians of one run:
# 9,000 rows take at most 12 times 900 rows, for CSV, ODS and XLSX; and
# importing 9,000 rows takes at most 3 times saving the quiz file it makes.
# It also times liborcus's own import filters on the ODS and XLSX files, cells
# dropped: the way the import went before it read the first sheet itself.
#   bench/check_sheets.sh [BUILD_DIR]   (a Release build, e.g. build-rel)
set -euo pipefail
build=${1:-build-rel}
json=$(mktemp)
trap 'rm -f "$json"' EXIT
"$build/bench/bench_sheets" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_out="$json" --benchmark_out_format=json >/dev/null
python3 - "$json" <<'PY'
import json, sys
runs = {b["run_name"]: b["real_time"] for b in json.load(open(sys.argv[1]))["benchmarks"]
        if b.get("aggregate_name") == "median"}
ok = True
save = runs["BM_SaveImported/9000"]
for fmt in ("csv", "ods", "xlsx"):
    small, big = runs[f"BM_Import/{fmt}/900"], runs[f"BM_Import/{fmt}/9000"]
    linear, vs_save = big / small, big / save
    good = linear <= 12 and vs_save <= 3
    ok &= good
    print(f"{fmt:5} 900: {small:7.2f} ms  9000: {big:7.2f} ms  ratio {linear:5.2f} (<= 12)  "
          f"save {save:6.2f} ms  import/save {vs_save:4.2f} (<= 3)  {'ok' if good else 'TOO SLOW'}")
# The import filters alone, cells dropped, beside the import as it goes now.
for fmt in ("ods", "xlsx"):
    lib = runs[f"BM_LibraryOnly/{fmt}/9000"]
    print(f"{fmt:5} 9000 by liborcus filters: {lib:7.2f} ms  library/save {lib / save:4.2f}  "
          f"library/import {lib / runs[f'BM_Import/{fmt}/9000']:4.2f}")
sys.exit(0 if ok else 1)
PY
