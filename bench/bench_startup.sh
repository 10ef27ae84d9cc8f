#!/usr/bin/env bash
# Time from process start to the visible window of tallimer under Xvfb, against two floors:
# a minimal Qt program that opens an empty window of the same size ("empty") and one whose
# window shows one line of text ("text", so it pays for fonts as tallimer does). Both the
# programs' own "shown" time (first painted) and the time the X server has their window
# viewable ("seen", polled every 5 ms) are given, with the peak memory (max RSS) of each and
# tallimer's ratios against both floors. The targets are against the text window: at most
# 1.25 times its time and at most 8 MiB more memory. Nothing here asserts a time: the
# figures depend on the machine and its load, so the load is printed beside them.
#
# Usage: bench/bench_startup.sh [PATH_TO_TALLIMER [PATH_TO_MINIMAL_QT_WINDOW]]
# (defaults: ${TALLIMER_BUILD_DIR:-build}/gui/tallimer and .../bench/minimal_qt_window;
# build them first). TALLIMER_BENCH_RUNS sets the number of alternating runs (default 11).
set -euo pipefail
export LC_ALL=C
cd "$(dirname "$0")/.."

build_dir="${TALLIMER_BUILD_DIR:-build}"
tallimer="${1:-$build_dir/gui/tallimer}"
minimal="${2:-$build_dir/bench/minimal_qt_window}"
for program in "$tallimer" "$minimal"; do
    [ -x "$program" ] || { echo "no program at $program; build it first" >&2; exit 1; }
done
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing (apt-get install xvfb)" >&2; exit 1; }
runs="${TALLIMER_BENCH_RUNS:-11}"

# tallimer runs on data and settings of its own, and apart from any tallimer of the user's.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
# What one run keeps for the next goes here; the warm-up runs fill it, as a first start does.
export XDG_CACHE_HOME="$work/cache"
tallimer_command="$(realpath "$tallimer") --data $work/data --registry $work/registry.reg"
minimal_command="$(realpath "$minimal")"

load_before="$(cut -d' ' -f1-3 /proc/loadavg)"
results=$(xvfb-run -a -s "-screen 0 1280x1024x24" \
    python3 bench/startup_timing.py "$runs" "tallimer=$tallimer_command" \
    "text=$minimal_command --text" "empty=$minimal_command")
load_after="$(cut -d' ' -f1-3 /proc/loadavg)"

# Lines: name, shown median/fastest/slowest ms, peak MiB, seen median/fastest/slowest ms,
# median CPU ms.
echo "$results" | awk -v runs="$runs" -v load="$load_before -> $load_after" '
    { shown[$1] = $2; low[$1] = $3; high[$1] = $4; memory[$1] = $5
      seen[$1] = $6; seenLow[$1] = $7; seenHigh[$1] = $8; cpu[$1] = $9 }
    function ratioLine(what, value, floor) {
        printf "  %-25s %.2f against text, %.2f against empty\n", what, value / floor["text"],
               value / floor["empty"]
    }
    END {
        printf "start to visible window under Xvfb, median of %d alternating runs (fastest-slowest),\n", runs
        printf "load average %s:\n", load
        split("tallimer text empty", order, " ")
        for (i = 1; i <= 3; ++i) {
            name = order[i]
            line = sprintf("  %-9s shown %6.1f ms (%.1f-%.1f)", name, shown[name], low[name],
                           high[name])
            if (seen[name] != "-") {
                line = line sprintf("   seen %6.1f ms (%.1f-%.1f)", seen[name], seenLow[name],
                                    seenHigh[name])
            }
            printf "%s   peak memory %5.1f MiB   CPU %5.1f ms\n", line, memory[name], cpu[name]
        }
        if (seen["tallimer"] == "-") {
            print "  (the window seen by the X server is not measured: libX11 is missing)"
        }
        print "tallimer against the floors:"
        ratioLine("shown time ratio:", shown["tallimer"], shown)
        if (seen["tallimer"] != "-") {
            ratioLine("seen time ratio:", seen["tallimer"], seen)
        }
        ratioLine("CPU time ratio:", cpu["tallimer"], cpu)
        printf "  %-25s %+.1f MiB against text, %+.1f MiB against empty\n", "peak memory:",
               memory["tallimer"] - memory["text"], memory["tallimer"] - memory["empty"]
        target = seen["tallimer"] != "-" ? seen["tallimer"] / seen["text"] : shown["tallimer"] / shown["text"]
        extra = memory["tallimer"] - memory["text"]
        printf "target, against the text window: time at most 1.25x (%s: %.2f), memory at most +8 MiB (%s: %+.1f)\n",
               target <= 1.25 ? "met" : "NOT met", target, extra <= 8 ? "met" : "NOT met", extra
    }'
