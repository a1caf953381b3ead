#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Huge game files, each in a folder of its own: --diff with one setting changed, and the window
# started on the folder with its Maps page opened, then File > Show changes... Each within 10 s and
# under 1 GB. The files: a 200 MB mapcycle.txt of further maps (de_dust taken out), a 250 MB
# autoexec.cfg of aliases (fps_max changed) and 100 MB of random bytes as autoexec.cfg.
# Usage: large_files.sh BUILD_FOLDER
set -eu
build=$(realpath "$1")
examples=$(realpath "$(dirname "$0")/../examples/cstrike")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" HOME="$tmp/home"

for f in maps script bytes; do mkdir -p "$tmp/$f/cstrike/cl_dlls"; done
# The window's folder is whole but for its rotation, so that it starts without a message.
cp "$examples/autoexec.cfg" "$examples/motd.txt" "$tmp/maps/cstrike/"
python3 - "$tmp" <<'PY'
import os, sys
root = sys.argv[1]
def write(path, size, line, head=b''):
    with open(path, 'wb') as f:
        f.write(head)
        i, done, chunk = 0, 0, []
        while done < size:
            s = line(i); chunk.append(s); done += len(s); i += 1
            if len(chunk) >= 100000: f.write(b''.join(chunk)); chunk = []
        f.write(b''.join(chunk))
write(root + '/maps/cstrike/mapcycle.txt', 200 * 2**20, lambda i: b'custom_map_%09d\r\n' % i,
      b'de_dust\r\nde_aztec\r\ncs_italy\r\n')
write(root + '/script/cstrike/autoexec.cfg', 250 * 2**20, lambda i: b'alias custom_%09d "say hello %d"\r\n' % (i, i))
with open(root + '/bytes/cstrike/autoexec.cfg', 'wb') as f:
    f.write(os.urandom(100 * 2**20))
PY

printf '%-58s %10s %10s %10s\n' "Huge files" "Wall" "Peak" "Goal"
row() { # name seconds kib
  verdict=ok
  awk "BEGIN{exit !($2 > 10 || $3 > 1048576)}" && verdict=MISSED
  printf '%-58s %8.2f s %7.0f MiB %s\n' "$1" "$2" "$(awk "BEGIN{print $3/1024}")" "<= 10 s, < 1 GiB  $verdict"
}
diffrun() { # name folder set
  /usr/bin/time -f '%e %M' -o "$tmp/time" "$build/vantrim" --folder "$tmp/$2/cstrike" --set "$3" --diff \
    >/dev/null 2>&1 || [ $? -eq 1 ]
  read -r wall kib <<EOT
$(tail -n 1 "$tmp/time")
EOT
  row "$1" "$wall" "$kib"
}
diffrun "--diff, 200 MB mapcycle.txt, de_dust taken out" maps de_dust=0
diffrun "--diff, 250 MB autoexec.cfg, fps_max changed" script fps_max=99
diffrun "--diff, 100 MB of random bytes as autoexec.cfg" bytes fps_max=99

mkdir -p "$tmp/config/vantrim"
printf '[init]\ncspath=%s\n' "$tmp/maps/cstrike" >"$tmp/config/vantrim/vantrim.conf"
if QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$build/bench_load" changes "$tmp/config" >"$tmp/window" 2>"$tmp/window-errors"; then
  while read -r what wall cpu kib; do
    row "window, 200 MB mapcycle.txt: $what" "$(awk "BEGIN{print $wall/1e9}")" "$kib"
  done <"$tmp/window"
else
  echo "bench_load changes failed:"; cat "$tmp/window-errors"
  exit 1
fi
