#!/usr/bin/env bash
# Time from process start to the visible window of tallimer under Xvfb, against a minimal Qt
# program that only opens an empty window of the same size, and the peak memory (max RSS) of
# both. Prints both and the ratios; the targets are tallimer within 1.5 times the minimal
# program's time and at most 16 MiB more memory.
#
# Usage: bench/bench_startup.sh [PATH_TO_TALLIMER [PATH_TO_MINIMAL_QT_WINDOW]]
# (defaults: ${TALLIMER_BUILD_DIR:-build}/gui/tallimer and .../bench/minimal_qt_window;
# build them first). TALLIMER_BENCH_RUNS sets the number of runs (default 20).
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
runs="${TALLIMER_BENCH_RUNS:-20}"

# tallimer runs on data and settings of its own, and apart from any tallimer of the user's.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
tallimer_command="$(realpath "$tallimer") --data $work/data --registry $work/registry.reg"

results=$(xvfb-run -a -s "-screen 0 1280x1024x24" \
    python3 bench/startup_timing.py "$runs" \
    "tallimer=$tallimer_command" "minimal=$(realpath "$minimal")")

# Lines: name, median ms, fastest ms, slowest ms, peak MiB.
echo "$results" | awk -v runs="$runs" '
    { median[$1] = $2; low[$1] = $3; high[$1] = $4; memory[$1] = $5 }
    END {
        printf "start to visible window under Xvfb, median of %d runs (fastest-slowest):\n", runs
        for (name in median) {
            printf "  %-9s %7.1f ms (%.1f-%.1f)   peak memory %6.1f MiB\n",
                   name, median[name], low[name], high[name], memory[name]
        }
        ratio = median["tallimer"] / median["minimal"]
        extra = memory["tallimer"] - memory["minimal"]
        printf "time ratio tallimer/minimal: %.2f (target at most 1.50: %s)\n",
               ratio, ratio <= 1.5 ? "met" : "NOT met"
        printf "memory ratio tallimer/minimal: %.2f, %+.1f MiB (target at most +16 MiB: %s)\n",
               memory["tallimer"] / memory["minimal"], extra, extra <= 16 ? "met" : "NOT met"
    }'
