// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/files/console_script.h"
#include "core/files/game_files.h"
#include "core/files/value_forms.h"
#include "core/settings/settings.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <vector>

// The three console scripts as the program writes them for a folder without them, byte for byte.
QByteArray autoexecCfg(const Settings& settings);
// server.cfg and listenserver.cfg.
QByteArray serverCfg(const Settings& settings);

// The same for a folder that has scripts: `ends` is what the game's run of this script ends with, key
// by key (the whole run, the scripts it runs by "exec" included), and `file` the script's name. A
// setting the user did not change keeps that value, as the script that set it spells it (with the
// comment of its line when it stood in `file`); a changed one gets the window's value.
QByteArray autoexecCfg(const Settings& settings, const console::HeldValues& ends,
                       const QString& file = gamefiles::name(GameFile::Autoexec));
QByteArray serverCfg(const Settings& settings, const console::HeldValues& ends, const QString& file);

// One of the console scripts Save writes (GameFile::Autoexec, Server, ListenServer), laid out as the
// game files' table says; `ends` as above (nullptr: a folder without scripts).
QByteArray scriptCfg(const Settings& settings, GameFile file, const console::HeldValues* ends);
// The keys whose lines are the program's in that script (as the settings are now).
QSet<QByteArray> ourKeys(const Settings& settings, GameFile file);

// The keys whose lines are the program's in autoexec.cfg (as the settings are now) and server.cfg.
QSet<QByteArray> autoexecKeys(const Settings& settings);
QSet<QByteArray> serverKeys();
// `keys` with the other commands of the same settings: "hideradar" beside "drawradar", the two video
// lines written only while on, "setinfo ghosts" beside cl_lw.
QSet<QByteArray> withOtherForms(QSet<QByteArray> keys);
// The keys autoexec.cfg writes that the server scripts do not, the connection settings included.
QSet<QByteArray> clientKeys();
