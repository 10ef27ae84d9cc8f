#!/usr/bin/env bash
# Installs this build under a fresh prefix, checks that every file lands where a desktop looks
# for it, and that an installed program fills a new data folder from its own prefix.
#   $1  the build folder   $2  1 when the Qt window is built
set -euo pipefail
build=$1
with_gui=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix/usr" >/dev/null

id=org.tallimer.Tallimer
# tlm --update runs the helper beside it, so both are installed where tlm is.
helper=()
[ -x "$build/cli/tlm-update" ] && helper=(bin/tlm-update share/man/man1/tlm-update.1.gz)
expected=(
    bin/tlm bin/tallimer-drive
    share/tallimer/tlm_curr.txt share/tallimer/vat_install.txt share/tallimer/help
    share/man/man1/tlm.1.gz share/man/man1/tallimer-drive.1.gz
    share/bash-completion/completions/tlm
    share/doc/tallimer/copyright share/doc/tallimer/changelog.gz
    "${helper[@]}"
)
if [ "$with_gui" = 1 ]; then
    expected+=(
        bin/tallimer share/man/man1/tallimer.1.gz
        share/applications/$id.desktop share/metainfo/$id.metainfo.xml
        share/icons/hicolor/scalable/apps/$id.svg
        share/icons/hicolor/48x48/apps/$id.png share/icons/hicolor/256x256/apps/$id.png
        libexec/tallimer/tallimer-search libexec/tallimer/tallimer-clipboard
        share/dbus-1/services/$id.SearchProvider.service
        share/gnome-shell/search-providers/$id.search-provider.ini
        share/krunner/dbusplugins/$id.desktop
    )
fi
status=0
for path in "${expected[@]}"; do
    if [ ! -e "$prefix/usr/$path" ]; then
        echo "FAIL: $path is not installed"
        status=1
    fi
done
if zcat "$prefix/usr/share/man/man1/tlm.1.gz" | grep -q '@PROJECT_VERSION@'; then
    echo "FAIL: the manual page still holds its version placeholder"
    status=1
fi

# A file only the installed prefix has shows where the new data folder was filled from.
touch "$prefix/usr/share/tallimer/installed-here.txt"
printf 'get 1041\n' | env -u TALLIMER_FACTORY_DIR "$prefix/usr/bin/tallimer-drive" \
    --data "$prefix/data" --registry "$prefix/registry.reg" >/dev/null
for file in installed-here.txt tlm_curr.txt vat.txt; do
    if [ ! -e "$prefix/data/$file" ]; then
        echo "FAIL: the new data folder has no $file from the installed share/tallimer"
        status=1
    fi
done
# The desktop's search with the installed files alone: the bus finds the service by the
# installed service file, which names the installed program.
if [ "$with_gui" = 1 ] && command -v dbus-run-session >/dev/null && command -v gdbus >/dev/null; then
    service_file=$prefix/usr/share/dbus-1/services/$id.SearchProvider.service
    grep -qx "Exec=$prefix/usr/libexec/tallimer/tallimer-search" "$service_file" || {
        echo "FAIL: $service_file does not name the installed service: $(grep Exec "$service_file")"
        status=1
    }
    answer=$(env -u TALLIMER_WINDOW_PROGRAM XDG_DATA_DIRS="$prefix/usr/share" \
        dbus-run-session -- gdbus call --session --dest $id.SearchProvider \
        --object-path /org/tallimer/Tallimer/SearchProvider \
        --method org.kde.krunner1.Match "10 km in mi" 2>/dev/null) || true
    if [[ "$answer" != *"'6.21371 Miles'"* ]]; then
        echo "FAIL: the installed search service answered: $answer"
        status=1
    fi
fi
[ "$status" = 0 ] && echo "installed layout as expected"
exit "$status"
