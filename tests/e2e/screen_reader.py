# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader hears, over the desktop's accessibility bus (AT-SPI): the window is driven
# with the keyboard alone (each page by its access key, then Tab through it; "More..." pressed when it
# has the focus), and every object that takes the focus is noted with its role, name and description,
# as Orca reads them. Each box of a setting must be heard by its caption, with its help, and visiting
# the pages must not flood the reader with changes of names.
#
# Usage: python3 screen_reader.py  (DISPLAY and the accessibility bus set up by screen_reader.sh)
import subprocess
import sys
import threading
import time

import pyatspi

BOXES = {  # name heard: role
    "Show netgraph": "combo box",
    "Servername": "text",
    "Message Of The Day": "text",
    "Unoffical maps (one at each line)": "text",
    "Players": "text",
    "IP address (optional)": "text",
    "Port (optional)": "text",
    "Map": "combo box",
}
PAGES = ["alt+c", "alt+r", "alt+m", "alt+o"]
TABS = 45

heard = []
renamed = []  # objects whose name changed, the help line's notifications aside
lock = threading.Lock()


def on_focus(event):
    if event.detail1 != 1:
        return
    try:
        s = event.source
        entry = (s.getRoleName(), s.name or "", s.description or "")
    except Exception:  # an object gone while the event travelled
        return
    with lock:
        heard.append(entry)


def on_name(event):
    try:
        s = event.source
        entry = (s.getRoleName(), s.name or "")
    except Exception:
        return
    if entry[0] != "notification":
        with lock:
            renamed.append(entry)


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "20", *keys], check=False)
    time.sleep(0.12)


def drive():
    try:
        window = subprocess.run(
            ["xdotool", "search", "--sync", "--name", "^Vantrim"], capture_output=True, text=True, timeout=60
        ).stdout.split()
        subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], check=False, timeout=20)
        time.sleep(1)
        more_pressed = False
        for page in PAGES:
            key(page)
            for _ in range(TABS):
                key("Tab")
                with lock:
                    last = heard[-1] if heard else None
                if not more_pressed and last and last[0] == "push button" and last[1] == "More...":
                    more_pressed = True
                    key("space")
    finally:
        time.sleep(1)
        pyatspi.Registry.stop()


def main():
    # The program's own application on the bus, before anything is driven.
    desktop = pyatspi.Registry.getDesktop(0)
    deadline = time.time() + 60
    while time.time() < deadline:
        names = [desktop.getChildAtIndex(i).name for i in range(desktop.childCount) if desktop.getChildAtIndex(i)]
        if any("vantrim" in (n or "").lower() for n in names):
            break
        time.sleep(0.5)
    else:
        print("FAIL: the program never showed on the accessibility bus", file=sys.stderr)
        return 1
    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")
    threading.Thread(target=drive, daemon=True).start()
    pyatspi.Registry.start()

    failed = 0
    for name, role in BOXES.items():
        found = [h for h in heard if h[1] == name and h[0] == role]
        if not found:
            print(f"FAIL: no {role} named {name!r} was heard taking the focus", file=sys.stderr)
            failed = 1
        elif not found[0][2].strip() or found[0][2].strip() == name:
            print(f"FAIL: {name!r} was heard without its help: {found[0]!r}", file=sys.stderr)
            failed = 1
        else:
            print(f"ok: {role} {name!r}: {found[0][2][:60]!r}")
    # A page made on its first visit names its widgets without a word to the reader: a hundred
    # changes of names never read would bury what it says.
    if len(renamed) > 10:
        print(f"FAIL: {len(renamed)} changes of names were heard: {renamed[:20]!r}", file=sys.stderr)
        failed = 1
    else:
        print(f"ok: {len(renamed)} changes of names heard while every page was visited")
    if failed:
        print("Heard, in order:", file=sys.stderr)
        for h in heard:
            print(f"  {h!r}", file=sys.stderr)
    return failed


sys.exit(main())
