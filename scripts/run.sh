#!/usr/bin/env bash
# Installs what is missing, builds, and starts Tallimer with the arguments given.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
build_dir="${TALLIMER_BUILD_DIR:-build}"
if [ -x "$build_dir/gui/tallimer" ]; then
    exec "$build_dir/gui/tallimer" "$@"
fi
exec "$build_dir/cli/tlm" "$@"
