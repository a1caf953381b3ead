#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck disable=SC2317 # functions called from the trap and through wait_until
# End-to-end test on a real X display: starts its own Xvfb, runs the built program against a small
# game folder made here, and drives it with xdotool the way a person would: Server page, one check
# picture, one slider moved with the arrow keys, Ctrl+S and Yes, the "Settings saved!" box closed,
# Ctrl+Q. Then every file in the game folder is compared byte for byte with tests/e2e/expected/,
# and the backup set of the files that were replaced is checked.
#
# Usage: run.sh <path to the vantrim binary> <source folder>
# Exit status: 0 passed, 1 failed, 77 skipped (no X server could be started).
set -u

binary=${1:?usage: run.sh <vantrim binary> <source folder>}
source_dir=${2:?usage: run.sh <vantrim binary> <source folder>}
expected_dir="$source_dir/tests/e2e/expected"

readonly WAIT=60 # seconds to wait for any one thing to happen before giving up (a sanitizer build
# starting beside other tests on a busy machine has needed more than 30)

skip() {
    echo "SKIPPED: $*" >&2
    exit 77
}

if [[ ! -x $binary ]]; then
    echo "FAIL: no program at $binary" >&2
    exit 1
fi
command -v Xvfb >/dev/null || skip "Xvfb is not installed (Debian package xvfb), so no X server can be started"
command -v xdotool >/dev/null || skip "xdotool is not installed (Debian package xdotool), so the program cannot be driven"

work=$(mktemp -d "${TMPDIR:-/tmp}/vantrim-e2e.XXXXXX")
xvfb_pid=""
app_pid=""
our_display=""
failed=0

cleanup() {
    if [[ -n $app_pid ]] && kill -0 "$app_pid" 2>/dev/null; then
        kill "$app_pid" 2>/dev/null
        wait "$app_pid" 2>/dev/null
    fi
    if [[ -n $xvfb_pid ]] && kill -0 "$xvfb_pid" 2>/dev/null; then
        kill "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
    fi
    if ((failed)); then
        echo "The test's files are kept in $work" >&2
    else
        rm -rf "$work"
    fi
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    failed=1
    # A picture of the screen at the moment of failure tells more than any message.
    if [[ -n $our_display ]] && command -v import >/dev/null; then
        import -display "$our_display" -window root "$work/failure.png" 2>/dev/null &&
            echo "Screen at the failure: $work/failure.png" >&2
    fi
    if [[ -s $work/vantrim.log ]]; then
        echo "--- program output ---" >&2
        cat "$work/vantrim.log" >&2
    fi
    exit 1
}

