#!/usr/bin/python
# SPDX-License-Identifier: GPL-3.0-or-later
# The settings of a Counter-Strike server folder, through the installed vantrim program: it reads and
# writes the files (with its backup, lock and all-or-none Save); this module only asks it.
from __future__ import absolute_import, division, print_function

__metaclass__ = type

DOCUMENTATION = r"""
module: vantrim
short_description: Settings of a Counter-Strike game folder, kept by Vantrim
description:
  - Sets the settings, message of the day and further maps of a Counter-Strike game folder (its
    cstrike folder) by running the vantrim program's command line, which writes autoexec.cfg,
    server.cfg, listenserver.cfg, mapcycle.txt and motd.txt with a backup first.
  - Reports a change only when the bytes of a file change.
options:
  folder:
    description: The game folder (the one that holds cl_dlls).
    type: path
    required: true
  settings:
    description: Keys (as C(vantrim --list) names them) and their values. Booleans are written 1 or 0.
    type: dict
    default: {}
  unset:
    description: Keys put back to their defaults.
    type: list
    elements: str
    default: []
  motd:
    description: The message of the day, as the text of motd.txt.
    type: str
  maps:
    description: The further maps of the rotation, after the official ones (a list of names, or a text).
    type: raw
  state:
    description: C(defaults) gives every setting its default first, as Vantrim's Default settings does.
    type: str
    choices: [present, defaults]
    default: present
  executable:
    description: The vantrim program.
    type: path
    default: vantrim
notes:
  - Supports check mode and diff mode.
  - The preferences and backups are those of the user the task runs as (its XDG folders).
"""

EXAMPLES = r"""
- name: Friendly fire on, a shorter bomb timer
  vantrim.server.vantrim:
    folder: /srv/hlds/cstrike
    settings:
      mp_friendlyfire: true
      mp_c4timer: 35
      hostname: Clan server
    motd: "Welcome to the clan server"
    maps: [fy_iceworld, awp_map]
  become: true
  become_user: hlds
"""

RETURN = r"""
files:
  description: The files whose bytes changed (or would change, in check mode).
  type: list
  returned: always
"""

import json
import os

from ansible.module_utils.basic import AnsibleModule


def text_of(value):
    if isinstance(value, bool):
        return "1" if value else "0"
    return str(value)


def main():
    module = AnsibleModule(
        argument_spec=dict(
            folder=dict(type="path", required=True),
            settings=dict(type="dict", default={}),
            unset=dict(type="list", elements="str", default=[]),
            motd=dict(type="str"),
            maps=dict(type="raw"),
            state=dict(type="str", choices=["present", "defaults"], default="present"),
            executable=dict(type="path", default="vantrim"),
        ),
        supports_check_mode=True,
    )
    p = module.params
    program = p["executable"]
    if os.sep not in program:
        program = module.get_bin_path(program, required=True)

    args = [program, "--folder", p["folder"], "--json", "--diff"]
    if p["state"] == "defaults":
        args.append("--defaults")
    for key in p["unset"]:
        args += ["--unset", key]
    for key, value in p["settings"].items():
        args += ["--set", "%s=%s" % (key, text_of(value))]
    # The texts go through files, so that every character of them arrives.
    for key in ("motd", "maps"):
        value = p[key]
        if value is None:
            continue
        if isinstance(value, list):
            value = "\n".join(text_of(v) for v in value)
        path = os.path.join(module.tmpdir, key)
        with open(path, "w", encoding="utf-8", newline="") as f:
            f.write(text_of(value) + "\n")
        args += ["--set-file", "%s=%s" % (key, path)]
    if not module.check_mode:
        args.append("--save")

    rc, out, err = module.run_command(args)
    warnings = []
    for line in err.splitlines():
        if line.startswith("vantrim: warning: "):
            warnings.append(line[len("vantrim: warning: "):])
    # With --save the run ends 0 when done; --diff alone ends 1 when something would change.
    if rc != 0 and not (module.check_mode and rc == 1):
        message = "\n".join(l[len("vantrim: "):] if l.startswith("vantrim: ") else l
                            for l in err.splitlines() if not l.startswith("vantrim: warning: "))
        module.fail_json(msg=message or "vantrim ended with status %d" % rc, rc=rc, stdout=out, stderr=err)
    try:
        document = json.loads(out)
    except ValueError:
        module.fail_json(msg="vantrim printed no JSON document", rc=rc, stdout=out, stderr=err)

    changed_files = [f for f in document["diff"]["files"]]
    result = dict(
        changed=bool(document["diff"]["changes"]),
        files=[f["path"] for f in changed_files],
        warnings=warnings,
    )
    if module._diff:
        result["diff"] = [
            dict(
                before_header=f["path"] if f["before"] is not None else "/dev/null",
                after_header=f["path"],
                before=f["before"] or "",
                after=f["after"] if f["after"] is not None else "",
            )
            for f in changed_files
        ]
    module.exit_json(**result)


if __name__ == "__main__":
    main()
