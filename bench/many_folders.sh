#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line over many server folders, beside sed on the same folders: --get of one key beside
# `sed -n`, --set + --save of one key (backup, fsyncs, lock) beside `sed -i`, and the cost of the first
# and the last hundred folders, which must be the same.
# Usage: many_folders.sh VANTRIM_PROGRAM [FOLDERS]
set -eu
program=$(realpath "$1")
count=${2:-1000}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" HOME="$tmp/home"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

# A realistic server.cfg: the rules a host sets, rcon and logging lines, comments, CR LF.
server_cfg() {
  printf '// server.cfg of server %s\r\nhostname "Clan server %s"\r\nrcon_password "secret%s"\r\n' "$1" "$1" "$1"
  for k in mp_timelimit:30 mp_c4timer:35 mp_freezetime:6 mp_roundtime:4 mp_friendlyfire:0 \
           mp_autoteambalance:1 mp_limitteams:2 mp_autokick:1 mp_tkpunish:0 mp_flashlight:1 \
           mp_footsteps:1 mp_forcechasecam:0 mp_fadetoblack:0 sv_maxspeed:320 sv_gravity:800 \
           sv_cheats:0 sv_alltalk:0 sv_voiceenable:1 sv_maxrate:25000 sv_minrate:5000 \
           sv_maxupdaterate:101 sv_minupdaterate:20 sys_ticrate:1000 decalfrequency:60 pausable:0 \
           log:on mp_logmessages:1 mp_logdetail:3 sv_logbans:1 sv_region:3; do
    printf '%s %s\r\n' "${k%%:*}" "${k#*:}"
  done
  printf 'exec banned.cfg\r\nexec listip.cfg\r\n'
}
i=1
while [ $i -le "$count" ]; do
  d="$tmp/s$i/cstrike"
  mkdir -p "$d/cl_dlls"
  server_cfg $i > "$d/server.cfg"
  printf 'de_dust\r\nde_dust2\r\ncs_office\r\n' > "$d/mapcycle.txt"
  printf 'Welcome\r\n' > "$d/motd.txt"
  printf 'exec userconfig.cfg\r\n' > "$d/autoexec.cfg"
  i=$((i + 1))
done
# Once over every folder first, so that the timed runs do not pay for a cold cache.
cat "$tmp"/s*/cstrike/server.cfg > /dev/null
"$program" --folder "$tmp/s1/cstrike" --get mp_c4timer > /dev/null

now() { date +%s.%N; }
calc() { awk "BEGIN { print $1 }"; }
# Seconds for `$@` over folders FROM..TO, the folder in $d.
loop() {
  from=$1 to=$2; shift 2
  start=$(now)
  i=$from
  while [ $i -le "$to" ]; do
    d="$tmp/s$i/cstrike"
    eval "$@"
    i=$((i + 1))
  done
  calc "$(now) - $start"
}
get_vantrim='"$program" --folder "$d" --get mp_c4timer > /dev/null'
get_sed='sed -n "s/^mp_c4timer \([^\r]*\)\r*$/\1/p" "$d/server.cfg" > /dev/null'
save_vantrim='"$program" --folder "$d" --set mp_c4timer=$value --quiet --save'
save_sed='sed -i "s/^mp_c4timer [^\r]*/mp_c4timer $value/" "$d/server.cfg"'

row() { # name, seconds vantrim, seconds sed, folders
  printf '%-28s %9.3f s %9.2f ms/folder   sed %8.3f s %7.2f ms/folder   ratio %5.1f\n' "$1" "$2" \
    "$(calc "$2 * 1000 / $4")" "$3" "$(calc "$3 * 1000 / $4")" "$(calc "$2 / $3")"
}
echo "== $count server folders (bench/many_folders.sh)"
g_v=$(loop 1 "$count" "$get_vantrim"); g_s=$(loop 1 "$count" "$get_sed")
row "--get mp_c4timer" "$g_v" "$g_s" "$count"
value=40
s_s=$(loop 1 "$count" "$save_sed"); value=45
s_v=$(loop 1 "$count" "$save_vantrim")
row "--set + --save (after sed)" "$s_v" "$s_s" "$count"
# The first --save of a folder writes autoexec.cfg and the other files once; the next only the change.
value=50; s_v2=$(loop 1 "$count" "$save_vantrim"); value=55; s_s2=$(loop 1 "$count" "$save_sed")
row "--set + --save, again" "$s_v2" "$s_s2" "$count"
# The same hundred-folder slices at the start and at the end: no growth with the number of folders.
value=60
first=$(loop 1 100 "$save_vantrim"); last=$(loop $((count - 99)) "$count" "$save_vantrim")
printf '%-28s first 100: %.2f ms/folder, last 100: %.2f ms/folder\n' "--save, no growth" \
  "$(calc "$first * 10")" "$(calc "$last * 10")"
