#!/usr/bin/python
# SPDX-License-Identifier: GPL-3.0-or-later
# The settings of a Counter-Strike server folder, through the installed vantrim program: it reads and
# writes the files (with its backup, lock and all-or-none Save); this module only asks it.
from __future__ import absolute_import, division, print_function

__metaclass__ = type

DOCUMENTATION = r"""
module: vantrim
short_description: Settings of a Counter-Strike game folder, kept by Vantrim
author: Vantrim developers (@vantrim)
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
    description:
      - Keys (as C(vantrim --list) names them) and their values. Booleans are written 1 or 0.
      - A value is a string, a number or a boolean; a list, a dict or C(null) is refused with the key
        named (put a setting back to its default with I(unset)), and so is a key that holds C(=).
    type: dict
    default: {}
  unset:
    description: Keys put back to their defaults.
    type: list
    elements: str
    default: []
  motd:
    description:
      - The message of the day, as the text of motd.txt. It ends with one line end whether or not the
        text has its own (as a YAML C(|) block does).
    type: str
  maps:
    description:
      - The further maps of the rotation, after the official ones, one map name a line in the order
        given (a list of names, or a text of one name a line).
      - A name with blanks or commas is written in quotes, as the game reads it back as one map; a name
        cannot hold a double quote or a line end.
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
  elements: str
  returned: always
  sample: [/srv/hlds/cstrike/server.cfg, /srv/hlds/cstrike/mapcycle.txt]
"""

import json
import os
import pwd

from ansible.module_utils.basic import AnsibleModule


def text_of(value):
    if isinstance(value, bool):
        return "1" if value else "0"
    return str(value)


def without_final_line_end(text):
    for end in ("\r\n", "\n", "\r"):
        if text.endswith(end):
            return text[: -len(end)]
    return text


def account():
    try:
        return pwd.getpwuid(os.geteuid()).pw_name
    except KeyError:
        return str(os.geteuid())


def setting_problem(key, value):
    """Why a setting cannot be passed on as --set KEY=VALUE; None when it can."""
    if not isinstance(key, str) or not key or "=" in key:
        return "settings: %r is not a setting's key (a key holds no '=')" % (key,)
    if value is None:
        return "settings: %s has no value (null); to put it back to its default, list it in unset" % key
    if isinstance(value, (list, tuple, dict, set)):
        return "settings: %s takes one value, not a %s" % (key, "dict" if isinstance(value, dict) else "list")
    return None


def map_lines(value):
    """The further maps as the text given to --set-file maps=, one name a line; or a problem."""
    if isinstance(value, (list, tuple)):
        names = []
        for item in value:
            if item is None or isinstance(item, (list, tuple, dict, set)):
                return None, "maps: %r is not a map name" % (item,)
            name = text_of(item).strip()
            if '"' in name or "\n" in name or "\r" in name:
                return None, "maps: %r: a map name cannot hold a double quote or a line end" % (name,)
            names.append(name)
        return "\n".join(names), None
    if isinstance(value, dict):
        return None, "maps: a list of names or a text, not a dict"
    return without_final_line_end(text_of(value)), None


def folder_denied(folder):
    """Whether this account may not look into the folder (so that it is not taken for no game folder)."""
    try:
        os.stat(folder)
    except PermissionError:
        return True
    except OSError:
        return False
    return os.path.isdir(folder) and not os.access(folder, os.R_OK | os.X_OK, effective_ids=True)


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

    if folder_denied(p["folder"]):
        module.fail_json(msg="%s: permission denied for the account %s" % (p["folder"], account()))

    args = [program, "--folder", p["folder"], "--json", "--diff"]
    if p["state"] == "defaults":
        args.append("--defaults")
    for key in p["unset"]:
        args += ["--unset", key]
    for key, value in p["settings"].items():
        problem = setting_problem(key, value)
        if problem:
            module.fail_json(msg=problem)
        args += ["--set", "%s=%s" % (key, text_of(value))]
    # The texts go through files, so that every character of them arrives; vantrim takes one line end
    # at the end of such a file as the end of the text.
    texts = {}
    if p["motd"] is not None:
        texts["motd"] = without_final_line_end(p["motd"])
    if p["maps"] is not None:
        texts["maps"], problem = map_lines(p["maps"])
        if problem:
            module.fail_json(msg=problem)
    for key, text in texts.items():
        path = os.path.join(module.tmpdir, key)
        with open(path, "w", encoding="utf-8", newline="") as f:
            f.write(text + "\n")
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
