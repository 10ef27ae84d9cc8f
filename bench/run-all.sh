#!/usr/bin/env bash
# Runs every benchmark (bench/bench_*.sh) one after the other. Benchmarks are run by hand,
# never by ctest; build first (scripts/build.sh). The build folder comes from
# TALLIMER_BUILD_DIR (default build/).
set -euo pipefail
cd "$(dirname "$0")"
status=0
for benchmark in bench_*.sh; do
    echo "== ${benchmark%.sh} =="
    bash "$benchmark" || status=1
done
exit $status
