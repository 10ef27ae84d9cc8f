#!/usr/bin/env bash
# Builds the libFuzzer targets with clang under AddressSanitizer and UndefinedBehaviorSanitizer
# into their own build folder, then runs each for a short while from its seed corpus.
#   TALLIMER_FUZZ_BUILD_DIR  build folder (default build-fuzz; one configured with
#                            -DTALLIMER_FUZZ=ON already is reused as it is)
#   TALLIMER_FUZZ_SECONDS    seconds per target (default 25)
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${TALLIMER_FUZZ_BUILD_DIR:-build-fuzz}"
seconds="${TALLIMER_FUZZ_SECONDS:-25}"
targets=(fuzz_registry_file fuzz_name_value_list fuzz_currency_file fuzz_custom_file fuzz_number_text
    fuzz_reference_rates fuzz_query)

# A folder already configured for the fuzzers (CI's sanitizer build) is used as it is.
if ! grep -q '^TALLIMER_FUZZ:BOOL=ON' "$build_dir/CMakeCache.txt" 2>/dev/null; then
    cmake -S . -B "$build_dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DTALLIMER_FUZZ=ON -DTALLIMER_WERROR=ON -DTALLIMER_GUI=OFF -DTALLIMER_TESTS=OFF \
        -DTALLIMER_BENCH=OFF >/dev/null
fi
cmake --build "$build_dir" -j2 --target "${targets[@]}"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for target in "${targets[@]}"; do
    corpus="$build_dir/fuzz-corpus/$target"
    mkdir -p "$corpus"
    echo "-- $target (${seconds}s)"
    # The growing corpus lives in the build folder; the seeds in fuzz/corpus stay as they are.
    log="$build_dir/fuzz-corpus/$target.log"
    status=0
    "$build_dir/fuzz/$target" -max_total_time="$seconds" -max_len=8192 -timeout=10 \
        -print_final_stats=1 -artifact_prefix="$build_dir/fuzz-corpus/$target-" \
        "$corpus" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
    grep -E '^stat::number_of_executed_units' "$log" || true
    if [ "$status" -ne 0 ]; then
        tail -n 40 "$log" >&2
        echo "$target found a problem (log: $log)" >&2
        exit 1
    fi
done
