#!/usr/bin/env bash
# Times loading the data files against `wc -l` reading the same file: a 100,000-line
# name/value list (area-code style lines, CR LF ends) and a 10,000-row currency file. Prints
# each load time (median of many in-process loads, the way the program loads at start-up) as a
# ratio to the median time of `wc -l FILE` (one process each run), in wall and in CPU time.
#
# Usage: bench/bench_data_load.sh [PATH_TO_DATA_LOAD_BENCH]
# (default: ${TALLIMER_BUILD_DIR:-build}/bench/data_load_bench; build it first)
set -euo pipefail
export LC_ALL=C
cd "$(dirname "$0")/.."

loader="${1:-${TALLIMER_BUILD_DIR:-build}/bench/data_load_bench}"
[ -x "$loader" ] || { echo "no data_load_bench at $loader; build it first" >&2; exit 1; }
loader="$(realpath "$loader")"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/currency"
names="$work/areacodes.txt"
currency="$work/currency/tlm_curr.txt"

awk 'BEGIN { srand(7); for (i = 1; i <= 100000; i++)
    printf "%d=Place %d, County %d\r\n", 200 + i, int(rand() * 100000), i % 97 }' >"$names"
awk 'BEGIN { srand(11); printf ";\r\n;  Currency conversions\r\nUPDATED=Mar 05 2007\r\n";
    printf "US Dollars, 1.0\r\n";
    for (i = 1; i < 10000; i++) printf "Currency %d, %.12f\r\n", i, rand() * 100 }' >"$currency"

# Median wall seconds and mean CPU seconds (user + system) of `wc -l FILE`, one process per run.
wc_seconds() {
    local file="$1"
    if command -v hyperfine >/dev/null; then
        hyperfine -N --style none --warmup 5 --runs 100 --export-csv "$work/wc.csv" \
            "wc -l $file" >/dev/null 2>&1
        awk -F, 'NR == 2 { print $4, $5 + $6 }' "$work/wc.csv"
    else
        local times=()
        for ((i = 0; i < 51; i++)); do
            local start end
            start=$(date +%s%N)
            wc -l "$file" >/dev/null
            end=$(date +%s%N)
            times+=($((end - start)))
        done
        printf '%s\n' "${times[@]}" | sort -n |
            awk '{ t[NR] = $1 } END { m = t[int((NR + 1) / 2)] / 1e9; print m, m }'
    fi
}

report() {
    local label="$1" kind="$2" file="$3" expected="$4"
    local load_median load_min entries load_cpu wc_median wc_cpu
    read -r load_median load_min entries load_cpu < <("$loader" "$kind" "$file" 51)
    [ "$entries" -eq "$expected" ] || { echo "$label: loaded $entries entries, not $expected" >&2; exit 1; }
    read -r wc_median wc_cpu < <(wc_seconds "$file")
    awk -v l="$label" -v lm="$load_median" -v lmin="$load_min" -v lc="$load_cpu" \
        -v w="$wc_median" -v wcpu="$wc_cpu" \
        -v lines="$(wc -l <"$file")" -v bytes="$(wc -c <"$file")" 'BEGIN {
        printf "%s (%d lines, %d bytes):\n", l, lines, bytes
        printf "  wall: load %.3f ms (min %.3f)   wc -l %.3f ms   load/wc = %.2f (goal: at most 5)\n",
            lm * 1000, lmin * 1000, w * 1000, lm / w
        printf "  CPU:  load %.3f ms              wc -l %.3f ms   load/wc = %.2f\n",
            lc * 1000, wcpu * 1000, lc / wcpu
    }'
}

report "name/value list" names "$names" 100000
report "currency file" currency "$currency" 10000

# On virtual machines a page fault can cost several microseconds, and 100,000 entries of wide
# text touch thousands of fresh pages. The same loads with malloc on huge pages show how much
# of the time that is (the tables hold the same text either way).
echo "-- the same with malloc on huge pages (GLIBC_TUNABLES=glibc.malloc.hugetlb=1):"
export GLIBC_TUNABLES=glibc.malloc.hugetlb=1
report "name/value list" names "$names" 100000
report "currency file" currency "$currency" 10000
