#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The vantrim module for real: ansible-playbook against localhost over three temporary server folders,
# then the files compared with what `vantrim --save` writes for the same settings.
# Usage: run.sh VANTRIM_PROGRAM
set -eu
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
command -v ansible-playbook >/dev/null || { echo "ansible-playbook is missing (make test installs ansible-core)"; exit 77; }

tmp=$(mktemp -d)
account=""
cleanup() {
  rm -rf "$tmp"
  if [ -n "$account" ]; then userdel "$account" 2>/dev/null || true; fi
}
trap cleanup EXIT
# Nothing of the real home: preferences, backups, Ansible's own files.
export HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" XDG_CACHE_HOME="$tmp/cache"
export ANSIBLE_LOCAL_TEMP="$tmp/ansible-local" ANSIBLE_REMOTE_TEMP="$tmp/ansible-remote"
export ANSIBLE_COLLECTIONS_PATH="$here/.." ANSIBLE_NOCOLOR=1 ANSIBLE_RETRY_FILES_ENABLED=0
export ANSIBLE_PYTHON_INTERPRETER=/usr/bin/python3 ANSIBLE_LOCALHOST_WARNING=0 ANSIBLE_INVENTORY_UNPARSED_WARNING=0
export LC_ALL=C.UTF-8
mkdir -p "$HOME"

# Three servers, each with files of its own: Windows-1252, CR LF, a line of the host's own.
folders=""
for n in 1 2 3; do
  d="$tmp/servers/s$n/cstrike"
  mkdir -p "$d/cl_dlls"
  printf 'hostname Serveur %d caf\351\r\nmp_c4timer 35\r\nmp_roundtime 4\r\nsv_region 3\r\n' "$n" > "$d/server.cfg"
  printf 'de_dust\r\nfy_pool_day\r\n' > "$d/mapcycle.txt"
  printf 'Welcome %d\r\n' "$n" > "$d/motd.txt"
  folders="$folders\"$d\","
done
cp -a "$tmp/servers/s1" "$tmp/reference"
mkdir -p "$tmp/odd/cstrike/cl_dlls"

# As root (CI is), an unprivileged account of the run's own for the become_user cases: a game folder
# it owns and one it cannot read, preferences and backups of its own. Without root they are skipped.
mkdir -p "$tmp/as/own/cstrike/cl_dlls" "$tmp/as/locked/cstrike/cl_dlls" "$tmp/as/home" "$tmp/as/config" "$tmp/as/data"
printf 'mp_c4timer 35\r\n' > "$tmp/as/own/cstrike/server.cfg"
if [ "$(id -u)" = 0 ] && command -v useradd >/dev/null; then
  name="vantrimt$$"
  # Another run may be changing the account files this moment.
  for try in 1 2 3 4 5; do
    if useradd --system --no-create-home --home-dir "$tmp/as/home" --shell /bin/sh "$name" 2>/dev/null; then
      account=$name
      break
    fi
    sleep 1
  done
  [ -n "$account" ] || { echo "could not make an account for the become_user cases" >&2; exit 1; }
  # It may pass through the run's folder, not look into it.
  chmod 711 "$tmp" "$tmp/as"
  chown -R "$account" "$tmp/as/own" "$tmp/as/home" "$tmp/as/config" "$tmp/as/data"
  chmod 700 "$tmp/as/locked"
fi

ansible-playbook -i localhost, -c local "$here/playbook.yml" -e "{\"vantrim\": \"$program\",
  \"servers\": \"$tmp/servers\", \"folders\": [${folders%,}], \"odd\": \"$tmp/odd/cstrike\",
  \"account\": \"$account\", \"own\": \"$tmp/as/own/cstrike\", \"locked\": \"$tmp/as/locked/cstrike\",
  \"account_env\": {\"HOME\": \"$tmp/as/home\", \"XDG_CONFIG_HOME\": \"$tmp/as/config\",
  \"XDG_DATA_HOME\": \"$tmp/as/data\"}}"

# The same change by hand, with preferences of its own: the files must be the same bytes.
printf 'Bienvenue \303\240 tous\n\tRules: none\n' > "$tmp/motd"
printf 'fy_iceworld\nawp_map\n' > "$tmp/maps"
XDG_CONFIG_HOME="$tmp/config-ref" XDG_DATA_HOME="$tmp/data-ref" "$program" --folder "$tmp/reference/cstrike" \
  --set mp_c4timer=50 --set mp_friendlyfire=1 --set "hostname=Café Paris" --unset mp_roundtime \
  --set-file "motd=$tmp/motd" --set-file "maps=$tmp/maps" --quiet --save
for f in mapcycle.txt motd.txt autoexec.cfg server.cfg listenserver.cfg; do
  cmp "$tmp/reference/cstrike/$f" "$tmp/servers/s1/cstrike/$f"
done
echo "The playbook's files are what vantrim --save writes."
