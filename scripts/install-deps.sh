#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the benchmarks need, only those missing.
set -euo pipefail

packages=(
    cmake ninja-build g++ clang clang-14 libclang-rt-14-dev clang-format pkg-config
    qt6-base-dev qt6-svg-dev libgl-dev libcurl4-openssl-dev
    libgtest-dev libgmock-dev
    fonts-liberation2 xvfb xauth units hyperfine
    dpkg-dev file desktop-file-utils appstream man-db
    # The search service's tests: a private session bus, gdbus to call it, xclip to read the
    # clipboard it fills under Xvfb.
    dbus-daemon dbus-bin libglib2.0-bin xclip
    # The locale tests print and read numbers under a German locale (decimal comma).
    locales
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
fi
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
    echo "Generating the de_DE.UTF-8 locale"
    "${sudo_cmd[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
