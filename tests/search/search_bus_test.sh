#!/usr/bin/env bash
# The search service on a real session bus, as GNOME Shell and KRunner use it: started by the
# bus from its service file, every method called with gdbus.
#   $1  a share folder whose dbus-1/services holds this build's service file
#   $2  the stand-in for KDE's clipboard (stub_klipper)
#   $3  tallimer-drive, the window on an in-memory screen: what the opened window shows
# Exits 77 (skipped) only when the machine has no dbus-daemon or gdbus to run a bus with.
set -euo pipefail
share=$1
stub_klipper=$2
drive=$3

for tool in dbus-run-session dbus-daemon gdbus; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (scripts/install-deps.sh installs it)"
        exit 77
    fi
done

name=org.tallimer.Tallimer.SearchProvider
path=/org/tallimer/Tallimer/SearchProvider
gnome=org.gnome.Shell.SearchProvider2
krunner=org.kde.krunner1

# The outer run sets up the files and starts one private bus per scenario, each running this
# script again with TALLIMER_BUS_SCENARIO set.
if [ -z "${TALLIMER_BUS_SCENARIO:-}" ]; then
    if [ -n "${TALLIMER_TEST_WORK:-}" ]; then
        echo "FAIL: the scenario was lost on the way into the bus session"
        exit 1
    fi
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    export TALLIMER_TEST_WORK=$work
    # The service reads the user's files as tallimer and tlm do, from the environment the bus
    # hands it: a registry file and a data folder of the test's own.
    mkdir -p "$work/home/tallimer" "$work/fifo-home" "$work/missing-home"
    printf 'UPDATED=Jan 02 2024\nUS Dollars, 1.0\nEuro, 1.094\nBritish Pounds, 1.262\n' \
        >"$work/home/tallimer/tlm_curr.txt"
    mkfifo "$work/fifo-home/tallimer"
    # The window it opens is a stand-in that writes down its arguments and runs the window on
    # an in-memory screen with them (on files of its own), writing down what that shows: the
    # tab, the two units, the value and the result.
    cat >"$work/window.sh" <<EOF
#!/bin/sh
printf '%s\n' "\$@" >"$work/window-args.tmp"
printf 'get 1000\nget 1039\nget 1038\nget 1029\nget 1035\n' |
    "$drive" --registry "$work/window.reg" --data "$work/window-data" "\$@" >"$work/window-shows"
mv "$work/window-args.tmp" "$work/window-args"
EOF
    chmod +x "$work/window.sh"
    status=0
    for scenario in main fifo missing; do
        case $scenario in
            main) home=$work/home ;;
            fifo) home=$work/fifo-home ;;
            missing) home=$work/missing-home ;;
        esac
        env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_DIRS="$share" XDG_DATA_HOME="$home" \
            TALLIMER_REGISTRY="$work/registry.reg" TALLIMER_WINDOW_PROGRAM="$work/window.sh" \
            TALLIMER_BUS_SCENARIO="$scenario" \
            dbus-run-session -- bash "$0" "$share" "$stub_klipper" "$drive" ||
            status=1
    done
    [ "$status" = 0 ] && echo "the search service answers on the bus as expected"
    exit "$status"
fi

