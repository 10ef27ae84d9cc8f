#!/usr/bin/env bash
# Times the desktop search service (tallimer-search) on a private session bus:
#   cold: from a call to the not yet running service to its first answer, the bus starting
#         the program in between, beside the same for a minimal Qt D-Bus service whose one
#         method answers at once (the floor of any activated Qt service), in the same run;
#   warm: answers per second of the running service over 10,000 queries, beside 10,000 calls
#         of the minimal service's method (the round trip of any Qt service's method) and the
#         same queries answered in one process.
# Goal: the first answer under 50 ms; warm answers well under 1 ms each.
#
# Usage: bench/bench_search.sh [BUILD_DIR]   (default ${TALLIMER_BUILD_DIR:-build}; build first)
set -euo pipefail
export LC_ALL=C
cd "$(dirname "$0")/.."
build=${1:-${TALLIMER_BUILD_DIR:-build}}
service=$build/search/service/tallimer-search
bench=$build/bench/search_bench
baseline=$build/bench/minimal_dbus_service
for program in "$service" "$bench" "$baseline"; do
    [ -x "$program" ] || { echo "no $program; build it first" >&2; exit 1; }
done
command -v dbus-run-session >/dev/null || { echo "no dbus-run-session (package dbus-daemon)" >&2; exit 1; }
count=${TALLIMER_BENCH_SEARCHES:-10000}
runs=${TALLIMER_BENCH_COLD_RUNS:-15}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/share/dbus-1/services" "$work/data"
cp resources/data/tlm_curr.txt "$work/data/"
name=org.tallimer.Tallimer.SearchProvider
printf '[D-BUS Service]\nName=%s\nExec=%s --registry %s --data %s\n' "$name" \
    "$(realpath "$service")" "$work/registry.reg" "$work/data" \
    >"$work/share/dbus-1/services/$name.service"
printf '[D-BUS Service]\nName=org.tallimer.BenchBaseline\nExec=%s org.tallimer.BenchBaseline\n' \
    "$(realpath "$baseline")" >"$work/share/dbus-1/services/org.tallimer.BenchBaseline.service"

on_bus() {
    XDG_DATA_DIRS="$work/share" dbus-run-session -- "$@" 2>/dev/null
}

# A new bus each time, so both programs are started anew (their files stay in the page cache
# after the first run, as on a desktop where the search is used).
# Every other run starts the minimal service first, so neither always has the other's start
# just behind it.
for run in $(seq "$runs"); do
    order=()
    [ $((run % 2)) = 0 ] && order=(baseline-first)
    on_bus "$bench" cold "$name" org.tallimer.BenchBaseline "${order[@]}"
done >"$work/cold"
median() {  # of column $1 of the cold runs
    cut -d' ' -f"$1" "$work/cold" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}
awk -v s="$(median 1)" -v b="$(median 2)" -v n="$runs" 'BEGIN {
    printf "cold start to first answer: %6.1f ms (median of %d)\n", s / 1000, n
    printf "minimal Qt D-Bus service:   %6.1f ms (median of %d)\n", b / 1000, n
    printf "service/minimal = %.2f (goal: first answer under 50 ms)\n", s / b
}'

read -r queries search minimal local < <(on_bus "$bench" warm "$count" \
    org.tallimer.BenchBaseline "$work/registry.reg" "$work/data")
awk -v n="$queries" -v s="$search" -v m="$minimal" -v l="$local" 'BEGIN {
    printf "warm answers over the bus:  %8.0f /s   %7.1f us each\n", n / s, s / n * 1e6
    printf "minimal service\x27s answers: %6.0f /s   %7.1f us each\n", n / m, m / n * 1e6
    printf "answers in one process:     %8.0f /s   %7.1f us each\n", n / l, l / n * 1e6
    printf "service/minimal time = %.2f (goal: well under 1 ms an answer)\n", s / m
}'
