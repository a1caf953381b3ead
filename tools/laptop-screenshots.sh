#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's pictures of the window on a laptop: a 1366x768 screen whose bottom 44 pixels are
# a panel, with a 16-point desktop font set through qt6ct, in English and in Russian. Runs the built
# program on a private Xvfb display against a temporary copy of examples/cstrike.
#
# Usage: tools/laptop-screenshots.sh [build folder] [output folder]
#        (defaults: build and docs/screenshots; needs xvfb, xdotool, x11-utils, qt6ct and imagemagick)
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
out=${2:-$repo/docs/screenshots}
exe=$build/vantrim
for tool in Xvfb xdotool xprop import; do
    command -v "$tool" >/dev/null || { echo "laptop-screenshots.sh: $tool is missing" >&2; exit 1; }
done
[ -x "$exe" ] || { echo "laptop-screenshots.sh: $exe is missing; build first (make build)" >&2; exit 1; }
mkdir -p "$out"

tmp=$(mktemp -d "${TMPDIR:-/tmp}/vantrim-laptop.XXXXXX")
xvfb_pid=""
app_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT

Xvfb -displayfd 3 -noreset -screen 0 1366x768x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
[ -s "$tmp/display" ] || { echo "laptop-screenshots.sh: Xvfb did not start" >&2; exit 1; }
DISPLAY=:$(tr -d '[:space:]' <"$tmp/display")
export DISPLAY
# The panel: the free area a window manager would announce (kept while no client is connected,
# hence -noreset), and the panel drawn in dark grey on the picture.
xprop -root -f _NET_SUPPORTED 32a -set _NET_SUPPORTED _NET_WORKAREA
xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "0, 0, 1366, 724"

cp -r "$repo/examples/cstrike" "$tmp/cstrike"
mkdir -p "$tmp/home" "$tmp/config/vantrim" "$tmp/config/qt6ct"
printf '[init]\ncspath=%s\n' "$tmp/cstrike" >"$tmp/config/vantrim/vantrim.conf"
printf '[Appearance]\nstyle=Fusion\n[Fonts]\ngeneral="Liberation Sans,16,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"\n' \
    >"$tmp/config/qt6ct/qt6ct.conf"
export HOME=$tmp/home XDG_CONFIG_HOME=$tmp/config XDG_DATA_HOME=$tmp/data QT_QPA_PLATFORM=xcb \
    QT_QPA_PLATFORMTHEME=qt6ct
unset XDG_CURRENT_DESKTOP QT_STYLE_OVERRIDE LANGUAGE LC_ALL LC_MESSAGES

for run in "C.UTF-8 laptop-16pt" "ru_RU.UTF-8 laptop-16pt-ru"; do
    set -- $run
    LANG=$1 "$exe" >>"$tmp/vantrim.log" 2>&1 &
    app_pid=$!
    sleep 4
    wid=$(timeout 20 xdotool search --onlyvisible --name "Vantrim beta" | head -n 1)
    sleep 2 # the help line types its text out
    # The Client page by its keys, the window's own way back and forth.
    xdotool windowfocus "$wid" 2>/dev/null || true
    xdotool key ctrl+Tab
    sleep 3
    import -window root "$tmp/screen.png"
    convert "$tmp/screen.png" -fill '#303030' -draw 'rectangle 0,724 1366,768' -dither None -colors 256 \
        "PNG8:$out/$2.png"
    echo "$out/$2.png"
    kill "$app_pid" && wait "$app_pid" 2>/dev/null || true
    app_pid=""
done
