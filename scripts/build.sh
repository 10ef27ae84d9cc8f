#!/usr/bin/env bash
# Configures and builds into a build folder (default build/); extra arguments go to CMake.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${TALLIMER_BUILD_DIR:-build}"
cmake -S . -B "$build_dir" -G Ninja "$@" >/dev/null
cmake --build "$build_dir"
