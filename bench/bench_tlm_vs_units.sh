#!/usr/bin/env bash
# Times tlm against GNU units on the same work: one conversion (one process each), and a batch
# of 100,000 values (tlm reading "-" from standard input, units reading have/want pairs in
# terse mode). Prints both times and the two ratios.
#
# Usage: bench/bench_tlm_vs_units.sh [PATH_TO_TLM]
# (default: ${TALLIMER_BUILD_DIR:-build}/cli/tlm; build it first)
set -euo pipefail
export LC_ALL=C
cd "$(dirname "$0")/.."

tlm="${1:-${TALLIMER_BUILD_DIR:-build}/cli/tlm}"
[ -x "$tlm" ] || { echo "no tlm at $tlm; build it first (scripts/build.sh)" >&2; exit 1; }
tlm="$(realpath "$tlm")"
batch_size="${TALLIMER_BENCH_BATCH:-100000}"
command -v units >/dev/null || { echo "GNU units is missing (apt-get install units)" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The same values for both: tlm gets one value a line, units a "value mile" / "km" pair.
awk -v n="$batch_size" 'BEGIN { for (i = 1; i <= n; i++) printf "%.3f\n", i * 0.731 }' \
    >"$work/values.txt"
awk '{ print $1 " mile"; print "km" }' "$work/values.txt" >"$work/units-input.txt"

# Both must really convert: check the line counts and show the first results.
"$tlm" -c Length - Miles Kilometers <"$work/values.txt" >"$work/tlm-out.txt"
units -t <"$work/units-input.txt" >"$work/units-out.txt"
for out in tlm-out units-out; do
    lines=$(wc -l <"$work/$out.txt")
    [ "$lines" -eq "$batch_size" ] || { echo "$out: $lines lines, not $batch_size" >&2; exit 1; }
done
echo "first results: tlm: $(head -n 3 "$work/tlm-out.txt" | tr '\n' ' ')|" \
    "units: $(head -n 3 "$work/units-out.txt" | tr '\n' ' ')"

# Median seconds of a command, with hyperfine when present, else a plain timing loop.
median_seconds() {
    local runs="$1" shell_mode="$2" command="$3"
    if command -v hyperfine >/dev/null; then
        local csv="$work/timing.csv"
        local shell_args=()
        [ "$shell_mode" = none ] && shell_args=(-N)
        hyperfine "${shell_args[@]}" --style none --warmup 3 --runs "$runs" \
            --export-csv "$csv" "$command" >/dev/null 2>&1
        awk -F, 'NR == 2 { print $4 }' "$csv"
    else
        local start end
        start=$(date +%s%N)
        for ((i = 0; i < runs; i++)); do bash -c "$command" >/dev/null; done
        end=$(date +%s%N)
        awk -v t=$((end - start)) -v r="$runs" 'BEGIN { printf "%.6f\n", t / r / 1e9 }'
    fi
}

tlm_one=$(median_seconds 200 none "$tlm -c Length 1 Miles Kilometers")
units_one=$(median_seconds 200 none "units -t '1 mile' km")
tlm_batch=$(median_seconds 10 shell "$tlm -c Length - Miles Kilometers <$work/values.txt >/dev/null")
units_batch=$(median_seconds 3 shell "units -t <$work/units-input.txt >/dev/null")

awk -v to="$tlm_one" -v uo="$units_one" -v tb="$tlm_batch" -v ub="$units_batch" \
    -v n="$batch_size" 'BEGIN {
    printf "one conversion:   tlm %8.3f ms   units %8.3f ms   tlm/units = %.3f (goal: at most 0.5)\n",
        to * 1000, uo * 1000, to / uo
    printf "batch of %d: tlm %8.3f ms   units %8.3f ms   units/tlm = %.1f (goal: at least 10)\n",
        n, tb * 1000, ub * 1000, ub / tb
}'
