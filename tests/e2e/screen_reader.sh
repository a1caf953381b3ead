#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window as a screen reader hears it, on a real accessibility bus: its own session bus, the
# desktop's AT-SPI bus launcher, an Xvfb display and the built program, then screen_reader.py.
#
# Usage: screen_reader.sh <path to the vantrim binary> <source folder>
# Exit status: 0 passed, 1 failed, 77 skipped (a part of the desktop is not installed).
set -u
binary=${1:?usage: screen_reader.sh <vantrim binary> <source folder>}
source_dir=${2:?usage: screen_reader.sh <vantrim binary> <source folder>}

skip() {
    echo "SKIPPED: $*" >&2
    exit 77
}
launcher=/usr/libexec/at-spi-bus-launcher
command -v Xvfb >/dev/null || skip "Xvfb is not installed (Debian package xvfb)"
command -v xdotool >/dev/null || skip "xdotool is not installed (Debian package xdotool)"
command -v dbus-run-session >/dev/null || skip "dbus-run-session is not installed (Debian package dbus)"
[[ -x $launcher ]] || skip "the AT-SPI bus is not installed (Debian package at-spi2-core)"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "pyatspi is not installed (Debian package python3-pyatspi)"

# A session bus of its own, so that nothing of the machine's desktop is heard or disturbed.
if [[ -z ${VANTRIM_OWN_BUS:-} ]]; then
    VANTRIM_OWN_BUS=1 exec dbus-run-session -- "$0" "$@"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/vantrim-reader.XXXXXX")
pids=()
cleanup() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null
        wait "${pids[i]}" 2>/dev/null
    done
    rm -rf "$work"
}
trap cleanup EXIT

exec 3<> "$work/displayfd"
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    display=$(head -n 1 "$work/displayfd" 2>/dev/null)
    [[ -n $display ]] && break
    sleep 0.1
done
[[ -n $display ]] || skip "no X server could be started"
export DISPLAY=":$display"

"$launcher" --launch-immediately >"$work/bus.log" 2>&1 &
pids+=($!)

cp -r "$source_dir/examples/cstrike" "$work/cstrike"
mkdir -p "$work/config/vantrim"
printf '[init]\ncspath=%s\n' "$work/cstrike" >"$work/config/vantrim/vantrim.conf"
XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" HOME="$work/home" LANG=C.UTF-8 LANGUAGE= \
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$binary" >"$work/program.log" 2>&1 &
pids+=($!)

/usr/bin/python3 "$source_dir/tests/e2e/screen_reader.py"
