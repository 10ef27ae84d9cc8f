#!/usr/bin/env bash
# Makes the README's pictures of the window's desktop behaviour into docs/screens/: the dark
# theme (qt6ct with its "darker" scheme), a landscape editor with its scroll bar, and, from
# the Qt tests that open them, the result's context menu and the unit filter.
# Usage: scripts/readme-pictures.sh [BUILD_DIR]   (default build/)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
out="docs/screens"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="$work/runtime" XDG_CACHE_HOME="$work/cache"
mkdir -m 700 "$XDG_RUNTIME_DIR"
tallimer=("$build/gui/tallimer" --data "$work/data" --registry "$work/registry.reg")

# A dark desktop theme: qt6ct's own dark colour scheme.
mkdir -p "$work/config/qt6ct"
printf '[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\ncustom_palette=true\n' \
    >"$work/config/qt6ct/qt6ct.conf"
XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORMTHEME=qt6ct \
    "${tallimer[@]}" --open 32826 --screenshot "$out/dark-tool-dates.png"
XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORMTHEME=qt6ct \
    "${tallimer[@]}" --open 32778 --screenshot "$out/dark-custom-editor.png"

# The custom editor on a landscape screen: taller than its room, it scrolls.
"${tallimer[@]}" --screen 320x240 --open 32778 --screenshot "$out/landscape-custom-editor.png"

# Menus and lists are windows of their own: the tests that open them draw them over the window.
TALLIMER_README_PICTURES="$out" "$build/tests/platform/qt/qt_tests" \
    --gtest_filter='*TypingIntoAnOpenUnitListFiltersIt:*TheResultCopiesAsOnADesktop' >/dev/null
echo "pictures written to $out"