# Polls a command until it succeeds; false after $WAIT seconds.
wait_until() {
    local deadline=$((SECONDS + WAIT))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# --- the X server -------------------------------------------------------------------------------
# -displayfd lets the server choose a free display number and write it once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
deadline=$((SECONDS + WAIT))
until grep -q '^[0-9][0-9]*$' "$work/display" 2>/dev/null; do
    if ! kill -0 "$xvfb_pid" 2>/dev/null; then
        cat "$work/xvfb.log" >&2
        xvfb_pid=""
        skip "Xvfb could not be started"
    fi
    ((SECONDS < deadline)) || skip "Xvfb did not start within $WAIT seconds"
    sleep 0.1
done
our_display=":$(head -n 1 "$work/display")"
export DISPLAY=$our_display
xdotool getmouselocation >/dev/null 2>&1 || skip "the X server on $DISPLAY does not answer"

# --- the game folder and the preferences ----------------------------------------------------------
game="$work/cstrike"
before="$work/before"
mkdir -p "$game/cl_dlls" "$before" "$work/home" "$work/config/vantrim" "$work/data" "$work/runtime"
chmod 700 "$work/runtime"

# Hand-written files, as a player's folder would hold them: CR LF line ends, and an e with an acute
# accent (Windows-1252 byte E9) in the greeting. tests/e2e/expected/ holds what Save must write for
# this folder after the two changes below: "mp_friendlyfire 0" (it was on) and "mp_c4timer 47" (it
# was 45); every other value is the one read from these files and the preferences, or the default.
# The player's binds and aliases, the server's passwords and exec lines and the comments are the
# user's own lines: Save keeps them under the banner of their file, before its own settings.
printf '%s\r\n' \
    '// My settings' \
    'bind "F1" "buy ak47"' \
    'alias +jt "+jump;+duck"' \
    'bind space +jt' \
    'cl_showfps 1' \
    'net_graphpos 2' \
    'rate 5000' \
    'fps_max 100' \
    '' \
    '// Server' \
    'hostname "e2e test server"' \
    'mp_ghostfrequency 0.5' \
    'mp_freezetime 3' \
    'mp_c4timer 45' \
    'mp_friendlyfire 1' \
    'sv_cheats 1' >"$game/autoexec.cfg"
printf '%s\r\n' '// An older server script' 'rcon_password "s3cret pass"' 'sv_password ""' \
    'mp_friendlyfire 1' 'exec banned.cfg' 'log on' >"$game/server.cfg"
printf '%s\r\n' de_dust my_custom_map cs_italy >"$game/mapcycle.txt"
printf 'Welcome to the e2e server\r\nCaf\351 au lait for everyone' >"$game/motd.txt"
cp -p "$game"/*.cfg "$game"/*.txt "$before/"

printf '[init]\ncspath=%s\nshowconnection=True\n\n[settings]\nscrollred=200\n' "$game" \
    >"$work/config/vantrim/vantrim.conf"

# --- start the program ----------------------------------------------------------------------------
env -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_ENABLE_HIGHDPI_SCALING \
    -u QT_FONT_DPI -u WAYLAND_DISPLAY -u VANTRIM_EXIT_AFTER_FIRST_PAINT \
    QT_QPA_PLATFORM=xcb DISPLAY="$DISPLAY" HOME="$work/home" XDG_CONFIG_HOME="$work/config" \
    XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/runtime" \
    "$binary" >"$work/vantrim.log" 2>&1 &
app_pid=$!

# The first visible window with this title; empty when there is none.
find_window() {
    xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1
}
# Waits for a window with this title and prints its id.
wait_window() {
    local id
    id=$(timeout "$WAIT" xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    [[ -n $id ]] && echo "$id"
}
no_window() { [[ -z $(find_window "$1") ]]; }

main=$(wait_window '^Vantrim beta 2\.0$')
if [[ -z $main ]]; then
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended before its window appeared"
    [[ -n $(find_window '^Error loading settings$') ]] &&
        fail "the program could not load the game folder (\"Error loading settings\" box)"
    fail "the main window did not appear within $WAIT seconds"
fi

# Without a window manager the window stands where the program put it, and its geometry is that of
# its client area: the menu bar on top, then the central widget laid out in twips.
eval "$(xdotool getwindowgeometry --shell "$main")"
tw() { echo $((($1 + 7) / 15)); } # twips to pixels, rounded as the program rounds them
central_height=$(tw 7110)
[[ $WIDTH -eq $(tw 8130) ]] ||
    fail "the main window is $WIDTH px wide, not $(tw 8130): the display is scaled, the positions below would miss"
origin_x=$X
origin_y=$((Y + HEIGHT - central_height)) # below the menu bar

# Positions in the central widget, from the window's layout (pages at 1500,200; page buttons at
# 120,360; the Server page's "Preferences" frame at 3360,240 of the page).
page_x=$(tw 1500) page_y=$(tw 200)
frame_x=$((page_x + $(tw 3360))) frame_y=$((page_y + $(tw 240)))

# "Server" page button: 1215 x 615 at 0,1200 of the button column.
server_x=$((origin_x + $(tw 120) + $(tw 1215) / 2))
server_y=$((origin_y + $(tw 360) + $(tw 1200) + $(tw 615) / 2))

# Check picture of "Friendly fire" (img_server 2): 17 x 17 px at 240,360 of the frame.
check_x=$((origin_x + frame_x + $(tw 240) + 8))
check_y=$((origin_y + frame_y + $(tw 360) + 8))

# "Bomb timer" slider (scrollbombtimer, 15 to 90, at 45 in the files above): 1815 x 200 at
# 240,3540 of the frame. Clicking its thumb gives it the keyboard focus without moving it (a click
# on the track would move it a page). The thumb runs between the two square arrow buttons; with a
# range this long it has the style's smallest length, 27 px.
bar_x=$((origin_x + frame_x + $(tw 240)))
bar_y=$((origin_y + frame_y + $(tw 3540)))
bar_w=$(tw 1815) bar_h=$(tw 200)
thumb=27
travel=$((bar_w - 2 * bar_h - thumb))
thumb_x=$((bar_x + bar_h + (45 - 15) * travel / (90 - 15) + thumb / 2))
thumb_y=$((bar_y + bar_h / 2))

click() {
    xdotool mousemove --sync "$1" "$2" click 1 || fail "could not click at $1,$2"
}
focus() {
    xdotool windowfocus --sync "$1" || fail "could not give the keyboard focus to window $1"
}

focus "$main"
click "$server_x" "$server_y"
click "$check_x" "$check_y"
click "$thumb_x" "$thumb_y"
xdotool key Right Right || fail "could not press the arrow keys"

# File > Save: the confirmation box, answered Yes (its default button) with Return.
xdotool key ctrl+s || fail "could not press Ctrl+S"
confirm=$(wait_window '^Confirm$') || fail "the \"Confirm\" box did not appear after Ctrl+S"
focus "$confirm"
xdotool key Return
success=$(wait_window '^Success$')
if [[ -z $success ]]; then
    [[ -n $(find_window '^Error saving file$') ]] && fail "the program reported \"Error saving file\""
    fail "the \"Settings saved!\" box did not appear after answering Yes"
fi
focus "$success"
xdotool key Return
wait_until no_window '^Success$' || fail "the \"Settings saved!\" box did not close on Return"

# File > Exit with Ctrl+Q; the program must end by itself.
focus "$main"
xdotool key ctrl+q
app_ended() { ! kill -0 "$app_pid" 2>/dev/null; }
wait_until app_ended || fail "the program did not end within $WAIT seconds of Ctrl+Q"
wait "$app_pid"
status=$?
app_pid=""
((status == 0)) || fail "the program ended with status $status"

# --- the files ------------------------------------------------------------------------------------
show_difference() { # expected actual
    cmp "$1" "$2" >&2
    printf '%s\n' "--- expected / +++ written (as sed -n l shows them: \\r is CR, \$ ends a line)" >&2
    diff -u <(sed -n l "$1") <(sed -n l "$2") | head -n 60 >&2
}

bad=0
names=(autoexec.cfg listenserver.cfg mapcycle.txt motd.txt server.cfg)
for name in "${names[@]}"; do
    if [[ ! -f $game/$name ]]; then
        echo "MISSING: $name was not written" >&2
        bad=1
    elif ! cmp -s "$expected_dir/$name" "$game/$name"; then
        echo "DIFFERENT: $name" >&2
        show_difference "$expected_dir/$name" "$game/$name"
        bad=1
    fi
done
# Nothing else may be left in the folder (no half-written temporary files).
shopt -s nullglob dotglob
for path in "$game"/*; do
    name=${path##*/}
    if [[ $name != cl_dlls && " ${names[*]} " != *" $name "* ]]; then
        echo "UNEXPECTED in the game folder: $name" >&2
        bad=1
    fi
