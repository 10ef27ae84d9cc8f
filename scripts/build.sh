#!/usr/bin/env bash
# Configures and builds into a build folder (default build/); extra arguments go to CMake.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${TALLIMER_BUILD_DIR:-build}"
launcher=()
# Reuse earlier compilations when ccache is installed (worktrees and rebuilds share them).
if command -v ccache >/dev/null 2>&1; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
# Our own builds (developers, CI) treat warnings as errors; a caller's -DTALLIMER_WERROR=OFF wins.
cmake -S . -B "$build_dir" -G Ninja "${launcher[@]}" -DTALLIMER_WERROR=ON "$@" >/dev/null
cmake --build "$build_dir"
