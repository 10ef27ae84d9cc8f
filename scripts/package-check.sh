#!/usr/bin/env bash
# Packages a built folder as a .deb, installs it on this machine, tries the installed programs
# from /usr/bin as a new user would (fresh HOME), validates the desktop files, and removes the
# package again. Needs root or sudo; the build folder must be configured for /usr (the default
# package prefix) and already built.
#   $1  the build folder (default build)
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=$(realpath "${1:-build}")
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi
fail() {
    echo "package check: $*" >&2
    exit 1
}

rm -f "$build_dir"/tallimer_*.deb
(cd "$build_dir" && cpack -G DEB >cpack.log 2>&1) || {
    cat "$build_dir/cpack.log" >&2
    fail "cpack failed"
}
package=$(ls "$build_dir"/tallimer_*.deb)
echo "built $(basename "$package")"
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "$package" >/dev/null
removed=0
remove_package() {
    [ "$removed" = 1 ] && return
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get remove -y -qq tallimer >/dev/null
    removed=1
}
home=$(mktemp -d)
trap '"${sudo_cmd[@]}" rm -f /usr/share/tallimer/installed-factory-marker; remove_package; rm -rf "$home"' EXIT

# As a new user: nothing of ours in the environment, an empty home.
as_new_user() {
    env -u TALLIMER_FACTORY_DIR -u TALLIMER_REGISTRY -u XDG_CONFIG_HOME -u XDG_DATA_HOME \
        HOME="$home" QT_QPA_PLATFORM=offscreen "$@"
}

result=$(as_new_user /usr/bin/tlm -c Length 1 Miles Kilometers)
[ "$result" = 1.60934 ] || fail "tlm printed '$result', not 1.60934"

# A file only the installed factory folder has shows where the new data folder came from.
marker=/usr/share/tallimer/installed-factory-marker
"${sudo_cmd[@]}" touch "$marker"
as_new_user /usr/bin/tallimer --screenshot "$home/window.png" 2>"$home/tallimer.log" ||
    fail "tallimer --screenshot failed: $(cat "$home/tallimer.log")"
