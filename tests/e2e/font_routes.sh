#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The large-font test with KDE's font setting (kdeglobals at 16 points), which Qt reads on X11 only:
# run on an Xvfb display of its own.
set -e
test_program=$1
display=:$(( 90 + $$ % 100 ))
Xvfb "$display" -screen 0 1600x1200x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
for i in $(seq 1 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
DISPLAY=$display QT_QPA_PLATFORM=xcb VANTRIM_FONT_ROUTE=kde:16 "$test_program"
