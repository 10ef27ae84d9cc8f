#!/usr/bin/env bash
# tallimer starts, shows the converter screen and saves it as a PNG, ending through its normal
# shutdown; a second start while one runs hands over to the first (with its query) and ends at
# once.
set -euo pipefail
tallimer="$1"
work="$(mktemp -d)"
first=""
other=""
cleanup() {
    if [ -n "$first" ]; then kill "$first" 2>/dev/null || true; fi
    if [ -n "$other" ]; then kill "$other" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
export XDG_RUNTIME_DIR="$work/runtime"
export XDG_CACHE_HOME="$work/cache"  # what one run keeps for the next
mkdir -m 700 "$XDG_RUNTIME_DIR"
fail() { echo "FAIL: $*" >&2; exit 1; }

# A screenshot of the converter screen, at twice the 240 x 320 device size.
"$tallimer" --data "$work/data" --registry "$work/registry.reg" --screenshot "$work/shot.png" \
    || fail "tallimer --screenshot ended with $?"
[ "$(head -c 4 "$work/shot.png" | tail -c 3)" = "PNG" ] || fail "no PNG written"
width=$(od -An -tu1 -j16 -N4 "$work/shot.png" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 }')
[ "$width" = 480 ] || fail "screenshot is $width pixels wide, not 480"
grep -q '"LastTab"' "$work/registry.reg" || fail "the settings were not saved at exit"

# Started at a query, the window opens at its conversion, as if picked: the settings saved at
# the end hold Length, Kilometers to Miles (LastTab: category 7, units 13 and 19) and 10.
length_km_to_mi='"LastTab"=dword:00070d13'
"$tallimer" --data "$work/data" --registry "$work/query.reg" --screenshot "$work/query.png" \
    -- "10 km to mi" || fail "tallimer --screenshot with a query ended with $?"
grep -q "$length_km_to_mi" "$work/query.reg" || fail "the window did not open at the query"
grep -q '"LastConv"="10"' "$work/query.reg" || fail "the window did not open at the query's value"

# One instance per set of files: the second start finds the first, asks it to come to the
# front and ends; a start naming another registry file runs on its own.
"$tallimer" --data "$work/data" --registry "$work/first.reg" &
first=$!
socket_count() { find "$XDG_RUNTIME_DIR" -maxdepth 1 -type s -name 'tallimer.instance*' | wc -l; }
for _ in $(seq 100); do
    [ "$(socket_count)" -ge 1 ] && break
    sleep 0.1
done
[ "$(socket_count)" -ge 1 ] || fail "the first instance does not listen"
start=$(date +%s%N)
timeout 10 "$tallimer" --data "$work/data" --registry "$work/first.reg" \
    || fail "the second start ended with $?"
elapsed_ms=$(( ($(date +%s%N) - start) / 1000000 ))
[ "$elapsed_ms" -lt 5000 ] || fail "the second start took $elapsed_ms ms"
kill -0 "$first" 2>/dev/null || fail "the first instance is gone"
# A later start's query opens in the running window.
timeout 10 "$tallimer" --data "$work/data" --registry "$work/first.reg" -- "10 km to mi" \
    || fail "the start with a query ended with $?"
sleep 0.5  # the running window opens it once the hand-over's own event is over

"$tallimer" --data "$work/data" --registry "$work/other.reg" &
other=$!
for _ in $(seq 100); do
    [ "$(socket_count)" -ge 2 ] && break
    sleep 0.1
done
[ "$(socket_count)" -ge 2 ] || fail "a start with another registry file handed over"

# SIGTERM ends a window as Exit does: through the normal shutdown, which saves the settings.
kill -TERM "$first" "$other"
wait "$first" || fail "the first instance ended with $? on SIGTERM"
wait "$other" || fail "the other instance ended with $? on SIGTERM"
first=""
other=""
grep -q '"LastTab"' "$work/first.reg" || fail "SIGTERM ended the first window without saving"
grep -q "$length_km_to_mi" "$work/first.reg" || fail "the running window did not open the query"
grep -q '"LastTab"' "$work/other.reg" || fail "SIGTERM ended the other window without saving"
echo "screenshot ${width}px wide; second start ended after ${elapsed_ms} ms; SIGTERM saved"