grep -q '^mp_c4timer 60' "$tmp/s$count/cstrike/server.cfg"

# Backups of a fleet: one more folder's --save and --backups with an empty backups folder, and with
# the 20 sets each of the $count folders above present, taken alternately. The sets are made as an
# earlier version kept them, all straight in the backups folder; the first look moves them into their
# folders' own folders once, and that move is timed apart.
fleet="$tmp/fleet"
mkdir -p "$fleet/empty" "$fleet/full/vantrim/backups" "$fleet/x/cstrike/cl_dlls"
chmod 700 "$fleet/full/vantrim/backups"
server_cfg x > "$fleet/x/cstrike/server.cfg"
printf 'de_dust\r\n' > "$fleet/x/cstrike/mapcycle.txt"
printf 'Welcome\r\n' > "$fleet/x/cstrike/motd.txt"
printf 'exec userconfig.cfg\r\n' > "$fleet/x/cstrike/autoexec.cfg"
perl -e '
  my ($root, $tmp, $count) = @ARGV;
  my $n = 0;
  for my $i (1 .. $count) {
    for my $j (1 .. 20) {
      my $set = sprintf("%s/20240101-%02d%02d%02d%03d", $root, int($n / 3600000) % 24,
                        int($n / 60000) % 60, int($n / 1000) % 60, $n % 1000);
      $n++;
      mkdir($set, 0700) or die "$set: $!";
      open(my $f, ">", "$set/server.cfg") or die; print $f "hostname x\r\n"; close $f;
      open($f, ">", "$set/manifest.json") or die;
      print $f "{\"folder\": \"$tmp/s$i/cstrike\", \"time\": \"2024-01-01T00:00:00.000Z\", " .
               "\"files\": [{\"name\": \"server.cfg\", \"size\": 12}], \"missing\": [\"motd.txt\"]}\n";
      close $f;
    }
  }' "$fleet/full/vantrim/backups" "$tmp" "$count"
x="$fleet/x/cstrike"
# The first --save of x with each backups folder (the full one's moves the earlier sets).
XDG_DATA_HOME="$fleet/empty" "$program" --folder "$x" --set mp_c4timer=18 --quiet --save
start=$(now)
XDG_DATA_HOME="$fleet/full" "$program" --folder "$x" --set mp_c4timer=19 --quiet --save
moved=$(calc "$(now) - $start")
[ -z "$(find "$fleet/full/vantrim/backups" -maxdepth 1 -name '????????-*' -print -quit)" ]
# Seconds for `$@` run $rounds times with $data at each of the two data folders in turn.
rounds=20
alternate() {
  t_empty=0 t_full=0 r=0
  while [ $r -lt $rounds ]; do
    # Each run changes the value, so that every --save writes and backs up.
    value=$((20 + 2 * r)) data="$fleet/empty"
    start=$(now); eval "$@"; t_empty=$(calc "$t_empty + $(now) - $start")
    value=$((21 + 2 * r)) data="$fleet/full"
    start=$(now); eval "$@"; t_full=$(calc "$t_full + $(now) - $start")
    r=$((r + 1))
  done
}
fleet_row() { # name
  printf '%-28s empty backups folder %7.2f ms, with %d sets of %d folders %7.2f ms   ratio %4.2f\n' "$1" \
    "$(calc "$t_empty * 1000 / $rounds")" "$((count * 20))" "$count" "$(calc "$t_full * 1000 / $rounds")" \
    "$(calc "$t_full / $t_empty")"
}
echo "== backups of $count other folders present ($((count * 20)) sets, $rounds runs each)"
printf '%-28s %.2f s once (the first --save)\n' "moving earlier sets in place" "$moved"
alternate 'XDG_DATA_HOME="$data" "$program" --folder "$x" --set mp_c4timer=$value --quiet --save'
fleet_row "--set + --save"
alternate 'XDG_DATA_HOME="$data" "$program" --folder "$x" --backups > /dev/null'
fleet_row "--backups"