[ "$(head -c 8 "$home/window.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
    fail "tallimer --screenshot wrote no PNG"
data="$home/.local/share/tallimer"
"${sudo_cmd[@]}" rm -f "$marker"
[ -e "$data/$(basename "$marker")" ] && cmp -s "$data/tlm_curr.txt" /usr/share/tallimer/tlm_curr.txt ||
    fail "the new data folder $data was not filled from /usr/share/tallimer"

answers=$(printf 'command 1014\ncommand 1021\ncommand 1015\ncommand 1022\nget 1041\n' |
    as_new_user /usr/bin/tallimer-drive | tr '\n' ' ')
[ "$answers" = '"ok" "ok" "ok" "ok" "5" ' ] || fail "tallimer-drive answered: $answers"

# Started at a query, as the desktop's search starts it: the tab, units, value and result.
shown=$(printf 'get 1000\nget 1039\nget 1038\nget 1029\nget 1035\n' |
    as_new_user /usr/bin/tallimer-drive -- "10 km to mi" | tr '\n' ' ')
[ "$shown" = '"Length" "Kilometers" "Miles" "10" "6.21371" ' ] ||
    fail "tallimer-drive -- \"10 km to mi\" showed: $shown"

# The desktop's search as GNOME Shell and KRunner reach it: by the installed files alone, with
# no network (a namespace of its own where the machine allows one).
id=org.tallimer.Tallimer
search_files=(
    /usr/share/dbus-1/services/$id.SearchProvider.service
    /usr/share/gnome-shell/search-providers/$id.search-provider.ini
    /usr/share/krunner/dbusplugins/$id.desktop
    /usr/libexec/tallimer/tallimer-search /usr/libexec/tallimer/tallimer-clipboard
)
for file in "${search_files[@]}"; do
    [ -e "$file" ] || fail "the package has no $file"
done
offline=()
if "${sudo_cmd[@]}" unshare --net true 2>/dev/null; then
    offline=("${sudo_cmd[@]}" unshare --net)
fi
search_call() {
    as_new_user "${offline[@]}" dbus-run-session -- gdbus call --session \
        --dest $id.SearchProvider --object-path /org/tallimer/Tallimer/SearchProvider \
        --method "$@" 2>/dev/null
}
ids=$(search_call org.gnome.Shell.SearchProvider2.GetInitialResultSet "['10','km','to','mi']")
[ "$ids" = "(['0:10 km to mi'],)" ] || fail "GetInitialResultSet answered $ids"
metas=$(search_call org.gnome.Shell.SearchProvider2.GetResultMetas "['0:10 km to mi']")
[[ "$metas" == *"'name': <'6.21371 Miles'>"* ]] || fail "GetResultMetas answered $metas"
match=$(search_call org.kde.krunner1.Match "10 km in mi")
[[ "$match" == *"'6.21371 Miles'"* ]] || fail "KRunner's Match answered $match"

# LaunchSearch starts the installed window at the conversion; ended as the session's logout
# ends it, it saves the conversion it shows (Length, units 13 to 19; the value 10).
runtime="$home/runtime"
mkdir -m 700 "$runtime"
registry="$home/.config/tallimer/registry.reg"
rm -f "$registry"  # the settings the runs above saved
cat >"$home/launch.sh" <<'EOF'
# In the bus session: LaunchSearch, then the window it started (found by its runtime folder,
# $1) ended by SIGTERM once it shows.
gdbus call --session --dest org.tallimer.Tallimer.SearchProvider \
    --object-path /org/tallimer/Tallimer/SearchProvider \
    --method org.gnome.Shell.SearchProvider2.LaunchSearch "['10','km','to','mi']" 0 >/dev/null
pid=""
for _ in $(seq 100); do
    for environ in /proc/[0-9]*/environ; do
        if [ "$(readlink "${environ%/environ}/exe" 2>/dev/null)" = /usr/bin/tallimer ] &&
            tr '\0' '\n' <"$environ" 2>/dev/null | grep -qxF "XDG_RUNTIME_DIR=$1"; then
            pid=$(basename "${environ%/environ}")
        fi
    done
    [ -n "$pid" ] && [ -n "$(find "$1" -maxdepth 1 -type s -name 'tallimer*')" ] && break
    sleep 0.1
done
[ -n "$pid" ] || exit 1
sleep 0.5  # the window opens the query once it shows
kill -TERM "$pid"
while kill -0 "$pid" 2>/dev/null; do sleep 0.1; done
EOF
as_new_user XDG_RUNTIME_DIR="$runtime" "${offline[@]}" dbus-run-session -- \
    bash "$home/launch.sh" "$runtime" 2>/dev/null || fail "LaunchSearch started no window"
grep -q '"LastTab"=dword:00070d13' "$registry" && grep -q '"LastConv"="10"' "$registry" ||
    fail "the window LaunchSearch started did not open at 10 km to mi"

provider=/usr/share/gnome-shell/search-providers/$id.search-provider.ini
for line in "[Shell Search Provider]" "DesktopId=$id.desktop" "BusName=$id.SearchProvider" \
    "ObjectPath=/org/tallimer/Tallimer/SearchProvider" "Version=2"; do
    grep -qxF "$line" "$provider" || fail "$provider has no line $line"
done
desktop-file-validate /usr/share/krunner/dbusplugins/$id.desktop ||
    fail "KRunner's plugin file is not valid"

desktop-file-validate /usr/share/applications/org.tallimer.Tallimer.desktop ||
    fail "the desktop entry is not valid"
appstreamcli validate --no-net /usr/share/metainfo/org.tallimer.Tallimer.metainfo.xml >/dev/null ||
    fail "the AppStream metadata is not valid"
MANWIDTH=80 man tlm 2>/dev/null | grep -q 'convert a value between units' ||
    fail "man tlm does not render"

remove_package
[ ! -e /usr/bin/tlm ] && [ ! -e /usr/share/tallimer ] || fail "removing the package left files"
for file in "${search_files[@]}"; do
    [ ! -e "$file" ] || fail "removing the package left $file"
done
echo "package installs, runs from /usr/bin, validates and removes cleanly"
