#!/usr/bin/env bash
# Opening the window over very large data files: a 1,000,001-row currency file (about 20 MB)
# with Currency as the start tab, and a custom file of about 63 MB (524,288 conversions, the
# most the table takes) with Custom as the start tab. Each case runs `tallimer --screenshot`
# on Qt's offscreen platform under /usr/bin/time -v and prints the wall time and the peak
# memory (maximum resident set size), beside the same run over the small factory-sized files
# as the baseline. The goal: a million rows open in about a second and under 200 MB.
#
# Usage: bench/bench_large_files.sh [PATH_TO_TALLIMER]
# (default: ${TALLIMER_BUILD_DIR:-build}/gui/tallimer; build it first)
set -euo pipefail
export LC_ALL=C
cd "$(dirname "$0")/.."

tallimer="${1:-${TALLIMER_BUILD_DIR:-build}/gui/tallimer}"
[ -x "$tallimer" ] || { echo "no tallimer at $tallimer; build it first" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "/usr/bin/time is missing (apt-get install time)" >&2; exit 1; }
tallimer="$(realpath "$tallimer")"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
export QT_QPA_PLATFORM=offscreen

# One case: its own data folder and a registry whose start tab is the given category.
make_case() {
    local name="$1" startup_tab="$2"
    mkdir -p "$work/$name/data"
    printf 'REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\Quenby\\TLM]\r\n"StartupTab"=dword:%08x\r\n' \
        "$startup_tab" >"$work/$name/registry.reg"
}

make_case small 17
printf 'UPDATED=Mar 05 2007\r\nUS Dollars, 1.0\r\nEuro, 1.25\r\nYen, 0.0091\r\n' \
    >"$work/small/data/tlm_curr.txt"
printf 'Inch,2.54,Centimeter,Length\r\n' >"$work/small/data/tlm_cust.txt"

make_case currency 17
awk 'BEGIN { srand(11); printf "UPDATED=Mar 05 2007\r\nUS Dollars, 1.0\r\n";
    for (i = 1; i <= 1000000; i++) printf "C%07d, %.6f\r\n", i, rand() * 100 + 0.001 }' \
    >"$work/currency/data/tlm_curr.txt"
cp "$work/small/data/tlm_cust.txt" "$work/currency/data/"

make_case custom 16
cp "$work/small/data/tlm_curr.txt" "$work/custom/data/"
awk 'BEGIN { srand(13); for (i = 1; i <= 524288; i++)
    printf "Source unit %07d,%.9f,Destination unit %07d,Conversion %07d, with a note as long as a real one might be\r\n",
        i, rand() * 1000 + 0.001, i, i }' >"$work/custom/data/tlm_cust.txt"

# Prints: wall seconds, CPU seconds (user + system, steadier on a busy machine), peak MiB.
measure() {
    local name="$1"
    /usr/bin/time -v -o "$work/$name.time" "$tallimer" --data "$work/$name/data" \
        --registry "$work/$name/registry.reg" --screenshot "$work/$name.png" \
        >/dev/null 2>"$work/$name.err" || {
        echo "$name: tallimer failed" >&2
        cat "$work/$name.err" >&2
        exit 1
    }
    awk -F': ' '/Elapsed \(wall clock\)/ { n = split($2, t, ":"); s = 0
                                             for (i = 1; i <= n; i++) s = s * 60 + t[i] }
                /User time|System time/ { cpu += $2 }
                /Maximum resident set size/ { kb = $2 }
                END { printf "%.2f %.2f %.1f\n", s, cpu, kb / 1024 }' "$work/$name.time"
}

read -r small_s small_cpu small_mib < <(measure small)
printf 'tallimer --screenshot, offscreen (wall time, CPU time, peak memory):\n'
printf '  %-38s %6.2f s %6.2f s cpu %7.1f MiB\n' "small files (baseline)" "$small_s" "$small_cpu" \
    "$small_mib"
for name in currency custom; do
    file=$([ "$name" = currency ] && echo tlm_curr.txt || echo tlm_cust.txt)
    bytes=$(wc -c <"$work/$name/data/$file")
    lines=$(wc -l <"$work/$name/data/$file")
    read -r seconds cpu mib < <(measure "$name")
    awk -v label="$name: $lines lines, $((bytes / 1000000)) MB" -v s="$seconds" -v c="$cpu" \
        -v m="$mib" -v bs="$small_s" -v bm="$small_mib" 'BEGIN {
        printf "  %-38s %6.2f s %6.2f s cpu %7.1f MiB   (+%.2f s, +%.1f MiB over the baseline)\n",
            label, s, c, m, s - bs, m - bm }'
done
echo "goal: a million rows open in about a second and under 200 MB"
