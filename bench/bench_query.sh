#!/usr/bin/env bash
# Times the query engine: 100,000 mixed queries as people type them ("10 km to mi", "100 °F
# °C", "100 USD to EUR" ...) resolved and converted in one process, beside the same
# conversions named by their catalogue names (VALUE FROM TO, the exact-name path) in the same
# run. Prints queries per second and microseconds per query for both (CPU time of the
# benchmark's thread), and their ratio.
#
# Usage: bench/bench_query.sh [PATH_TO_QUERY_BENCH]
# (default: ${TALLIMER_BUILD_DIR:-build}/bench/query_bench; build it first)
set -euo pipefail
export LC_ALL=C
cd "$(dirname "$0")/.."

bench="${1:-${TALLIMER_BUILD_DIR:-build}/bench/query_bench}"
[ -x "$bench" ] || { echo "no query_bench at $bench; build it first" >&2; exit 1; }
count="${TALLIMER_BENCH_QUERIES:-100000}"

# The best of three runs of each, against a busy machine's noise.
best=""
for run in 1 2 3; do
    line=$("$bench" "$count")
    best=$(printf '%s\n%s\n' "$best" "$line" | awk 'NF == 3 {
        if (!seen || $2 < q) q = $2; if (!seen || $3 < n) n = $3; seen = 1; c = $1 }
        END { print c, q, n }')
done
read -r queries query_s named_s <<<"$best"
awk -v n="$queries" -v q="$query_s" -v e="$named_s" 'BEGIN {
    printf "typed queries:    %9.0f queries/s   %6.2f us each\n", n / q, q / n * 1e6
    printf "exact names:      %9.0f queries/s   %6.2f us each\n", n / e, e / n * 1e6
    printf "typed/exact time = %.2f (goal: a few microseconds a query)\n", q / e
}'