done
listing() { (cd "$1" && printf '%s ' *); }

# The files that were there before Save, and only those, were copied to one backup set unchanged, in
# the game folder's own folder of the backups folder.
sets=("$work"/data/vantrim/backups/*/*/)
if ((${#sets[@]} != 1)); then
    echo "BACKUP: expected one backup set in $work/data/vantrim/backups, found ${#sets[@]}" >&2
    bad=1
else
    set_dir=${sets[0]%/}
    if [[ $(listing "$set_dir" | sed "s/manifest.json //") != "$(listing "$before")" ]]; then
        echo "BACKUP: the set holds [$(listing "$set_dir")], not the files that were there before" \
            "[$(listing "$before")]" >&2
        bad=1
    fi
    for file in "$before"/*; do
        name=$(basename "$file")
        if [[ -f $set_dir/$name ]] && ! cmp -s "$file" "$set_dir/$name"; then
            echo "BACKUP: $name in the set is not the previous file" >&2
            show_difference "$file" "$set_dir/$name"
            bad=1
        fi
    done
fi

# Save also stores the preferences: the folder and the text colour must still be there.
conf="$work/config/vantrim/vantrim.conf"
for line in "cspath=$game" "scrollred=200"; do
    grep -qxF "$line" "$conf" || {
        echo "PREFERENCES: no line \"$line\" in $conf" >&2
        bad=1
    }
done

((bad)) && fail "the files written by Save are not what the changes must write"
echo "PASSED: Save wrote the expected files on $DISPLAY"
exit 0
