#!/usr/bin/env bash
# Copying where no Klipper is on the bus: the service hands the text to tallimer-clipboard,
# which holds the X11 clipboard (under Xvfb here) for other programs (xclip here) to paste,
# and ends when another program takes the clipboard.
#   $1  a share folder whose dbus-1/services holds this build's service file
#   $2  the folder of tallimer-clipboard
# Exits 77 (skipped) only when a tool is missing; scripts/install-deps.sh installs them all.
set -euo pipefail
share=$1
helper=$2/tallimer-clipboard

for tool in dbus-run-session gdbus Xvfb xclip; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (scripts/install-deps.sh installs it)"
        exit 77
    fi
done

if [ -z "${TALLIMER_CLIPBOARD_INSIDE:-}" ]; then
    work=$(mktemp -d)
    xvfb=
    trap '[ -n "$xvfb" ] && kill "$xvfb"; rm -rf "$work"' EXIT
    # Xvfb picks a free display and writes its number.
    exec 3>"$work/display"
    Xvfb -displayfd 3 -nolisten tcp -screen 0 320x240x24 2>"$work/xvfb.log" &
    xvfb=$!
    exec 3>&-
    for _ in $(seq 50); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    [ -s "$work/display" ] || {
        echo "FAIL: Xvfb did not start: $(cat "$work/xvfb.log")"
        exit 1
    }
    export DISPLAY=":$(head -n1 "$work/display")"
    mkdir -p "$work/home/tallimer"
    # The offscreen platform the other tests use must not keep the helper off the display.
    env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen XDG_DATA_DIRS="$share" \
        XDG_DATA_HOME="$work/home" TALLIMER_REGISTRY="$work/registry.reg" \
        TALLIMER_CLIPBOARD_INSIDE=1 dbus-run-session -- bash "$0" "$@"
    exit
fi

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
pasted() {
    timeout 5 xclip -selection clipboard -o 2>/dev/null
}
pastes() {  # whether the clipboard pastes $1 now
    [ "$(pasted)" = "$1" ]
}
wait_for() {  # a command, tried for up to five seconds
    for _ in $(seq 50); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# Through the service, as GNOME Shell's ActivateResult and KRunner's copy action ask.
gdbus call --session --dest org.tallimer.Tallimer.SearchProvider \
    --object-path /org/tallimer/Tallimer/SearchProvider \
    --method org.gnome.Shell.SearchProvider2.ActivateResult '0:10 km to mi' "['10']" 0 >/dev/null
wait_for pastes 6.21371 || fail "after ActivateResult the clipboard holds '$(pasted)'"

# The helper itself: it holds the clipboard until another program takes it, then ends.
env QT_QPA_PLATFORM=offscreen "$helper" -- "5280.00000" &
holder=$!
wait_for pastes 5280.00000 || fail "the helper's text was not pasted: '$(pasted)'"
# The helper is held still while xclip takes the clipboard, serves its one paste and quits, so
# the helper hears of it only when the clipboard has no owner left (as on a busy desktop).
kill -STOP "$holder"
printf 'taken' | xclip -selection clipboard -loops 1 &
taker=$!
wait_for pastes taken || fail "xclip could not take the clipboard"
wait "$taker" || true
kill -CONT "$holder"
ended() {
    ! kill -0 "$holder" 2>/dev/null
}
wait_for ended || {
    fail "the helper holds on after losing the clipboard"
    kill "$holder" 2>/dev/null
}
wait "$holder" || true

# Texts that are no result are refused, not copied.
for text in "" $'1\n2' "$(head -c 300 /dev/zero | tr '\0' 1)"; do
    if "$helper" -- "$text" 2>/dev/null; then
        fail "the helper took '$text'"
    fi
done
[ "$failures" = 0 ] && echo "the clipboard is filled without a window"
exit $((failures > 0))