scenario=$TALLIMER_BUS_SCENARIO
work=$TALLIMER_TEST_WORK
failures=0
fail() {
    echo "FAIL ($scenario): $*"
    failures=$((failures + 1))
}
call() {
    gdbus call --session --timeout "${timeout:-10}" --dest "$name" --object-path "$path" \
        --method "$@"
}
expect() {
    local what=$1 wanted=$2 got=$3
    [ "$got" = "$wanted" ] || fail "$what: got $got, wanted $wanted"
}
contains() {
    local what=$1 wanted=$2 got=$3
    [[ "$got" == *"$wanted"* ]] || fail "$what: $got holds no $wanted"
}
wait_for() {  # a command, tried for up to five seconds
    for _ in $(seq 50); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

if [ "$scenario" != main ]; then
    # A FIFO in place of the data folder, or no folder: no rates, no wait for a writer that
    # never comes. The first call starts the service (a hang there stops at the guard above).
    expect "first call" "(['0:10 km to mi'],)" "$(call $gnome.GetInitialResultSet "['10','km','to','mi']")"
    timeout=1
    expect "currency without rates" "(@a(sssida{sv}) [],)" "$(call $krunner.Match '10 EUR to USD')"
    expect "currency without rates" "(@as [],)" "$(call $gnome.GetInitialResultSet "['10','EUR','to','USD']")"
    exit $((failures > 0))
fi

# GNOME Shell: ids for the terms, then the metas of the ids.
expect "GetInitialResultSet" "(['0:10 km to mi'],)" \
    "$(call $gnome.GetInitialResultSet "['10','km','to','mi']")"
metas=$(call $gnome.GetResultMetas "['0:10 km to mi']")
contains "metas" "'name': <'6.21371 Miles'>" "$metas"
contains "metas" "'description': <'10 Kilometers = 6.21371 Miles (Length)'>" "$metas"
contains "metas" "'clipboardText': <'6.21371'>" "$metas"
contains "metas" "'icon': <'org.tallimer.Tallimer'>" "$metas"
contains "metas" "'id': <'0:10 km to mi'>" "$metas"
expect "GetSubsearchResultSet" "(['0:1 mi to km, ft', '1:1 mi to km, ft'],)" \
    "$(call $gnome.GetSubsearchResultSet "['0:1 mi to km']" "['1','mi','to','km,','ft']")"
contains "several targets" "'name': <'5280.00000 Feet'>" \
    "$(call $gnome.GetResultMetas "['1:1 mi to km, ft']")"
expect "garbage" "(@as [],)" "$(call $gnome.GetInitialResultSet "['firefox']")"
expect "metas of ids that name nothing" "(@aa{sv} [],)" \
    "$(call $gnome.GetResultMetas "['nonsense', '7:10 km to mi', '']")"

# Currency from the data folder's rates, with their date.
contains "currency" "'description': <'100 US Dollars = 91.40768 Euro (Currency, rates updated Jan 02 2024)'>" \
    "$(call $gnome.GetResultMetas "['0:100 USD to EUR']")"

# KRunner: the same answers, with relevance, and its two actions.
expect "Match" "([('0:10 km in mi', '6.21371 Miles', 'org.tallimer.Tallimer', 100, 1.0, {'subtext': <'10 Kilometers = 6.21371 Miles (Length)'>})],)" \
    "$(call $krunner.Match '10 km in mi')"
expect "Match garbage" "(@a(sssida{sv}) [],)" "$(call $krunner.Match 'hello world')"
expect "Actions" "([('copy', 'Copy the result', 'edit-copy'), ('open', 'Open in Tallimer', 'org.tallimer.Tallimer')],)" \
    "$(call $krunner.Actions)"

# Whatever a caller sends, the service keeps answering.
long=$(printf "'%s'," $(seq 3000))
call $gnome.GetInitialResultSet "[${long%,}]" >/dev/null || fail "a huge set of terms"
call $krunner.Match "$(head -c 100000 /dev/zero | tr '\0' '9') km to mi" >/dev/null ||
    fail "a huge query"
call $krunner.Run 'not an id' 'copy' >/dev/null || fail "Run of no id"
call $krunner.Run '0:10 km to mi' 'no such action' >/dev/null || fail "Run of no action"
call $gnome.ActivateResult 'x' "['x']" 0 >/dev/null || fail "ActivateResult of no id"
dbus-send --session --print-reply --dest="$name" "$path" $krunner.Match int32:42 >/dev/null 2>&1 &&
    fail "a call with the wrong type was taken"
expect "still answering" "(['0:10 km to mi'],)" \
    "$(call $gnome.GetInitialResultSet "['10','km','to','mi']")"

# Copying: to Plasma's clipboard when it is on the bus (here a stand-in).
"$stub_klipper" &
klipper=$!
gdbus wait --session --timeout 5 org.kde.klipper || fail "the stand-in clipboard did not start"
clipboard() {
    gdbus call --session --dest org.kde.klipper --object-path /klipper \
        --method org.kde.klipper.klipper.getClipboardContents
}
holds() {  # whether the clipboard holds $1 now
    [ "$(clipboard)" = "('$1',)" ]
}
call $gnome.ActivateResult '0:10 km to mi' "['10','km','to','mi']" 0 >/dev/null
wait_for holds 6.21371 || fail "ActivateResult copied $(clipboard)"
call $krunner.Run '1:1 mi to km, ft' 'copy' >/dev/null
wait_for holds 5280.00000 || fail "Run copy copied $(clipboard)"
call $krunner.Run '0:100 USD to EUR' '' >/dev/null  # Enter: the default action copies too
wait_for holds 91.40768 || fail "Run copied $(clipboard)"
kill "$klipper"

# Opening: the window starts with the query after the files and "--", and shows its
# conversion.
one_line() { tr '\n' ' ' <"$1" | sed 's/ $//'; }
rm -f "$work/window-args"
call $gnome.LaunchSearch "['10','km','to','mi']" 0 >/dev/null
wait_for test -e "$work/window-args" || fail "LaunchSearch started no window"
expect "LaunchSearch's window" "-- 10 km to mi" "$(one_line "$work/window-args")"
expect "LaunchSearch's window shows" '"Length" "Kilometers" "Miles" "10" "6.21371"' \
    "$(one_line "$work/window-shows")"
rm -f "$work/window-args"
call $krunner.Run '0:-40 C to F' 'open' >/dev/null
wait_for test -e "$work/window-args" || fail "Run open started no window"
expect "Run open's window" "-- -40 C to F" "$(one_line "$work/window-args")"
expect "Run open's window shows" \
    '"Temperature" "Degrees Celcius" "Degrees Fahrenheit" "-40" "-40.00000"' \
    "$(one_line "$work/window-shows")"

# Idle, the service gives its name back; the next search starts it again.
has_owner() {
    gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.NameHasOwner "$name"
}
released() {
    [ "$(has_owner)" = "(false,)" ]
}
wait_for released || fail "the service still holds its name after the idle time"
expect "started again" "(['0:10 km to mi'],)" \
    "$(call $gnome.GetInitialResultSet "['10','km','to','mi']")"
exit $((failures > 0))
