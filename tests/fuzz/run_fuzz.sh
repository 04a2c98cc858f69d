#!/usr/bin/env bash
# Runs one fuzz harness as a CTest test: first every kept reproducer of a mended fault
# (each must now pass), then the harness for SECONDS from a corpus seeded with the
# files of our data set that match the patterns (relative to it, so "seeds/*.RGM" names
# the seeds in its folder seeds/).
#   run_fuzz.sh HARNESS SECONDS WORK-DIR DATA-DIR REGRESSION-DIR [PATTERN...]
set -euo pipefail
harness="$1" seconds="$2" work="$3" data="$4" regressions="$5"
shift 5
mkdir -p "$work/corpus" "$work/found"
rm -rf "$work/tmp" && mkdir -p "$work/tmp"
export TMPDIR="$work/tmp"   # the harness works in a directory of its own under it
export QOR_FUZZ_DATA="$data"   # the harnesses that play copy our data set from here
shopt -s nullglob nocaseglob
for pattern in "$@"; do
  for file in "$data"/$pattern; do cp -n "$file" "$work/corpus/"; done
done
kept=("$regressions"/*)
if [ ${#kept[@]} -gt 0 ]; then
  "$harness" "${kept[@]}" >"$work/regressions.log" 2>&1 || { cat "$work/regressions.log"; exit 1; }
  cp -n "${kept[@]}" "$work/corpus/"
fi
# A crash, a hang (10 s for one input) or a sanitizer report fails the test; the input
# that caused it is left in found/ to keep as a reproducer in the regression folder.
"$harness" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$work/found/" "$work/corpus" >"$work/fuzz.log" 2>&1 || { tail -n 60 "$work/fuzz.log"; exit 1; }
grep -E "DONE|^stat::number_of_executed_units" "$work/fuzz.log"
