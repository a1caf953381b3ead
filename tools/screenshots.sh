#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's pictures of Vantrim's pages and dialogs: runs the built program on a private
# Xvfb display against a temporary copy of examples/cstrike and temporary preferences, clicks through
# the pages and menus with xdotool as a person would, and saves one picture of the window per page,
# then of File > Show changes... and Settings > Restore backup...
#
# Usage: tools/screenshots.sh [build folder] [output folder]
#        (defaults: build and docs/screenshots; needs xvfb, xdotool and imagemagick)
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
out=${2:-$repo/docs/screenshots}
exe=$build/vantrim

for tool in Xvfb xdotool import; do
    command -v "$tool" >/dev/null || { echo "screenshots.sh: $tool is missing (apt-get install xvfb xdotool imagemagick)" >&2; exit 1; }
done
[ -x "$exe" ] || { echo "screenshots.sh: $exe is missing; build first (make build)" >&2; exit 1; }
mkdir -p "$out"

tmp=$(mktemp -d "${TMPDIR:-/tmp}/vantrim-shots.XXXXXX")
xvfb_pid=""
app_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT

# A display of our own: Xvfb picks a free number and tells it through the file.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
[ -s "$tmp/display" ] || { echo "screenshots.sh: Xvfb did not start:" >&2; cat "$tmp/xvfb.log" >&2; exit 1; }
DISPLAY=:$(tr -d '[:space:]' <"$tmp/display")
export DISPLAY

# Nothing of the real home is read or written: preferences, backups and the game folder are ours.
cp -r "$repo/examples/cstrike" "$tmp/cstrike"
mkdir -p "$tmp/home"
export HOME=$tmp/home XDG_CONFIG_HOME=$tmp/config XDG_DATA_HOME=$tmp/data QT_QPA_PLATFORM=xcb
unset XDG_CURRENT_DESKTOP QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE
# In English, whatever this machine's language; two pages in other languages come last.
export LANG=C.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES

wid=""
window() { # title: wait for the program's window of that title
    wid=$(timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -n 1) ||
        { echo "screenshots.sh: no window \"$1\" appeared" >&2; exit 1; }
    sleep 0.5
}
click() { # x y, relative to the window
    xdotool mousemove --window "$wid" "$1" "$2" click 1
    sleep 2 # the help line types its text out; let it finish
}
shot() { # name
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage -dither None -colors 256 \
        "PNG8:$out/$1.png"
    echo "$out/$1.png"
}

start() { # run the program in the background
    "$exe" >>"$tmp/vantrim.log" 2>&1 &
    app_pid=$!
}
ended() { # wait for the program to end by itself
    for _ in $(seq 50); do kill -0 "$app_pid" 2>/dev/null || { app_pid=""; return 0; }; sleep 0.1; done
    echo "screenshots.sh: the program did not end" >&2
    exit 1
}

# First run: no preferences yet, so the program asks for the game folder. Abort ends it.
start
window "Enter CS installation path"
shot folder
xdotool mousemove --window "$wid" 148 60 click 1
ended

# Every later run: the preferences name the game folder, and the window opens on the Video page.
mkdir -p "$XDG_CONFIG_HOME/vantrim"
printf '[init]\ncspath=%s\n' "$tmp/cstrike" >"$XDG_CONFIG_HOME/vantrim/vantrim.conf"
start
window "Vantrim beta"
# The window is the fixed page area under the menu bar; the page buttons sit in a column on the left.
eval "$(xdotool getwindowgeometry --shell "$wid")"
menu=$((HEIGHT - 474))
button() { click 48 $((menu + 44 + 40 * $1)); }

sleep 1.5
shot video
button 1 && shot client
button 2 && shot server
click 472 $((menu + 425)) && shot more-server
button 3
click 256 $((menu + 117)) # the name "de_dust": its description and picture, without changing the rotation
shot maps
button 4 && shot commandline

# File > Exit by its shortcut.
xdotool key ctrl+q
ended

# The dialogs. Two saves from the command line leave backup sets to choose from (and a second apart,
# since a set is named after its time); a click in the window gives Show changes something to show.
"$exe" --folder "$tmp/cstrike" --set mp_timelimit=30 --save >>"$tmp/vantrim.log" 2>&1
sleep 1.1
"$exe" --folder "$tmp/cstrike" --set mp_c4timer=45 --save >>"$tmp/vantrim.log" 2>&1
start
window "Vantrim beta"
main=$wid
button 2
click 404 $((menu + 229)) # the check picture of "Log messages": off to on
# File > Show changes..., the second item of the File menu. (Without a window manager the keyboard
# does not reach the menu bar; the mouse does.)
xdotool mousemove --window "$wid" 18 8 click 1
sleep 0.5
xdotool mousemove --window "$wid" 60 48 click 1
window "Show changes"
shot changes
xdotool key Escape
sleep 0.5
# Settings > Restore backup..., the third item of the Settings menu.
wid=$main
xdotool mousemove --window "$wid" 61 8 click 1
sleep 0.5
xdotool mousemove --window "$wid" 100 68 click 1
window "Restore backup"
shot restore
# Nothing to keep: the program is ended without saving.
kill "$app_pid" && wait "$app_pid" 2>/dev/null || true
app_pid=""

# The window in two of its languages, as the system's locale chooses them.
for shot in "ru_RU.UTF-8 1 client-ru" "de_DE.UTF-8 2 server-de"; do
    set -- $shot
    LANG=$1 start
    window "Vantrim beta"
    button "$2" && shot "$3"
    xdotool key ctrl+q
    ended
done
